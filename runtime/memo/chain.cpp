/*
 * Stores memo text as linked blocks among a data file's records. Every walk along a chain goes
 * through `read_blocks`, which stops at the first link it cannot follow, so reading, replacing,
 * deleting and copying agree on where a memo ends. New blocks are added under a lock on the status
 * record, while reused ones are simply overwritten.
 */
#include "runtime/memo/chain.h"

#include <unordered_set>

#include "runtime/database/database.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/text/bytes.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

constexpr std::size_t kLinkSize = sizeof(RecordNumber);

struct Block {
  RecordNumber number;
  std::string text;
};

// What a record has left for text: the status stands before it and the number of the next block
// behind it.
std::size_t block_text_length(const DataFile& file) {
  return file.record_length - kRecordStatusSize - kLinkSize;
}

std::string block_record(const DataFile& file, std::string_view text, RecordNumber next) {
  const int length = static_cast<int>(block_text_length(file));
  return ByteWriter().i32(kMemoRecord).bytes(fit_to_width(text, length)).i32(next).written();
}

std::vector<Block> read_blocks(DataFile& file, RecordNumber first,
                               std::size_t enough = std::string::npos) {
  std::vector<Block> blocks;
  if (first == kNoMemo) return blocks;

  const RecordNumber slot_count = file_slot_count_retry(file);
  const std::size_t text_length = block_text_length(file);
  std::unordered_set<RecordNumber> seen;
  RecordNumber number = first;
  // Besides the end of the chain, a number outside the file or one met before stops the walk.
  // `enough` is tested before each read: with 100 characters a block and 250 wanted, three blocks
  // are read, which gives 300.
  while (number > kStatusRecord && number < slot_count && blocks.size() * text_length < enough &&
         seen.insert(number).second) {
    std::string record(file.record_length, '\0');
    read_record_retry(file, number, record);
    ByteReader reader(record);
    if (reader.i32() != kMemoRecord) break;
    blocks.push_back({number, std::string(reader.bytes(text_length))});
    number = reader.i32();
  }
  return blocks;
}

void set_status_lock(DataFile& file, Locking locking) {
  constexpr double kWarningSeconds = 4;
  // Does not give up: it shows the warning again until the record is no longer in use.
  while (lock_record(file, kStatusRecord, locking).in_use) {
    show_message_box(" Warning !! ",
                     "Locked Linked Status Record Encountered... You MUST wait until it is free",
                     kWarningSeconds);
  }
}

RecordNumber add_block(DataFile& file, std::string_view record) {
  set_status_lock(file, Locking::Lock);
  const RecordNumber number = add_record_retry(file, record);
  set_status_lock(file, Locking::Unlock);
  return number;
}

}  // namespace

std::vector<RecordNumber> memo_blocks(DataFile& file, RecordNumber first) {
  std::vector<RecordNumber> numbers;
  for (const Block& block : read_blocks(file, first)) numbers.push_back(block.number);
  return numbers;
}

std::string read_memo(DataFile& file, RecordNumber first, std::size_t enough) {
  std::string text;
  for (const Block& block : read_blocks(file, first, enough)) text += block.text;
  return text;
}

RecordNumber write_memo(DataFile& file, RecordNumber old_first, std::string_view text,
                        std::vector<RecordNumber>& unused) {
  const std::size_t piece_length = block_text_length(file);
  unused = memo_blocks(file, old_first);
  text = trim_right_view(text);

  // From the last piece to the first, so that each block's successor already has its number.
  RecordNumber next = kNoMemo;
  while (!text.empty()) {
    // The start of the last piece, which alone may be short. With pieces of 100, a text of 250 is
    // cut at 200, then 100, then 0. A blank text skips the loop, so the result is `kNoMemo` and
    // all old blocks stay in `unused`.
    const std::size_t start = (text.size() - 1) / piece_length * piece_length;
    const std::string record = block_record(file, text.substr(start), next);
    text = text.substr(0, start);
    if (unused.empty()) {
      next = add_block(file, record);
    } else {
      // The last piece takes the first old block, so the memo's first block usually changes. Three
      // pieces over blocks 5, 6 and 7 go into 7, 6 and 5, and 7 is returned.
      next = unused.front();
      unused.erase(unused.begin());
      write_record_retry(file, next, record);
    }
  }
  return next;
}

RecordNumber add_memo(DataFile& file, std::string_view text) {
  std::vector<RecordNumber> unused;
  return write_memo(file, kNoMemo, text, unused);
}

void delete_memo(DataFile& file, RecordNumber first) {
  // The whole chain is read before the first deletion, so no link is needed from a deleted record.
  for (const RecordNumber number : memo_blocks(file, first)) delete_record_retry(file, number);
}

RecordNumber copy_memo(DataFile& source, RecordNumber first, DataFile& destination) {
  std::vector<Block> blocks = read_blocks(source, first);
  for (Block& block : blocks) {
    // The first pass stores each block without a successor, because the next one's number is not
    // known yet. The second fills in the links of all but the last.
    block.number = add_block(destination, block_record(destination, block.text, kNoMemo));
  }
  // Written as `i + 1 < size` because `size() - 1` would wrap around for an empty memo.
  for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
    write_record_retry(destination, blocks[i].number,
                       block_record(destination, blocks[i].text, blocks[i + 1].number));
  }
  return blocks.empty() ? kNoMemo : blocks.front().number;
}

}  // namespace runtime
