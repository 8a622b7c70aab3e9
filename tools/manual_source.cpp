/*
 * Turns a manual's source into pages, an overview, an index and a list of chapter starts.
 * read_topics splits the text at its directives, and each topic becomes one page, numbered in the
 * order of the source. The index is complete before the first page is set, because a page may
 * refer to one that comes later. set_page then lays out the prose, gathers the page's cross
 * references and turns rows of coloured cells into coded lines. Each term and topic keeps the line
 * it came from, so that a mistake found late is still reported where it was made.
 */
#include "tools/manual_source.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "runtime/manual/layout.h"
#include "runtime/manual/manual.h"
#include "runtime/manual/pick_list.h"
#include "runtime/manual/printout.h"
#include "runtime/text/lines.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "runtime/windows/coded_text.h"
#include "tools/prose.h"

namespace tools {
namespace {

using namespace runtime;

constexpr int kPageWidth = platform::kScreenColumns - 2;
// Two columns less than the page, because coded_line puts a blank before the text and may put one
// behind it.
constexpr int kTextWidth = kPageWidth - 2;
constexpr std::size_t kLongestHeading = 56;
// The most that a one-byte count can express. Both coded lines and a page's line of cross
// references are held to it.
constexpr std::size_t kLongestStoredText = UINT8_MAX;
constexpr int kMostPages = 999;  // an index reference is a blank and three digits

constexpr Attribute kStrong = on(Yellow, Blue);
constexpr Attribute kLink = on(LightCyan, Blue);

/// A name from a list, and where it was given.
struct Term {
  std::string name;
  Line line;
};

/// The opening of a chapter, or one of its sections. Each is one page.
struct Topic {
  int page = 0;
  int chapter = 0;
  int section = 0;  ///< 0 for a chapter's opening
  Term heading;
  std::vector<Term> index_terms;
  std::vector<Term> see_also;
  std::vector<Line> prose;

