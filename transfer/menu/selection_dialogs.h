#pragma once

// The menu's ways of changing the selection.

namespace transfer {

/// Each ends with the choice of a data file. Esc there leaves the selection as it was.
void choose_definition();
void choose_data_file();

/// Another directory brings its own saved options, or else an empty selection.
void set_drive_path();

void save_options();

/// Drops the definition and the data file first, whatever is answered.
void load_options();

}  // namespace transfer
