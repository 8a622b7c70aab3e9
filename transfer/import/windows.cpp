/*
 * Holds the texts of the import's screens and help boxes and puts them into one table, which
 * import_windows returns by value. Each entry joins an identifier, an area, a title and a text,
 * and one screen also has highlights. The texts are views of literals, which last as long as the
 * program, so the table can outlive the call. Text and area depend on each other: the last number
 * of an area is the count of text lines, without the line break that opens the literal.
 */
#include "transfer/import/import.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr std::string_view kInputControl = R"(
  Three formats of foreign file can be imported:

  Basic Sequential (BS) has a line for each record, with quoted texts
    and bare numbers separated by commas, as in a spreadsheet's CSV.
  System Data Format (SDF) has its fields side by side at fixed width.
  DBase Data Files.  These name their own fields.

           Enter the input file format : BS, SDF, or DBase


                       Enter the Source Filename


                  Press Esc to Abort or F10 to Accept)";

// The rule in the text, with numbers: lengths of 10, 5 and 8 give the offsets 0, 10 and 15. Texts
// with line-drawing or arrow characters, like this one, take the _pc suffix; those in plain ASCII
// do without.
constexpr std::string_view kSdfLayout = R"(
          ┌────────────────────────────────────────────────────────┐
          │   Field Name                       Field Type          │
          │                                                        │
          │   Field Offset                     Field  Length       │
          └────────────────────────────────────────────────────────┘

   Each field of an SDF file needs its offset and its length.  The first
   offset is 0, and each further one is the previous offset plus the
   previous length.  A field whose offset is blank (F5) or whose length
   is 0 is not imported.

Press Esc to Abort     PgUp & PgDn to Change Fields        Press F10 to Accept)"_pc;

// Fills the whole screen with 25 lines. The grid has eight rows in two halves, so one page has
// room for 16 fields, and further ones need PgUp and PgDn. A row added here must be taken from
// elsewhere, or the text outgrows the screen.
constexpr std::string_view kSequenceNumbers = R"(
┌──────────────────────┤ Basic Sequential Data Import ├────────────────────────┐
│  Field Name             Type    Field   Field Name             Type    Field │
├────────────────────────┬───────┬─────┬────────────────────────┬───────┬──────┤
│                        │       │     │                        │       │      │
├────────────────────────┼───────┼─────┼────────────────────────┼───────┼──────┤
│                        │       │     │                        │       │      │
├────────────────────────┼───────┼─────┼────────────────────────┼───────┼──────┤
│                        │       │     │                        │       │      │
├────────────────────────┼───────┼─────┼────────────────────────┼───────┼──────┤
│                        │       │     │                        │       │      │
├────────────────────────┼───────┼─────┼────────────────────────┼───────┼──────┤
│                        │       │     │                        │       │      │
├────────────────────────┼───────┼─────┼────────────────────────┼───────┼──────┤
│                        │       │     │                        │       │      │
├────────────────────────┼───────┼─────┼────────────────────────┼───────┼──────┤
│                        │       │     │                        │       │      │
├────────────────────────┼───────┼─────┼────────────────────────┼───────┼──────┤
│                        │       │     │                        │       │      │
├────────────────────────┴───────┴─────┴────────────────────────┴───────┴──────┤
│  PgUp, PgDn - Swap Pages                ↑↓→← - Move Highlight                │
│  +,- - Adjust Field Sequence            F5 - Reset Field Sequence            │
│  Enter - Next Number in Turn            F1 - Help                            │
│                                                                              │
│  Esc - Abort                            F10 - Accept                         │
└──────────────────────────────────────────────────────────────────────────────┘)"_pc;

// Also 25 lines, of 80 characters each: columns of 25, 26 and 25 between four upright lines.
// Between the heading and the key hints are 19 rows for fields.
constexpr std::string_view kDbaseCorrespondence = R"(
┌─────────────────────────┬──────────────────────────┬─────────────────────────┐
│   Kestravo Field Name   │   Field Correspondence   │     DBase Field Name    │
├─────────────────────────┼──────────────────────────┼─────────────────────────┤
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
│                         │                          │                         │
├─────────────────────────┴──────────────────────────┴─────────────────────────┤
│ ↑↓→← PgUp PgDn move between fields, Enter toggles the selection, F10 accepts │
└──────────────────────────────────────────────────────────────────────────────┘)"_pc;

// The century in brackets may be left out, so a date has 6 or 8 digits. The last day of 1994 is
// 31121994 in format 1, 12311994 in format 2, 19943112 in format 3 and 19941231 in format 4, or
// 941231 without its century.
constexpr std::string_view kDateFormat = R"(
             Please define foreign date format
  1.DDMM(YY)YY  2.MMDD(YY)YY  3.(YY)YYDDMM  4.(YY)YYMMDD




             Press F1 for Help or Esc to Abort)";

// C settles a single mismatch, while Z also settles those that follow. The letters C, Z and A
// stand again in kTypeMismatchHelp, so a change to one text needs the same change in the other.
// The empty lines count towards the window's height of 12.
constexpr std::string_view kTypeMismatch = R"(

   Record Number :        Field :
   One of the following actions may be taken...
   C Continue with the import with this field set to 0
   Z Zero this field in all following mismatches
   A Abort the import





            Press F1 for Help or Esc to Abort)";

