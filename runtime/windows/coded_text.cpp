/*
 * Makes escapes, turns coded text into cells and measures it. The decoder first cuts the text at a
 * zero byte, unless the profile has counted texts, and then eats it from the front, carrying the
 * current attribute from cell to cell.
 */
#include "runtime/windows/coded_text.h"

#include "runtime/windows/screen_settings.h"

namespace runtime {
namespace {

/// FFh and the three bytes that must follow it, whether or not the escape uses them all.
constexpr std::size_t kLongestEscape = 4;

bool counted_texts() { return display_settings().profile.counted_texts; }

std::string_view up_to_its_end(std::string_view text) {
  return counted_texts() ? text : text.substr(0, text.find('\0'));
}

}  // namespace

std::string attribute_escape(Attribute attribute) {
  return {kEscape, kAttributeCode, static_cast<char>(attribute)};
}

std::string escape_text(std::string_view data) {
  std::string text;
  for (const char character : data) {
    // As a repeat of one, since a shorter escape would not count at the end of the text.
    if (character == kEscape) text += {kEscape, kRepeatCode, '\x01'};
    // A zero would end the text or, in a counted one, decode to a cell that keeps the character
    // already there.
    text += character == '\0' ? ' ' : character;
  }
  return text;
}

std::vector<Cell> decode_text(std::string_view text, Attribute attribute) {
  text = up_to_its_end(text);
  std::vector<Cell> cells;
  cells.reserve(text.size());
  while (!text.empty()) {
    if (text[0] != kEscape) {
      cells.push_back({text[0], attribute});
      text.remove_prefix(1);
    } else if (text.size() < kLongestEscape) {
      break;
    } else if (text[1] == kAttributeCode || text[1] == '\0') {
      // A zero code gets this far in counted texts only, as the cut has removed it from the
      // others.
      attribute = text[2];
      text.remove_prefix(3);
    } else if (text[1] == kRepeatCode) {
      cells.insert(cells.end(), static_cast<std::size_t>(text[2]), {text[3], attribute});
      text.remove_prefix(4);
    } else {
      cells.push_back({text[1], attribute});
      text.remove_prefix(2);
    }
  }
  return cells;
}

int coded_text_length(std::string_view text) {
  // The profile's own rule gets the text before it is cut at a zero byte.
  if (const auto measure = display_settings().profile.text_length) return measure(text);
  text = up_to_its_end(text);
  int length = static_cast<int>(text.size());
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != kEscape) continue;
    length -= 3;
    // Stepping over the code byte keeps a code of FFh from counting as a second escape.
    const bool repeats = text[++at] == kRepeatCode;
    if (repeats && at + 1 < text.size()) length += text[++at];
  }
  return static_cast<std::uint8_t>(length);
}

}  // namespace runtime
