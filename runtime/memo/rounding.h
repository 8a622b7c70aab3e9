#pragma once

namespace runtime {

/// Toward zero.
double integer_part(double value);

/// Has the sign of the value.
double fraction_part(double value);

/// Up from a fraction of 0.5, otherwise down; so a negative value with a fraction goes down.
double round_real(double value);

}  // namespace runtime
