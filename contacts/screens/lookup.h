#pragma once

#include <string_view>

#include "contacts/data/indexes.h"

// Looking a value up in a file other than the current screen's, from a field rule.

namespace contacts {

/// Opens the search list at `value`, a text in upper case, and does not let Esc end it. True when a
/// record was chosen, which is then the file's current one; otherwise the file is left empty.
bool lookup_in_file(IndexId index, std::string_view value);

/// The same for the category list, where Esc leads to the form that adds a category.
bool lookup_in_file_with_add(IndexId index, std::string_view value);

/// That form, on the category list's buffer. True after F10, false after Esc.
bool edit_category_popup();

}  // namespace contacts
