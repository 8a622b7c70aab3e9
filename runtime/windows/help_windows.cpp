/*
 * Builds ready-made help and dialog windows from text pictures. Most take their layout from one
 * helper, which frames the title and reads its position from the profile, and hand it to
 * `open_picture_window` with the picture. The colour palette and the file recovery window then
 * have attributes painted over the picture. The profile is shared program state that is read at
 * each opening, so it has to be set before the windows that should follow it. Heights and painted
 * positions are written by hand to suit the texts and must change with them.
 */
#include "runtime/windows/help_windows.h"

#include "platform/state.h"
#include "runtime/input/keyboard.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr WindowColours kHelpColours{on(White, Green), on(Yellow, Green), kShadow};
constexpr WindowColours kPaletteColours{on(White, Blue), on(Yellow, Blue), kShadow};
constexpr WindowColours kRecoveryColours{on(White, Cyan), on(Yellow, Cyan), kShadow};

HelpWindowProfile& profile() { return platform::program_state<HelpWindowProfile>(); }

// The end pieces are added here, so callers pass the bare words of the title. The position is read
// at the time of the call, so a later `init_help_windows` does not reach a layout already made.
WindowLayout help_layout(const Area& area, std::string_view title,
                         const WindowColours& colours = kHelpColours) {
  return {.area = area,
          .colours = colours,
          .title = std::string("┤ "_pc).append(title).append(" ├"_pc),
          .title_position = profile().title_position};
}

void paint(const Area& area, Attribute attribute, const OwnedWindow& window) {
  // A null window, from a screen that is too small, ends the loop before its first row, so callers
  // can paint without a test. Columns and rows count from 1 within the window, not on the screen.
  for (int row = area.row; window && row <= area.bottom(); ++row) {
    fill_window_attr(area.width, attribute, area.column, row, window);
  }
}

// Both callers put their own opening text above one list of keys. The line break that opens the
// literal ends the introduction's last row, and the empty line after it sets the list apart. The
// name help takes 18 of its 21 rows this way and the title help 17 of 20, so a key added here
// lengthens both.
OwnedWindow open_line_editing_help(const WindowLayout& layout, std::string_view introduction) {
  return open_picture_window(layout, std::string(introduction) + R"(

 Del ...... Deletes the character at the cursor.
 Ins ...... Switches 'Insert Mode' on and off.  While it is on, what you
            type pushes the rest of the line to the right.
 Home ..... Moves to the start of the line.
 End ...... Moves to the end of the line.
 Left ..... Moves one character to the left.
 Right .... Moves one character to the right.
 Esc ...... Abandons what you have typed.
 Enter .... Accepts the line.


       Press the Esc(ape) key to remove this help box from the screen.)");
}

}  // namespace

// Replaces the whole profile, so a call without an argument brings the defaults back.
void init_help_windows(const HelpWindowProfile& chosen) {
  init_input_layer();
  profile() = chosen;
}

OwnedWindow open_colour_palette_window() {
  // The line break that opens the literal makes no row of its own: `Low` is on row 1, which puts
  // the foreground bar on row 3 and the background bar on row 6.
  OwnedWindow window =
      open_picture_window(help_layout({17, 7, 48, 8}, "Color Palette", kPaletteColours), R"(
                  Low     High      Dec =
               ┌────────────────┐
 Foreground --> ████████████████  ┌──┬──┬──┬──┐
                                  ├──┼──┼──┼──┤
                                  ├──┼──┼──┼──┤
 Background -->         ■■■■■■■■  └──┴──┴──┴──┘
               └────────────────┘
                 Normal  Blink      Hex =)"_pc);

  // These repeat the picture's layout, where 16 characters, the leading space included, come
  // before the first block. If its text moves, they must follow.
  constexpr int kBarColumn = 17;
  constexpr int kForegroundRow = 3;
  constexpr int kBackgroundRow = 6;
  // A colour's number is its offset in the bar, so black is painted at column 17 and white, number
  // 15, at column 32.
  for (int number = Black; number <= White; ++number) {
    const auto colour = static_cast<platform::Colour>(number);
    // A full block shows just its foreground. Black on black would be attribute 0, which the cell
    // writer takes as "keep what is there", while black on blue is a real attribute.
    paint({kBarColumn + number, kForegroundRow, 1, 1}, on(colour, colour == Black ? Blue : Black),
          window);
    // Backgrounds 0 to 7 show in the blank half, columns 17 to 24. Numbers 8 to 15 fall on the
    // squares in columns 25 to 32, the half labelled `Blink`, since the high background bit in
    // text mode can mean blinking.
    paint({kBarColumn + number, kBackgroundRow, 1, 1}, on(White, colour), window);
  }
  return window;
}

