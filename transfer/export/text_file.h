#pragma once

#include <string>
#include <string_view>

#include "transfer/export/record_walk.h"

// Exporting into a text file. See docs/formats/export.md.

namespace transfer {

enum class TextFormat { BasicSequential, Sdf };

/// Adds one record's line, with its line end.
void append_text_line(std::string& text, TextFormat format, const FieldList& output,
                      const RecordView& record);

/// Whether writing to this path would destroy a data file or an index, of whatever database, or
/// one of the source's definition files, or would be undone with the temporary index.
bool belongs_to_database(std::string_view path, const HandOver& source);

/// Replaces the file with the selected records. A failure to write ends the program.
void export_to_text_file(const ExportJob& job, RecordWalk& walk, TextFormat format,
                         std::string_view path);

}  // namespace transfer
