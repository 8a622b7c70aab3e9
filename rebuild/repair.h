#pragma once

#include <cstdint>
#include <vector>

#include "contacts/data/record.h"
#include "runtime/database/descriptors.h"

// Completing the records that an import has added.

namespace rebuild {

/// The numbers that the contacts of a file have, from which new ones are given out.
struct ContactNumbers {
  std::vector<std::int64_t> taken;  ///< sorted
  std::int64_t last_given = 0;      ///< at first the largest
};

ContactNumbers read_contact_numbers(runtime::DataFile& contacts_file);

/// The number after the last. Should the field have no room for it, the lowest that is not taken.
std::int64_t next_contact_number(ContactNumbers& numbers);

/// Whether `repair_record` would change the live record.
bool needs_repair(const contacts::Record& record);

/// A contact without a number gets one, with its name split and its marks set. A contact's second
/// address or note page that TELVINOR has not checked is marked as imported.
void repair_record(contacts::Record& record, ContactNumbers& numbers);

/// A contact without a mark gets that of an import. It is not worth a copy of the file by itself.
void mark_unmarked_contact(contacts::Record& record);

}  // namespace rebuild