// The three empty lines before BEFORE are part of the 11 that the area of this window counts.
constexpr std::string_view kRebuildNotice = R"(
              I M P O R T A N T

                Make Sure You

   Generate and Run the File Fix Module for



        BEFORE Running the Application

          Press any Key to continue)";

// The letters B, S and D are those that format_letters picks out in the input control window.
constexpr std::string_view kInputFormatHelp = R"(
 B  Basic Sequential (comma-separated)
 S  System Data Format
    (fixed length records)
 D  DBase files)";

constexpr std::string_view kSourceFileHelp = R"(
 Enter the name of the text file, or of
 the DBase file, to import.)";

// Offsets count from 0. In the line "SMITH     0042" the number begins after ten characters, so
// its field has offset 10 and length 4.
constexpr std::string_view kFieldOffsetHelp = R"(
 Enter the number of bytes from the
 start of each line of the file to
 where this field begins.)";

constexpr std::string_view kFieldLengthHelp = R"(
 Enter the number of bytes that this
 field takes in the file.)";

// The number belongs to the item in the file, not to the order of the fields on the screen. With 3
// for the first field and 1 for the second, the line x,y,5 puts 5 into the first and x into the
// second, and y is not used.
constexpr std::string_view kSequenceNumbersHelp = R"(
 Give the sequence in which the named
 fields stand in the text file: 1 for
 the first item of a line, and so on.

 A blank sequence (0) leaves blanks in
 text fields and 0 in numeric fields.
 F5 sets every sequence to 0.)";

// The numbers 1 to 4 are those of kDateFormat and must stay in step with it.
constexpr std::string_view kDateFormatHelp = R"(
 Type 1, 2, 3 or 4 for the format of
 the dates in the text file.  DBase
 files have format 4.  A date is only
 digits: 12/31/1994 cannot be read.
 XFERO converts the dates to the order
 of the COUNTRY setting (KVCOUNTRY).)";

// The digits-only rule is the one that kDateFormatHelp states for dates. The example 19941231 is a
// date in format 4; the same day in format 2 would be 12311994.
constexpr std::string_view kTypeMismatchHelp = R"(
 The field cannot take the data found for it: a number is too wide
 or is none, or a date is not just 6 or 8 digits (write 19941231,
 not 12/31/1994).  Enter one of the three actions C, Z and A.)";

// The one help text here without a screen in the table below: the letters A and R belong to a
// question that is asked elsewhere.
constexpr std::string_view kDataFileExistsHelp = R"(
 A  appends the imported data.
 R  rewrites the file: every record
    that it holds now is LOST.)";

constexpr std::string_view kDbaseCorrespondenceHelp = R"(
 Move the highlight with the arrow keys,
 PgUp and PgDn: first to a field on the
 left, then to its DBase field.  Enter
 sets up the correspondence in the
 middle column, or removes it again.)";

}  // namespace

WindowTable import_windows() {
  const std::vector<Highlight> format_letters{
      {42, 8, 1, kChosen}, {46, 8, 1, kChosen}, {54, 8, 1, kChosen}};
  // An area is column, row, width and height. The SDF window starts at column 2 and is 78 wide, so
  // it ends at 79 and leaves one column free on either side of an 80-column screen. A text that
  // gains a line needs a height one greater here.
  return {
      .screens{
          {Screen::InputControl,
           {5, 6, 71, 14},
           " Input Control Window ",
           kInputControl,
           format_letters},
          {Screen::SdfLayout, {2, 6, 78, 12}, " SDF Data Import ", kSdfLayout},
          {Screen::SequenceNumbers, kFullScreen, "", kSequenceNumbers},
          {Screen::DateFormat, {14, 8, 59, 7}, " Select Date Format ", kDateFormat},
          {Screen::TypeMismatch, {15, 7, 57, 12}, " Type Mismatch Error ", kTypeMismatch},
          {Screen::RebuildNotice, {20, 7, 46, 11}, "", kRebuildNotice},
          {Screen::DbaseCorrespondence, kFullScreen, "", kDbaseCorrespondence},
      },
      .help{
          {Help::InputFormat, {20, 7, 40, 4}, " Input Format ", kInputFormatHelp},
          {Help::SourceFile, {20, 11, 40, 2}, " Source Filename ", kSourceFileHelp},
          {Help::FieldOffset, {20, 12, 40, 3}, " Field Offset ", kFieldOffsetHelp},
          {Help::FieldLength, {20, 12, 40, 2}, " Field Length ", kFieldLengthHelp},
          {Help::SequenceNumbers,
           {20, 8, 40, 7},
           " Import Field Descriptions ",
           kSequenceNumbersHelp},
          {Help::DateFormat, {23, 17, 40, 6}, " Foreign Date Format ", kDateFormatHelp},
          {Help::TypeMismatch, {8, 20, 67, 3}, " Type Mismatch Error ", kTypeMismatchHelp},
          {Help::DataFileExists, {20, 13, 40, 3}, " Datafile Exists ", kDataFileExistsHelp},
          {Help::DbaseCorrespondence,
           {20, 10, 40, 5},
           " DBase Field Correspondence ",
           kDbaseCorrespondenceHelp},
      },
  };
}

}  // namespace transfer
