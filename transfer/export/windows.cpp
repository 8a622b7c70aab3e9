/*
 * Holds the texts of the export's screens and help windows and puts them into one table, where
 * each is found by its Screen or Help value. A text and its entry belong together: the entry
 * repeats the number of lines as the window's height, and highlights point at single columns and
 * rows of the text. The line break that follows each opening parenthesis is not counted in either.
 * The texts are constants, so views of them stay valid for the whole run.
 */
#include "transfer/export/export.h"

namespace transfer {
namespace {

using namespace runtime;

// Sets the sample condition in the criteria help apart from the words around it.
constexpr Attribute kExample = on(White, Black);

// Fills 25 rows of 80 columns. The grid has three cells across and eight down, on every second row
// from 4 to 18, so a page shows 24 fields and a longer list needs PgUp and PgDn.
constexpr std::string_view kFieldSelection = R"(
┌──────────────────────────────────────────────────────────────────────────────┐
│                          Fields for File                                     │
├─────────────────────────┬─────────────────────────┬──────────────────────────┤
│                         │                         │                          │
├─────────────────────────┼─────────────────────────┼──────────────────────────┤
│                         │                         │                          │
├─────────────────────────┼─────────────────────────┼──────────────────────────┤
│                         │                         │                          │
├─────────────────────────┼─────────────────────────┼──────────────────────────┤
│                         │                         │                          │
├─────────────────────────┼─────────────────────────┼──────────────────────────┤
│                         │                         │                          │
├─────────────────────────┼─────────────────────────┼──────────────────────────┤
│                         │                         │                          │
├─────────────────────────┼─────────────────────────┼──────────────────────────┤
│                         │                         │                          │
├─────────────────────────┼─────────────────────────┼──────────────────────────┤
│                         │                         │                          │
├─────────────────────────┴─────────────────────────┴──────────────────────────┤
│       All fields are selected. To Deselect/Reselect field press Enter        │
│                   Press F5 to reset all Field Seq to zero                    │
│                                                                              │
│            PgUp, PgDn - Swap Pages.        ↑↓→← - Move Highlight             │
│ Esc Abort                                                         F10 Accept │
└──────────────────────────────────────────────────────────────────────────────┘)"_pc;

// Eight conditions fit, on rows 5, 6, 8, 9, 11, 12, 14 and 15. The first has no brackets for an
// operator, since there is nothing before it to be joined to. The other brackets leave 20
// characters for the field name, 2 for the comparison and 40 for the constant. The last line, row
// 24, is only the top edge of the help box.
constexpr std::string_view kCriteria = R"(
              --* Query Mode Record Selection Criteria Window *--

┌──────────────────────────────────────────────────────────────────────────────┐
│And,Or  FIELDNAME  if value  COMPARES             To this CONSTANT            │
│or Xor[                    ]  [  ]  [                                        ]│
│[ ]   [                    ]  [  ]  [                                        ]│
├──────────────────────────────────────────────────────────────────────────────┤
│[ ]   [                    ]  [  ]  [                                        ]│
│[ ]   [                    ]  [  ]  [                                        ]│
├──────────────────────────────────────────────────────────────────────────────┤
│[ ]   [                    ]  [  ]  [                                        ]│
│[ ]   [                    ]  [  ]  [                                        ]│
├──────────────────────────────────────────────────────────────────────────────┤
│[ ]   [                    ]  [  ]  [                                        ]│
│[ ]   [                    ]  [  ]  [                                        ]│
└──────────────────────────────────────────────────────────────────────────────┘
┌ Operator ┐┌─────────────────────── Valid Comparisons ────────────────────────┐
│A and O or││EQ equal  NE not equal  LT less than  GT greater than             │
│X Xor     ││GE greater than or equal to  LE less than or equal to  CT contains│
└──────────┘└──────────────────────────────────────────────────────────────────┘
                     ┌───────────────────────────────────┐
 Press Esc to Abort  │  Index Filename                   │  Press F10 to Accept
                     └───────────────────────────────────┘
╔══════════════════════════════════ H E L P ═══════════════════════════════════╗)"_pc;

