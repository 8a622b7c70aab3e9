#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/data/layouts.h"

namespace contacts {

/// Every index, file by file in the order of their numbers.
enum class IndexId : std::uint8_t {
  ContactsByCompany,
  ContactsByNumber,
  ContactsByLastName,
  ContactsByFirstName,
  ContactsByAka,
  ContactsByTitle,
  ContactsByCity,
  ContactsByState,
  ContactsByZipCode,
  ContactsByCountry,
  ContactsByBirthday,
  ContactsByAnniversary,
  ContactsBySpouse,
  ContactsByNumberWithDuplicates,

  DetailsByContact,
  DetailsByCity,
  DetailsByState,
  DetailsByZipCode,
  DetailsByReferral,
  DetailsByAssociate1,
  DetailsByAssociate2,
  DetailsByAssociate3,

  ScheduleByContact,
  ScheduleByDate,

  CategoriesByContact,
  CategoriesByName,

  NotePage5ByContact,
  NotePage6ByContact,

  ActivitiesByContact,
  ActivitiesByDate,

  CategoryListByName,
};

inline constexpr int kMostIndexesOfAFile = 14;

/// How a field's value enters the key text.
enum class KeySpelling : std::uint8_t { AsStored, Upper, Hour };

/// How that stretch of the key text is then made to sort.
enum class KeyOrder : std::uint8_t {
  AsSpelt,
  Number,
  OldestFirst,
  NewestFirst,
  Inverted,
  NinesComplement,
};

struct KeyPart {
  Field field;
  std::size_t length = 0;  ///< how many of the field's first characters it takes
  KeySpelling spelling = KeySpelling::AsStored;
  KeyOrder order = KeyOrder::AsSpelt;
};

/// Where the search list over an index asks to be shown.
struct ListWindow {
  int column = 0;
  int row = 0;
  int width = 0;
  int height = 0;
};

struct IndexDefinition {
  IndexId id{};
  std::string_view name;  ///< as Find offers it; empty when it does not
  std::vector<KeyPart> parts;
  bool unique = false;
  /// The field to go back to when a key is refused. Where it stands on the screen follows from the
  /// screen's layout.
  std::optional<Field> re_edit_field;
  ListWindow window{2, 2, 78, 25};

  // These follow from the parts, and from the index's place in the table.
  FileId file{};
  int number = 0;  ///< from 1 within its file
  std::size_t key_length = 0;

  /// Find asks for the key's first part, through this field's picture.
  const Field& search_field() const { return parts.front().field; }
  std::size_t search_length() const { return parts.front().length; }
};

const IndexDefinition& definition(IndexId index);

/// In the order of their numbers.
std::span<const IndexDefinition> indexes_of(FileId file);

/// Nothing when the file has no index of that number.
std::optional<IndexId> index_numbered(FileId file, int number);

/// Index 1, in whose order the file is browsed. A linked file's begins with the contact's number.
IndexId browse_index(FileId file);

/// "VQ1.K14".
std::string index_file_name(IndexId index);

}  // namespace contacts