OwnedWindow colour_palette_help_window() {
  // The text fills all 6 rows of the height, so a further line needs a taller area.
  return open_picture_window(help_layout({12, 16, 58, 6}, "Color Palette"), R"(
 Use the cursor  Up,  and Down keys to toggle between the
 Foregroung, and Background attribute bars;  then use the
 Cursor Left,  and Right keys to select the desired color
 combination.
 When you have the selected the desired combination press
 <Enter>.  Press <Esc> to abort.)");
}

OwnedWindow pick_character_help_window() {
  return open_picture_window(help_layout({12, 17, 57, 4}, "Pick Character"), R"(
 Use the cursor arrow keys to move the cursor block over
 the character you desire,  then press the  <Enter> key.
 You may also  select  any  character from the  standard
 keyboard by pressing that key.  Press  <Esc> to  Abort.)");
}

OwnedWindow directory_help_window() {
  // The profile's words are row 1, and the line break that opens the literal ends that row, so
  // `directory_keys` must not end in a break of its own.
  std::string picture = std::string(profile().directory_keys) + R"(
 of the file you desire,  then press <Enter>.   The PgDn and PgUp keys
 will go to other pages, (if they exist).

 If you  select  a  'Directory', (indicated by the trailing '\')  then
 the files from that directory  will  be  displayed.   To select files
 from another DRIVE simultaneously  press 'Ctrl' + <Drive Letter>.

         Press Esc to remove this help window from the screen.)";
  // Runs over the joined picture, so apostrophes in `directory_keys` change as well. One character
  // replaces another, which leaves every column where it was: with a double quote, 'Ctrl' becomes
  // "Ctrl".
  std::replace(picture.begin(), picture.end(), '\'', profile().quote);
  return open_picture_window(help_layout({6, 14, 71, 9}, "Directory of Files"), picture);
}

OwnedWindow box_characters_help_window() {
  return open_picture_window(help_layout({9, 18, 66, 2}, "Box Characters"), R"(
 Use the cursor left,  and right  arrow keys to highlight the box
 character you desire, then press <Enter>.  Press <Esc> to abort.)");
}

OwnedWindow manual_commands_help_window() {
  // The dots have a fixed length, so a longer name for the keys pushes the words behind them to
  // the right.
  const std::string first_row =
      " " + std::string(profile().scroll_keys) + " ..................... Scroll Up and Down.";
  return open_picture_window(help_layout({4, 9, 73, 11}, "Manual Commands"), first_row + R"(
 Home, End ............... Go to the Top and Bottom of the current page.
 PgDn, PgUp .............. Go to the Next and Previous Page.
 Ctrl PgDn, Ctrl PgUp .... Go to the Next and Previous Chapter.
 Ctrl Home, Ctrl End ..... Go to the First and Last Chapter.
 P(n) .................... Enter the Page No. to Jump to.
 C(n) .................... Enter the Chapter No. to Jump to.
 F8 ...................... Go to the Overview to select a page.
 F9 ...................... Go to the Index to select a page.
 Ctrl P .................. Print Manual.  Print Pages, Chapters, etc.
 ESC ..................... Leave the Online Manual.)");
}

OwnedWindow choose_help_window() {
  // The layout is spelled out without the helper, so the title carries its own line characters and
  // the profile's title position does not apply.
  return open_picture_window(
      {.area = {20, 10, 40, 6}, .colours = kHelpColours, .title = "─ Choose Help ─"_pc}, R"(
 Select  one of the  choices  listed in
 the choose box,  by either  moving the
 highlight bar over the required choice
 and  pressing enter,  or  pressing the
 character  that  corresponds  to  the
 first letter of the required choice.)");
}

