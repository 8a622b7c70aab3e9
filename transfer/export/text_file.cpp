/*
 * Writes the selected records as lines of text. The walk hands over one record at a time, the job
 * decides whether it counts, and append_text_line lays it out before OutputFile takes it. The
 * export replaces its target without asking belongs_to_database, so that question has to be put
 * first.
 */
#include "transfer/export/text_file.h"

#include <algorithm>
#include <vector>

#include "platform/directory.h"
#include "runtime/text/strings.h"
#include "transfer/export/output_file.h"
#include "transfer/export/temporary_index.h"
#include "transfer/shell/shared_screens.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr char kQuote = '"';

/// A quote without a partner would run the item into the next one when the line is read.
void append_quoted(std::string& text, std::string_view value) {
  text += kQuote;
  text += value;
  // The closing quote is not there yet, and an odd count means that the value has a quote, so
  // rfind meets the value's last one: 15" pipe becomes "15? pipe".
  if (std::count(value.begin(), value.end(), kQuote) % 2 != 0) text[text.rfind(kQuote)] = '?';
  text += kQuote;
}

/// Data files and indexes begin with a STATUS record. Its length holds zero bytes, as no text does.
bool has_status_record(std::string_view path) {
  const platform::Result<std::size_t> size = stored_record_size(path);
  return size && *size >= kMinRecordLength && *size <= kLargestRecord;
}

}  // namespace

void append_text_line(std::string& text, TextFormat format, const FieldList& output,
                      const RecordView& record) {
  for (const FieldDefinition& field : output) {
    const std::string_view value = record.text(field);
    if (format == TextFormat::Sdf) {
      // The value must not be longer than the field, as the difference is unsigned and would wrap.
      text.append(value).append(field.width - value.size(), ' ');
    } else {
      // The address tells the first field from the others, so the loop has to go by reference.
      if (&field != &output.front()) text += ',';
      append_quoted(text, trim_right_view(value));
    }
  }
  text += "\r\n";
}

bool belongs_to_database(std::string_view path, const HandOver& source) {
  std::vector<std::string> names{text_concat_list({source.definition_name, kSummaryExtension}),
                                 text_concat_list({source.definition_name, kFieldsExtension}),
                                 std::string(kTemporaryIndexName)};
  for (const FileDefinition& file : source.definition.files) names.push_back(file.name);
  const auto is_path = [&](const std::string& name) {
    return platform::same_file(path, source.path_of(name));
  };
  // The file itself is examined only when no name matched.
  return std::any_of(names.begin(), names.end(), is_path) || has_status_record(path);
}

void export_to_text_file(const ExportJob& job, RecordWalk& walk, TextFormat format,
                         std::string_view path) {
  const Progress progress("Exporting Datafile");
  platform::Result<platform::File> created = platform::File::create(path);
  // The status has to be checked before the result is dereferenced below.
  require_written(path, created.status());
  OutputFile file{std::string(path), std::move(*created)};

  std::string line;
  // Skipped records count too, since `continue` still runs the advance.
  for (std::int32_t count = 1; walk.more(); walk.advance(), ++count) {
    progress.show(count);
    const std::optional<RecordView> record = walk.read();
    if (!record || !job.selects(*record)) continue;
    line.clear();
    append_text_line(line, format, job.output, *record);
    file.write(line);
  }
  file.close();
}

}  // namespace transfer