// The nine pairs of cells are the nine parts of a TemporaryKey. temporary_key_screen.cpp writes
// into them by position: the first field name goes to column 2 of row 8, the next pair starts 26
// columns further on, and the next row of cells is two rows down. The frame can't be moved or
// resized without changing those constants.
constexpr std::string_view kTemporaryIndex = R"(
                    ┌─────────────────────────────────────┐
                    │  Temporary Index Definition Window  │
                    └─────────────────────────────────────┘

┌────────────────────┬────┬────────────────────┬────┬─────────────────────┬────┐
│     Key Field      │Size│     Key Field      │Size│     Key Field       │Size│
├────────────────────┼────┼────────────────────┼────┼─────────────────────┼────┤
│                    │    │                    │    │                     │    │
├────────────────────┼────┼────────────────────┼────┼─────────────────────┼────┤
│                    │    │                    │    │                     │    │
├────────────────────┼────┼────────────────────┼────┼─────────────────────┼────┤
│                    │    │                    │    │                     │    │
└────────────────────┴────┴────────────────────┴────┴─────────────────────┴────┘

┌──────────────────────────────────────────────────────────────────────────────┐
│   The temporary index is created before the records are exported, and is     │
│   deleted when you leave the range selection screen.                         │
│                                                                              │
│   Up to 9 key fields may be chosen. Together they form a segmented key.      │
│                                                                              │
│   A size of 0 takes the whole of the key field.                              │
└──────────────────────────────────────────────────────────────────────────────┘

Press Esc to Abort      PgUp & PgDn to Scroll Key Fields     Press F10 to Accept)"_pc;

constexpr std::string_view kOutputControl = R"(

  The data can be sent to the Visual Display Unit (screen), to the
  printer, or to a disk file in one of two formats :

  BS   Basic Sequential : each field stands in double quotes, and the
       fields are separated by commas.
  SDF  System Data Format : the fields side by side, at fixed width.

      Enter the required output format : Printer, VDU, BS, SDF

                    Enter the Destination Filename



                  Press Esc to Abort or F10 to Accept)";

constexpr std::string_view kPrinterControl = R"(

   Compressed print allows 217 characters across the page on
   15-inch paper, and 132 characters on 9.5-inch paper.

                      Current Printer Setup

     Compressed Mode (Y/N)?          15" Wide Paper (Y/N)?

               Press Esc to Abort of F10 to Accept)";

// A field that is taken out and put in again does not return to its old place but goes to the end,
// so this is also the way to change the order.
constexpr std::string_view kFieldSelectionHelp = R"(
 Choose the fields to export. Enter
 takes a field out, or puts it in as
 the last one. The numbers give the
 order in which they are exported.)";

constexpr std::string_view kCriteriaHelp = R"(
 Enter the conditions that a record
 must meet in order to be exported.

 For example : ACCOUNT_NUMBER   GT   10

 To compare two fields, put the second
 one's name in braces : {LIMIT})";

// Two of the choices are not files, which is why they are quoted here by the words the user sees.
constexpr std::string_view kIndexFileHelp = R"(
 Use PgUp or PgDn to choose an index,
 "Use No Index" or "Use Temp Index".

 This sets the order in which the
 records are exported.)";

// Serves both kinds of place on the temporary index screen, since the choice of a field and the
// entry of a size ask for the same help. It therefore has to explain both.
constexpr std::string_view kTemporaryIndexHelp = R"(
 Name the fields that make up the
 temporary index and, if desired, how
 many characters of each are to count.)";

// The four letters are the initials highlighted in kOutputControl. The last answer takes two
// lines, which makes five lines for four answers.
constexpr std::string_view kOutputFormatHelp = R"(
 V  shows the data on the VDU screen
 P  sends it to the printer
 B  writes a Basic Sequential text file
 S  writes a System Data Format (fixed
    length) file)";

// Only the two text formats need a name; the screen and the printer have no destination file.
constexpr std::string_view kDestinationFileHelp = R"(
 After B or S a file name is needed.
 Press End to go behind the directory,
 and type the name of the text file.)";

