#pragma once

#include "runtime/text/bytes.h"
#include "runtime/windows/window_manager.h"

// A window as screen files and menu files store it: see docs/formats/screen-file.md. These files
// are small, so they are read whole (`platform::read_file`) and taken apart in memory.

namespace runtime {

/// The 60 bytes that begin a window image, and a menu record too.
WindowLayout read_window_head(ByteReader& file);
void write_window_head(ByteWriter& file, const WindowLayout& layout);

/// Column, row and option.
PositionTriplet read_position_triplet(ByteReader& file);
void write_position_triplet(ByteWriter& file, const PositionTriplet& triplet);

/// Reads one image and opens it in `slot`: hidden, unless it replaces a shown window. The slot is
/// null when the head is cut short or the window does not fit the screen. Where the file ends among
/// the runs, the window keeps the whole ones.
void read_window_from_file(ByteReader& file, OwnedWindow& slot);

void skip_window_image(ByteReader& file);

/// The window need not be open. Cells of character 0 or FFh, or attribute 0, do not read back.
void write_window_image(ByteWriter& file, const Window* window);

}  // namespace runtime
