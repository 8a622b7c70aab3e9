#pragma once

namespace runtime {

/// The tries that a call has left against another station's lock.
struct RetryBudget {
  int counter = 0;
  int delay_milliseconds = 0;  ///< waited after each conflict
  bool may_ask = true;         ///< the user decides when the tries run out
};

/// Deals with the latched error, if there is one, and says whether there was. A lock conflict uses
/// up a try and is cleared unless none was left. Any other error ends the program. Once the program
/// is ending, errors are only cleared, and count as none.
bool handle_io_error(RetryBudget& budget);

}  // namespace runtime
