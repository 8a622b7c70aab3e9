/*
 * Connects the general search list to the contact files: it builds the text of a line or heading,
 * converts typed text to a key and describes the list's window. install_search_list_hooks places
 * the callbacks in the shared search list state and has to run before a list relies on them. The
 * list names an index by file and number, which index_of turns into an IndexId. Lines are made
 * from the current record, not from one passed in, so the record to be shown must have been read
 * first.
 */
#include "contacts/screens/list_lines.h"

#include <initializer_list>
#include <vector>

#include "contacts/data/keys.h"
#include "contacts/records/browse.h"
#include "contacts/records/data_set.h"
#include "contacts/screens/field_texts.h"
#include "contacts/screens/list_headers.h"
#include "runtime/text/dates.h"
#include "runtime/text/strings.h"

namespace contacts {

using namespace runtime;

namespace {

constexpr int kLineLength = 255;
constexpr std::string_view kSeparator = " │ "_pc;
// For use after an overflow mark or a blank-padded text, where no further blank is needed before
// the bar.
constexpr std::string_view kTightSeparator = "│ "_pc;

/// The named index whose list an unnamed one shares.
IndexId listed_like(IndexId index) {
  // Lines of the schedule, categories and activities look the same under any of their indexes, so
  // one heading serves for the whole file. Sharing concerns the text alone: key conversion and
  // lookup go on with the index that was asked for.
  switch (definition(index).file) {
    case FileId::Schedule: return IndexId::ScheduleByDate;
    case FileId::Categories: return IndexId::CategoriesByName;
    case FileId::Activities: return IndexId::ActivitiesByDate;
    case FileId::Details:
      return index == IndexId::DetailsByContact ? IndexId::DetailsByCity : index;
    case FileId::Contacts:
      return definition(index).name.empty() ? IndexId::ContactsByCompany : index;
    default: return index;
  }
}

std::string columns(std::initializer_list<std::string_view> texts) {
  std::string line;
  // The line is empty just for the first text, which gets a blank; later ones get the bar. "A" and
  // "B" give " A │ B". An empty first text still leaves its blank, so the second is separated as
  // usual.
  for (const std::string_view text : texts) line.append(line.empty() ? " " : kSeparator) += text;
  return line;
}

/// A first column whose overflow mark takes the place of the blank before the bar.
std::string cut_column(const Field& field, int width) {
  // The columns that follow begin with a blank of their own, which completes the separator. At
  // width 10 this part is 13 characters long: blank, text, mark and bar.
  return " " + cut_with_overflow_mark(field_text(field), width) + U'│'_pc;
}

std::string contact_line(IndexId index) {
  constexpr int kCityWidth = 10;
  constexpr int kStateWidth = 5;
  // The values keep their trailing blanks, which is what lines the columns up from one record to
  // the next.
  const std::string first = field_text(kContact.first_name);
  const std::string last = field_text(kContact.last_name);
  const std::string name = join_trimmed(first, last, " ");
  const std::string company = field_text(kContact.company);
  const std::string title = field_text(kContact.title);
  const std::string phone = field_text(kContact.phone1);
  const std::string city = field_text(kContact.city);
  const std::string searched = field_text(definition(index).search_field());

  // The column searched by comes first, and the remaining order must agree with the index's entry
  // in list_headers.cpp.
  switch (index) {
    case IndexId::ContactsByLastName:
      return columns({join_trimmed(last, first, ", "), company, title, phone, city});
    case IndexId::ContactsByFirstName: return columns({name, company, title, phone, city});
    case IndexId::ContactsByAka: return columns({searched, name, phone});
    case IndexId::ContactsByTitle: return columns({title, company, name, phone, city});
    case IndexId::ContactsByCity:
      return cut_column(kContact.city, kCityWidth) + columns({company, name, title, phone});
    case IndexId::ContactsByState:
      return cut_column(kContact.state, kStateWidth) +
             columns({cut_with_overflow_mark(city, kCityWidth), company, name, title});
    case IndexId::ContactsByZipCode:
      // Removes the leading blank, so the zip code starts in the first position of the line.
      return columns({searched, city, field_text(kContact.state), company, name}).substr(1);
    case IndexId::ContactsByCountry: return columns({searched, company, name, phone});
    case IndexId::ContactsByBirthday:
    case IndexId::ContactsByAnniversary:
      return columns({date_to_display(searched), name, phone, company, title});
    case IndexId::ContactsBySpouse: return columns({searched, name, company});
    default: return columns({company, field_text(kContact.name), title, phone, city});
  }
}

std::string details_line(IndexId index) {
  const std::string city = field_text(kDetails.city);
  const std::string state = field_text(kDetails.state);
  switch (index) {
    case IndexId::DetailsByCity: return columns({city, state});
    case IndexId::DetailsByState: return columns({state, city});
    case IndexId::DetailsByZipCode: return columns({field_text(kDetails.zip_code), city, state});
    // For the referral and the associates the line is the searched field alone.
    default: return field_text(definition(index).search_field());
  }
}

/// `result` is empty, or ends in a blank.
std::string item_line(const ItemFields& item, std::string_view result) {
  constexpr int kDescriptionWidth = 20;
  const std::string date = field_text(item.date);
  // The time is stored in parts: hour 10, tens 4 and units 5 read "10:45", with the half of the
  // day right behind.
  const std::string time = field_text(item.hour) + ":" + field_text(item.minute_tens) +
                           field_text(item.minute_units) + field_text(item.am_pm);
  return text_concat_list({" ", date_to_display(date), ", ", weekday_abbreviation(date), ": ", time,
                           " ", field_text(item.kind), " ", result,
                           cut_with_overflow_mark(field_text(item.description), kDescriptionWidth),
                           kTightSeparator, field_text(item.name), kTightSeparator,
                           field_text(item.company)});
}

std::string line_of_all_fields(FileId file) {
  std::vector<ListedField> values;
  for (const Field& field : fields_of(file)) {
    // Memo fields are passed over, so their text does not appear in the line.
    if (field.is_memo()) continue;
    values.push_back({field.type, field.security_level, field.picture, field_text(field)});
  }
  return default_list_line(values);
}

std::string list_line(IndexId index) {
  switch (const FileId file = definition(index).file) {
    case FileId::Contacts: return contact_line(index);
    case FileId::Details: return details_line(index);
    case FileId::Schedule: return item_line(kSchedule, "");
    // The added blank separates the result from the description; the schedule passes an empty text
    // and so gets no second blank.
    case FileId::Activities: return item_line(kActivity, field_text(kActivity.result) + " ");
    case FileId::Categories:
      return columns({field_text(kCategory.category), field_text(kCategory.name),
                      field_text(kCategory.company)});
    case FileId::CategoryList: return columns({field_text(kCategoryList.category)});
    default: return line_of_all_fields(file);
  }
}

bool is_searched_by_date(IndexId index) {
  const FileId file = definition(index).file;
  // Any index of the schedule and the activities counts, but of the contacts just the birthday and
  // the anniversary.
  return file == FileId::Schedule || file == FileId::Activities ||
         index == IndexId::ContactsByBirthday || index == IndexId::ContactsByAnniversary;
}

IndexId index_of(ListedIndex listed) {
  // Index numbers count from 1 within their file and positions from 0. The number has to be one
  // that the file has, as the subscript does not check it.
  return indexes_of(file_numbered(listed.file))[listed.number - 1].id;
}

}  // namespace

std::string list_line_hook(ListText kind, IndexId index) {
  // Replaced before the choice between heading and line, so that both describe the same columns.
  index = listed_like(index);
  return fit_to_width(kind == ListText::Header ? list_header(index) : list_line(index),
                      kLineLength);
}

void install_search_list_hooks() {
  SearchListHooks& hooks = search_list_state().hooks;
  hooks.list_line = [](ListText kind, ListedIndex listed) {
    return list_line_hook(kind, index_of(listed));
  };
  // Makes the record current again from the file, which the line depends on, since it takes its
  // values from there.
  hooks.reread = [](int file) { read_current(file_numbered(file)); };
  hooks.key_transform = [](ListedIndex listed, std::string_view typed) {
    // The same conversion that find_by_key applies to the first text, so typing on in the list
    // searches by equal rules.
    return make_key_sortable(index_of(listed), typed);
  };
  hooks.date_mode = [](ListedIndex listed) { return is_searched_by_date(index_of(listed)); };
  hooks.carries = [](ListedIndex listed, RecordNumber number, std::string_view key) {
    // Asks about the index as listed, without the replacement made for the text.
    return table(file_numbered(listed.file)).carries(index_of(listed), number, key);
  };
}

SearchRequest search_request(IndexId index) {
  const IndexDefinition& described = definition(index);
  const ListWindow& window = described.window;
  // Names the index in the form that index_of reads back. The starting key is not set here;
  // pick_from_index adds it.
  return {.index = {file_number(described.file), described.number},
          .area = {window.column, window.row, window.width, window.height}};
}

}  // namespace contacts
