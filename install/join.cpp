/*
 * Rebuilds one file from pieces that may still be on diskettes. join_split_file has
 * read_split_control parse the control file and fetch the pieces that the directory lacks, then
 * writes the joined file, sets its time, and only then erases the pieces and the control file. A
 * failure at an earlier step returns before the erasing. The disk counter is the caller's and runs
 * on through the fetches.
 */
#include "install/join.h"

#include <algorithm>
#include <vector>

#include "install/file_copy.h"
#include "install/prompts.h"
#include "install/screens.h"
#include "install/split_control.h"
#include "platform/file.h"
#include "runtime/system/files.h"
#include "runtime/text/strings.h"

namespace install {
namespace {

using namespace runtime;
using platform::Status;

constexpr Area kInsertBox{10, 16, 60, 3};
constexpr Area kProgressBox{2, 11, 78, 3};
constexpr int kFirstDotColumn = 15;
// A dot stands for 16 blocks of 4096 bytes, which is 64 KB.
constexpr int kBlocksPerDot = 16;

/// False after Esc.
bool wait_for_piece_disk(const std::string& file, int disk_counter, const Colours& colours) {
  const auto is_there = [&] { return file_exists(file); };
  const std::string prompt =
      "Insert disk containing " + file + "  (Disk:" + std::to_string(disk_counter) + ")";
  return is_there() || prompt_until(is_there, prompt, {colours.box, kInsertBox}, 2, colours.screen);
}

bool fetch_piece(const JoinPlaces& places, const std::string& piece, int& disk_counter,
                 const Colours& colours) {
  // A piece that is already here needs no disk, so the counter stays. A second attempt thus goes
  // on where the first one stopped.
  if (file_exists(places.directory + piece)) return true;
  if (places.source.empty()) {
    show_error_box("File not found : " + piece);
    return false;
  }
  if (!wait_for_piece_disk(places.source + piece, disk_counter, colours)) return false;
  if (const Status copied = copy_file(places.source + piece, places.directory + piece); !copied) {
    show_error_box("Cannot copy " + piece + ": " + copied.reason());
    return false;
  }
  ++disk_counter;
  return true;
}

/// Reads the control file, and sees to it that all its pieces are in the directory.
JoinResult read_split_control(const JoinPlaces& places, const std::string& name,
                              SplitControl& control, int& disk_counter, const Colours& colours) {
  if (!file_exists(places.directory + name)) {
    show_error_box("File not found : " + name);
    return JoinResult::NoControlFile;
  }
  const platform::Result<std::string> text = platform::read_file(places.directory + name);
  // An unreadable control file and a malformed one end in the same message.
  const std::optional<SplitControl> parsed = text ? parse_split_control(*text) : std::nullopt;
  if (!parsed) {
    show_error_box("Invalid file format for \"split\" file");
    return JoinResult::BadControlFile;
  }
  control = *parsed;
  for (const std::string& piece : control.pieces) {
    if (!fetch_piece(places, piece, disk_counter, colours)) return JoinResult::MissingPiece;
  }
  // Here this only means that the pieces are all at hand; nothing has been joined yet.
  return JoinResult::Joined;
}

void show_progress(std::string_view piece, int block, Attribute colour) {
  constexpr int kRow = kProgressBox.row + 1;
  if (block == 0) {
    // The name is fitted to the 76 columns inside the box, so it also wipes the dots of the piece
    // before it.
    write_at(fit_to_width(piece, kProgressBox.width - 2), colour, kProgressBox.column + 1, kRow);
  }
  // Blocks 0 to 15 fall in column 15, and block 16 moves on to column 16. A name of 12 characters,
  // starting in column 3, ends just before the dots.
  const int column = kFirstDotColumn + block / kBlocksPerDot;
  if (column < kProgressBox.right()) write_at(".", colour, column, kRow);
}

Status write_joined_file(const std::vector<std::string>& pieces, const std::string& joined,
                         const Colours& colours) {
  show_status(colours, " Concatenating Files                   ", "");
  draw_box(colours.box, kProgressBox);
  const Status outcome = concatenate_files(pieces, joined, [&](std::string_view piece, int block) {
    // Without a backslash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole
    // text.
    show_progress(piece.substr(piece.rfind('\\') + 1), block, colours.box);
  });
  clear_area(colours.screen, kProgressBox);
  return outcome;
}

/// The joined file may have taken the name of one of the others.
void erase_all_but(const std::string& joined, const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    // Places are compared, not spellings. A file that cannot be removed is passed over, as the
    // joined one is already complete.
    if (!is_same_file(file, joined)) static_cast<void>(platform::remove_file(file));
  }
}

}  // namespace

JoinResult join_split_file(const JoinPlaces& places, std::string& name, int& disk_counter,
                           const Colours& colours) {
  const std::string control_name = remove_blanks(name);
  show_status(colours, " Copying", " \"Concat\" Files " + control_name);
  SplitControl control;
  const JoinResult gathered =
      read_split_control(places, control_name, control, disk_counter, colours);
  if (gathered != JoinResult::Joined) return gathered;

  std::vector<std::string> files;
  for (const std::string& piece : control.pieces) files.push_back(places.directory + piece);
  const std::string joined = places.directory + control.joined_name;
  Status written = write_joined_file(files, joined, colours);
  // The time is set after the writing, which would change it. A failure here also counts as not
  // written, and nothing is erased.
  if (written) written = platform::set_file_time(joined, control.modified);
  if (!written) {
    show_error_box("Cannot write " + control.joined_name + ": " + written.reason());
    return JoinResult::NotWritten;
  }

  // The control file is added only now: it is to be erased, but must not become part of the joined
  // file.
  files.push_back(places.directory + control_name);
  erase_all_but(joined, files);
  name = control.joined_name;
  return JoinResult::Joined;
}

}  // namespace install