OwnedWindow open_file_recovery_window() {
  // The title stays at the top left whatever the profile says.
  constexpr WindowLayout kLayout{.area = {2, 2, 78, 23},
                                 .colours = kRecoveryColours,
                                 .title = "─ File Recovery ─"_pc,
                                 .title_position = TitlePosition::TopLeft};
  OwnedWindow window = open_picture_window(kLayout, R"(
   This module will enable you to purge all deleted records, and/or rebuild
   any  damaged  index  files.   You  may  restrict the recovery process to
   specific files if desired.

    NOTE :- Be sure to have at least  one  backup of your data BEFORE you
            continue with this process.  You may have to restore the data
            files  if  this process fails.  If you do not have any recent
            backups of your data files, press ESC and make some now.


   Selected Files    ┌────────────┬────────────┬────────────┬────────────┐
                     │            │            │            │            │
 Use ↑↓→← to move    ├────────────┼────────────┼────────────┼────────────┤
 between Files.      │            │            │            │            │
 Press S to Select & ├────────────┼────────────┼────────────┼────────────┤
 Unselect Files.     │            │            │            │            │
                     ├────────────┼────────────┼────────────┼────────────┤
 Selected/UnSelected │            │            │            │            │
                     └────────────┴────────────┴────────────┴────────────┘

        Press 'Y' or 'N' to select:--  Purge Deleted Records (Y/N)

                    Press Esc to Abort or F10 to Continue.)"_pc);

  constexpr Attribute kWarning = on(LightCyan, Red);
  constexpr Attribute kGrid = on(White, Blue);
  constexpr Attribute kSelected = on(Black, LightGrey);
  // These areas repeat positions from the picture and have to move with it. None of them overlap,
  // so their order is free.
  paint({5, 5, 69, 4}, kWarning, window);  // the note
  // Four cells of 12 and five lines make 53 columns, 22 to 74, on rows 11 to 19.
  paint({22, 11, 53, 9}, kGrid, window);
  // The two words act as a key to the grid: the second has the grid's own colours, the first black
  // on light grey.
  paint({2, 18, 8, 1}, kSelected, window);  // "Selected"
  paint({11, 18, 10, 1}, kGrid, window);    // "UnSelected"
  paint({27, 23, 3, 1}, kWarning, window);  // "Esc"
  paint({43, 23, 3, 1}, kWarning, window);  // "F10"
  return window;
}

OwnedWindow print_menu_definition_help_window() {
  // The text takes 17 of the 20 rows, counting the blank one at the top.
  return open_picture_window(help_layout({9, 3, 64, 20}, "Print Menu Definition"), R"(

 The definition of the menus can be sent to the printer or to
 a disk file.  It lists every menu with its names,  and the
 program or the subsidiary menu that each name leads to.

 Menus are drawn with extended characters,  which not every
 printer has.  Choose one of three ways to handle them:

 1. Simple ASCII - The single and double line characters
    become  | - + " and =.  All other characters outside the
    range 32 to 127 become spaces.

 2. Extended ASCII - The line characters and the others above
    127 are output as they appear.  Control characters, which
    a printer would obey, become spaces.

 3. Complete ASCII - All characters are output as they appear.)");
}

OwnedWindow menu_editor_options_help_window() {
  return open_picture_window(help_layout({3, 7, 75, 14}, "Ravelbar Options"), R"(

 -   Press F2  If you want to add a name to the menu e.g.  You might want
               to start another program from it.

 -   Press F3  If you want to delete the highlighted name from the menu.

 -   Press F4  If you want to change the highlighted name.

 -   Press F5  If you want to change the title of the menu.

 -   Press Esc If you want to go back one level, to the menu from which
               you came to this one.)");
}

OwnedWindow adding_to_menu_help_window() {
  // The text takes 15 of the 19 rows, so a few more lines fit before the area has to grow.
  return open_picture_window(help_layout({2, 3, 78, 19}, "Adding to a Menu"), R"(

 You can add two kinds of entry to a menu.

 Press N to add the Name of a program.  Type the name that the menu is to
 show, and then the command that starts the program.

 After this Ravelbar will prompt you 'Enter Any Parameters Now : '.  If the
 program needs parameters, type them as you would behind the command.  If it
 needs none, just press Enter.

 Press S to add a Subsidiary menu.  Type the name that the menu is to show.
 Choosing that name then opens a new, empty menu, to which you can add
 programs and further menus in the same way.

 Press Esc to leave the menu as it is.)");
}

OwnedWindow typing_name_help_window() {
  return open_line_editing_help(help_layout({2, 3, 78, 21}, "Typing the name"), R"(

 Type the name as it is to appear on the menu.  It need not be the name of
 the program: choose one that tells the user what the program is for.

 These keys help you to edit the name:)");
}

OwnedWindow changing_title_help_window() {
  return open_line_editing_help(help_layout({2, 3, 78, 20}, "Changing the title"), R"(

 Type the title that is to stand at the top of this menu.

 These keys help you to edit the title:)");
}

OwnedWindow deleting_from_menu_help_window() {
  // The warning stands on row 1, because no empty line follows the opening line break here.
  return open_picture_window(help_layout({3, 4, 76, 18}, "Deleting from the menu"), R"(
 Warning - If you continue you will erase something.

 When the highlighted name is that of a program, the name is taken off the
 menu.  The program itself stays on the disk.

 When it is that of a subsidiary menu, that whole menu is erased, with
 every name and every further menu that it holds.

 Press Y if you are sure that you want to delete the name.

 Press N to leave the menu as it is.)");
}

}  // namespace runtime
