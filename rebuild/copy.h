#pragma once

#include "contacts/data/record.h"
#include "rebuild/survey.h"
#include "rebuild/work_files.h"

// Filling the copy of a data file.

namespace rebuild {

/// Copies the record's memos, each as far as its chain is whole, and points the record at them.
void copy_memo_chains(WorkFiles& files, contacts::Record& record);

/// Deletes a record of the copy together with its memos.
void delete_from_copy(WorkFiles& files, RecordNumber number, const contacts::Record& record);

/// Mends a copy in which every record has its old place: it gets a free chain, and each damaged
/// memo a chain of its own.
void mend_chains(WorkFiles& files, const Survey& survey);

contacts::Record read_record_of_copy(WorkFiles& files, RecordNumber number);

}  // namespace rebuild
