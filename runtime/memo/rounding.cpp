/*
 * Splits a real number by truncation and rounds it on its signed fraction, so 2.5 gives 3 and -2.2
 * gives -3.
 */
#include "runtime/memo/rounding.h"

#include <cmath>

namespace runtime {

double integer_part(double value) { return std::trunc(value); }

double fraction_part(double value) { return value - integer_part(value); }

double round_real(double value) {
  return fraction_part(value) >= 0.5 ? std::ceil(value) : std::floor(value);
}

}  // namespace runtime
