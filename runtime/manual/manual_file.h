#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The manual file as a value: see docs/formats/manual-file.md. Pages and chapters count from 1.

namespace runtime {

inline constexpr std::size_t kMostPageLines = 100;
inline constexpr char kCrossReferenceSeparator = '|';

struct ManualPage {
  std::vector<std::string> lines;  ///< coded texts; an attribute carries over to the next line
  std::string cross_references;    ///< index entries, joined by the separator
};

struct OverviewEntry {
  std::string section;  ///< "2.1": its integer part is the chapter
  std::string title;
  std::string page;
};

struct Manual {
  std::string title;
  std::vector<ManualPage> pages;
  /// The first page of each chapter, and then the page after the last chapter.
  std::vector<int> chapter_starts;
  std::vector<OverviewEntry> overview;
  std::vector<std::string> index;  ///< "ENTRY, 3, 12", in alphabetical order

  int page_count() const { return static_cast<int>(pages.size()); }
  int chapter_count() const {
    return chapter_starts.empty() ? 0 : static_cast<int>(chapter_starts.size()) - 1;
  }
  bool has_page(int page) const { return page >= 1 && page <= page_count(); }
  bool has_chapter(int chapter) const { return chapter >= 1 && chapter <= chapter_count(); }
};

/// Nothing for a damaged file and for one without pages. The page numbers in the chapter table, the
/// overview and the index are not checked.
std::optional<Manual> parse_manual(std::string_view bytes);

/// No text may be longer than 255 bytes.
std::string manual_bytes(const Manual& manual);

/// 0 for a page before the first chapter.
int chapter_of_page(const Manual& manual, int page);

/// 0 when there is no such chapter.
int first_page_of_chapter(const Manual& manual, int chapter);

}  // namespace runtime
