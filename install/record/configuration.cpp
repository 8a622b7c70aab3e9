#include "install/record/configuration.h"

#include "install/record/layout.h"
#include "runtime/text/bytes.h"
#include "runtime/text/strings.h"

namespace install {
namespace {

using namespace runtime;

constexpr std::size_t kMarkSize = kMarkWidth + 1;

struct FieldReader {
  ByteReader bytes;

  void text(std::string& value, std::size_t width) { value = bytes.counted_text(width + 1); }
  void flag(bool& value) { value = bytes.character() == 'Y'; }

  template <class Byte>
  void byte(Byte& value) {
    value = static_cast<Byte>(bytes.u8());
  }
};

bool is_mark(std::string_view bytes, std::size_t offset, char digit) {
  ByteReader mark(bytes, offset);
  return mark.u8() == kMarkWidth && mark.bytes(kMarkStem.size()) == kMarkStem &&
         mark.character() == digit;
}

/// Where the start mark stands, with the end mark at the right distance behind it.
std::optional<std::size_t> find_record(std::string_view program) {
  for (std::size_t stem = program.find(kMarkStem, 1); stem != std::string_view::npos;
       stem = program.find(kMarkStem, stem + 1)) {
    const std::size_t start = stem - 1;
    if (is_mark(program, start, kStartMarkDigit) &&
        is_mark(program, start + kRecordSize - kMarkSize, kEndMarkDigit)) {
      return start;
    }
  }
  return std::nullopt;
}

}  // namespace

std::size_t count_config_list(std::span<const std::string> lines) {
  std::size_t count = lines.size();
  while (count > 0 && is_blank_text(lines[count - 1])) --count;
  return count;
}

std::size_t count_config_list(std::span<const FileEntry> entries) {
  std::size_t count = entries.size();
  while (count > 0 && is_blank_text(entries[count - 1].name)) --count;
  return count;
}

std::span<const std::string> counted_lines(const Lines& lines) {
  return std::span(lines).first(count_config_list(lines));
}

std::optional<Configuration> read_configuration(std::string_view program) {
  const std::optional<std::size_t> start = find_record(program);
  if (!start) return std::nullopt;
  Configuration configuration;
  FieldReader reader{ByteReader(program, *start + kMarkSize)};
  code_fields(configuration, reader);
  if (!reader.bytes.ok()) return std::nullopt;
  return configuration;
}

}  // namespace install
