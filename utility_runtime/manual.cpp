#include "utility_runtime/manual.h"

#include "runtime/manual/manual.h"

namespace utility_runtime {
namespace {

constexpr runtime::ManualProfile kProfile{
    .loading_message = "Loading ON-LINE Manual",
    .printing_message = "Printing Manual.  Please Wait...",
    .bad_output_name = "Invalid File Name!! -- (NB: The \"CON\" device is not permitted)",
    .viewer_keys = "↑↓ PgUp, PgDn, Home, End, Ctrl Home, Ctrl End, P(n), C(n), Ctrl P, F1-Help"_pc,
    .index_keys = "↑↓→← PgUp, PgDn, Tab - Swap Columns, Enter - Select, ESC - Abort"_pc,
    .longest_search = 40,
    .scrolling_turns_pages = false,
    .key_help_offers_manual = true,
    .read_fault_is_fatal = true,
};

}  // namespace

void init_manual() {
  runtime::manual_profile() = kProfile;
  runtime::init_manual();
}

}  // namespace utility_runtime
