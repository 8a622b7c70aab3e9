#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input/key.h"

namespace test {

/// Keys written readably, in UTF-8: "Müller<Tab><Down*3><F10>". Between the angle brackets stands
/// the name of a `runtime::Key` (<Esc>, <ShiftTab>, <AltX>, <CtrlPgUp>, <ShiftF5>), <CtrlA> to
/// <CtrlZ>, or <Less> for "<" itself, and after a star how often. Throws at an unknown name.
std::vector<runtime::Key> parse_keys(std::string_view keys);

/// The other way: "a", "<F1>", or "<#250>" for an extended key that has no name.
std::string key_name(runtime::Key key);

}  // namespace test

namespace runtime {

/// For GoogleTest's messages.
void PrintTo(Key key, std::ostream* out);

}  // namespace runtime
