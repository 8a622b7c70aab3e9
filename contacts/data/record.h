#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "contacts/data/layouts.h"
#include "runtime/database/descriptors.h"

namespace contacts {

/// A record's place in its data file, from 1; 0 for none. It is not a contact's RECORD_NO.
using runtime::RecordNumber;

/// One record of a data file, as the bytes that are stored. Using a field of another file, or a
/// memo as a text, throws `std::logic_error`.
class Record {
 public:
  /// A live record whose fields are empty.
  explicit Record(FileId file);

  FileId file() const { return file_; }

  /// Always as wide as the field, padded with blanks.
  std::string text(const Field& field) const;

  /// The text without its trailing blanks.
  std::string trimmed(const Field& field) const;

  bool is_blank(const Field& field) const;

  /// The text as the bytes hold it. One that another program ended early is not padded.
  std::string_view stored(const Field& field) const;

  /// Cuts the text, or pads it with blanks, to the field's width.
  void set(const Field& field, std::string_view text);

  /// The whole number that the text starts with, whatever its padding; 0 when there is none.
  std::int64_t number(const Field& field) const;

  /// Right-justified.
  void set_number(const Field& field, std::int64_t number);

  /// The first block of a memo's chain; 0 for an empty memo.
  RecordNumber memo(const Field& field) const;
  void set_memo(const Field& field, RecordNumber first_block);

  /// Makes it a live record of blank texts, zero numbers and empty memos.
  void clear_fields();

  /// Empties the memos without deleting their chains, so that a copy does not share them.
  void clear_memo_refs();

  std::int32_t status() const;

  /// False for what was read from a deleted record or a memo block.
  bool is_live() const { return status() == runtime::kLiveRecord; }

  std::string_view bytes() const { return bytes_; }

  /// The same, to read into.
  std::span<char> buffer() { return bytes_; }

  bool operator==(const Record&) const = default;

 private:
  std::size_t text_offset(const Field& field) const;
  std::size_t memo_offset(const Field& field) const;

  FileId file_;
  std::string bytes_;
};

}  // namespace contacts
