#include "transfer/shell/viewer.h"

#include <array>
#include <string>

#include "runtime/input/keyboard.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "transfer/shell/screen_text.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr Key kShowFields = character_key('F');
constexpr Key kFirstField = character_key('T');
constexpr Key kNextField = character_key('N');

constexpr int kNameWidth = 10;
constexpr int kSummaryNameWidth = 8;
constexpr std::size_t kBigRecord = 1000;

// Where the grids of the summary and of a key table begin, and the steps from cell to cell.
constexpr Position kFileNamesAt{8, 5};
constexpr int kNamesInARow = 4;
constexpr int kNameCellWidth = 18;
constexpr int kNameCellHeight = 2;
constexpr Position kRecordSizesAt{12, 16};
constexpr Position kLinksAt{12, 18};
constexpr Position kKeysAt{9, 3};
constexpr int kCellWidth = 4;

std::string number(std::size_t value, int width) {
  return long_to_text(static_cast<std::int32_t>(value), width);
}

std::string length_cell(int length) { return length == 0 ? "   " : number(length, 3); }
std::string letter_cell(char letter) { return {' ', letter, ' '}; }

struct KeyTable {
  std::string_view name;
  std::string (*cell)(const KeyDefinition& key);
};

/// The pages after the first.
constexpr std::array kKeyTables{
    KeyTable{"KeyLen", [](const KeyDefinition& key) { return length_cell(key.length); }},
    KeyTable{"KeySeg1Len",
             [](const KeyDefinition& key) { return length_cell(key.first_segment_length); }},
    KeyTable{"KeyType", [](const KeyDefinition& key) { return letter_cell(key.type); }},
    KeyTable{"KeyUse", [](const KeyDefinition& key) { return letter_cell(key.use); }},
};

void write_value(std::string_view text, Position at, Window* screen) {
  write_text(text, at, screen, emphasis());
}

void write_summary(const HandOver& hand_over, Window* screen) {
  const Definition& definition = hand_over.definition;
  write_value(fit_to_width(hand_over.definition_name, kSummaryNameWidth), {9, 2}, screen);
  write_value(number(definition.files.size(), 2), {27, 2}, screen);
  write_value(number(definition.most_keys, 2), {39, 2}, screen);
  write_value(number(definition.largest_record, 3), {57, 2}, screen);
  write_value(number(definition.longest_key, 3), {72, 2}, screen);

  for (int slot = 0; slot < std::ssize(definition.files); ++slot) {
    const FileDefinition& file = definition.files[slot];
    write_value(file.name,
                kFileNamesAt.moved(slot % kNamesInARow * kNameCellWidth,
                                   slot / kNamesInARow * kNameCellHeight),
                screen);
    write_value(file.record_size < kBigRecord ? number(file.record_size, 3) : "Big",
                kRecordSizesAt.moved(slot * kCellWidth), screen);
    write_value(number(file.link_back, 3), kLinksAt.moved(slot * kCellWidth), screen);
  }
}

void write_key_table(const KeyTable& table, const Definition& definition, Window* screen) {
  write_value(pad_to_width(table.name, kNameWidth), {57, 1}, screen);
  for (int file = 0; file < std::ssize(definition.files); ++file) {
    for (int key = 0; key < definition.most_keys; ++key) {
      write_value(table.cell(definition.files[file].keys.at(key)),
                  kKeysAt.moved(key * kCellWidth, file), screen);
    }
  }
}

/// Page 0 is the summary. Gives the key that leaves the page.
Key show_page(const HandOver& hand_over, std::size_t page) {
  const ShownScreen screen(page == 0 ? Screen::DefinitionSummary : Screen::KeyTables);
  if (page == 0) {
    write_summary(hand_over, screen);
  } else {
    write_key_table(kKeyTables.at(page - 1), hand_over.definition, screen);
  }
  while (true) {
    const Key key = read_upper_case_key();
    const bool turns =
        (key == Key::Up && page > 0) || (key == Key::Down && page < kKeyTables.size());
    if (turns || key == Key::Esc || key == kShowFields) return key;
  }
}

Key view_definition_summary(const HandOver& hand_over) {
  for (std::size_t page = 0;;) {
    const Key key = show_page(hand_over, page);
    if (key != Key::Up && key != Key::Down) return key;
    page = key == Key::Up ? page - 1 : page + 1;
  }
}

void show_field_definition(const HandOver& hand_over, const FieldDefinition& field,
                           const ShownScreen& screen) {
  screen.clear_values();
  write_value(fit_to_width(hand_over.definition_name, kNameWidth), {42, 2}, screen);
  write_value(number(field.file_number, 2), {27, 5}, screen);
  write_value(field.name, {43, 5}, screen);

  write_value(field.index_file, {16, 9}, screen);
  write_value(long_to_text(field.index_number, 2), {34, 9}, screen);
  write_value(char_to_str(field.index_type), {47, 9}, screen);
  write_value(long_to_text(field.key_segment, 2), {57, 9}, screen);

  write_value(char_to_str(static_cast<char>(field.kind)), {7, 13}, screen);
  write_value(number(field.offset, 4), {20, 13}, screen);
  write_value(number(field.width, 2), {35, 13}, screen);
  write_value(field.picture, {44, 13}, screen);
}

void view_field_definitions(const HandOver& hand_over) {
  const auto fields = read_all_fields(hand_over, kNameWidth);
  if (!fields) return;

  const ShownScreen screen(Screen::FieldDefinition);
  for (std::size_t shown = 0;;) {
    if (!fields->empty()) show_field_definition(hand_over, (*fields)[shown], screen);
    const Key key = read_upper_case_key();
    if (key == Key::Esc) return;
    if (key == kFirstField) shown = 0;
    if (key == kNextField && shown + 1 < fields->size()) ++shown;
  }
}

}  // namespace

void view_definition(const HandOver& hand_over) {
  if (view_definition_summary(hand_over) == kShowFields) view_field_definitions(hand_over);
}

}  // namespace transfer
