/*
 * Keeps the state that the record screens share and hands out references to it, so an assignment
 * through one is seen by every user. The record, its origin and the list view live in a buffer per
 * file, while the current number and the present flag belong to the search list's state.
 */
#include "contacts/records/current.h"

#include <vector>

#include "platform/state.h"
#include "runtime/search_list/search_list.h"

namespace contacts {
namespace {

struct Buffer {
  Record record;
  RecordNumber origin = 0;
  ListView view;
};

// The buffers follow the order of `kAllFiles`, and `file_slot` must give a file's place in it.
std::vector<Buffer> empty_buffers() {
  std::vector<Buffer> buffers;
  buffers.reserve(kAllFiles.size());
  for (const FileId file : kAllFiles) {
    buffers.push_back(
        {.record = Record(file), .view = {.rows_per_screen = definition(file).rows_per_screen}});
  }
  return buffers;
}

struct Buffers {
  std::vector<Buffer> of_files = empty_buffers();
};

Buffer& buffer(FileId file) {
  return platform::program_state<Buffers>().of_files.at(file_slot(file));
}

runtime::FilePosition& position(FileId file) {
  return runtime::search_list_state().files.at(file_number(file));
}

}  // namespace

Record& current_record(FileId file) { return buffer(file).record; }
RecordNumber& current_number(FileId file) { return position(file).current; }
RecordNumber& buffer_origin(FileId file) { return buffer(file).origin; }
bool& record_present(FileId file) { return position(file).present; }
ListView& list_view(FileId file) { return buffer(file).view; }
RecordLayer& record_layer() { return platform::program_state<RecordLayer>(); }
bool& list_reading() { return runtime::search_list_state().reading; }

void reset_current_records() {
  for (const Buffer& empty : empty_buffers()) {
    // Assigning in place keeps references to the buffers valid.
    buffer(empty.record.file()) = empty;
    position(empty.record.file()) = {};
  }
}

}  // namespace contacts
