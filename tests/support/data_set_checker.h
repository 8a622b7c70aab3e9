#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "contacts/data/record.h"

namespace test {

struct CheckOptions {
  /// Memo blocks that no record points to are no fault: a program was stopped before it saved one.
  bool allow_stray_memo_blocks = false;

  /// Nor is a contact that miscounts its rows: a program was stopped between the two.
  bool allow_stale_counters = false;
};

/// What is wrong with the data set in a host directory, one fault a line; none when it is sound:
/// `EXPECT_THAT(data_set_faults(scratch.home()), IsEmpty())`.
///
/// Every index is a well-formed tree of exactly the keys of the live records, free and memo chains
/// are whole, linked records have their contact, and the contacts' counters agree with their rows.
/// It reads the files' bytes, so it sees only what is committed, and works while they are open.
std::vector<std::string> data_set_faults(const std::filesystem::path& directory,
                                         const CheckOptions& options = {});

/// The live records of a data file in a host directory, in the file's order, as they are committed.
std::vector<contacts::Record> stored_records(const std::filesystem::path& directory,
                                             contacts::FileId file);

}  // namespace test
