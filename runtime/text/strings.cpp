#include "runtime/text/strings.h"

#include <algorithm>

#include "runtime/text/profile.h"

namespace runtime {
namespace {

/// The blanks that a text lacks to fill a width.
std::size_t room_left(std::string_view text, int width) {
  return std::max(width - static_cast<int>(text.size()), 0);
}

std::string between_blanks(std::size_t before, std::string_view text, std::size_t after) {
  std::string result(before + text.size() + after, ' ');
  text.copy(result.data() + before, text.size());
  return result;
}

int position(std::size_t found) {
  return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

}  // namespace

std::string remove_blanks(std::string_view text) {
  std::string result = trim(text);
  std::erase(result, ' ');
  return result;
}

std::string fill_text(int length, char character) {
  std::string result(std::max(length, 0), character);
  return result;
}

std::string pad_to_width(std::string_view text, int width, Justify side) {
  const std::size_t room = room_left(text, width);
  return side == Justify::Left ? between_blanks(0, text, room) : between_blanks(room, text, 0);
}

std::string fit_to_width(std::string_view text, int width) {
  return pad_to_width(text.substr(0, std::max(width, 0)), width);
}

std::string centre_in_width(std::string_view text, int width) {
  const std::size_t room = room_left(text, width);
  const std::size_t before = text_profile().centre_leans_right ? room - room / 2 : room / 2;
  return between_blanks(before, text, room - before);
}

void insert_before_text(char character, std::string& text) {
  text_insert({&character, 1}, text, text.find_first_not_of(' '));
}

std::string invert_text_bytes(std::string_view text) {
  std::string result(text);
  for (char& character : result) character = static_cast<char>(~character);
  return result;
}

std::string text_copy_sub(std::string_view text, std::size_t index, std::size_t count) {
  return std::string(text.substr(std::min(index, text.size()), count));
}

std::string text_copy_n(std::string_view text, std::size_t index, std::size_t count) {
  return text_copy_sub(text, index, count == 0 ? text.size() : count);
}

std::string text_concat_list(std::initializer_list<std::string_view> texts) {
  std::string result;
  for (const std::string_view text : texts) result += text;
  return result;
}

void text_delete(std::string& text, std::size_t index, std::size_t count) {
  if (index < text.size()) text.erase(index, count);
}

void text_insert(std::string_view inserted, std::string& text, std::size_t index) {
  text.insert(std::min(index, text.size()), inserted);
}

int text_pos(std::string_view part, std::string_view text) { return position(text.find(part)); }

int char_pos(char character, std::string_view text) { return position(text.find(character)); }

}  // namespace runtime
