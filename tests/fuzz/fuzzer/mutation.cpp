/*
 * Changes one part of a parsed input per call. mutate picks the keys or a file by chance and
 * either hands the bytes to libFuzzer's own mutator or stores a number at a place that looks like
 * a binary field. The seed fixes these picks.
 */
#include "tests/fuzz/fuzzer/mutation.h"

#include <array>
#include <random>

#include "runtime/text/bytes.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace test::fuzz {
namespace {

using Random = std::mt19937;

constexpr std::size_t kMostKeys = 120;
constexpr std::size_t kMostGrowth = 4096;

// The string is stretched to the full room first, because LLVMFuzzerMutate works in place and may
// grow the data; the size it returns then cuts the string back.
void mutate_freely(std::string& bytes, std::size_t room) {
  const std::size_t size = std::min(bytes.size(), room);
  bytes.resize(room);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, room));
}

/// Where padding begins or ends, or a byte is no text: that is where the numbers are.
std::size_t likely_number(std::string_view bytes, Random& random) {
  const auto is_text = [](char byte) { return byte >= ' ' && byte < '\x7F'; };
  // The modulo needs at least one byte, which mutate ensures by sending empty files to
  // mutate_freely.
  std::size_t place = random() % bytes.size();
  // Place 0 has no byte before it and is taken as it is. After 100 misses, as in a file of plain
  // text, the last draw serves.
  for (int tries = 0; tries < 100 && place > 0; ++tries) {
    const char byte = bytes[place];
    const char before = bytes[place - 1];
    if (byte != before && !(is_text(byte) && is_text(before))) break;
    place = random() % bytes.size();
  }
  return place;
}

/// Stores a small number, which may be a record's or a page's, or one at a limit.
void overwrite_number(std::string& bytes, Random& random) {
  constexpr std::array kLimits{0,    -1,   -2,     -100,   0x7F,      0x80,
                               0xFF, 4096, 0x7FFF, 0x8000, INT32_MAX, INT32_MIN};
  const std::size_t place = likely_number(bytes, random);
  const std::array numbers{static_cast<int>(random() % 8), static_cast<int>(random() % 90),
                           bytes[place] + static_cast<int>(random() % 5) - 2,
                           kLimits[random() % kLimits.size()]};
  const std::string number =
      runtime::ByteWriter().i32(numbers[random() % numbers.size()]).written();
  const std::size_t width = std::size_t{1} << random() % 3;
  // The width is 1, 2 or 4 bytes, cut at the end of the file: four bytes at the last place store
  // one, so the file keeps its length.
  number.copy(&bytes[place], std::min(width, bytes.size() - place));
}

}  // namespace

void mutate(Input& input, unsigned seed) {
  Random random(seed);
  // With files present, one change in six goes to the keys; the rest are split evenly between free
  // changes and numbers, save that empty files are changed freely.
  if (input.files.empty() || random() % 6 == 0) return mutate_freely(input.keys, kMostKeys);
  std::string& file = std::next(input.files.begin(), random() % input.files.size())->second;
  if (file.empty() || random() % 2 == 0) return mutate_freely(file, file.size() + kMostGrowth);
  overwrite_number(file, random);
}

}  // namespace test::fuzz
