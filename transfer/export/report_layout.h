#pragma once

#include <string>
#include <vector>

#include "transfer/export/job.h"
#include "transfer/export/table.h"

// The sheets of the printed report. Each ends with a form feed.

namespace transfer {

inline constexpr std::size_t kRowsInBand = 53;

/// The records of one page, which takes as many sheets as its columns need.
struct Band {
  int page = 1;
  std::vector<TableRow> rows;

  /// A first page without rows means that no record was selected at all.
  bool says_no_data() const { return page == 1 && rows.empty(); }
};

/// Names the data file, the exported fields and the criteria.
std::string print_report_header(const ExportJob& job, int line_width);

/// One criterion to a line, with the brackets that show how they combine.
std::string print_criteria_words(const CriteriaLines& criteria);

std::string report_sheet(const Band& band, const Sheet& sheet, std::size_t field_count);

}  // namespace transfer
