/*
 * Reads the installer's configuration from statements and writes it as one record between a start
 * mark and an end mark. Small tables pair a statement's first word with the member it fills, so a
 * new setting of a known kind needs a table row and no new branch. A Draft carries the
 * configuration and the list counts from one statement to the next. When the source is used up,
 * install_record_bytes hands the configuration and a FieldWriter to code_fields, which calls the
 * writer for the fields.
 */
#include "tools/install_record.h"

#include <array>
#include <limits>

#include "install/record/layout.h"
#include "runtime/text/bytes.h"
#include "runtime/text/strings.h"
#include "tools/palette.h"

namespace tools {
namespace {

using namespace install;
using runtime::Justify;
using runtime::pad_to_width;

struct FieldWriter {
  runtime::ByteWriter bytes;

  void text(std::string_view value, std::size_t width) { bytes.counted_text(value, width + 1); }
  void flag(bool value) { bytes.u8(value ? 'Y' : 'N'); }
  // Start and end marks share a stem and differ only in the digit behind it.
  void mark(char digit) { text(std::string(kMarkStem) + digit, kMarkWidth); }

  template <class Byte>
  void byte(Byte value) {
    bytes.u8(static_cast<std::uint8_t>(value));
  }
};

/// A statement's first word, and what it fills.
template <class Meaning>
struct Keyword {
  std::string_view word;
  Meaning meaning;
  // Stays 0 where there is no text to limit: flags, colours and entry types.
  std::size_t width = 0;
};

using TextKeyword = Keyword<std::string Configuration::*>;
using ListKeyword = Keyword<Lines Configuration::*>;
using FlagKeyword = Keyword<bool Configuration::*>;
using ColourKeyword = Keyword<platform::Attribute Colours::*>;
using EntryKeyword = Keyword<EntryType>;

constexpr std::array kTexts{
    TextKeyword{"base-name", &Configuration::base_name, kBaseNameWidth},
    TextKeyword{"title", &Configuration::title, kTitleWidth},
    TextKeyword{"target", &Configuration::target, kPathWidth},
    TextKeyword{"footer", &Configuration::footer, kProseWidth},
};
// Stored as text like kTexts, but in a table of their own because they are read as numbers and set
// to the right.
constexpr std::array kNumbers{
    TextKeyword{"files", &Configuration::files_minimum, kMinimumWidth},
    TextKeyword{"buffers", &Configuration::buffers_minimum, kMinimumWidth},
};
constexpr std::array kLists{
    ListKeyword{"introduction", &Configuration::introduction, kProseWidth},
    ListKeyword{"config-explanation", &Configuration::config_explanation, kProseWidth},
    ListKeyword{"config-line", &Configuration::config_lines, kCommandWidth},
    ListKeyword{"autoexec-explanation", &Configuration::autoexec_explanation, kProseWidth},
    ListKeyword{"autoexec-line", &Configuration::autoexec_lines, kCommandWidth},
    ListKeyword{"reboot-text", &Configuration::reboot_text, kProseWidth},
};
constexpr std::array kFlags{
    FlagKeyword{"add-to-path", &Configuration::add_to_path},
    FlagKeyword{"remark-old-lines", &Configuration::remark_old_lines},
    FlagKeyword{"offer-reboot", &Configuration::offers_reboot},
};
constexpr std::array kColours{
    ColourKeyword{"screen", &Colours::screen}, ColourKeyword{"box", &Colours::box},
    ColourKeyword{"status", &Colours::status}, ColourKeyword{"message", &Colours::message},
    ColourKeyword{"input", &Colours::input},
};
constexpr std::array kEntryTypes{
    EntryKeyword{"file", EntryType::Plain},
    EntryKeyword{"archive", EntryType::Archive},
    EntryKeyword{"program", EntryType::Program},
};

/// The configuration so far, and how many items its lists have.
struct Draft {
  Configuration configuration;
  // Slots used so far, and so also the position of the next entry.
  std::size_t entries = 0;
  // One count for each row of kLists, at the same position as that row.
  std::array<std::size_t, kLists.size()> lines{};
};

/// Takes the next word if the table has it.
template <class Table>
const typename Table::value_type* accept_keyword(Statement& statement, const Table& table) {
  // The result points into the table itself, so the table must outlive it; the tables used here
  // are constants of the file.
  for (const auto& keyword : table) {
    if (statement.accept(keyword.word)) return &keyword;
  }
  // Nothing has been taken from the statement at this point, which lets read_statement try one
  // table after another.
  return nullptr;
}

std::string read_number(Statement& statement, std::size_t width) {
  // The largest number that fits the width: a width of 3 gives "999" and so 999. The width must be
  // at least 1, because stoi throws on an empty string.
  const int most = std::stoi(std::string(width, '9'));
  return pad_to_width(std::to_string(statement.number(0, most)), static_cast<int>(width),
                      Justify::Right);
}

/// As digits, or beyond eight of them as fewer digits and a power of ten, rounded up.
std::string read_bytes(Statement& statement) {
  // Wider than int, so that adding 9 to the largest permitted number cannot overflow.
  long long bytes = statement.number(0, std::numeric_limits<int>::max());
  int exponent = 0;
  const auto text = [&] {
    return std::to_string(bytes) + (exponent == 0 ? "" : "E" + std::to_string(exponent));
  };
  // The exponent takes up room too, so the whole text is measured again after each step. With a
  // width of 8, 123456789 becomes 12345679E1, then 1234568E2, then 123457E3, which fits. Adding 9
  // before dividing rounds up, so the stated need is never less than the real one.
  while (text().size() > kBytesNeededWidth) {
    bytes = (bytes + 9) / 10;
    ++exponent;
  }
  return pad_to_width(text(), kBytesNeededWidth, Justify::Right);
}

FileEntry read_entry(Statement& statement, EntryType type) {
  FileEntry entry{.name = statement.text(kFileNameWidth), .type = type};
  // The optional parts have a fixed order: `in` comes before `with` or `asking`. A program takes
  // only `with`, the other types only `asking`.
  if (statement.accept("in")) entry.subdirectory = statement.text(kPathWidth);
  if (statement.accept(type == EntryType::Program ? "with" : "asking")) {
    entry.r_field = statement.text(kCommandWidth);
  }
  return entry;
}

// A text, number or colour that is given again replaces the earlier one, a list or file statement
// adds an item, and a flag can only be switched on.
void read_statement(Statement& statement, Draft& draft) {
  Configuration& configuration = draft.configuration;
  if (const auto* text = accept_keyword(statement, kTexts)) {
    configuration.*text->meaning = statement.text(text->width);
  } else if (statement.accept("bytes-needed")) {
    configuration.bytes_needed = read_bytes(statement);
  } else if (const auto* number = accept_keyword(statement, kNumbers)) {
    configuration.*number->meaning = read_number(statement, number->width);
  } else if (const auto* flag = accept_keyword(statement, kFlags)) {
    configuration.*flag->meaning = true;
  } else if (const auto* list = accept_keyword(statement, kLists)) {
    // The row's distance from the start of the table is the list's number: `config-line` is the
    // third row and uses count 2. The count is a reference, so the increment below advances the
    // draft.
    std::size_t& count = draft.lines.at(list - kLists.data());
    if (count == kMostLines) statement.fail("this list is full");
    (configuration.*list->meaning).at(count++) = statement.text(list->width);
  } else if (const auto* type = accept_keyword(statement, kEntryTypes)) {
    // Tested before the entry is read, so that a full list is reported as such and not as a
    // failure of at().
    if (draft.entries == kMostEntries) statement.fail("the file list is full");
    configuration.entries.at(draft.entries++) = read_entry(statement, type->meaning);
  } else if (statement.accept("colour")) {
    const auto* part = accept_keyword(statement, kColours);
    if (part == nullptr) statement.fail("expected a part of the screen");
    configuration.colours.*part->meaning = Palette().read(statement);
  }
  // A first word that no table knows is still unread here, because no branch has taken it.
  statement.finish();
}

}  // namespace

std::string install_record_bytes(const Configuration& configuration) {
  FieldWriter writer;
  writer.mark(kStartMarkDigit);
  code_fields(configuration, writer);
  writer.mark(kEndMarkDigit);
  return writer.bytes.written();
}

std::string compile_install_record(Source& source) {
  Draft draft;
  while (source.has_statement()) {
    Statement statement = source.statement();
    read_statement(statement, draft);
  }
  Configuration& configuration = draft.configuration;
  // Done after the last statement, so that a name or target that was never given is padded as
  // well. The numbers were padded when they were read.
  configuration.base_name = pad_to_width(configuration.base_name, kBaseNameWidth);
  configuration.target = pad_to_width(configuration.target, kPathWidth);
  return install_record_bytes(configuration);
}

}  // namespace tools
