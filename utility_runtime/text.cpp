#include "utility_runtime/text.h"

#include "runtime/text/dates.h"
#include "runtime/text/profile.h"

namespace utility_runtime {

void init_text_and_dates() {
  runtime::text_profile() = {
      .centre_leans_right = false,
      .cuts_wide_numbers = false,
      .reads_leading_numbers = false,
      .national_date_display = true,
      .date_blanks_are_zeros = true,
      .date_keys_start_left = false,
      .midnight_hour = 0,
  };
  runtime::init_date_module();
}

}  // namespace utility_runtime
