/*
 * Reads the printer's control strings from a file beside the program and looks one up by its
 * letter. Parsing works on bytes alone, apart from the reading of the file, and a caller of the
 * lookup gets empty texts instead of an error when a code or the whole file is missing.
 */
#include "transfer/export/printer_definitions.h"

#include "platform/file.h"
#include "runtime/system/own_program.h"
#include "runtime/text/bytes.h"
#include "runtime/text/strings.h"
#include "transfer/shell/messages.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr std::string_view kFileName = "KVPRINT.DEF";
constexpr std::size_t kLetterSize = 2;
constexpr std::size_t kTextSize = 51;

}  // namespace

std::optional<PrinterDefinitions> parse_printer_definitions(std::string_view bytes) {
  PrinterDefinitions definitions;
  for (ByteReader reader(bytes); reader.remaining() > 0;) {
    // Braced initialisers are evaluated from left to right, so the three texts are read in the
    // order in which they are written here.
    definitions.push_back({.letter = trim_right(reader.counted_text(kLetterSize)),
                           .description = trim_right(reader.counted_text(kTextSize)),
                           .control = trim_right(reader.counted_text(kTextSize))});
    // One bad record discards those before it as well, so a damaged file never gives a partial
    // list.
    if (!reader.ok()) return std::nullopt;
  }
  return definitions;
}

PrinterDefinitions read_printer_definitions() {
  const platform::Result<std::string> bytes =
      platform::read_file(text_concat_list({find_own_program_name().directory, kFileName}));
  if (!bytes) return {};
  const std::optional<PrinterDefinitions> definitions = parse_printer_definitions(*bytes);
  if (!definitions) report_bad_file(kFileName);
  return definitions.value_or(PrinterDefinitions{});
}

PrinterCode printer_code(const PrinterDefinitions& definitions, std::string_view letter) {
  for (const PrinterCode& code : definitions) {
    if (code.letter == letter) return code;
  }
  return {};
}

}  // namespace transfer
