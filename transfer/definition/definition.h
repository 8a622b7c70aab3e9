#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/string_form.h"

// A database's definition: the summary in NAME.DD1 and the fields in NAME.DD2. See
// docs/formats/definition.md.

namespace transfer {

inline constexpr int kMostFiles = 16;
inline constexpr int kMostKeys = 16;
inline constexpr std::size_t kLargestRecord = 4096;
inline constexpr std::size_t kWidestField = 255;

inline constexpr std::string_view kSummaryExtension = ".DD1";
inline constexpr std::string_view kFieldsExtension = ".DD2";
inline constexpr std::size_t kSummarySize = 1321;

inline constexpr std::size_t kLongestFileName = 14;
inline constexpr std::size_t kLongestFieldName = 20;
inline constexpr std::size_t kLongestPicture = 80;

inline constexpr char kUniqueKey = 'U';

struct KeyDefinition {
  int length = 0;
  int first_segment_length = 0;
  char type = ' ';
  char use = ' ';

  bool unique() const { return type == kUniqueKey; }
};

struct FileDefinition {
  std::string name;
  std::size_t record_size = 0;
  int link_back = 0;
  std::array<KeyDefinition, kMostKeys> keys{};  ///< index number 1 first
};

/// The summary.
struct Definition {
  std::vector<FileDefinition> files;  ///< file number 1 first
  int most_keys = 0;
  int largest_record = 0;
  int longest_key = 0;
  runtime::StringForm form = runtime::StringForm::Counted;  ///< of the texts in records and keys
};

/// The file stores these letters.
enum class FieldKind : char {
  Text = 'C',
  Number = 'N',
  AlsoNumber = 'A',
  Date = 'D',
  Memo = 'M',
};

/// Its texts have no trailing blanks.
struct FieldDefinition {
  int file_number = 1;
  std::string name;
  FieldKind kind = FieldKind::Text;
  std::string picture;
  std::size_t offset = 0;  ///< in the record
  std::size_t width = 0;   ///< in characters; a length byte or a zero makes it one byte more

  int index_number = 0;  ///< of the index offered under this field; below 1 for none
  std::string index_file;
  char index_type = ' ';
  int key_segment = 0;

  bool is_number() const { return kind == FieldKind::Number || kind == FieldKind::AlsoNumber; }
};

/// Nothing when the bytes are too few, a count or a length is out of bounds, or a file name leads
/// out of its directory.
std::optional<Definition> parse_definition(std::string_view bytes);

/// All records of a field file, as stored. Nothing when one is incomplete or unsound in those ways.
std::optional<std::vector<FieldDefinition>> parse_fields(std::string_view bytes);

inline constexpr std::size_t kMostFields = 144;

/// What can be imported into a data file and exported from it.
struct FileFields {
  /// The first `kMostFields` that are not memos, in order. A text with a date's picture is a
  /// `Date`.
  std::vector<FieldDefinition> fields;
  bool has_memo = false;
};

/// Nothing when the definition lacks that file, its records are too small for a data file, or one
/// of its fields does not lie between a record's status and its end.
std::optional<FileFields> fields_of_file(const Definition& definition, int file_number,
                                         const std::vector<FieldDefinition>& all_fields);

/// A definition's file name as it is used: without blanks and without a drive.
std::string plain_file_name(std::string_view name);

}  // namespace transfer
