#include "transfer/shell/shared_screens.h"

#include <array>

#include "platform/screen.h"
#include "runtime/text/strings.h"
#include "transfer/shell/screen_text.h"
#include "transfer/shell/selection.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr Position kDefaultNameAt{56, 11};
constexpr Position kRecordNumberAt{29, 2};

constexpr Area kDataFileArea{5, 5, 71, 17};
constexpr std::string_view kDataFileTitle = "Alternative Datafile Definition Window";

constexpr std::string_view kExportDataFile = R"(

  The records are exported from the data file that is selected in the
  menu.  You may name another source data file here, such as a copy or
  last year's file.  It has to be in the same directory.

                          W A R N I N G

  IF YOU NAME AN EXISTING DATA FILE OTHER THAN THE DEFAULT, THEN IT
  MUST HAVE A RECORD STRUCTURE IDENTICAL TO THAT OF THE DEFAULT ONE.
  IF IT DOES NOT, THEN THE RESULTS OF THE EXPORT WILL
  BE UNPREDICTABLE.    Note : The default filename is :

             Specify the Alternative Output Datafile Name



                  Press Esc to Abort or F10 to Accept)";

constexpr std::string_view kImportDataFile = R"(

  The records are imported into the data file that is selected in the
  menu.  You may name another destination data file here, such as a
  copy to try the import on.  It has to be in the same directory.

                          W A R N I N G

  IF YOU NAME AN EXISTING DATA FILE OTHER THAN THE DEFAULT, THEN IT
  MUST HAVE A RECORD STRUCTURE IDENTICAL TO THAT OF THE DEFAULT ONE.
  IF IT DOES NOT, THEN THE RESULTS OF THE IMPORT WILL
  BE UNPREDICTABLE.    Note : The default filename is :

             Specify the Alternative Input Datafile Name



                  Press Esc to Abort or F10 to Accept)";

constexpr std::string_view kProgress = R"(

      Writing Record Number)";

constexpr Area kDataFileHelpArea{20, 8, 40, 6};
constexpr std::string_view kDataFileHelpTitle = " Alternative Data File Name ";

constexpr std::string_view kExportDataFileHelp = R"(
 Enter the name of the data file that
 the records are to be exported from.

 Press F10 to accept the default name
 that is shown, or Esc to abort the
 export.)";

constexpr std::string_view kImportDataFileHelp = R"(
 Enter the name of the data file that
 the records are to be imported into.

 Press F10 to accept the default name
 that is shown, or Esc to abort the
 import.)";

}  // namespace

WindowTable shared_windows() {
  return {
      .screens{
          {Screen::ExportDataFile, kDataFileArea, kDataFileTitle, kExportDataFile},
          {Screen::ImportDataFile, kDataFileArea, kDataFileTitle, kImportDataFile},
          {Screen::Progress, {22, 10, 40, 3}, " Importing Datafile ", kProgress},
      },
      .help{
          {Help::ExportDataFile, kDataFileHelpArea, kDataFileHelpTitle, kExportDataFileHelp},
          {Help::ImportDataFile, kDataFileHelpArea, kDataFileHelpTitle, kImportDataFileHelp},
      },
  };
}

std::optional<std::string> ask_data_file_name(
    const HandOver& hand_over, Direction direction,
    const std::function<Verdict(const std::string& path)>& check) {
  const bool importing = direction == Direction::Import;
  const ShownScreen screen(importing ? Screen::ImportDataFile : Screen::ExportDataFile);
  write_text(hand_over.file().name, kDefaultNameAt, screen);

  std::string name = fit_to_width(plain_file_name(hand_over.file().name), kDataFileNameWidth);
  const std::array fields{FormField{
      .column = 30,
      .row = 15,
      .picture = "12U",
      .value = &name,
      .help = importing ? Help::ImportDataFile : Help::ExportDataFile,
      .check = [&] { return check(hand_over.path_of(name)); },
  }};
  if (edit_form(fields, screen) == Key::Esc) return std::nullopt;
  return remove_blanks(name);
}

void Progress::draw(std::int32_t number) const {
  write_text(std::to_string(number), kRecordNumberAt, screen_);
  platform::keep_screen_fresh();
}

}  // namespace transfer
