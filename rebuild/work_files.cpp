#include "rebuild/work_files.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "contacts/data/table.h"
#include "platform/directory.h"
#include "platform/file.h"
#include "rebuild/boxes.h"
#include "runtime/database/database.h"
#include "runtime/database/index_buffer.h"

namespace rebuild {
namespace {

using contacts::FileId;
using contacts::IndexDefinition;
using platform::Status;

constexpr char kDataLetter = '_';
/// A data file up to this size is read from the disk once, not once in each pass.
constexpr std::int64_t kLargestHeldFile = std::int64_t{4} << 20;

char letter_for(int number) { return static_cast<char>('A' + number - 1); }

/// "KVFIX.A-_" for the first data file, "KVFIX.A-N" for its fourteenth index.
std::string draft_name(FileId file, char last_letter) {
  return std::string("KVFIX.") + letter_for(file_number(file)) + '-' + last_letter;
}

/// The old file may be missing, and some file systems have no permissions to keep.
void keep_permissions(std::string_view old_file, std::string_view draft) {
  static_cast<void>(platform::copy_file_mode(old_file, draft));
}

void require(const Status& outcome, std::string_view action, std::string_view name) {
  if (outcome) return;
  const std::string problem =
      "Cannot " + std::string(action) + ' ' + std::string(name) + ": " + outcome.reason();
  give_up("ERROR", problem, problem);
}

}  // namespace

WorkFiles::WorkFiles(FileId id, std::string_view directory)
    : id_(id),
      directory_(directory),
      indexes_(indexes_of(id).size()),
      made_drafts_(indexes_of(id).size()) {}

WorkFiles::~WorkFiles() {
  made_drafts_.clear();  // a draft that is open here could not be removed
  // Without the lock, the drafts may be those of another run. Once all have replaced the old
  // files or been removed, none is left.
  if (!are_drafts_gone_ && (old_.is_open() || has_copy())) remove_drafts();
}

Status WorkFiles::open() {
  const auto found = platform::directory_entry(data_path());
  if (found && found->size <= kLargestHeldFile) {
    platform::set_file_buffer_size(
        std::max(std::bit_ceil(static_cast<std::size_t>(found->size)), platform::kUsualFileBuffer));
  }
  const Status opened = runtime::open_data_file_retry(old_, data_path(), record_length(id_));
  platform::set_file_buffer_size(platform::kUsualFileBuffer);
  if (!opened) return opened;
  remove_drafts();
  const auto size = old_.file.size();
  if (size) old_size_ = *size;
  return size.status();
}

bool WorkFiles::has_other_layout() const {
  const runtime::StatusRecord& stored = old_.status;
  return stored.record_length != static_cast<std::int32_t>(old_.record_length) &&
         stored.saved_record_count > 1 &&
         std::int64_t{stored.saved_record_count} * stored.record_length == old_size_;
}

Status WorkFiles::create_index_drafts() {
  for (const IndexDefinition& index : indexes_of(id_)) {
    auto draft = platform::File::create_new(draft_path(index));
    if (!draft) return draft.status();
    static_cast<void>(draft->take_mode_of(old_.file));  // not every file system keeps them
    draft->leave_name_to_rename();
    made_drafts_.at(index.number - 1) = std::move(*draft);
  }
  return {};
}

void WorkFiles::create_copy() {
  const Status created = runtime::create_data_file_retry(copy_, copy_path(), record_length(id_),
                                                         runtime::Existing::Keep);
  if (!created) {
    const std::string problem = "Cannot Create Temporary File " + draft_name(id_, kDataLetter);
    give_up("ERROR", problem, problem + ": " + created.reason());
  }
  keep_permissions(data_path(), copy_path());
}

runtime::IndexFile& WorkFiles::start_index(const IndexDefinition& index) {
  runtime::IndexFile& draft = indexes_.at(index.number - 1);
  runtime::create_index_to_fill(draft, draft_path(index),
                                std::exchange(made_drafts_.at(index.number - 1), {}),
                                index.key_length, duplicates_of(index), last_record(old_));
  return draft;
}

runtime::IndexFile& WorkFiles::index_draft(const IndexDefinition& index) {
  runtime::IndexFile& draft = indexes_.at(index.number - 1);
  if (!draft.is_open()) {
    require(runtime::open_index_file_retry(draft, draft_path(index), index.key_length,
                                           duplicates_of(index)),
            "open", draft_path(index));
  }
  return draft;
}

void WorkFiles::replace_old_files() {
  // An index that came out as it was stays in place, which spares the disk the copy. Where the
  // records stay where they were, that is most of them.
  std::vector<const IndexDefinition*> changed;
  bool all_dropped = true;  // one that stays goes with this object, as after a failure
  for (const IndexDefinition& index : indexes_of(id_)) {
    runtime::IndexFile& draft = indexes_.at(index.number - 1);
    auto old_index = platform::File::open(index_path(index), platform::Access::Read,
                                          platform::Sharing::DenyNone);
    if (!has_copy() && old_index && platform::same_contents(draft.file, *old_index)) {
      runtime::abandon_index_file(draft);
      all_dropped =
          platform::remove_file(draft_path(index), platform::Sync::WithNext) && all_dropped;
      continue;
    }
    changed.push_back(&index);
    // Not every file system keeps permissions.
    if (!old_index || !draft.file.take_mode_of(*old_index)) {
      keep_permissions(index_path(index), draft_path(index));
    }
  }
  std::vector<platform::File*> drafts;
  drafts.reserve(changed.size() + 1);
  for (const IndexDefinition* index : changed)
    drafts.push_back(&indexes_.at(index->number - 1).file);
  if (has_copy()) drafts.push_back(&copy_.file);
  platform::File::commit_together(drafts);
  for (const IndexDefinition* index : changed) {
    runtime::close_index_file_retry(indexes_.at(index->number - 1));
  }
  if (has_copy()) replace_data_file();
  for (const IndexDefinition* index : changed) {
    const auto sync = index == changed.back() ? platform::Sync::Now : platform::Sync::WithNext;
    require(platform::rename_file(draft_path(*index), index_path(*index), sync), "replace",
            index_file_name(index->id));
  }
  are_drafts_gone_ = all_dropped;
}

void WorkFiles::replace_data_file() {
  // The copy stays open, so that its lock is on the data file from the moment of the rename.
  runtime::flush_data_file_retry(copy_);

  // The old indexes must never be found beside the new records. A file system may keep a rename
  // and lose removes that came before it, unless a sync of the directory stands between them.
  for (const IndexDefinition& index : indexes_of(id_)) {
    const Status removed = platform::remove_file(index_path(index), platform::Sync::WithNext);
    if (!is_missing(removed)) require(removed, "remove", index_file_name(index.id));
  }
  require(platform::sync_directory(directory_), "save the file names in", directory_);
  require(platform::rename_file(copy_path(), data_path()), "replace", data_file_name(id_));
  old_ = {};  // gives its room on the disk back
}

void WorkFiles::remove_drafts() const {
  const auto drafts = platform::list_directory(directory_ + draft_name(id_, '?'));
  if (!drafts) return;
  for (const platform::DirectoryEntry& draft : *drafts) {
    static_cast<void>(platform::remove_file(directory_ + draft.name));
  }
}

std::string WorkFiles::data_path() const { return directory_ + data_file_name(id_); }

std::string WorkFiles::copy_path() const { return directory_ + draft_name(id_, kDataLetter); }

std::string WorkFiles::index_path(const IndexDefinition& index) const {
  return directory_ + index_file_name(index.id);
}

std::string WorkFiles::draft_path(const IndexDefinition& index) const {
  return directory_ + draft_name(id_, letter_for(index.number));
}

}  // namespace rebuild
