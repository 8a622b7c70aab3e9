#include "runtime/system/program_block.h"

#include "platform/file.h"
#include "runtime/system/own_program.h"

namespace runtime {
namespace {

constexpr std::size_t kLargestProgram = std::size_t{1} << 30;

/// Read through `volatile`, or an optimiser would put in the bytes that it saw while compiling.
std::string as_loaded(std::span<const char> block) {
  const volatile char* const bytes = block.data();
  std::string copy;
  for (std::size_t i = 0; i < block.size(); ++i) copy += bytes[i];
  return copy;
}

std::size_t contents_offset(std::string_view block) { return block.find('\0') + 1; }

}  // namespace

std::string program_block_contents(std::span<const char> block) {
  const std::string bytes = as_loaded(block);
  return bytes.substr(contents_offset(bytes));
}

platform::Status write_block_into_program_file(std::span<const char> block,
                                               std::string_view contents) {
  constexpr std::size_t kShortestMarker = 2;
  constexpr platform::Status kNoSuchBlock{.code = platform::DosError::InvalidFormat};
  const std::string bytes = as_loaded(block);
  const std::string marker = bytes.substr(0, contents_offset(bytes));
  if (marker.size() <= kShortestMarker || marker.size() + contents.size() != block.size()) {
    return kNoSuchBlock;
  }

  const std::string path = find_own_program_name().path;
  platform::Result<std::string> program = platform::read_file(path, kLargestProgram);
  if (!program) return program.status();
  if (program->size() < block.size()) return kNoSuchBlock;
  const std::size_t place = program->rfind(marker, program->size() - block.size());
  if (place == std::string::npos) return kNoSuchBlock;

  program->replace(place + marker.size(), contents.size(), contents);
  return platform::replace_file(path, *program);
}

}  // namespace runtime
