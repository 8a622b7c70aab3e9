#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "tests/rebuild/fixture.h"
#include "tests/rebuild/host_faults.h"

namespace test {
namespace {

using namespace contacts;
using namespace testing;

/// A fault of the host that strikes while the indexes are built side by side.
struct HostFault {
  const char* name;
  std::function<std::shared_ptr<void>()> arm;
  std::function<bool(const void*)> struck;
};

void PrintTo(const HostFault& fault, std::ostream* stream) { *stream << fault.name; }

template <class Fault>
HostFault fault(const char* name, int nth) {
  return {name, [nth] { return std::make_shared<Fault>(nth); },
          [](const void* armed) { return static_cast<const Fault*>(armed)->struck(); }};
}

const HostFault kFaults[] = {
    fault<RefusedThread>("FirstThreadRefused", 1),
    fault<RefusedThread>("LaterThreadRefused", 4),
    fault<FailedWorkerRead>("FirstWorkerReadFails", 1),
    fault<FailedWorkerRead>("LaterWorkerReadFails", 30),
    {"WorkerShortOfMemory",
     [] { return std::make_shared<ShortOfMemory>(0, ShortOfMemory::Threads::OfPools); },
     [](const void* armed) {
       const auto& shortage = *static_cast<const ShortOfMemory*>(armed);
       EXPECT_FALSE(shortage.handled_on_a_pool_thread());
       return shortage.struck();
     }},
};

class KvfixThreads : public KvfixTest {
 protected:
  KvfixThreads() {
    make_sample();
    // Enough contacts for all their indexes to be built at once, each of them anew.
    for (int number = 101; number <= 2200; ++number) {
      import(FileId::Contacts, {{kContact.record_no, std::to_string(number)},
                                { kContact.last_name,
                                  "Lee" + std::to_string(number % 97) }});
    }
  }
};

class KvfixHostFault : public KvfixThreads, public WithParamInterface<HostFault> {};

INSTANTIATE_TEST_SUITE_P(, KvfixHostFault, ValuesIn(kFaults),
                         [](const auto& fault) { return std::string(fault.param.name); });

TEST_P(KvfixHostFault, AFailureOnAnotherThreadCostsNothingButTime) {
  const Files before = files();
  {
    // First, while no thread of the process has been started.
    const std::shared_ptr<void> armed = GetParam().arm();
    fix('N');
    EXPECT_TRUE(GetParam().struck(armed.get())) << "the fault was never reached";
  }
  const Files rebuilt = files();
  restore(before);
  fix('N');
  EXPECT_THAT(faults(), IsEmpty());
  EXPECT_TRUE(files() == rebuilt) << "the same files as without the fault";
}

// A bug on another thread is not hidden by doing its work again: the run ends as it would had the
// main thread met it, and leaves every file as it was.
TEST_F(KvfixThreads, ABugOnAnotherThreadEndsTheRunAsOnTheMainThread) {
  const Files before = files();
  type("n<F10>");
  platform::ProgramEnd end;
  {
    const FailedWorkerRead bug(1, FailedWorkerRead::Kind::Bug);
    end = run();
    ASSERT_TRUE(bug.struck()) << "no pass ran on another thread";
  }
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(end.reason, "Internal error: a bug beneath a read");
  EXPECT_THAT(drafts(), IsEmpty());
  EXPECT_TRUE(files() == before);
}

/// So much more memory, and the run cannot go on: before the files are chosen, or as the first
/// file is rebuilt.
struct Shortage {
  const char* name;
  std::size_t more_bytes;
  const char* keys;  ///< typed before
};

void PrintTo(const Shortage& shortage, std::ostream* stream) { *stream << shortage.name; }

class KvfixShortOfMemory : public KvfixThreads, public WithParamInterface<Shortage> {};

const Shortage kShortages[] = {{"AtTheStart", std::size_t{1} << 20, ""},
                               {"AsAFileStarts", std::size_t{3} << 20, "n<F10>"}};

INSTANTIATE_TEST_SUITE_P(, KvfixShortOfMemory, ValuesIn(kShortages),
                         [](const auto& shortage) { return std::string(shortage.param.name); });

TEST_P(KvfixShortOfMemory, EndsWithTheBoxAndLeavesNoDraft) {
  const Files before = files();
  type(GetParam().keys)
      .expect_text("NOT ENOUGH MEMORY Press Any Key to Continue")
      .capture(shot)
      .type(" ");
  platform::ProgramEnd end;
  {
    const ShortOfMemory shortage(GetParam().more_bytes);
    end = run();
    EXPECT_TRUE(shortage.struck());
  }
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(end.reason, "NOT ENOUGH MEMORY");
  EXPECT_THAT(drafts(), IsEmpty());
}

}  // namespace
}  // namespace test
