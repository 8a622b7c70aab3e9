#pragma once

namespace utility_runtime {

/// Gives pictures and the field editor this library's rules: a picture has at most 20 characters,
/// and Tab moves within a field.
void init_field_unit();

}  // namespace utility_runtime
