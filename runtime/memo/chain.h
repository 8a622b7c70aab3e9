#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/database/descriptors.h"

// A memo is stored as a chain of blocks among the records of its owner's data file; see
// docs/formats/memo-chain.md. A chain that loops, leaves the file or runs into a record that is no
// memo block ends there, for every call here. Nothing here commits. A database error ends the
// program, as the engine's calls do (runtime/database/database.h).

namespace runtime {

/// The first block of an empty memo, and the next block after a last one.
inline constexpr RecordNumber kNoMemo = 0;

/// The numbers of a memo's blocks, in the order of its text.
std::vector<RecordNumber> memo_blocks(DataFile& file, RecordNumber first);

/// The text, with the blanks that fill its last block. No block is read once there are `enough`
/// characters.
std::string read_memo(DataFile& file, RecordNumber first, std::size_t enough = std::string::npos);

/// Stores a text without its trailing blanks in place of the memo at `old_first`, and returns its
/// first block. The old blocks are reused as far as they go. The rest go into `unused`, for the
/// caller to delete once the owner no longer points to the old memo.
RecordNumber write_memo(DataFile& file, RecordNumber old_first, std::string_view text,
                        std::vector<RecordNumber>& unused);

/// Stores a memo that replaces none.
RecordNumber add_memo(DataFile& file, std::string_view text);

void delete_memo(DataFile& file, RecordNumber first);

/// Copies a memo, block for block, into a file of the same record length. Returns its first block
/// there.
RecordNumber copy_memo(DataFile& source, RecordNumber first, DataFile& destination);

}  // namespace runtime
