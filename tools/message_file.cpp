/*
 * Compiles numbered messages into records of equal size, in which a message's number gives its
 * place.
 */
#include "tools/message_file.h"

#include "runtime/text/bytes.h"
#include "utility_runtime/message_file.h"

namespace tools {

std::string compile_message_file(Source& source) {
  using utility_runtime::kMessageRecordSize;
  constexpr int kHighestNumber = 999;

  runtime::ByteWriter file;
  for (int last = 0; source.has_statement();) {
    Statement message = source.expect("message");
    const int number = message.number(1, kHighestNumber);
    if (number <= last) message.fail("the messages' numbers must rise");
    // Skipped numbers get zeroed records: if 6 follows 3, two are written, for 4 and 5.
    file.zeros((number - last - 1) * kMessageRecordSize);
    file.counted_text(message.text(utility_runtime::kLongestMessage), kMessageRecordSize);
    message.finish();
    last = number;
  }
  return file.written();
}

}  // namespace tools
