/*
 * Splits a full name by taking words off the front of one view, `rest`. Each step either stores
 * the leading word and shortens `rest`, or leaves both alone, so the order of the steps decides
 * what a word becomes. What no step has taken ends up in the last name.
 */
#include "rebuild/name_split.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "contacts/data/fields.h"
#include "runtime/text/strings.h"

namespace rebuild {
namespace {

using contacts::kContact;
using contacts::Record;

// The blank at the end makes these match whole words only: "Van Dyke" begins with one, "Vance"
// does not.
constexpr auto kParticles =
    std::to_array<std::string_view>({"Mac ", "mac ", "Mc ", "mc ", "Van ", "van ", "Von ", "von ",
                                     "Del ", "del ", "Dal ", "dal ", "De ", "de ", "Da ", "da "});
constexpr auto kCoupleJoiners = std::to_array<std::string_view>({"& ", "+ ", "and "});

// A longer word is not taken as a first name and stays in the last name: "Bartholomew Hill" goes
// there whole.
constexpr std::size_t kLongestFirstName = 8;

/// One blank between words, and one after every full stop.
std::string with_even_spacing(std::string_view name) {
  std::string spaced;
  for (const char character : runtime::trim_view(name)) {
    // Also drops a blank that follows the one added after a full stop: "J.Hill" and "J.  Hill"
    // both become "J. Hill".
    if (character == ' ' && spaced.ends_with(' ')) continue;
    spaced += character;
    if (character == '.') spaced += ' ';
  }
  return spaced;
}

bool starts_with_any(std::string_view text, std::span<const std::string_view> beginnings) {
  return std::any_of(beginnings.begin(), beginnings.end(),
                     [text](std::string_view beginning) { return text.starts_with(beginning); });
}

/// The text up to its first blank. Empty without one: a last word is the last name.
std::string_view leading_word(std::string_view text) {
  const std::size_t blank = text.find(' ');
  return blank == std::string_view::npos ? "" : text.substr(0, blank);
}

// Takes the blank along with the word. Callers have found a word by `leading_word` first, so there
// is a blank to find.
void drop_leading_word(std::string_view& text) { text.remove_prefix(text.find(' ') + 1); }

bool is_initial(std::string_view word) {
  return word.size() == 1 || (word.size() == 2 && word.back() == '.');
}

void take_salutation(Record& contact, std::string_view& rest) {
  const std::string_view word = leading_word(rest);
  // An initial also ends in a full stop, so "J." is left for the first name. A word too wide for
  // the field is left in `rest`, not cut.
  if (!word.ends_with('.') || is_initial(word) || word.size() > kContact.salutation.width) return;
  contact.set(kContact.salutation, word);
  drop_leading_word(rest);
}

void take_first_name(Record& contact, std::string_view& rest) {
  const std::string_view word = leading_word(rest);
  if (word.empty() || word.size() > kLongestFirstName) return;
  // A bare letter gets a full stop, "J" becoming "J.", while the middle initial is stored without
  // one.
  contact.set(kContact.first_name, std::string(word) + (word.size() == 1 ? "." : ""));
  drop_leading_word(rest);
}

void take_middle_initial(Record& contact, std::string_view& rest) {
  const std::string_view word = leading_word(rest);
  if (!is_initial(word)) return;
  contact.set(kContact.middle_initial, word.substr(0, 1));
  drop_leading_word(rest);
}

bool has_only_full_name(const Record& contact) {
  return contact.is_blank(kContact.salutation) && contact.is_blank(kContact.first_name) &&
         contact.is_blank(kContact.middle_initial) && contact.is_blank(kContact.last_name) &&
         !contact.is_blank(kContact.name);
}

}  // namespace

void split_contact_name(Record& contact) {
  if (!has_only_full_name(contact)) return;
  const std::string name = with_even_spacing(contact.stored(kContact.name));
  contact.set(kContact.name, name);

  // Points into the local `name`, which stays unchanged while the steps write to the contact.
  std::string_view rest = name;
  take_salutation(contact, rest);
  // Tested after the salutation is gone, so that "Dr. Van Dyke" keeps "Van Dyke" together as the
  // last name.
  if (!starts_with_any(rest, kParticles)) {
    take_first_name(contact, rest);
    // A lone "&" or "+" would pass for an initial. "Ann & Bob Hill" gives the first name "Ann" and
    // the last name "& Bob Hill".
    if (!starts_with_any(rest, kCoupleJoiners)) take_middle_initial(contact, rest);
  }
  contact.set(kContact.last_name, rest);
}

}  // namespace rebuild
