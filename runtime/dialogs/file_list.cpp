/*
 * Builds the list of files and directories behind a file picker and moves the selection through
 * it. read_file_list collects sorted names and lays them out row by row, files first, directories
 * after a blank row. Every move goes through select, which also scrolls, so the selected row stays
 * among those that show. Moves from entry to entry use neighbour and step, which pass over the
 * blank entries.
 */
#include "runtime/dialogs/file_list.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "platform/directory.h"
#include "runtime/dialogs/profile.h"
#include "runtime/system/files.h"
#include "runtime/text/lines.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

using Kind = FileEntry::Kind;
using Names = std::set<std::string>;

constexpr std::string_view kParent = "..";
constexpr int kColumns = FileList::kColumns;
constexpr int kRows = FileList::kRows;

bool is_wanted(const platform::DirectoryEntry& file, const FilePicker& picker) {
  const std::uint8_t bits = file.is_read_only ? kReadOnlyFile : 0;
  // Exclusion wins. A read-only file must also be asked for by the include bits, while other files
  // always pass.
  return (bits & picker.exclude) == 0 && (bits == 0 || (bits & picker.include) != 0);
}

Names find_files(const std::string& directory, std::string_view patterns, const FilePicker& picker,
                 std::size_t most) {
  // The set sorts the names and drops duplicates, so a file that matches two patterns is listed
  // once.
  Names names;
  for (const std::string_view pattern : split_text(patterns, ',')) {
    FileSearch search;
    for (bool found = find_first(directory + trim(pattern), search); found && names.size() < most;
         found = find_next(search)) {
      if (is_wanted(search.entry, picker)) names.insert(search.entry.name);
    }
  }
  return names;
}

Names find_directories(const std::string& directory, std::size_t most) {
  Names names;
  FileSearch search;
  for (bool found = find_first(directory + "*.*", search, Find::FilesAndDirectories);
       found && names.size() < most; found = find_next(search)) {
    const std::string& name = search.entry.name;
    if (search.entry.is_directory && name != "." && name != kParent) names.insert(name);
  }
  if (!directory.ends_with(":\\")) names.emplace(kParent);
  return names;
}

/// Adds the directories behind the files, on a fresh row after a blank one.
void mark_directories(const Names& directories, FileList& list) {
  if (!list.entries.empty() && !directories.empty()) {
    // Rounds up to whole rows. With 5 columns, say, 7 files take 2 rows, the list grows to 15
    // entries, and the directories start at index 15.
    const std::size_t file_rows = (list.entries.size() + kColumns - 1) / kColumns;
    list.entries.resize((file_rows + 1) * kColumns);
  }
  for (const std::string& name : directories) list.entries.push_back({Kind::Directory, name});
}

void select(FileList& list, int index) {
  const int row = index / kColumns;
  list.selected = index;
  // Scrolls no further than needed. With 10 rows, say, going to row 12 while row 0 is on top makes
  // row 3 the top row.
  list.top_row = std::clamp(list.top_row, row - kRows + 1, row);
}

/// The next entry that is not blank, in strides of `stride`; -1 when there is none.
int neighbour(const FileList& list, int stride) {
  const int count = static_cast<int>(list.entries.size());
  for (int index = list.selected + stride; index >= 0 && index < count; index += stride) {
    if (list.entries[index].kind != Kind::Blank) return index;
  }
  return -1;
}

bool step(FileList& list, int stride) {
  const int index = neighbour(list, stride);
  if (index >= 0) select(list, index);
  return index >= 0;
}

/// Goes to the top or the bottom row of those that show; from there, a whole page further.
void turn_page(FileList& list, int direction) {
  const auto row = [&list] { return list.selected / kColumns; };
  const int edge = direction < 0 ? list.top_row : list.top_row + kRows - 1;
  const int target = row() == edge ? edge + direction * kRows : edge;
  // A step can jump over a blank row and pass the target, so the test asks for reached or passed,
  // not for equal. It also ends where the column has no further entry.
  while ((target - row()) * direction > 0) {
    if (!step(list, direction * kColumns)) break;
  }
}

}  // namespace

std::string FileEntry::label() const {
  if (kind != Kind::Directory) return name;
  return name == kParent ? "[PARENT DIR]" : name + '\\';
}

FileEntry FileList::at(int index) const {
  return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index] : FileEntry{};
}

FileList read_file_list(const std::string& directory, std::string_view patterns,
                        const FilePicker& picker) {
  const std::size_t most = dialog_profile().pickers.most_files;
  const Names files = find_files(directory, patterns, picker, most);
  // The files come first and never exceed the limit, so this subtraction cannot go below zero.
  const Names directories = (picker.exclude & kSubdirectory) == 0
                                ? find_directories(directory, most - files.size())
                                : Names();

  FileList list;
  for (const std::string& name : files) list.entries.push_back({Kind::File, name});
  mark_directories(directories, list);
  return list;
}

void move_selection(FileList& list, Key key) {
  // In an empty list End would select index -1.
  if (list.entries.empty()) return;
  switch (key) {
    case Key::Home: select(list, 0); break;
    case Key::End: select(list, static_cast<int>(list.entries.size()) - 1); break;
    case Key::Left: step(list, -1); break;
    case Key::Right: step(list, +1); break;
    case Key::Up: step(list, -kColumns); break;
    case Key::Down: step(list, +kColumns); break;
    case Key::PgUp: turn_page(list, -1); break;
    case Key::PgDn: turn_page(list, +1); break;
    default: break;
  }
}

void search_file_list(FileList& list, std::string_view typed) {
  // An empty text would match the blank entry that at returns for index -1, and the last loop
  // would never end.
  if (typed.empty()) return;
  // Goes forward to the first label not below the typed text, or to the last entry if there is
  // none. The second loop then goes back over earlier matches: from AC, typing A ends on AB if
  // that stands just before it.
  while (list.at(list.selected).label() < typed) {
    if (!step(list, +1)) break;
  }
  while (list.at(neighbour(list, -1)).label().starts_with(typed)) step(list, -1);
}

}  // namespace runtime
