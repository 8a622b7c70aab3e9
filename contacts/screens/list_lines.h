#pragma once

#include <string>

#include "contacts/data/indexes.h"
#include "runtime/search_list/search_list.h"

// What the search list shows of the data set.

namespace contacts {

/// The index's header, or the line of its file's current record, in 255 characters.
std::string list_line_hook(runtime::ListText kind, IndexId index);

/// Gives the search list all its hooks.
void install_search_list_hooks();

/// A request for the list over an index, in the index's own window.
runtime::SearchRequest search_request(IndexId index);

}  // namespace contacts
