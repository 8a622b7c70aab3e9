#include "transfer/import/extraction.h"

#include <cstddef>

namespace transfer {
namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = ',';

/// Up to the first comma outside quotes.
std::string_view first_item(std::string_view line) {
  bool inside_quotes = false;
  std::size_t length = 0;
  for (; length < line.size(); ++length) {
    if (line[length] == kSeparator && !inside_quotes) break;
    if (line[length] == kQuote) inside_quotes = !inside_quotes;
  }
  return line.substr(0, length);
}

/// The text with one quote for each pair, built at the end of `store`. A text with a lone quote was
/// written by a program that doubles none, such as our export, and stays as it is.
std::string_view with_single_quotes(std::string_view text, std::string& store) {
  const std::size_t start = store.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    store += text[i];
    if (text[i] != kQuote) continue;
    if (++i == text.size() || text[i] != kQuote) return text;
  }
  return std::string_view(store).substr(start);
}

std::string_view item_text(std::string_view item, std::string& store) {
  if (!item.starts_with(kQuote)) return item;
  item.remove_prefix(1);
  if (item.ends_with(kQuote)) item.remove_suffix(1);
  return item.find(kQuote) == std::string_view::npos ? item : with_single_quotes(item, store);
}

}  // namespace

void split_items(ForeignRecord& record) {
  record.items.clear();
  record.unquoted.clear();
  record.unquoted.reserve(record.bytes.size());  // it must not move under the items
  std::string_view rest = record.bytes;
  while (true) {
    const std::string_view item = first_item(rest);
    record.items.push_back(item_text(item, record.unquoted));
    if (item.size() == rest.size()) return;
    rest.remove_prefix(item.size() + 1);
  }
}

std::optional<std::string_view> extract_foreign_field(const ForeignRecord& record,
                                                      const FieldPlace& place) {
  if (place.item > 0) {
    if (place.item > std::ssize(record.items)) return std::nullopt;
    return record.items[place.item - 1];
  }
  const std::ptrdiff_t room = std::ssize(record.bytes) - place.offset;
  if (place.offset < 0 || place.length < 0 || place.length > room) return std::nullopt;
  return record.bytes.substr(place.offset, place.length);
}

}  // namespace transfer
