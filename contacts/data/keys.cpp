/*
 * Builds the text under which an index holds a record, in two passes. The first joins the index's
 * parts as the record spells them; the second rewrites parts in place so that they sort in the
 * order asked for. Search text that was typed goes through the second pass alone. Contact numbers
 * share one conversion here, so that links and keys agree.
 */
#include "contacts/data/keys.h"

#include <algorithm>

#include "contacts/data/fields.h"
#include "runtime/text/dates.h"
#include "runtime/text/national.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace contacts {
namespace {

void append_part(std::string& key, const Record& record, const KeyPart& part) {
  const std::string_view value = record.stored(part.field).substr(0, part.length);
  const std::size_t start = key.size();
  key += part.spelling == KeySpelling::Hour ? hour_key_text(value) : value;
  if (part.spelling == KeySpelling::Upper) {
    for (char& character : std::span(key).subspan(start)) {
      character = runtime::upper_case_char(character);
    }
  }
}

/// Whether a number is written as its key already. Nearly all are, which spares a rebuild the
/// conversion.
bool is_number_key(std::string_view text) {
  // "        42" is a key already. "42        " fails on its trailing blanks and "         0" on
  // its zero, so both go through the conversion.
  const std::string_view digits = runtime::trim_left_view(text);
  return text.size() == kLinkLength && !digits.empty() && digits.front() != '0' &&
         runtime::all_digits(digits);
}

std::string number_key(std::string_view text) {
  if (is_number_key(text)) return std::string(text);
  return runtime::real_to_text(runtime::text_to_real(text), kLinkLength, 0);
}

std::string sortable_part(KeyOrder order, std::string_view text) {
  switch (order) {
    case KeyOrder::Number: return number_key(text);
    case KeyOrder::OldestFirst: return runtime::date_key_ascending(text);
    case KeyOrder::NewestFirst: return runtime::date_key_descending(text);
    case KeyOrder::Inverted: return runtime::invert_text_bytes(text);
    case KeyOrder::NinesComplement: return runtime::nines_complement(text);
    case KeyOrder::AsSpelt: break;
  }
  return std::string(text);
}

void sort_parts(std::string& key, const IndexDefinition& index) {
  std::size_t start = 0;
  for (const KeyPart& part : index.parts) {
    // A typed text may end early: with two parts of ten, four characters all lie in the first, and
    // the second would start past the end.
    if (start >= key.size()) break;
    if (part.order != KeyOrder::AsSpelt) {
      const std::string_view text = std::string_view(key).substr(start, part.length);
      // The converted text is a string of its own, since the view is of the bytes being
      // overwritten. Copying no more than the view's size keeps the later parts in place.
      sortable_part(part.order, text).copy(&key[start], text.size());
    }
    start += part.length;
  }
}

}  // namespace

std::string build_key(const Record& record, IndexId index) {
  std::string key = build_key_text(record, index);
  sort_parts(key, definition(index));
  return key;
}

std::string build_key_text(const Record& record, IndexId index) {
  const IndexDefinition& described = definition(index);
  std::string key;
  key.reserve(described.key_length);
  for (const KeyPart& part : described.parts) append_part(key, record, part);
  return key;
}

// Upper case and the twelve o'clock rule are not applied here, so the text must come spelled as
// build_key_text spells it.
std::string make_key_sortable(IndexId index, std::string_view text) {
  std::string key(text);
  sort_parts(key, definition(index));
  return key;
}

// Except for twelve, the result is a view of the caller's text and lasts no longer than that does.
std::string_view hour_key_text(std::string_view hour) { return hour == "12" ? " 0" : hour; }

std::string contact_number_key(std::int64_t contact_number) {
  return number_key(std::to_string(contact_number));
}

std::string link_value(const Record& record) {
  return number_key(record.stored(screen_fields(record.file()).record_no));
}

}  // namespace contacts