  // The opening of chapter 2 is "2", its third section "2.3".
  std::string number() const {
    return std::to_string(chapter) + (section == 0 ? "" : "." + std::to_string(section));
  }
};

struct IndexedTerm {
  // The place to blame when the finished entry turns out too long.
  Line first_given;
  // The page of the first addition, to which cross references lead.
  int main_page = 0;
  // A set, so that pages come out in ascending order and a page given twice is listed once.
  std::set<int> pages;
};

using Index = std::map<std::string, IndexedTerm>;

void add_terms(const Line& line, std::string_view list, std::vector<Term>& terms) {
  if (list.empty()) line.fail("a name is missing");
  // Only a wholly empty list is refused above; a blank name among others is left to index_key.
  for (const std::string_view name : split_text(list, ';')) terms.push_back({trim(name), line});
}

void begin_topic(const Term& heading, bool is_chapter, std::vector<Topic>& topics) {
  if (heading.name.size() > kLongestHeading) heading.line.fail("the heading is too long");
  if (std::ssize(topics) == kMostPages) heading.line.fail("the manual has too many pages");
  // Numbers follow from the topic before: after section 2.3, a @section becomes 2.4 and a @chapter
  // becomes 3 with section 0. The page is one more than the number of topics so far.
  const int chapter = topics.empty() ? 0 : topics.back().chapter;
  topics.push_back({.page = static_cast<int>(topics.size()) + 1,
                    .chapter = is_chapter ? chapter + 1 : chapter,
                    .section = is_chapter ? 0 : topics.back().section + 1,
                    .heading = heading});
}

void read_directive(const Line& line, std::vector<Topic>& topics) {
  // Without a blank, find gives npos and substr takes the whole line, which leaves rest empty.
  const std::string name = line.text.substr(0, line.text.find(' '));
  const std::string rest = trim(line.text.substr(name.size()));
  if (name == "@chapter" || name == "@section") {
    begin_topic({rest, line}, name == "@chapter", topics);
  } else if (name == "@index") {
    add_terms(line, rest, topics.back().index_terms);
  } else if (name == "@see") {
    add_terms(line, rest, topics.back().see_also);
  } else {
    line.fail("expected @chapter, @section, @index or @see");
  }
}

std::vector<Topic> read_topics(Source& source) {
  // The calls of topics.back() in this function and in read_directive need a topic to be there,
  // and this check provides it. The blank behind the word keeps out longer words that begin the
  // same way.
  if (!source.has_statement() || !source.peek_line()->text.starts_with("@chapter ")) {
    source.fail("expected the first @chapter");
  }
  std::vector<Topic> topics;
  while (source.peek_line() != nullptr) {
    const Line line = source.take_line();
    if (line.text.starts_with('@')) {
      read_directive(line, topics);
    } else if (!line.text.starts_with('#')) {
      topics.back().prose.push_back(line);
    }
  }
  return topics;
}

/// In capitals, because that is how the viewer searches, and without the characters that separate
/// page numbers and cross references.
std::string index_key(const Term& term) {
  std::string key = upper_case_text(term.name);
  std::erase(key, ',');
  std::erase(key, kCrossReferenceSeparator);
  // The no-break space has the code that opens an escape in coded text, so it must not stay in a
  // key.
  std::replace(key.begin(), key.end(), kEscape, ' ');
  // Tested after the removals, so that a name made only of separators is refused too.
  if (is_blank_text(key)) term.line.fail("a name is missing");
  return trim(key);
}

Index build_index(const std::vector<Topic>& topics) {
  Index index;
  const auto add = [&](const Term& term, int page) {
    // try_emplace leaves an existing entry as it is, so the first addition fixes first_given and
    // main_page, while the page is inserted either way. A heading on page 4 that is also an @index
    // term on page 2 has main page 4 and pages 2 and 4.
    index.try_emplace(index_key(term), IndexedTerm{term.line, page})
        .first->second.pages.insert(page);
  };
  // Headings first, so that a reference leads to the page that bears its name.
  for (const Topic& topic : topics) add(topic.heading, topic.page);
  for (const Topic& topic : topics) {
    for (const Term& term : topic.index_terms) add(term, topic.page);
  }
  return index;
}

std::string index_line(const std::string& key, const IndexedTerm& term) {
  std::string line = key;
  for (const int page : term.pages) line += ", " + std::to_string(page);
  // An entry may fill two rows of half a page's width. The last row of the break is the one
  // measured, since what does not fit collects there.
  if (std::ssize(break_index_line(line, kPageWidth / 2).back()) > kPageWidth / 2) {
    term.first_given.fail("this index entry, with its page numbers, is longer than two rows");
  }
  return line;
}

/// The index entries that one page refers to.
class CrossReferences {
 public:
  // Keeps a reference to the index, which must outlive this object. set_page makes a new one for
  // each page, so the limits in add apply to one page at a time.
  explicit CrossReferences(const Index& index) : index_(index) {}

  /// Gives the page that the term leads to.
  int add(const Term& term) {
    // Both sides go through index_key, so a reference need not match the heading in case or
    // commas.
    const auto entry = index_.find(index_key(term));
    if (entry == index_.end()) term.line.fail("'" + term.name + "' is no heading or index entry");
    // A term named again on the same page adds nothing to the line, but its page is still
    // returned.
    if (keys_.insert(entry->first).second) {
      if (!line_.empty()) line_ += kCrossReferenceSeparator;
      line_ += entry->first;
    }
    if (keys_.size() > kMostCrossReferences || line_.size() > kLongestStoredText) {
      term.line.fail("this page has too many cross references");
    }
    return entry->second.main_page;
  }

  const std::string& line() const { return line_; }

