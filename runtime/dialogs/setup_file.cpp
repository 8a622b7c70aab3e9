/*
 * Turns a text file of key and value lines into the field attributes and the snow switch, and
 * writes them back in the same form. Reading applies each line by itself, so a bad line is
 * reported and the lines after it still count. Both directions go through one table of keys, so an
 * attribute added there is read and written alike.
 */
#include "runtime/dialogs/setup_file.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"
#include "platform/program.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/dialogs/profile.h"
#include "runtime/fields/settings.h"
#include "runtime/input/keyboard.h"
#include "runtime/system/memory.h"
#include "runtime/text/lines.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"

namespace runtime {
namespace {

constexpr std::size_t kLargestFile = std::size_t{64} << 10;
constexpr std::size_t kLongestValue = 10;

constexpr int kReportRows = 8;
constexpr Attribute kReportColour = on(White, Black);

struct AttributeSetting {
  std::string_view key;
  Attribute ScreenAttributes::*attribute;
};

constexpr std::array kAttributeSettings{
    AttributeSetting{"AV=", &ScreenAttributes::field},
    AttributeSetting{"IV=", &ScreenAttributes::inverse},
    AttributeSetting{"EV=", &ScreenAttributes::editing},
};
constexpr std::string_view kSnowKey = "SNOW=";

/// The lines that are not blank, in capitals and without their blanks.
std::vector<std::string> setting_lines(std::string_view content) {
  const SetupFileProfile& profile = dialog_profile().setup_file;
  std::vector<std::string> lines;
  for (std::string_view line : text_file_lines(content)) {
    // The profile decides what becomes of an overlong line. With a limit of 80, a line of 100
    // characters either loses its last 20 or yields two settings, of 80 and 20 characters. The
    // limit must not be 0, or the loop below would not advance.
    if (!profile.rest_is_next_line) line = line.substr(0, profile.longest_line);
    for (std::size_t start = 0; start < line.size(); start += profile.longest_line) {
      const std::string setting = remove_blanks(line.substr(start, profile.longest_line));
      if (!setting.empty()) lines.push_back(upper_case_text(setting));
    }
  }
  return lines;
}

/// Applies the setting on a line. Returns the complaint, if there is one.
std::optional<std::string> parse_setup_line(std::string_view line) {
  // "AV=31" splits into the key "AV=" and the value "31". Without an equals sign `find` gives
  // `npos`, which wraps to 0 when 1 is added; the key is then empty and the line ends up as an
  // unknown command.
  const std::string_view key = line.substr(0, line.find('=') + 1);
  const std::string_view value = line.substr(key.size(), kLongestValue);
  const std::string invalid = text_concat_list({"Invalid Parameter : ", value, ", In Line : "});

  if (key == kSnowKey) {
    if (!accept_yes_no(value)) return invalid;
    display_settings().snow = value.starts_with('Y');
    return std::nullopt;
  }
  for (const AttributeSetting& setting : kAttributeSettings) {
    if (key != setting.key) continue;
    Attribute& attribute = field_settings().attributes.*setting.attribute;
    attribute = static_cast<Attribute>(text_to_long(value));
    // The test is made on the stored attribute, so 0 is complained of, and so is a number that the
    // cast turns into 0.
    return attribute == 0 ? std::optional(invalid) : std::nullopt;
  }
  return "Unknown Command In Line : ";
}

void report_setup_error(std::string_view name, std::string_view complaint, std::string_view line) {
  const std::string heading =
      text_concat_list({"****** ERROR in Parameter Setup File ", name, " ******"});
  // Only three rows get a text. The other five are empty but are written as well, so the report
  // covers whatever stood there.
  const std::array<std::string_view, kReportRows> rows{heading, complaint, line};
  for (int row = 1; row <= kReportRows; ++row) {
    write_window_text(fit_to_width(rows[row - 1], platform::kScreenColumns), kReportColour, 1, row,
                      kWholeScreen);
  }
  read_key();
}

}  // namespace

void read_setup_file(std::string_view name) {
  const platform::Result<std::string> content = platform::read_file(name, kLargestFile);
  // This call can come back; the failures it lets through are handled below.
  if (!content) end_for_want_of_resources(content.status());
  if (!content) {
    // Only a read fault counts as a file that was there but could not be read, and the profile
    // decides whether it ends the program. After any other failure, such as a missing file, the
    // settings stay as they are.
    const bool was_opened = content.status().code == platform::DosError::ReadFault;
    if (was_opened && dialog_profile().setup_file.read_error_is_fatal) {
      platform::fail_program(text_concat_list({name, ": ", content.status().reason()}));
    }
    return;
  }

  for (const std::string& line : setting_lines(*content)) {
    if (const auto complaint = parse_setup_line(line)) report_setup_error(name, *complaint, line);
  }
}

void write_setup_file(std::string_view name) {
  std::string content;
  for (const AttributeSetting& setting : kAttributeSettings) {
    const Attribute attribute = field_settings().attributes.*setting.attribute;
    content += text_concat_list({setting.key, std::to_string(attribute), "\r\n"});
  }
  content += text_concat_list({kSnowKey, display_settings().snow ? "Y" : "N", "\r\n"});

  // The content is complete before the file is touched, so the replacement takes a single call.
  if (!platform::replace_file(name, content)) {
    show_error_box("Cannot Create File " + remove_blanks(name));
  }
}

}  // namespace runtime
