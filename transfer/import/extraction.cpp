#include "transfer/import/extraction.h"

#include <cstddef>

#include "runtime/text/strings.h"

namespace transfer {
namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = ',';

/// The first comma outside quotes from `start` on, or the end of the line.
std::size_t next_separator(std::string_view line, std::size_t start) {
  bool inside_quotes = false;
  for (std::size_t place = start; place < line.size(); ++place) {
    if (line[place] == kSeparator && !inside_quotes) return place;
    if (line[place] == kQuote) inside_quotes = !inside_quotes;
  }
  return line.size();
}

/// In `"Bob "Big, Bad" Lee"`, as our export writes it, the comma only seems to lie outside quotes.
/// So an item that opens with a quote goes on to where it closes with one, if it does.
std::string_view first_item(std::string_view line) {
  const std::size_t first_end = next_separator(line, 0);
  if (!line.starts_with(kQuote)) return line.substr(0, first_end);
  for (std::size_t end = first_end;; end = next_separator(line, end + 1)) {
    const std::string_view item = line.substr(0, end);
    if (runtime::trim_right_view(item).ends_with(kQuote)) return item;
    if (end == line.size()) return line.substr(0, first_end);
  }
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
  item = runtime::trim_right_view(item).substr(1);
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
  if (!place.offset) return std::string_view();
  const std::ptrdiff_t room = std::ssize(record.bytes) - *place.offset;
  if (*place.offset < 0 || place.length < 0 || place.length > room) return std::nullopt;
  return record.bytes.substr(*place.offset, place.length);
}

}  // namespace transfer