 private:
  const Index& index_;
  std::set<std::string> keys_;
  std::string line_;
};

/// Every line begins and ends in the plain colour, so that it looks the same however it is reached.
std::string coded_line(const Row& row) {
  if (row.empty()) return {};
  std::string coded = " ";
  Attribute attribute = kManualText;
  for (const Cell& cell : row) {
    // An escape is written only where the colour changes, because each one uses up bytes of the
    // stored line.
    if (cell.attribute != attribute) coded += attribute_escape(cell.attribute);
    attribute = cell.attribute;
    coded += cell.character;
  }
  // A row that ends in another colour gets the escape back to plain and a blank for it to act on.
  return attribute == kManualText ? coded : coded + attribute_escape(kManualText) + ' ';
}

std::string page_note(int page) {
  return text_concat_list({" (page\u00A0"_pc, std::to_string(page), ")"});
}

/// The topic's own text, and for a chapter a table of its sections behind that.
std::vector<Line> prose_of(const Topic& topic, const std::vector<Topic>& topics) {
  std::vector<Line> lines = topic.prose;
  if (topic.section != 0) return lines;
  // An empty line parts the chapter's prose from the table.
  lines.emplace_back();
  for (const Topic& other : topics) {
    if (other.chapter != topic.chapter || other.section == 0) continue;
    // Starts as a copy of the section's heading line, so that a mistake in this row is reported at
    // that section.
    Line& row = lines.emplace_back(other.heading.line);
    row.text = "| " + other.number() + " | ";
    for (const char character : other.heading.name) {
      // The characters * and [ are markup in prose. Doubling them shows the heading as it was
      // written: `a*b` goes in as `a**b`.
      row.text.append(character == '*' || character == '[' ? 2 : 1, character);
    }
    row.text += page_note(other.page);
  }
  return lines;
}

ManualPage set_page(const Topic& topic, const std::vector<Topic>& topics, const Index& index) {
  CrossReferences references(index);
  // A link in the prose is entered among the page's cross references, and its page note is handed
  // back to the layout.
  const ProseStyle style{.width = kTextWidth,
                         .plain = kManualText,
                         .strong = kStrong,
                         .link = kLink,
                         .follow_link = [&](const std::string& target, const Line& line) {
                           return page_note(references.add({target, line}));
                         }};
  const std::string heading = topic.number() + "  " + topic.heading.name;
  // A double rule marks a chapter, a single one a section.
  const char rule = topic.section == 0 ? U'═'_pc : U'─'_pc;
  std::vector<Row> rows{row_of(heading, kStrong),
                        row_of(std::string(heading.size(), rule), kStrong)};
  for (const Row& row : set_prose(prose_of(topic, topics), style)) rows.push_back(row);
  // Comes after the prose, so that links in the text stand first in the line of references. The
  // returned page is not needed here.
  for (const Term& term : topic.see_also) references.add(term);

  const Line& start = topic.heading.line;
  // The heading and its rule count as rows of the sheet too.
  if (std::ssize(rows) > kSheetRows) start.fail("this is too long for one page: add a @section");
  ManualPage page{.cross_references = references.line()};
  for (const Row& row : rows) {
    page.lines.push_back(coded_line(row));
    // Measured in bytes with the escapes, so a row that fits the screen can still be too long to
    // store.
    if (page.lines.back().size() > kLongestStoredText) start.fail("a line has too many colours");
  }
  return page;
}

OverviewEntry overview_entry(const Topic& topic) {
  const std::string indent = topic.section == 0 ? " " : "    ";
  return {topic.number(), indent + topic.number() + "  " + topic.heading.name + ' ',
          std::to_string(topic.page)};
}

}  // namespace

std::string compile_manual(Source& source) {
  Statement title = source.expect("title");
  // Two less than the longest title, to leave room for the blanks put around it.
  Manual manual{.title = ' ' + title.text(Title::kMaxLength - 2) + ' '};
  title.finish();

  const std::vector<Topic> topics = read_topics(source);
  const Index index = build_index(topics);
  for (const Topic& topic : topics) {
    manual.pages.push_back(set_page(topic, topics, index));
    manual.overview.push_back(overview_entry(topic));
    if (topic.section == 0) manual.chapter_starts.push_back(topic.page);
  }
  // One entry more than there are chapters: the page behind the last one, so that the last chapter
  // has an end as well. A manual of 10 pages ends its list with 11.
  manual.chapter_starts.push_back(manual.page_count() + 1);
  // The map is sorted by key, which puts the index in order without a separate step.
  for (const auto& [key, term] : index) manual.index.push_back(index_line(key, term));
  return manual_bytes(manual);
}

}  // namespace tools
