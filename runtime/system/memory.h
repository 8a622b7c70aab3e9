#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/result.h"
#include "platform/shared_memory.h"
#include "runtime/input/keyboard.h"

namespace runtime {

/// What differs between the two libraries' heaps. The default is the application library's.
struct HeapProfile {
  Key (*read_answer)() = read_key;  ///< at the fatal box
};

HeapProfile& heap_profile();

/// From now on any allocation that fails, a container's too, ends the program with the
/// "NOT ENOUGH MEMORY" box.
void init_heap_module();

/// Shows the message in a box on an empty screen, waits for a key, and fails the program.
[[noreturn]] void fatal_memory_box(std::string_view message);

/// The "NOT ENOUGH MEMORY" box, with the memory kept back for it given up first: for a shortage
/// that came to light elsewhere than in an allocation. On one of a pool's threads, which never
/// draw, it throws `FailedApart` for the main thread to meet instead (failed_apart.h).
[[noreturn]] void end_for_want_of_memory();

/// When the host refused a call for want of memory or of a file handle, ends the program with a
/// box that says which. A program that cannot have either cannot go on with its work. A file too
/// large to be read whole is the caller's matter.
void end_for_want_of_resources(const platform::Status& failure);

using HeapBlock = std::unique_ptr<char[]>;

HeapBlock allocate_or_die(std::size_t bytes);

/// Freeing an empty block is fatal.
void free_or_die(HeapBlock& block);

/// Frees `old`, which may be empty, and gives a zero-terminated copy of the text.
HeapBlock replace_heap_text(HeapBlock old, std::string_view text);

/// The largest size up to `bytes` that can be allocated now.
std::size_t largest_heap_block(std::size_t bytes);

/// A block that has a far address; empty when there was no room for it.
using DosBlock = std::optional<platform::SharedMemory>;

std::size_t largest_dos_block();
DosBlock allocate_dos_block(std::size_t bytes);

/// Every program has an address space of its own here, so any block is out of a child's way.
inline DosBlock allocate_dos_block_at_top(std::size_t bytes) { return allocate_dos_block(bytes); }

inline void free_dos_block(DosBlock& block) { block.reset(); }

}  // namespace runtime
