#include "platform/file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/directory.h"
#include "platform/file_buffer.h"
#include "tests/support/file_faults.h"

namespace {

using namespace platform;
using test::Fault;

class FileTest : public testing::Test {
 protected:
  test::Scratch scratch;
};

TEST_F(FileTest, RandomTransfersThroughASmallBufferAgreeWithAString) {
  set_file_buffer_size(FileBuffer::kSmallest);
  Result<File> file = File::create("model");
  ASSERT_TRUE(file);
  std::string model;
  std::mt19937 random(1);
  std::size_t offset = 0;
  for (int step = 0; step < 5000; ++step) {
    if (random() % 4 == 0) offset = random() % std::min<std::size_t>(model.size() + 9000, 400'000);
    std::string bytes(1 + random() % (step % 50 == 0 ? 70'000 : 5000), static_cast<char>(step));
    if (step % 701 == 700) {
      model.resize(offset);
      ASSERT_TRUE(file->truncate(offset));
    } else if (random() % 2 == 0) {
      model.resize(std::max(model.size(), offset + bytes.size()));
      model.replace(offset, bytes.size(), bytes);
      ASSERT_TRUE(file->write_at(offset, bytes));
    } else {
      bytes.resize(*file->read_at(offset, bytes));
      ASSERT_TRUE(bytes == model.substr(std::min(offset, model.size()), bytes.size())) << step;
    }
    ASSERT_EQ(*file->size(), std::ssize(model));
    offset += bytes.size();
  }
  ASSERT_TRUE(file->close());
  EXPECT_TRUE(scratch.read("MODEL") == model);
}

TEST_F(FileTest, AScanThroughALargeFileSeesWhatIsStillBuffered) {
  set_file_buffer_size(FileBuffer::kSmallest);
  Result<File> file = File::create("large");
  ASSERT_TRUE(file);
  constexpr std::size_t kRecord = 672;
  std::string model;
  for (int record = 0; record < 9000; ++record)
    model += std::string(kRecord, char('a' + record % 26));
  ASSERT_TRUE(file->write_at(0, model));
  ASSERT_TRUE(file->write_out());

  std::mt19937 random(7);
  std::string record(kRecord, '\0');
  for (int pass = 0; pass < 4; ++pass) {
    for (std::size_t offset = 0; offset + kRecord <= model.size(); offset += kRecord) {
      ASSERT_EQ(*file->read_at(std::int64_t(offset), record), kRecord);
      ASSERT_TRUE(record == model.substr(offset, kRecord)) << pass << ' ' << offset;
      // Changes behind and ahead of the scan, which stay in the buffer for a while.
      if (random() % 50 == 0) {
        const std::size_t changed = random() % (model.size() / kRecord) * kRecord;
        const std::string bytes(kRecord, char('A' + pass));
        model.replace(changed, kRecord, bytes);
        ASSERT_TRUE(file->write_at(std::int64_t(changed), bytes));
      }
    }
    model.resize(model.size() - 100 * kRecord);
    ASSERT_TRUE(file->truncate(std::ssize(model)));
  }
  ASSERT_TRUE(file->close());
  EXPECT_TRUE(scratch.read("LARGE") == model);
}

TEST_F(FileTest, SharingModesHoldBetweenProcesses) {
  struct Mode {
    Access access;
    Sharing sharing;
    std::string_view shares_with;  // a mark for each of the modes, in this order
  };
  const std::array<Mode, 4> modes{{{Access::ReadWrite, Sharing::Compatibility, "...."},
                                   {Access::Read, Sharing::Compatibility, ".x.x"},
                                   {Access::ReadWrite, Sharing::DenyNone, "..xx"},
                                   {Access::Read, Sharing::DenyNone, ".xxx"}}};
  scratch.write("DATA", "kept");
  for (const Mode& held : modes) {
    const Result<File> first = File::open("DATA", held.access, held.sharing);
    std::string found;
    for (const Mode& tried : modes) {
      found += static_cast<char>(test::run_in_child([&] {
        return File::open("DATA", tried.access, tried.sharing).status().in_use ? '.' : 'x';
      }));
    }
    EXPECT_EQ(found, held.shares_with);
    EXPECT_TRUE(File::create("DATA", Sharing::DenyNone).status().in_use);
    EXPECT_EQ(scratch.read("DATA"), "kept");
  }
}

TEST_F(FileTest, AFileBeingWrittenLosesItsNameOnlyToItsOwnProcess) {
  for (const Sharing sharing : {Sharing::Compatibility, Sharing::DenyNone}) {
    scratch.write("DATA", "kept");
    scratch.write("OTHER", "other");
    const Result<File> held = File::open("DATA", Access::ReadWrite, sharing);
    const int refusals = test::run_in_child([] {
      return remove_file("DATA").in_use + rename_file("DATA", "OTHER").in_use +
             rename_file("OTHER", "DATA").in_use + replace_file("DATA", "new").in_use;
    });
    EXPECT_EQ(refusals, 4);
    EXPECT_EQ(scratch.read("DATA"), "kept");
    EXPECT_TRUE(rename_file("OTHER", "DATA"));
  }
}

TEST_F(FileTest, ALockedRegionIsClosedToOthersUntilItsProcessIsKilled) {
  scratch.write("DATA", "0123456789");
  const auto open = [] {
    return std::move(*File::open("DATA", Access::ReadWrite, Sharing::DenyNone));
  };
  const int outcome = test::run_in_child([&] {
    File holder = open();
    EXPECT_TRUE(holder.lock(4, 2));
    const int refusals = test::run_in_child([&] {
      File other = open();
      std::string bytes(4, ' ');
      EXPECT_TRUE(other.read_at(0, bytes));
      return other.read_at(1, bytes).status().in_use + other.write_at(5, "x").in_use +
             other.lock(5, 5).in_use;
    });
    return refusals == 3 && !HasFailure() ? std::raise(SIGKILL) : 1;
  });
  EXPECT_EQ(outcome, test::kKilled);
  EXPECT_TRUE(open().write_at(5, "x"));
}

TEST_F(FileTest, AFullDiskIsReportedByCommitAndLeavesTheFileAsItWas) {
  const std::string before(10'000, 'o');
  scratch.write("DATA", before);
  Result<File> file = File::open("DATA", Access::ReadWrite);
  ASSERT_TRUE(file->write_at(0, "new head"));
  ASSERT_TRUE(file->write_at(10'000, "new tail"));
  {
    const test::FileFaults full(Fault::DiskFull, 1);
    EXPECT_EQ(file->commit().code, DosError::WriteFault);
    EXPECT_TRUE(scratch.read("DATA") == before);
  }
  EXPECT_TRUE(file->close());
  EXPECT_TRUE(scratch.read("DATA") == "new head" + before.substr(8) + "new tail");
}

/// Syncs nothing, counts the syncs of files and of directories, and fails those of one file.
class FailingSync : public Disk {
 public:
  explicit FailingSync(int failing) : failing_(failing), former_(exchange_disk(*this)) {}
  ~FailingSync() override { exchange_disk(former_); }
  FailingSync(const FailingSync&) = delete;
  FailingSync& operator=(const FailingSync&) = delete;

  int sync(int descriptor) override {
    struct stat status {};
    ::fstat(descriptor, &status);
    ++(S_ISDIR(status.st_mode) ? directory_syncs : syncs);
    if (S_ISDIR(status.st_mode) || status.st_size != failing_) return 0;
    errno = EIO;
    return -1;
  }

  std::atomic<int> syncs = 0;
  std::atomic<int> directory_syncs = 0;

 private:
  int failing_;
  Disk& former_;
};

TEST_F(FileTest, FilesCommittedTogetherAreSyncedOnceAndAFailedSyncIsReportedByItsCommit) {
  std::vector<File> files;
  for (const std::string name : {"a", "bb", "ccc"}) {
    files.push_back(std::move(*File::create(name)));
    ASSERT_TRUE(files.back().write_at(0, name));
  }
  std::vector<File*> all;
  for (File& file : files) all.push_back(&file);
  FailingSync disk(2);  // the file "bb"

  File::commit_together(all);
  EXPECT_EQ(disk.syncs, 3);
  EXPECT_EQ(disk.directory_syncs, 1) << "for the new names of the two that were synced";
  EXPECT_TRUE(files[0].commit());
  EXPECT_TRUE(files[2].commit());
  EXPECT_EQ(disk.syncs, 3) << "synced again";
  EXPECT_EQ(files[1].commit().code, DosError::WriteFault);
  EXPECT_EQ(disk.syncs, 3);
  EXPECT_FALSE(files[1].commit()) << "a retry syncs again";
  EXPECT_EQ(disk.syncs, 4);
  EXPECT_EQ(disk.directory_syncs, 1);
}

TEST_F(FileTest, ANewFileWhoseNameARenameReplacesLeavesItsDirectoryUnsynced) {
  Result<File> draft = File::create_new("DRAFT");
  ASSERT_TRUE(draft);
  draft->leave_name_to_rename();
  ASSERT_TRUE(draft->write_at(0, "keys"));
  FailingSync disk(-1);
  EXPECT_TRUE(draft->commit());
  EXPECT_EQ(disk.syncs, 1);
  EXPECT_EQ(disk.directory_syncs, 0);
}

/// A name is saved only once its directory is synced; until then, nothing that made it is done.
TEST_F(FileTest, AFailedSyncOfTheDirectoryFailsWhatChangedANameAndARetrySyncsItAgain) {
  const auto new_file = [](const char* name) {
    Result<File> file = File::create_new(name);
    EXPECT_TRUE(file && file->write_at(0, name));
    return std::move(*file);
  };
  {
    File file = new_file("ONE");
    const test::FileFaults faults(Fault::DirectorySync, 1);
    EXPECT_EQ(file.commit().code, DosError::WriteFault);
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(faults.directory_syncs(), 2);
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(faults.directory_syncs(), 2) << "saved";
  }
  {
    File first = new_file("TWO");
    File second = new_file("THREE");
    const std::vector<File*> both{&first, &second};
    const test::FileFaults faults(Fault::DirectorySync, 1);
    File::commit_together(both);
    for (File* const file : both) {
      EXPECT_EQ(file->commit().code, DosError::WriteFault) << "each is told";
      EXPECT_TRUE(file->commit());
    }
  }
  scratch.write("OLD", "old");
  const std::vector<std::pair<std::string, std::function<Status()>>> changes{
      {"a rename", [] { return rename_file("ONE", "RENAMED"); }},
      {"a remove", [] { return remove_file("TWO"); }},
      {"a replacement", [] { return replace_file("OLD", "new"); }},
  };
  for (const auto& [change, call] : changes) {
    const test::FileFaults faults(Fault::DirectorySync, 1);
    EXPECT_EQ(call().code, DosError::WriteFault) << change;
  }
  EXPECT_TRUE(scratch.exists("RENAMED") && !scratch.exists("TWO"));
  EXPECT_EQ(scratch.read("OLD"), "new");
  const test::FileFaults faults(Fault::DirectorySync, 1);
  EXPECT_TRUE(remove_file("THREE", Sync::WithNext)) << "no sync, so none that fails";
  EXPECT_EQ(sync_directory(".").code, DosError::WriteFault);
}

TEST_F(FileTest, TheHostSyncsEveryFileAndTellsEachOnesFailure) {
  std::vector<int> descriptors;
  for (int each = 0; each < 9; ++each) {
    const std::string name = "F" + std::to_string(each);
    const int descriptor = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::write(descriptor, "bytes", 5), 5);
    descriptors.push_back(descriptor);
  }
  std::vector<int> synced = descriptors;
  synced[6] = -1;
  const std::vector<int> errors = host_disk().sync_each(synced);
  ASSERT_EQ(errors.size(), synced.size());
  for (std::size_t each = 0; each < errors.size(); ++each) {
    EXPECT_EQ(errors[each], each == 6 ? EBADF : 0) << each;
  }
  for (const int descriptor : descriptors) ::close(descriptor);
}

TEST_F(FileTest, AReplacedFileIsWholeWhateverGoesWrong) {
  scratch.write("tool", "old");
  std::filesystem::permissions("tool", std::filesystem::perms::owner_all);
  for (const int nth : {1, 2}) {
    const test::FileFaults faults(Fault::CutShort, nth);
    EXPECT_FALSE(replace_file("TOOL", "new"));
    EXPECT_EQ(scratch.read("tool"), "old");
  }
  EXPECT_TRUE(replace_file("TOOL", "new"));
  EXPECT_EQ(*read_file("TOOL"), "new");
  EXPECT_EQ(std::filesystem::status("tool").permissions(), std::filesystem::perms::owner_all);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST_F(FileTest, RefusesWhatItShould) {
  scratch.write("DIR/DATA", "12345");
  EXPECT_EQ(File::open("DIR\\NONE", Access::Read).status().code, DosError::FileNotFound);
  EXPECT_EQ(File::open("NONE\\DATA", Access::Read).status().code, DosError::PathNotFound);
  EXPECT_EQ(File::open("B:DATA", Access::Read).status().code, DosError::InvalidDrive);
  EXPECT_EQ(File::open("DIR", Access::Read).status().code, DosError::AccessDenied);
  EXPECT_EQ(File::create_new("dir\\data").status().code, DosError::AccessDenied);
  EXPECT_EQ(File::open("DIR\\DATA", Access::Read)->write("x").code, DosError::AccessDenied);
  EXPECT_EQ(read_file("DIR\\DATA", 4).status().code, DosError::FileTooLarge);
  ASSERT_EQ(::mkfifo("PIPE", 0600), 0);
  EXPECT_EQ(replace_file("PIPE", "").code, DosError::AccessDenied);
  EXPECT_EQ(File().write("x").code, DosError::InvalidHandle);
}

TEST_F(FileTest, ThePrinterIsAFileOrTheSpoolerOrOffLine) {
  const auto print = [](std::string_view device, std::string_view text) {
    Result<File> printer = File::create(device);
    return printer && printer->write(text) && printer->close();
  };
  scratch.set_variable("PATH", scratch.home());
  EXPECT_FALSE(printer_on_line());
  EXPECT_FALSE(print("PRN", "lost"));

  scratch.write_script("lp", "/bin/cat > spooled");
  EXPECT_TRUE(print("PRN", "job"));
  EXPECT_EQ(scratch.read("spooled"), "job");
  set_file_buffer_size(0);
  EXPECT_TRUE(print("PRN", "unbuffered"));
  EXPECT_EQ(scratch.read("spooled"), "unbuffered");

  scratch.set_variable("KVPRN", scratch.home() / "paper");
  EXPECT_TRUE(print("prn", "one "));
  EXPECT_TRUE(print("LPT1", "two"));
  EXPECT_EQ(scratch.read("paper"), "one two");
}

}  // namespace
