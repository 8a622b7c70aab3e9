/*
 * Splits a source into lines of code page 437 and reads statements from them word by word. A
 * Source keeps the index of the next line, and a Statement keeps how much of its line is taken.
 * The accept methods consume input only on a match, so callers can try one form after another,
 * while the expect methods fail instead. Errors are thrown as a SourceError that names file and
 * line.
 */
#include "tools/source.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/code_page.h"
#include "platform/whole_number.h"
#include "runtime/text/lines.h"

namespace tools {
namespace {

std::string quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

/// Code page 437 has glyphs where ASCII has control codes, so these must go before converting.
void convert(std::string_view utf8, Line& line) {
  if (utf8.ends_with('\r')) utf8.remove_suffix(1);
  while (!utf8.empty()) {
    const char32_t letter = platform::take_utf8_letter(utf8);
    const std::optional<char> byte = platform::code_page_byte(letter);
    // Each letter becomes one byte, so the length of the text so far gives the column.
    const std::string place = "column " + std::to_string(line.text.size() + 1);
    if (letter < ' ') line.fail(place + " holds a tab or another control code");
    if (!byte) line.fail(place + " holds a letter that code page 437 lacks");
    line.text += *byte;
  }
  // For a line of blanks alone, npos + 1 is 0 and the whole text goes. Later code can thus take an
  // empty text for a blank line.
  line.text.erase(line.text.find_last_not_of(' ') + 1);
}

}  // namespace

void Line::fail(std::string_view message) const {
  // Messages may quote words of the source, which are in code page 437 by now.
  throw SourceError(file + ":" + std::to_string(number) + ": " + platform::to_utf8(message));
}

std::string_view Statement::rest() const {
  const std::size_t start = line_.text.find_first_not_of(' ', taken_);
  // A `#` starts a comment only where a word could begin; within a word, as in `a#b`, it is an
  // ordinary character.
  if (start == std::string::npos || line_.text[start] == '#') return {};
  return std::string_view(line_.text).substr(start);
}

std::string_view Statement::next_word() const { return rest().substr(0, rest().find(' ')); }

// `count` runs from the start of rest(), so the blanks skipped in front of it are taken as well.
void Statement::take(std::size_t count) { taken_ = line_.text.size() - rest().size() + count; }

bool Statement::at_end() const { return rest().empty(); }

bool Statement::next_is_text() const { return rest().starts_with('"'); }

bool Statement::accept(std::string_view word) {
  // Compares the whole word: `colours` does not match `colour`.
  if (next_word() != word) return false;
  take(word.size());
  return true;
}

void Statement::expect(std::string_view word) {
  if (!accept(word)) fail("expected " + quoted(word));
}

std::string Statement::word() {
  if (at_end() || next_is_text()) fail("expected a word");
  std::string word(next_word());
  take(word.size());
  return word;
}

int Statement::number(int least, int most) {
  const std::string_view digits = next_word();
  const std::optional<int> value = platform::whole_number<int>(digits);
  if (!value || *value < least || *value > most) {
    fail("expected a number from " + std::to_string(least) + " to " + std::to_string(most));
  }
  take(digits.size());
  return *value;
}

// A doubled quote stands for one: `"say ""hi"""` gives `say "hi"`. The length is checked after
// that, so a doubled quote counts once.
std::string Statement::text(std::size_t max_length) {
  if (!next_is_text()) fail("expected a text in double quotes");
  std::string text;
  while (true) {
    const std::size_t closing = rest().find('"', 1);
    if (closing == std::string_view::npos) fail("the closing double quote is missing");
    text += rest().substr(1, closing - 1);
    take(closing + 1);
    // Looks at the very next character, so a blank ends the text. At the end of the line, the
    // index equals the size and std::string yields a null character.
    if (line_.text[taken_] != '"') break;
    text += '"';
  }
  if (text.size() > max_length) {
    fail("the text is longer than " + std::to_string(max_length) + " characters");
  }
  return text;
}

void Statement::finish() const {
  if (!at_end()) fail("unexpected " + quoted(next_word()));
}

Source::Source(const std::string& file, std::string_view utf8) {
  // An empty source is read as one blank line, because fail() needs a line to name.
  for (const std::string_view text : runtime::split_text(utf8.empty() ? "\n" : utf8, '\n')) {
    // The line is stored before it is converted, so that an error in convert can name its file and
    // number.
    lines_.push_back({.file = file, .number = static_cast<int>(lines_.size()) + 1});
    convert(text, lines_.back());
  }
}

// Moves past blank lines and comments, and so changes the position even though it only answers a
// question.
bool Source::has_statement() {
  while (next_ < lines_.size() && Statement(lines_[next_]).at_end()) ++next_;
  return next_ < lines_.size();
}

Statement Source::statement() {
  // Called for the skipping alone; if nothing is left, take_line() fails.
  has_statement();
  return Statement(take_line());
}

std::optional<Statement> Source::accept(std::string_view keyword) {
  if (!has_statement()) return std::nullopt;
  // Tries the keyword on a Statement of its own; `next_` moves on only after a match.
  Statement statement(lines_[next_]);
  if (!statement.accept(keyword)) return std::nullopt;
  ++next_;
  return statement;
}

Statement Source::expect(std::string_view keyword) {
  std::optional<Statement> statement = accept(keyword);
  if (!statement) fail("expected " + quoted(keyword));
  return *statement;
}

// Unlike the statement methods, this and take_line() do not skip blank lines or comments.
const Line* Source::peek_line() const { return next_ < lines_.size() ? &lines_[next_] : nullptr; }

Line Source::take_line() {
  if (next_ == lines_.size()) fail("the file ends too early");
  return lines_[next_++];
}

void Source::fail(std::string_view message) const {
  // At the end of the file the last line is blamed.
  lines_[std::min(next_, lines_.size() - 1)].fail(message);
}

std::string read_source(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

void write_product(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing writes out what is still buffered, so the test after it also catches a failure there.
  file.close();
  if (!file) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace tools
