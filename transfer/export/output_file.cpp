/*
 * Puts writes and the close through one status check that ends the program on a failure, so
 * callers have no result to test.
 */
#include "transfer/export/output_file.h"

#include "platform/program.h"
#include "runtime/text/strings.h"

namespace transfer {

void OutputFile::write(std::string_view text) { require_written(name, file.write(text)); }

void OutputFile::close() { require_written(name, file.close()); }

void require_written(std::string_view name, const platform::Status& status) {
  if (status) return;
  platform::fail_program(runtime::text_concat_list({"Cannot write ", name, ": ", status.reason()}));
}

}  // namespace transfer
