#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/database/descriptors.h"
#include "runtime/fields/picture.h"

// A pick list over one index of a data file. It knows the application's records only through hooks.

namespace runtime {

/// The application's own numbers for one of its indexes.
struct ListedIndex {
  int file = 0;
  int number = 0;
};

enum class ListText { Header, Line };

struct SearchListHooks {
  /// The header, or the line of the record that `reread` has just read. An empty line makes the
  /// list show the keys instead.
  std::function<std::string(ListText, ListedIndex)> list_line;

  /// Reads the file's current record into the application's buffer.
  std::function<void(int file)> reread;

  /// Optional: the form in which the index holds a typed text.
  std::function<std::string(ListedIndex, std::string_view typed)> key_transform;

  /// Optional: whether the index is searched by typing the digits of a date.
  std::function<bool(ListedIndex)> date_mode;

  /// Optional: whether an entry leads to a record that has its key. One that does not is passed
  /// over, as if the index did not hold it.
  std::function<bool(ListedIndex, RecordNumber, std::string_view key)> carries;
};

/// What the list shares with the application about one data file.
struct FilePosition {
  RecordNumber current = 0;  ///< the record of the index entry last reached
  bool present = false;      ///< only the application uses it
};

inline constexpr int kHighestFileNumber = 8;

struct SearchListState {
  SearchListHooks hooks;
  std::array<FilePosition, kHighestFileNumber + 1> files;  ///< by file number
  bool reading = false;                                    ///< set while a list is open
  std::string highlighted_text;                            ///< as much of that line as last showed
};

SearchListState& search_list_state();

/// Starts the modules that the list needs.
void init_search_list();

/// Where the list stands. The height counts its lines, without the header and the help line.
struct ListArea {
  int column = 2;
  int row = 2;
  int width = 78;
  int height = 21;

  bool operator==(const ListArea&) const = default;
};

struct SearchRequest {
  ListedIndex index;
  std::string start;  ///< Alt-H hides the keys that do not begin with it
  std::string typed;  ///< counts as typed already
  ListArea area;      ///< it is fitted to the screen
  bool esc_refused = false;
};

inline constexpr RecordNumber kListNotShown = -1;

/// Shows the list with the index's current entry highlighted, which is that of the file's current
/// record; without one it starts at the last entry. Gives the record chosen, 0 after Esc or from
/// an empty list, or `kListNotShown` without the two hooks it needs. The file's current record, its
/// buffer and the index's position are left wherever the list last went.
RecordNumber run_search_list(IndexFile& index, const SearchRequest& request);

struct ListedField {
  FieldType type = FieldType::Text;
  int security_level = 0;
  std::string_view picture;
  std::string value;
};

/// Each value through its picture after " │ ", in at most 255 characters. Memos, and fields above
/// the operator's access level, are left out.
std::string default_list_line(std::span<const ListedField> fields);

}  // namespace runtime
