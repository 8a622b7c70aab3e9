#include "runtime/system/shared_space.h"

#include <cstdint>
#include <utility>

#include "platform/program.h"
#include "runtime/system/arguments.h"
#include "runtime/system/memory.h"
#include "runtime/text/bytes.h"

namespace runtime {
namespace {

constexpr std::size_t kTagWidth = 9;
constexpr std::size_t kHeaderSize = kTagWidth + sizeof(std::int32_t);
constexpr std::size_t kAddressDigits = 8;
constexpr int kDigitBits = 4;
constexpr platform::FarAddress kDigitMask = 0x0F;

bool has_tag(std::span<const char> block, std::string_view tag) {
  const std::string_view field(block.data(), kTagWidth);
  return field_text(field, StringForm::ZeroTerminated) == tag ||
         field_text(field, StringForm::Counted) == tag;
}

DosBlock block_named_by(std::string_view word) {
  if (!word.starts_with(kSpaceArgumentPrefix)) return std::nullopt;
  const auto address = decode_space_argument(word.substr(kSpaceArgumentPrefix.size()));
  return address ? platform::SharedMemory::attach(*address) : std::nullopt;
}

SharedSpace space_in(platform::SharedMemory block, bool inherited) {
  const std::span<char> data = block.bytes().subspan(kHeaderSize);
  return {.block = std::move(block), .data = data, .inherited = inherited};
}

}  // namespace

std::string encode_space_argument(platform::FarAddress address) {
  std::string digits;
  for (; digits.size() < kAddressDigits; address >>= kDigitBits) {
    digits += static_cast<char>('0' + (address & kDigitMask));
  }
  return digits;
}

std::optional<platform::FarAddress> decode_space_argument(std::string_view characters) {
  if (characters.size() < kAddressDigits) return std::nullopt;
  platform::FarAddress address = 0;
  for (std::size_t i = 0; i < kAddressDigits; ++i) {
    address |= (characters[i] & kDigitMask) << kDigitBits * i;
  }
  return address;
}

SharedSpace find_or_create_space(std::string_view tag, std::size_t data_size, StringForm form) {
  const std::size_t size = kHeaderSize + data_size;
  for (int number = 1; number < argument_count(); ++number) {
    DosBlock block = block_named_by(argument(number));
    if (block && block->bytes().size() >= size && has_tag(block->bytes(), tag)) {
      return space_in(std::move(*block), /*inherited=*/true);
    }
  }

  DosBlock block = allocate_dos_block_at_top(size);
  if (!block) {
    platform::fail_program("Unable To Locate/Allocate The Requested Global Variable Space");
  }
  store_field_text(block->bytes().first(kTagWidth), tag, form);
  store_i32(block->bytes(), kTagWidth, static_cast<std::int32_t>(size));
  return space_in(std::move(*block), /*inherited=*/false);
}

}  // namespace runtime
