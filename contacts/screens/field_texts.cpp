/*
 * Turns field values into the texts that screens and search lists show. Some functions work just
 * on the views handed in, while note_page_label and refresh_contact_name read the current record
 * through field_text and its relatives, so a record must be current before they are called. Widths
 * count characters of the program's code page, one byte to a character.
 */
#include "contacts/screens/field_texts.h"

#include <algorithm>
#include <utility>

#include "contacts/records/current.h"
#include "runtime/text/dates.h"
#include "runtime/text/strings.h"

namespace contacts {

using namespace runtime;

namespace {

/// How much of a text that is longer than `width` goes on its first line.
std::size_t first_line_length(std::string_view text, std::size_t width) {
  // A blank before position 11 is not used as a break, since the line would be too short. With a
  // width of 40, a blank at 41 gives a line of 41 characters. With no blank from 11 to 41, the
  // word itself is cut after 41.
  constexpr std::size_t kShortestLine = 11;
  const std::size_t blank = text.rfind(' ', width + 1);
  return blank != std::string_view::npos && blank >= kShortestLine ? blank : width + 1;
}

}  // namespace

// The result has width + 1 characters. At width 10, "Saint Louis" becomes "Saint Loui»".
std::string cut_with_overflow_mark(std::string_view text, int width) {
  const bool overflows = std::cmp_greater(trim_right_view(text).size(), width);
  return fit_to_width(text, width) + (overflows ? U'»'_pc : ' ');
}

std::string join_trimmed(std::string_view first, std::string_view second,
                         std::string_view separator) {
  std::string text = text_concat_list({trim_right_view(first), separator, trim_right_view(second)});
  // The blanks taken from between the texts go to the end, so a following column keeps its place:
  // "Lee  " and "Ann  " with ", " give "Lee, Ann" and 4 blanks, 12 in all.
  text.resize(first.size() + separator.size() + second.size(), ' ');
  return text;
}

std::string weekday_abbreviation(std::string_view date) {
  return day_name(date_to_serial(date)).substr(0, 3);
}

std::string note_page_label(FileId page) {
  constexpr std::size_t kWidth = 20;
  std::string subject = field_trimmed(note_page_fields(page).concerning);
  if (subject.empty()) subject = "SCREEN #" + std::to_string(file_number(page));
  std::string label = " " + subject + ":";
  // The larger of the two sizes is taken because resize would otherwise cut a long subject.
  label.resize(std::max(label.size(), kWidth), U'─'_pc);
  return label;
}

std::string build_full_name(std::string_view salutation, std::string_view first_name,
                            std::string_view middle_initial, std::string_view last_name) {
  const std::string initial = is_blank_text(middle_initial) ? "" : trim(middle_initial) + ".";
  const std::string front = trim(trim(salutation) + " " + trim(first_name));
  // The outer trim removes the blank that a missing initial leaves in front.
  const std::string back = trim(initial + " " + trim(last_name));
  return front.empty() ? back : front + " " + back;
}

void refresh_contact_name() {
  set_field(kContact.name,
            build_full_name(field_text(kContact.salutation), field_text(kContact.first_name),
                            field_text(kContact.middle_initial), field_text(kContact.last_name)));
}

WrappedText word_wrap_text(std::string_view text, int width) {
  WrappedText lines;
  text = trim_view(text);
  for (std::string& line : lines) {
    const bool fits = std::cmp_less_equal(text.size(), width);
    const std::size_t length = fits ? text.size() : first_line_length(text, width);
    line = text.empty() ? " " : text.substr(0, length);
    // Dropping the blank at the break keeps it from starting the next line. Once the text is used
    // up, the remaining passes fill in single blanks.
    text = trim_left_view(text.substr(length));
  }
  return lines;
}

}  // namespace contacts
