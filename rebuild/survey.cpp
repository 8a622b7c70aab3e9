/*
 * Reads a data file through once, without changing it, to find out whether it needs a copy, which
 * memos are damaged and which places are free. The pass notes a use and a link for each place and
 * collects where the memos start. Their chains can be followed only after it, when the blocks are
 * all known. The list of free places is made last, because damaged memos add their blocks to it.
 */
#include "rebuild/survey.h"

#include <algorithm>
#include <cstdint>

#include "rebuild/repair.h"
#include "runtime/database/database.h"
#include "runtime/memo/chain.h"
#include "runtime/text/bytes.h"

namespace rebuild {
namespace {

using contacts::Record;

enum class Use : std::uint8_t { Kept, Free, UnclaimedBlock };

struct Place {
  Use use = Use::Kept;
  RecordNumber next = 0;  ///< on the free chain, or in a memo
};

/// By record number.
using Places = std::vector<Place>;

/// One of these stands for each memo of the file, so it is kept small.
struct MemoStart {
  RecordNumber owner;
  RecordNumber first_block;
  std::uint8_t field;  ///< among the file's memo fields
};

bool has_empty_body(const Record& record) {
  return record.bytes().find_first_not_of('\0', runtime::kRecordStatusSize) ==
         std::string_view::npos;
}

Place place_of(const Record& record, RecordNumber last) {
  const std::int32_t status = record.status();
  if (status == runtime::kMemoRecord) {
    const std::size_t link = record.bytes().size() - contacts::kMemoLinkSize;
    return {Use::UnclaimedBlock, runtime::ByteReader(record.bytes(), link).i32()};
  }
  // With 500 as the last record, a status of 700 is no link, and the record stays Kept unless its
  // body is all zeros. A zeroed record without a link counts as free although the chain cannot run
  // through it, so the chain check fails and a copy is made.
  const bool is_link = status == runtime::kEndOfFreeChain || (status > 0 && status <= last);
  return is_link || has_empty_body(record) ? Place{Use::Free, status} : Place{};
}

bool is_used_as(const Places& places, RecordNumber number, Use use) {
  return number > 0 && number < std::ssize(places) && places[number].use == use;
}

std::vector<RecordNumber> free_places(const Places& places) {
  std::vector<RecordNumber> numbers;
  for (RecordNumber number = 1; number < std::ssize(places); ++number) {
    if (places[number].use == Use::Free) numbers.push_back(number);
  }
  return numbers;
}

/// A chain that ends after as many steps as there are free places has been to each of them once.
bool free_chain_is_whole(const Places& places, const runtime::StatusRecord& status) {
  if (status.deleted_count != std::ssize(free_places(places))) return false;
  RecordNumber at = status.first_free;
  for (int step = 0; step < status.deleted_count; ++step) {
    // Links come from the file and may hold any number, so each is checked before it serves as an
    // index. With two free places, 3 to 5 to the end passes; 3 to 5 and back to 3 does not.
    if (!is_used_as(places, at, Use::Free)) return false;
    at = places[at].next;
  }
  return at == runtime::kEndOfFreeChain;
}

/// A whole chain keeps its blocks. A damaged one gives up those that it has to itself.
bool claim_memo(Places& places, RecordNumber first) {
  std::vector<RecordNumber> blocks;
  RecordNumber at = first;
  for (; is_used_as(places, at, Use::UnclaimedBlock); at = places[at].next) {
    // Taking the block at once is what stops a loop: in 4 to 7 to 4, block 4 is no longer
    // unclaimed the second time. The walk stops in the same way at a block of an earlier memo,
    // which keeps it.
    places[at].use = Use::Kept;
    blocks.push_back(at);
  }
  if (at == runtime::kNoMemo) return true;
  for (const RecordNumber block : blocks) places[block].use = Use::Free;
  return false;
}

bool has_right_length(WorkFiles& files) {
  const runtime::DataFile& file = files.old_file();
  const auto length = static_cast<std::int64_t>(file.record_length);
  // The record count includes place 0, the status record: 200 records of 300 bytes make 201 places
  // and 60,300 bytes.
  return file.status.record_length == length && files.old_size() == file.record_count * length;
}

}  // namespace

Survey survey_file(WorkFiles& files) {
  runtime::DataFile& file = files.old_file();
  Survey survey{.needs_copy = !has_right_length(files)};
  Places places(file.record_count);
  std::vector<MemoStart> memos;

  std::vector<contacts::Field> memo_fields;
  for (const contacts::Field& field : fields_of(files.id())) {
    if (field.is_memo()) memo_fields.push_back(field);
  }

  Record record(files.id());
  for (RecordNumber number = 1; number <= last_record(file); ++number) {
    runtime::read_record_retry(file, number, record.buffer());
    places[number] = place_of(record, last_record(file));
    if (!holds_data(record)) continue;
    if (needs_repair(record)) survey.needs_copy = true;
    for (std::size_t field = 0; field < memo_fields.size(); ++field) {
      const RecordNumber first = record.memo(memo_fields[field]);
      // An empty memo has nothing to claim.
      if (first != runtime::kNoMemo) {
        memos.push_back({number, first, static_cast<std::uint8_t>(field)});
      }
    }
  }

  // This has to come before the memos are claimed, since claim_memo frees blocks that were never
  // on the free chain.
  if (!free_chain_is_whole(places, file.status)) survey.needs_copy = true;
  // Memos claim in record order, so where two share a block, the one met first keeps its chain and
  // the later one is reported as damaged.
  for (const MemoStart& memo : memos) {
    if (claim_memo(places, memo.first_block)) continue;
    survey.damaged_memos.push_back({memo.owner, memo_fields[memo.field]});
    survey.needs_copy = true;
  }
  survey.free_places = free_places(places);
  return survey;
}

bool holds_data(const Record& record) { return record.is_live() && !has_empty_body(record); }

}  // namespace rebuild
