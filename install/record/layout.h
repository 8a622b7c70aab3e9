#pragma once

#include <cstddef>
#include <string_view>

#include "install/record/configuration.h"

namespace install {

inline constexpr std::size_t kRecordSize = 7597;

/// A mark is the counted text of this stem and a digit. It is nowhere spelled in one piece, so
/// that each mark occurs only once in the installer's file.
inline constexpr std::string_view kMarkStem = "INSTKES";
inline constexpr char kStartMarkDigit = '1';
inline constexpr char kEndMarkDigit = '2';

// The most characters of each text. Its field has one byte more, for the length.
inline constexpr std::size_t kMarkWidth = 8;
inline constexpr std::size_t kBaseNameWidth = 8;
inline constexpr std::size_t kTitleWidth = 30;
inline constexpr std::size_t kPathWidth = 40;
inline constexpr std::size_t kFileNameWidth = 12;
inline constexpr std::size_t kCommandWidth = 40;
inline constexpr std::size_t kBytesNeededWidth = 8;
inline constexpr std::size_t kMinimumWidth = 5;
inline constexpr std::size_t kProseWidth = 60;

/// Hands every field between the marks to a reader or a writer, in the stored order.
template <class Record, class Coder>
void code_fields(Record& record, Coder& coder) {
  const auto lines = [&](auto& list, std::size_t width) {
    for (auto& line : list) coder.text(line, width);
  };
  coder.text(record.base_name, kBaseNameWidth);
  coder.text(record.title, kTitleWidth);
  coder.text(record.target, kPathWidth);
  for (auto& entry : record.entries) {
    coder.text(entry.name, kFileNameWidth);
    coder.text(entry.subdirectory, kPathWidth);
    coder.text(entry.r_field, kCommandWidth);
    coder.byte(entry.type);
  }
  coder.text(record.bytes_needed, kBytesNeededWidth);
  coder.flag(record.remark_old_lines);
  lines(record.autoexec_lines, kCommandWidth);
  coder.flag(record.add_to_path);
  lines(record.autoexec_explanation, kProseWidth);
  lines(record.config_lines, kCommandWidth);
  coder.text(record.files_minimum, kMinimumWidth);
  coder.text(record.buffers_minimum, kMinimumWidth);
  lines(record.config_explanation, kProseWidth);
  lines(record.introduction, kProseWidth);
  coder.flag(record.offers_reboot);
  lines(record.reboot_text, kProseWidth);
  coder.text(record.footer, kProseWidth);
  coder.byte(record.colours.screen);
  coder.byte(record.colours.box);
  coder.byte(record.colours.status);
  coder.byte(record.colours.message);
  coder.byte(record.colours.input);
}

}  // namespace install
