#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "platform/result.h"

namespace install {

/// Told of each block of 4096 bytes before it is written: which source it is from, and how many of
/// that source's blocks came before it.
using BlockWatcher = std::function<void(const std::string& source, int block)>;

/// Writes the sources one after the other as `destination`. An old file of that name is replaced
/// only once the new one is complete; a failure leaves nothing behind.
platform::Status concatenate_files(std::span<const std::string> sources,
                                   const std::string& destination,
                                   const BlockWatcher& watcher = {});

/// The same with one source, whose time the copy keeps. A copy of a program can be run, and a copy
/// of a read-only file can be written.
platform::Status copy_file(const std::string& source, const std::string& destination);

/// Whether two paths lead to one place, by whatever drives and links.
bool is_same_file(const std::string& one, const std::string& other);

}  // namespace install
