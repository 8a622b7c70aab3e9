#pragma once

#include <string>

#include "install/record/configuration.h"

namespace install {

enum class JoinResult {
  Joined = 0,
  NoControlFile = 1001,
  BadControlFile = 1002,
  MissingPiece = 1003,  ///< it could not be fetched, or the user gave up waiting for it
  NotWritten = 1004,
};

/// Where a split file is joined, and where its pieces come from. Both end in a backslash.
struct JoinPlaces {
  std::string directory;
  std::string source;  ///< empty when there is nowhere to fetch from
};

/// Joins the pieces that the control file `name` lists, fetching those that are not in the
/// directory yet and counting a diskette for each. `name` becomes that of the joined file, and the
/// pieces and the control file are erased. After a failure they all stay.
JoinResult join_split_file(const JoinPlaces& places, std::string& name, int& disk_counter,
                           const Colours& colours);

}  // namespace install
