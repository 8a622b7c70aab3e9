#include "runtime/system/memory.h"

#include <cstdlib>
#include <new>
#include <string>
#include <utility>

#include "platform/code_page.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "platform/side_by_side.h"
#include "platform/state.h"
#include "runtime/system/failed_apart.h"
#include "runtime/text/strings.h"

namespace runtime {
namespace {

constexpr int kBoxRow = 10;
constexpr platform::Attribute kBoxColours = on(platform::Black, platform::LightGrey);
constexpr platform::Attribute kPlainColours = on(platform::LightGrey, platform::Black);
constexpr std::size_t kParagraph = 16;
constexpr std::size_t kReserveSize = std::size_t{1} << 20;

void heap_error_handler();

/// Holds the C++ heap's error hook for as long as it lives.
struct Heap {
  Heap() = default;
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;
  ~Heap() { std::set_new_handler(former_handler); }

  std::new_handler former_handler = std::set_new_handler(heap_error_handler);
  /// Given up when the heap runs out, so that the box can be drawn and the files closed. It is
  /// taken once the handler is in place, which a shortage at the very start needs as well.
  HeapBlock reserve;
  bool reserved = false;
};

void heap_error_handler() { end_for_want_of_memory(); }

/// Asks beneath `new`, whose failure would be fatal.
bool can_allocate(std::size_t bytes) {
  void* volatile const block = std::malloc(bytes);  // or the optimiser would skip the trial
  const bool allocated = block != nullptr;
  std::free(block);
  return allocated;
}

}  // namespace

HeapProfile& heap_profile() { return platform::program_state<HeapProfile>(); }

void init_heap_module() {
  Heap& heap = platform::program_state<Heap>();
  if (!std::exchange(heap.reserved, true)) heap.reserve.reset(new char[kReserveSize]);
  init_input_layer();
}

void fatal_memory_box(std::string_view message) {
  const std::string text = std::string(message) + " Press Any Key to Continue";
  const int length = static_cast<int>(text.size());
  const std::string edge = fill_text(length + 2, U'─'_pc);

  platform::clear_screen();
  platform::set_text_attribute(kBoxColours);
  int row = kBoxRow;
  for (const std::string& line : {U'┌'_pc + edge + U'┐'_pc, U'│'_pc + (' ' + text + ' ') + U'│'_pc,
                                  U'└'_pc + edge + U'┘'_pc}) {
    platform::move_cursor((platform::kScreenColumns - length) / 2, row++);
    platform::write_console(line);
  }
  platform::set_text_attribute(kPlainColours);
  await_last_key(heap_profile().read_answer);
  platform::clear_screen();
  platform::fail_program(message);
}

void end_for_want_of_memory() {
  // A thread of a pool never draws: its failure goes to the main thread, which meets it there.
  if (platform::on_pool_thread()) throw OutOfMemoryApart();
  std::set_new_handler(nullptr);
  platform::program_state<Heap>().reserve.reset();
  platform::give_up_memory_reserve();
  fatal_memory_box("NOT ENOUGH MEMORY");
}

void end_for_want_of_resources(const platform::Status& failure) {
  if (failure.code == platform::DosError::NotEnoughMemory) end_for_want_of_memory();
  if (failure.code == platform::DosError::TooManyOpenFiles) fatal_memory_box("Too many open files");
}

HeapBlock allocate_or_die(std::size_t bytes) {
  init_heap_module();
  return std::make_unique<char[]>(bytes);
}

void free_or_die(HeapBlock& block) {
  if (!block) fatal_memory_box("Invalid pointer operation");
  block.reset();
}

HeapBlock replace_heap_text(HeapBlock old, std::string_view text) {
  HeapBlock copy = allocate_or_die(text.size() + 1);
  text.copy(copy.get(), text.size());
  old.reset();  // only now, since the text may lie in it
  return copy;
}

std::size_t largest_heap_block(std::size_t bytes) {
  if (can_allocate(bytes)) return bytes;
  std::size_t possible = 0;
  for (std::size_t too_large = bytes; too_large - possible > 1;) {
    const std::size_t middle = possible + (too_large - possible) / 2;
    (can_allocate(middle) ? possible : too_large) = middle;
  }
  return possible;
}

std::size_t largest_dos_block() {
  return largest_heap_block(platform::SharedMemory::kLargest) / kParagraph * kParagraph;
}

DosBlock allocate_dos_block(std::size_t bytes) { return platform::SharedMemory::create(bytes); }

}  // namespace runtime
