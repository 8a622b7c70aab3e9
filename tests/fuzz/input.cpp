/*
 * Turns an input into one run of bytes and back, so that libFuzzer can store it. The keys come
 * first, then each file as a mark, its name, a line end and its content.
 */
#include "tests/fuzz/input.h"

#include "tests/support/key_names.h"

namespace test::fuzz {
namespace {

constexpr std::string_view kFileMark = "\n==> ";

/// Takes what comes before `end` off the front of `bytes`, and drops the end.
std::string take_until(std::string_view& bytes, std::string_view end) {
  // Without the end mark, find gives npos and everything is taken; the min then keeps
  // remove_prefix within the view.
  const std::string_view taken = bytes.substr(0, bytes.find(end));
  bytes.remove_prefix(std::min(bytes.size(), taken.size() + end.size()));
  return std::string(taken);
}

}  // namespace

// "ab\n==> A.DAT\nxyz" gives the keys "ab" and a file A.DAT holding "xyz". If a name comes twice,
// the later content stays.
Input parse_input(std::string_view bytes, const Files& known) {
  Input input{.keys = take_until(bytes, kFileMark)};
  while (!bytes.empty()) {
    const std::string name = take_until(bytes, "\n");
    std::string content = take_until(bytes, kFileMark);
    if (known.contains(name)) input.files[name] = std::move(content);
  }
  return input;
}

std::string input_bytes(const Input& input) {
  std::string bytes = input.keys;
  for (const auto& [name, content] : input.files) {
    bytes.append(kFileMark).append(name).append("\n").append(content);
  }
  return bytes;
}

runtime::Key key_of(char byte) {
  return byte <= '\x7F' ? runtime::character_key(byte) : runtime::extended_key(byte);
}

std::string key_bytes(std::string_view keys) {
  std::string bytes;
  for (const runtime::Key key : parse_keys(keys)) bytes += static_cast<char>(key_code(key));
  return bytes;
}

}  // namespace test::fuzz
