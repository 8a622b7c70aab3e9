#include "transfer/export/record_walk.h"

#include <algorithm>

#include "platform/signals.h"
#include "runtime/database/database.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr RecordNumber kFirstRecord = 1;
constexpr char kUnreadable = '.';

/// A lock hides the status, but a deleted record holds only zeros after it.
bool is_live(std::span<const char> record) {
  const std::int32_t status = record_status(record);
  if (status != kLockedRecord) return status == kLiveRecord;
  return std::any_of(record.begin() + kRecordStatusSize, record.end(),
                     [](char byte) { return byte != '\0'; });
}

}  // namespace

std::optional<OpenFailure> RecordWalk::open(const HandOver& source,
                                            const std::optional<ExportIndex>& index) {
  form_ = source.definition.form;
  buffer_.resize(source.file().record_size);
  OpenFailure outcome{OpenedFile::Data,
                      open_data_file_retry(data_, source.data_file_path(), buffer_.size())};
  if (outcome.status && index) {
    outcome = {OpenedFile::Index, open_index_file_retry(index_, source.path_of(index->name),
                                                        index->key_length, index->duplicates)};
  }
  if (!outcome.status) {
    clear_io_error();
    return outcome;
  }

  if (index) {
    next_entries_retry(index_, entries_);
  } else {
    stand_on(kFirstRecord);
  }
  return std::nullopt;
}

std::optional<RecordView> RecordWalk::read() {
  platform::end_if_signalled();
  // An index may name a record that the file does not hold whole: a file cut short ends in a part
  // of one, which reads as a record that is locked.
  if (place().record < kFirstRecord || !has_record(place().record)) return std::nullopt;
  read_record_retry(data_, place().record, buffer_);
  if (engine().latched) {
    clear_io_error();
    std::fill(buffer_.begin(), buffer_.end(), kUnreadable);
    set_record_status(buffer_, kLiveRecord);
  }
  if (!is_live(buffer_)) return std::nullopt;
  return RecordView{buffer_, form_};
}

void RecordWalk::advance() {
  if (!index_.is_open()) {
    stand_on(place().record + 1);
  } else if (++current_ == entries_.size()) {
    current_ = 0;
    next_entries_retry(index_, entries_);
  }
}

void RecordWalk::seek_page_start(const IndexEntry& wanted) {
  if (!index_.is_open()) return stand_on(wanted.record);

  IndexEntry first = wanted;
  entries_.clear();
  current_ = 0;
  if (search_key_retry(index_, first.record, first.key)) entries_.push_back(first);
  if (index_.duplicates == Duplicates::Refused) return;
  // Equal keys are in the order of their records.
  while (more() && place().key == wanted.key && place().record < wanted.record) advance();
}

void RecordWalk::stand_on(RecordNumber number) {
  entries_.assign(has_record(number) ? 1 : 0, {.record = number});
}

/// At what seems the end it counts again, as another station may have added records.
bool RecordWalk::has_record(RecordNumber number) {
  if (number >= data_.record_count) {
    file_slot_count_retry(data_);
    clear_io_error();  // while the STATUS record is locked, the last count stands
  }
  return number < data_.record_count;
}

}  // namespace transfer
