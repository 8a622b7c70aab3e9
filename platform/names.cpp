/*
 * Brings host and DOS spellings of a file name to one comparable form and matches names against
 * wildcards. Folding capitalises, removes blanks and then one closing dot; wildcard matching folds
 * both sides first, while the directory check reaches the same verdict letter by letter without
 * building a string. The functions share no state.
 */
#include "platform/names.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"
#include "platform/letter_case.h"

namespace platform {
namespace {

std::pair<std::string_view, std::string_view> stem_and_extension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// Going back to the last star alone is enough, since a later star can absorb whatever an earlier
// one would have. With "*AB" on "AAB", the star first takes nothing, "B" fails against the second
// "A", and the retry with a run of one letter succeeds.
bool piece_matches(std::string_view text, std::string_view pattern) {
  constexpr std::size_t kNone = std::string_view::npos;
  std::size_t place = 0;
  std::size_t after_star = kNone;
  std::size_t star_end = 0;  // where in the text the last star's run ends
  for (std::size_t i = 0; i < text.size();) {
    if (place < pattern.size() && pattern[place] == '*') {
      after_star = ++place;
      star_end = i;
    } else if (place < pattern.size() && (pattern[place] == '?' || pattern[place] == text[i])) {
      ++place;
      ++i;
    } else if (after_star != kNone) {
      place = after_star;
      i = ++star_end;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of("*?", place) == kNone;
}

}  // namespace

std::string name_in_capitals(std::string_view name) {
  std::string capitals(name);
  for (char& letter : capitals) letter = kUpperCase[letter];
  return capitals;
}

std::string folded_name(std::string_view name) {
  std::string folded = name_in_capitals(name);
  // Blanks go first, so that "A. " also loses its dot.
  std::erase(folded, ' ');
  if (folded.ends_with('.')) folded.pop_back();
  return folded;
}

bool folds_to(std::string_view host_name, std::string_view folded) {
  // Folding drops one closing dot, so the capitals without blanks are the folded name and a dot,
  // or the folded name itself when it has no closing dot.
  std::size_t matched = 0;
  while (!host_name.empty()) {
    const std::optional<char> byte = code_page_byte(take_utf8_letter(host_name));
    if (!byte) return false;
    const char capital = kUpperCase[*byte];
    if (capital == ' ') continue;
    if (matched > folded.size()) return false;
    if (capital != (matched < folded.size() ? folded[matched] : '.')) return false;
    ++matched;
  }
  // Folded "A" accepts "a" and "a.", but folded "A." accepts only "a..", as "a." would itself fold
  // to "A".
  return matched == folded.size() + 1 || (matched == folded.size() && !folded.ends_with('.'));
}

bool name_matches(std::string_view name, std::string_view pattern) {
  const std::string plain_name = folded_name(name);
  const std::string plain_pattern = folded_name(pattern);
  // The pieces are views into the two folded strings, which must outlive them.
  const auto [stem, extension] = stem_and_extension(plain_name);
  const auto [stem_pattern, extension_pattern] = stem_and_extension(plain_pattern);
  return piece_matches(stem, stem_pattern) && piece_matches(extension, extension_pattern);
}

std::string nearest_text(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) text += code_page_byte(take_utf8_letter(utf8)).value_or('?');
  return text;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(separators), text.size());
    if (end > 0) pieces.push_back(text.substr(0, end));
    // The last piece has no separator after it, so the step stops at the end.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

}  // namespace platform