// At eight lines this is the longest help text, and its window starts higher up than the others to
// make room for it.
constexpr std::string_view kCompressedModeHelp = R"(
 Enter Y to print the ad hoc report in
 compressed mode, else N.

 The compressed print codes must have
 been defined, and the printer driver
 (KVPRINT.DEF) must have been written
 to the directory in which XFERO
 resides.)";

// In compressed print the paper makes the difference between 217 and 132 characters across the
// page, as kPrinterControl tells the user.
constexpr std::string_view kWidePaperHelp = R"(
 Enter Y if wide paper is loaded in
 the printer.
 Otherwise enter N.)";

// One text serves two questions with different letters: A and C in general, Y and N when printing.
// A change to the keys of either has to be followed here.
constexpr std::string_view kAbortHelp = R"(
 A key was pressed. Enter A (Y when
 printing) or press Esc to abort.
 C (N when printing) continues.)";

// Here Esc has the same effect as N, so nothing is printed unless the user agrees.
constexpr std::string_view kPrinterOnLineHelp = R"(
 The printer is ready.
 Enter Y to continue. Enter N or press
 Esc if nothing is to be printed.)";

// Unlike the question for a ready printer, this one offers three answers, and Esc counts as A.
constexpr std::string_view kPrinterOffLineHelp = R"(
 The printer is not ready. Enter R to
 Retry, I to Ignore this, A to Abort.
 Esc aborts too.)";

}  // namespace

// Each entry gives the identifier, the window's column, row, width and height, its title and its
// text, and highlights where there are any. The output window, for example, starts at column 5 of
// row 6 and is 71 wide and 15 high, as its text has 15 lines. Adding a line to a text means
// raising the height here.
WindowTable export_windows() {
  const std::vector<Highlight> format_initials{
      {42, 9, 1, kChosen}, {51, 9, 1, kChosen}, {56, 9, 1, kChosen}, {60, 9, 1, kChosen}};
  const std::vector<Highlight> example{
      {16, 4, 14, kExample}, {33, 4, 2, kExample}, {38, 4, 2, kExample}};
  // The three full screens have no title because their texts draw their own frames and headings.
  // The help windows for the two printer questions start at rows 4 and 9, so that with 8 and 3
  // lines both end at row 11, above the questions they explain.
  return {
      .screens{
          {Screen::FieldSelection, kFullScreen, "", kFieldSelection},
          {Screen::Criteria, kFullScreen, "", kCriteria},
          {Screen::TemporaryIndex, kFullScreen, "", kTemporaryIndex},
          {Screen::OutputControl,
           {5, 6, 71, 15},
           " Output Control Window ",
           kOutputControl,
           format_initials},
          {Screen::PrinterControl, {8, 8, 65, 9}, " Printer Control Window ", kPrinterControl},
      },
      .help{
          {Help::FieldSelection, {20, 8, 40, 4}, " Field Selection ", kFieldSelectionHelp},
          {Help::Criteria, {20, 8, 40, 7}, " Record Selection Criteria ", kCriteriaHelp, example},
          {Help::IndexFile, {20, 8, 40, 5}, " Index Filename ", kIndexFileHelp},
          {Help::TemporaryIndex,
           {20, 8, 40, 3},
           " Temporary Index Definition ",
           kTemporaryIndexHelp},
          {Help::OutputFormat, {20, 8, 40, 5}, " Output Format ", kOutputFormatHelp},
          {Help::DestinationFile, {20, 8, 40, 3}, " Destination Filename ", kDestinationFileHelp},
          {Help::CompressedMode, {20, 4, 40, 8}, " Compressed Mode ", kCompressedModeHelp},
          {Help::WidePaper, {20, 9, 40, 3}, " 15\" Wide Paper ", kWidePaperHelp},
          {Help::Abort, {20, 13, 38, 3}, " Abort? ", kAbortHelp},
          {Help::PrinterOnLine, {20, 13, 39, 3}, " Printer On Line ", kPrinterOnLineHelp},
          {Help::PrinterOffLine, {20, 13, 40, 3}, " Printer Off Line ", kPrinterOffLineHelp},
      },
  };
}

}  // namespace transfer
