/*
 * Replaces the program's global operator new with counting versions and checks that adding 2000
 * keys to an open index leaves the count as it was.
 */
#include <cstdlib>
#include <new>

#include "platform/file.h"
#include "tests/support/database_fixture.h"

namespace {
long allocations = 0;
}  // namespace

// Counts the allocations of this whole test program.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  // The extra byte keeps a request for no bytes from reaching malloc as 0, for which it may return
  // null.
  return std::malloc(size + 1);
}
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

using namespace runtime;
using AllocationTest = test::DatabaseTest;

TEST_F(AllocationTest, AddingAKeyAllocatesNothing) {
  platform::set_file_buffer_size(32 << 10);
  IndexFile index;
  create_index_file_retry(index, "A.K1", 41, Duplicates::Allowed);
  flush_index_file_retry(index);
  std::string key(41, 'k');

  const long before = allocations;
  for (RecordNumber record = 1; record <= 2000; ++record) {
    key[0] = static_cast<char>('A' + record % 53);
    add_key_retry(index, record, key);
  }
  EXPECT_EQ(allocations, before);
  // A count still at zero here would mean that these replacements are not the ones in use.
  EXPECT_GT(before, 0);
}

}  // namespace
