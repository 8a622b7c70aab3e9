#pragma once

#include "contacts/data/files.h"

namespace contacts {

/// Shows the whole description of the current scheduled item or activity until a key is waiting.
/// The key stays unread.
void show_item_description(Screen screen);

}  // namespace contacts
