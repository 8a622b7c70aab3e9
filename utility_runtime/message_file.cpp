#include "utility_runtime/message_file.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/file.h"
#include "platform/program.h"
#include "platform/state.h"
#include "runtime/system/memory.h"
#include "runtime/system/own_program.h"
#include "runtime/system/paths.h"
#include "runtime/text/numbers.h"
#include "runtime/text/string_form.h"
#include "runtime/text/strings.h"

namespace utility_runtime {
namespace {

constexpr char kPlaceholder = '~';

struct MessageFile {
  platform::File file;
};

platform::File& message_file() { return platform::program_state<MessageFile>().file; }

void close_error_message_file() { message_file() = {}; }

std::optional<std::string> read_message(int number) {
  if (number < 1) return std::nullopt;
  std::string record(kMessageRecordSize, '\0');
  const auto offset = static_cast<std::int64_t>((number - 1) * kMessageRecordSize);
  const platform::Result<std::size_t> count = message_file().read_at(offset, record);
  if (!count) {
    platform::fail_program(runtime::text_concat_list(
        {"Cannot read ", kMessageFileName, ": ", count.status().reason()}));
  }
  if (*count < record.size()) return std::nullopt;
  return runtime::counted_to_c_string(record);
}

std::string substitute_message(int number, std::string_view before_name,
                               std::string_view after_name) {
  return runtime::text_concat_list({"ERROR ", runtime::long_to_text(number, 3), " ", before_name,
                                    " ", kMessageFileName, after_name});
}

}  // namespace

void init_error_message_file() {
  const std::string path = runtime::find_file(kMessageFileName, runtime::search_path());
  if (path.empty()) return;
  platform::Result<platform::File> file = platform::File::open(path, platform::Access::Read);
  if (!file) runtime::end_for_want_of_resources(file.status());
  if (!file) return;
  message_file() = std::move(*file);
  platform::at_program_end(close_error_message_file);
}

std::string error_message_text(int number, std::string_view first, std::string_view second,
                               std::string_view third) {
  if (!message_file().is_open()) {
    return substitute_message(number, "WARNING -- No Message, [as unable to load", "]");
  }
  std::optional<std::string> text = read_message(number);
  if (!text) return substitute_message(number, "corresponding error message not found in", "");

  for (const std::string_view argument : {first, second, third}) {
    const std::size_t place = text->find(kPlaceholder);
    if (place == std::string::npos) break;
    text->replace(place, 1, runtime::trim_view(argument.substr(0, kLongestMessage)));
    if (text->size() > kLongestMessage) text->resize(kLongestMessage);
  }
  return *text;
}

}  // namespace utility_runtime
