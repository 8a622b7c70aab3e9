#include "platform/shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

// A block is a nameless memory file. Its address is its creator's process id and descriptor, by
// which the kernel lets that user's other processes open it again through /proc.

namespace platform {
namespace {

constexpr int kDescriptorBits = 10;  // a process id takes the other 22
constexpr FarAddress kDescriptorMask = (1U << kDescriptorBits) - 1;
constexpr const char* kBlockName = "telvinor-block";

/// Nobody can shrink a block under those who have it mapped.
constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;

/// Merely opening some other file of a process, such as a pipe or a device, could disturb it.
bool names_a_block(const std::string& link) {
  std::error_code ignored;
  const std::string target = std::filesystem::read_symlink(link, ignored).string();
  return target.starts_with(std::string("/memfd:") + kBlockName);
}

}  // namespace

std::optional<SharedMemory> SharedMemory::create(std::size_t size) {
  if (size > kLargest) return std::nullopt;
  const int descriptor = ::memfd_create(kBlockName, MFD_CLOEXEC | MFD_ALLOW_SEALING);
  SharedMemory block(descriptor);
  const bool made = descriptor >= 0 && static_cast<FarAddress>(descriptor) <= kDescriptorMask &&
                    ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0 &&
                    ::ftruncate(descriptor, static_cast<off_t>(size)) == 0 &&
                    ::fcntl(descriptor, F_ADD_SEALS, kSeals) == 0 && block.map(size);
  if (!made) return std::nullopt;
  block.address_ = static_cast<FarAddress>(::getpid()) << kDescriptorBits | descriptor;
  return block;
}

std::optional<SharedMemory> SharedMemory::attach(FarAddress address) {
  const std::string link = "/proc/" + std::to_string(address >> kDescriptorBits) + "/fd/" +
                           std::to_string(address & kDescriptorMask);
  if (!names_a_block(link)) return std::nullopt;

  SharedMemory block(::open(link.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat facts {};
  const bool attached = ::fstat(block.descriptor_, &facts) == 0 && facts.st_uid == ::geteuid() &&
                        ::fcntl(block.descriptor_, F_GET_SEALS) == kSeals &&
                        block.map(facts.st_size);
  if (!attached) return std::nullopt;
  block.address_ = address;
  return block;
}

SharedMemory::SharedMemory(SharedMemory&& other) noexcept { *this = std::move(other); }

SharedMemory& SharedMemory::operator=(SharedMemory&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  std::swap(address_, other.address_);
  std::swap(bytes_, other.bytes_);
  return *this;
}

SharedMemory::~SharedMemory() {
  if (!bytes_.empty()) ::munmap(bytes_.data(), bytes_.size());
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool SharedMemory::map(std::size_t size) {
  void* const start = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor_, 0);
  if (start == MAP_FAILED) return false;
  bytes_ = {static_cast<char*>(start), size};
  return true;
}

}  // namespace platform
