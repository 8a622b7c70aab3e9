#pragma once

namespace contacts {

/// Asks, and then deletes the current screen's record and shows the one before it. A contact takes
/// all its screens along, and a scheduled item first becomes an activity.
void delete_record_dialogue();

}  // namespace contacts
