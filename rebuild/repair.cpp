/*
 * Completes imported records in memory; writing them back is left to the caller.
 * read_contact_numbers collects the numbers in use, and the same ContactNumbers must then go to
 * each repair_record call, since last_given is what keeps two new contacts apart. needs_repair and
 * repair_record use the same two tests, so a change to one test reaches both.
 */
#include "rebuild/repair.h"

#include <algorithm>

#include "contacts/data/fields.h"
#include "rebuild/name_split.h"
#include "rebuild/work_files.h"
#include "runtime/database/database.h"

namespace rebuild {
namespace {

using namespace contacts;

constexpr std::string_view kImportMark = "i";
constexpr std::int64_t kLargestContactNumber = 9'999'999'999;

bool is_unnumbered_contact(const Record& record) {
  return record.file() == FileId::Contacts && record.number(kContact.record_no) == 0;
}

bool is_unmarked_page(const Record& record) {
  if (!is_linked(record.file()) || is_list(record.file())) return false;
  const ScreenFields& fields = screen_fields(record.file());
  // A mark other than these two counts as missing, not just a blank one. A page with contact
  // number 0 is left alone.
  const std::string_view mark = record.stored(fields.mark);
  return mark != kCheckMark && mark != kImportMark && record.number(fields.record_no) != 0;
}

}  // namespace

ContactNumbers read_contact_numbers(runtime::DataFile& contacts_file) {
  // The 0 keeps back() valid when the file has no live contacts; the first number given is then 1.
  // Unnumbered contacts add more zeros, which do not disturb the search.
  ContactNumbers numbers{.taken = {0}};
  Record contact(FileId::Contacts);
  for (RecordNumber place = 1; place <= last_record(contacts_file); ++place) {
    runtime::read_record_retry(contacts_file, place, contact.buffer());
    if (contact.is_live()) numbers.taken.push_back(contact.number(kContact.record_no));
  }
  std::sort(numbers.taken.begin(), numbers.taken.end());
  numbers.last_given = numbers.taken.back();
  return numbers;
}

std::int64_t next_contact_number(ContactNumbers& numbers) {
  std::int64_t& number = numbers.last_given;
  do {
    // With 1, 2, 5 and 9,999,999,999 taken, the count wraps to 1, passes 2 and gives 3, then 4,
    // then 6.
    number = number < kLargestContactNumber ? number + 1 : 1;
  } while (std::binary_search(numbers.taken.begin(), numbers.taken.end(), number));
  return number;
}

bool needs_repair(const Record& record) {
  return is_unnumbered_contact(record) || is_unmarked_page(record);
}

void repair_record(Record& record, ContactNumbers& numbers) {
  if (is_unmarked_page(record)) record.set(screen_fields(record.file()).mark, kImportMark);
  if (!is_unnumbered_contact(record)) return;

  record.set_number(kContact.record_no, next_contact_number(numbers));
  record.set(kContact.mark, kImportMark);
  split_contact_name(record);
  if (record.is_blank(kContact.marital_status)) record.set(kContact.marital_status, "?");
}

void mark_unmarked_contact(Record& record) {
  if (record.file() == FileId::Contacts && record.is_blank(kContact.mark)) {
    record.set(kContact.mark, kImportMark);
  }
}

}  // namespace rebuild
