/*
 * Builds the text of the printed report: a header sheet with the file, the fields and the
 * criteria, then one sheet for each stretch of a band's columns. The functions only return or
 * extend strings and leave the writing to their caller. Sheet measures come from the table code,
 * so rules, rows and headings line up only while they keep to its widths. In the criteria, bracket
 * depth sets both the nesting and the indent.
 */
#include "transfer/export/report_layout.h"

#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr const char* kLineEnd = "\r\n";
// The carriage return and form feed also finish the last line of a sheet, so that line gets no
// line end of its own.
constexpr const char* kSheetEnd = "\r\f";
constexpr std::string_view kOpeningBracket = "(   ";
constexpr int kNameWidth = static_cast<int>(kLongestFieldName);

std::string repeated(std::string_view text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

/// A line that begins `distance` left of the middle.
std::string from_middle(int line_width, int distance, const std::string& text) {
  // With a line of 80 and a distance of 10, the text follows 30 blanks.
  return fill_text(line_width / 2 - distance, ' ') + text + kLineEnd;
}

std::string section_heading(std::string_view title, int line_width) {
  constexpr int kWidth = 20;
  return from_middle(line_width, kWidth / 2, centre_in_width(title, kWidth)) +
         from_middle(line_width, kWidth / 2, fill_text(kWidth, '=')) + repeated(kLineEnd, 2);
}

std::string field_names(const FieldList& output, int line_width) {
  const int names_in_line = line_width / kNameWidth;
  std::string text;
  for (int place = 0; place < std::ssize(output); ++place) {
    // The line end goes before each line of names, so the first starts below the heading and the
    // last is left open for the caller.
    if (place % names_in_line == 0) text += kLineEnd;
    text += pad_to_width(output[place].name, kNameWidth);
  }
  return text;
}

// A missing field or an unknown comparison leaves its words out, but the brackets remain.
std::string criterion_words(const Criterion& line) {
  const Operator* named = find_operator(line.comparison);
  return text_concat_list({"(", line.field == nullptr ? "" : remove_blanks(line.field->name),
                           named == nullptr ? "" : named->words, remove_blanks(line.constant),
                           ")"});
}

/// The line's connector, standing inside `depth` open brackets beyond the first.
std::string connector_words(const Criterion& line, int depth) {
  const char* word = line.connector == "A"   ? "AND"
                     : line.connector == "O" ? "OR "
                     : line.connector == "X" ? "XOR"
                                             : "   ";
  // An opening bracket takes 4 places and a connector 3, so the criterion after it starts at 1 + 4
  // * depth + 3. At depth 1 that is after 8 places, just below a criterion that follows two
  // opening brackets.
  return fill_text(1 + depth * static_cast<int>(kOpeningBracket.size()), ' ') + word;
}

std::string pair_words(const Criterion& first, const Criterion& second, int depth) {
  // Without a connector the second line is not in use, so the first stands alone and needs no
  // brackets for the pair.
  if (!second.connected()) return criterion_words(first);
  return text_concat_list({kOpeningBracket, criterion_words(first), kLineEnd,
                           connector_words(second, depth), criterion_words(second), ")"});
}

void print_column_headers(std::string& paper, const Band& band, const Sheet& sheet,
                          std::size_t field_count) {
  const bool more_to_the_left = sheet.first > 0;
  const bool more_to_the_right = sheet.end() < field_count;
  paper += "Page : " + long_to_text(band.page, 3) + repeated(kLineEnd, 2);
  // The mark or blank on the left fills the one place by which the heading stands to the right of
  // a row.
  paper +=
      (more_to_the_left ? "<" : " ") + sheet.heading + (more_to_the_right ? ">" : "") + kLineEnd;
}

std::string no_data_line(const Sheet& sheet) {
  constexpr std::string_view kNoData = " NO Data ";
  const int room = static_cast<int>(std::ssize(sheet.heading) - std::ssize(kNoData));
  const std::string stars = fill_text(room / 2, '*');
  return text_concat_list({"|", stars, kNoData, stars, "|"});
}

void print_band_rows(std::string& paper, const Band& band, const Sheet& sheet) {
  paper += fill_text(sheet.width(), '_') + kLineEnd;
  for (const TableRow& row : band.rows) paper += sheet_line(sheet, row, '|') + kLineEnd;
  if (band.says_no_data()) paper += no_data_line(sheet) + kLineEnd;
  // The two bars are part of the sheet's width, hence the 2 taken off.
  paper += "|" + fill_text(sheet.width() - 2, '_') + "|";
}

}  // namespace

// Pairs combine from the top down. With 3 pairs, two brackets open before the first pair and each
// later pair closes one behind it, in outline ((first AND second) OR third).
std::string print_criteria_words(const CriteriaLines& criteria) {
  const int pairs = pairs_in_use(criteria);
  if (pairs == 0) {
    return text_concat_list({kLineEnd, "          No selection criteria used", kLineEnd});
  }

  std::string text = kLineEnd + repeated(kOpeningBracket, pairs - 1) +
                     pair_words(criteria[0], criteria[1], pairs - 1) + repeated(kLineEnd, 2);
  for (int line = 2; line < 2 * pairs; line += 2) {
    const int depth = pairs - 1 - line / 2;
    // The last pair that the criteria have room for is followed by one line end instead of two.
    const bool is_fourth_pair = line + 2 == std::ssize(criteria);
    text += connector_words(criteria.at(line), depth) +
            pair_words(criteria.at(line), criteria.at(line + 1), depth + 1) + ")" +
            repeated(kLineEnd, is_fourth_pair ? 1 : 2);
  }
  return text;
}

std::string print_report_header(const ExportJob& job, int line_width) {
  return from_middle(line_width, 10, "File : " + job.source.file().name) +
         from_middle(line_width, 15, fill_text(31, '=')) + repeated(kLineEnd, 14) +
         section_heading("Selected Fields", line_width) + field_names(job.output, line_width) +
         repeated(kLineEnd, 12) + section_heading("Selection Criteria", line_width) +
         print_criteria_words(job.criteria) + kSheetEnd;
}

std::string report_sheet(const Band& band, const Sheet& sheet, std::size_t field_count) {
  std::string paper;
  print_column_headers(paper, band, sheet, field_count);
  print_band_rows(paper, band, sheet);
  return paper + kSheetEnd;
}

}  // namespace transfer
