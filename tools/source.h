#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading a resource's source: see docs/resources.md. All texts come out in code page 437.

namespace tools {

/// A mistake in a source. `what` is "file:line: message", in UTF-8.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One line of a source, as it stands but for trailing blanks.
struct Line {
  std::string file;
  int number = 0;
  std::string text;

  /// Throws a `SourceError` that names this line.
  [[noreturn]] void fail(std::string_view message) const;
};

/// A line read as words, numbers and quoted texts, from left to right, up to a `#`. Asking for what
/// is not there is a `SourceError`.
class Statement {
 public:
  explicit Statement(Line line) : line_(std::move(line)) {}

  bool at_end() const;
  bool next_is_text() const;

  /// Takes the next word only if it is this one.
  bool accept(std::string_view word);
  void expect(std::string_view word);
  std::string word();
  int number(int least, int most);

  /// A text between double quotes, in which `""` stands for one of them.
  std::string text(std::size_t max_length = std::string::npos);

  /// Nothing may be left over.
  void finish() const;

  const Line& line() const { return line_; }
  [[noreturn]] void fail(std::string_view message) const { line_.fail(message); }

 private:
  std::string_view rest() const;
  std::string_view next_word() const;
  void take(std::size_t count);

  Line line_;
  std::size_t taken_ = 0;
};

/// A whole source, read from top to bottom.
class Source {
 public:
  /// A tab, another control code or a letter that the code page lacks is a `SourceError`.
  Source(const std::string& file, std::string_view utf8);

  /// Whether any statement is left. These four first pass over blank lines and comments.
  bool has_statement();
  Statement statement();

  /// The next statement, with its keyword taken, only if it begins with this one.
  std::optional<Statement> accept(std::string_view keyword);
  Statement expect(std::string_view keyword);

  /// For pictures and prose: the very next line, whatever it holds. Null at the end.
  const Line* peek_line() const;
  Line take_line();

  /// Throws a `SourceError` that names the next line, or the last when none is left.
  [[noreturn]] void fail(std::string_view message) const;

 private:
  std::vector<Line> lines_;  // never empty
  std::size_t next_ = 0;
};

/// The UTF-8 text at a host path. Throws when it cannot be read.
std::string read_source(const std::string& path);

/// Writes a host file, or throws.
void write_product(const std::string& path, const std::string& bytes);

}  // namespace tools
