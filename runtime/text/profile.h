#pragma once

#include "platform/state.h"

namespace runtime {

/// The rules in which the two libraries' text routines differ. These are the application library's.
struct TextProfile {
  bool centre_leans_right = true;      ///< an odd blank of a centred text goes in front of it
  bool cuts_wide_numbers = true;       ///< a number that is wider than its width is cut to it
  bool reads_leading_numbers = true;   ///< "12X" is 12; otherwise it is no number, and gives 0
  bool national_date_display = false;  ///< dates show the country's separator in place of "/"
  bool date_blanks_are_zeros = false;  ///< the month "1 " is October, not January
  bool date_keys_start_left = true;    ///< a day number of under six digits loses its blanks
  int midnight_hour = 12;              ///< on the 12-hour clock
};

inline TextProfile& text_profile() { return platform::program_state<TextProfile>(); }

}  // namespace runtime
