#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/windows/window.h"

// Coded text is what every window writer takes. FFh starts an escape:
//
//     FF 02 a      the attribute is a from here on
//     FF 01 n c    n times the character c
//     FF x         the character x
//
// An FFh with fewer than three bytes behind it ends the text. So does a zero byte, unless the
// profile has counted texts.

namespace runtime {

inline constexpr char kEscape = '\xFF';
inline constexpr char kRepeatCode = '\x01';
inline constexpr char kAttributeCode = '\x02';

/// The escape that changes the attribute.
std::string attribute_escape(Attribute attribute);

/// The coded text that shows any data just as it is, one cell to a byte. A zero shows as a blank.
std::string escape_text(std::string_view data);

/// The cells that a coded text stands for. Character 0 and attribute 0 mean "keep what is there".
std::vector<Cell> decode_text(std::string_view text, Attribute attribute);

/// How many columns a coded text takes, modulo 256: its length, less three for every escape, plus
/// every repeat count. The profile may have another rule.
int coded_text_length(std::string_view text);

}  // namespace runtime
