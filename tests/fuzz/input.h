#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/input/key.h"

namespace test::fuzz {

/// Names below the home, and the files' bytes.
using Files = std::map<std::string, std::string>;

/// What the fuzzer varies. As bytes it is the keys and then, for each file, a line "==> NAME" and
/// the file's content.
struct Input {
  std::string keys;  ///< one to a byte: ASCII, or from 128 on the code of an extended key
  Files files;       ///< these replace the target's sound files
};

/// Any bytes will do. Files that are not among the `known` are dropped.
Input parse_input(std::string_view bytes, const Files& known);
std::string input_bytes(const Input& input);

runtime::Key key_of(char byte);
/// From keys as `parse_keys` reads them.
std::string key_bytes(std::string_view keys);

}  // namespace test::fuzz
