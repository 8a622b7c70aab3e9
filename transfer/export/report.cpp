/*
 * Prints the selected records in bands of up to 53 rows, each on as many sheets as its columns
 * need. The questions about set-up and readiness come first, so backing out of them leaves the
 * printer unopened. After that the control string goes out ahead of the header, and the bands
 * follow until the walk ends or the user aborts. All output passes through one OutputFile, whose
 * failures end the program.
 */
#include "transfer/export/report.h"

#include <array>
#include <optional>
#include <string>

#include "platform/screen.h"
#include "runtime/dialogs/colours.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/input/printer.h"
#include "runtime/input/sound.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"
#include "transfer/export/keys.h"
#include "transfer/export/output_file.h"
#include "transfer/export/printer_definitions.h"
#include "transfer/export/report_layout.h"
#include "transfer/shell/form.h"
#include "transfer/shell/letter_question.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr std::string_view kPrinterName = "PRN";
constexpr std::size_t kLongestControlString = 10;

constexpr LetterQuestion kOnLine{"The printer is online and ready - Continue (Y/N)?", "YN", "Y",
                                 Help::PrinterOnLine};
constexpr LetterQuestion kOffLine{
    "Printer is Offline, Out Of Paper, or Disconnected - Retry/Ignore/Abort", "RIA", "A",
    Help::PrinterOffLine};
constexpr LetterQuestion kAbortPrint{"Abort Print Run (Y/N)?", "YN", "N", Help::Abort};

struct PrinterSetUp {
  bool compressed = false;
  bool wide_paper = false;

  // Compressed print or wide paper alone gives 132 places, both together 217 and neither 80.
  int line_width() const {
    if (compressed && wide_paper) return 217;
    return compressed || wide_paper ? 132 : 80;
  }
};

// The check holds a reference to `answer`, so the string must outlive the form.
FormField yes_or_no_field(int column, std::string& answer, Help help) {
  return {.column = column,
          .row = 7,
          .picture = "U",
          .value = &answer,
          .help = help,
          .check = [&answer] {
            return accept_yes_no(answer) ? Verdict::pass()
                                         : Verdict::refuse("PLEASE ANSWER EITHER Y OR N");
          }};
}

std::optional<PrinterSetUp> ask_printer_set_up() {
  std::string compressed = "N";
  std::string wide_paper = "N";
  const std::array fields{yes_or_no_field(29, compressed, Help::CompressedMode),
                          yes_or_no_field(60, wide_paper, Help::WidePaper)};
  const ShownScreen screen(Screen::PrinterControl);
  if (edit_form(fields, screen) != Key::F10) return std::nullopt;
  return PrinterSetUp{.compressed = compressed == "Y", .wide_paper = wide_paper == "Y"};
}

/// Whether printing may start.
bool check_printer_ready() {
  while (!printer_ready(1)) {
    beep(Beep::Alarm);
    const std::optional<char> answer = ask_letter(kOffLine);
    if (answer != 'R') return answer == 'I';
  }
  return ask_letter(kOnLine) == 'Y';
}

// The key only raises the question. No answer differs from 'N', so it aborts as well.
bool ask_abort_print() { return take_interrupting_key() && ask_letter(kAbortPrint) != 'N'; }

OwnedWindow show_abort_hint() {
  constexpr int kWidth = 26;
  // On a screen of 80 columns the window starts at (80 - 26) / 2 + 1 = 28, which leaves 27 columns
  // on either side.
  OwnedWindow hint = open_picture_window(
      {.area = {(screen_columns() - kWidth) / 2 + 1, 12, kWidth, 1}, .colours = kMessageColours},
      "Press any key to abort ...");
  set_window_shown(true, hint);
  return hint;
}

// Records that are deleted or not selected are passed over and do not count towards the 53. The
// walk also advances past the record that fills the band, so the next call starts with one not yet
// read.
Band read_band(const ExportJob& job, RecordWalk& walk, int page) {
  Band band{.page = page};
  for (; walk.more() && band.rows.size() < kRowsInBand; walk.advance()) {
    const std::optional<RecordView> record = walk.read();
    if (record && job.selects(*record)) band.rows.push_back(table_row(job.output, *record));
  }
  return band;
}

/// A band is read once, so that its sheets fit side by side whatever other stations change.
void print_bands(const ExportJob& job, RecordWalk& walk, int line_width, OutputFile& printer) {
  for (int page = 1; walk.more(); ++page) {
    const Band band = read_band(job, walk, page);
    for (std::size_t first = 0; first < job.output.size();) {
      if (ask_abort_print()) return;
      const Sheet sheet = lay_out_sheet(job.output, first, line_width);
      printer.write(report_sheet(band, sheet, job.output.size()));
      platform::keep_screen_fresh();
      // The notice of no data goes on one sheet, however many the columns would take.
      if (band.says_no_data()) return;
      // A sheet holds at least one column, so `first` grows each time and the loop ends.
      first = sheet.end();
    }
  }
}

}  // namespace

void print_report(const ExportJob& job, RecordWalk& walk) {
  const std::optional<PrinterSetUp> set_up = ask_printer_set_up();
  if (!set_up || !check_printer_ready()) return;
  // Without a definition for the letter the control string is empty, and printing goes on.
  const PrinterCode mode = printer_code(read_printer_definitions(), set_up->compressed ? "C" : "N");

  platform::Result<platform::File> opened = platform::File::create(kPrinterName);
  if (!opened) return show_error_box("The printer cannot be reached - nothing was printed");
  OutputFile printer{std::string(kPrinterName), std::move(*opened)};

  const OwnedWindow hint = show_abort_hint();
  printer.write(mode.control.substr(0, kLongestControlString));
  printer.write(print_report_header(job, set_up->line_width()));
  print_bands(job, walk, set_up->line_width(), printer);
  // An aborted run comes here too, so the sheets already written are closed in the same way.
  printer.close();
}

}  // namespace transfer
