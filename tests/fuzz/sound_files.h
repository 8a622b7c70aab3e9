#pragma once

#include <functional>
#include <initializer_list>

#include "tests/fuzz/input.h"

namespace test::fuzz {

/// What `make` leaves in the home of a fresh machine.
Files files_made_by(const std::function<void()>& make);

/// Files of the build's bin directory, like "VQ.KVW" or "starter/VQ.DD1", without their directory.
Files delivered_files(std::initializer_list<const char*> names);

/// Three contacts, with records in every file, memos of several blocks, deleted records, and a
/// schedule whose indexes have more than one page.
Files sample_data_set();

/// Where both have a name, the second's file holds.
Files operator+(const Files& first, Files second);

}  // namespace test::fuzz
