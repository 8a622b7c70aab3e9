#include "runtime/logon/master_password.h"

#include <algorithm>
#include <array>

#include "platform/state.h"
#include "runtime/logon/configured_password.h"
#include "runtime/logon/scramble.h"
#include "runtime/system/program_block.h"

namespace runtime {
namespace {

/// Runs while compiling, so that the program's file never holds the password in the clear. Zeros
/// stand for no password.
consteval auto make_master_block(std::string_view password) {
  char contents[kPasswordLength + 2] = {};  // the block's closing zero, and a literal's
  if (!password.empty()) {
    std::array<char, kPasswordLength> padded{};
    padded.fill(' ');
    std::copy(password.begin(), password.end(), padded.begin());
    scramble_into(contents, Scrambling::Scramble, {padded.data(), padded.size()}, kMasterKey);
  }
  return program_block("\x94KVPSWD_", contents);
}

constinit const auto kMasterBlock = make_master_block(TELVINOR_MASTER_PASSWORD);

std::string stored_password() {
  const std::string stored = program_block_contents(kMasterBlock).substr(0, kPasswordLength);
  return stored.find_first_not_of('\0') == std::string::npos ? "" : stored;
}

struct Master {
  std::string password = stored_password();
};

}  // namespace

const std::string& master_password() { return platform::program_state<Master>().password; }

bool store_master_password(std::string_view scrambled) {
  platform::program_state<Master>().password = scrambled;
  const std::string contents = std::string(scrambled) + '\0';
  return static_cast<bool>(write_block_into_program_file(kMasterBlock, contents));
}

}  // namespace runtime
