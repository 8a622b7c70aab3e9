#pragma once

#include <cstddef>
#include <string>

// A macro in a command text is "¿", a letter, and its arguments in parentheses:
//
//   ¿@(prompt)               what the user types
//   ¿C(codes)(descriptions)  the code that the user chooses; the descriptions are optional
//   ¿D(prompt)(mask)         a file name, typed or picked with F2
//   ¿D(mask)                 a file name from the file picker
//   ¿E(name)                 an environment variable
//   ¿K  ¿L                   this program's keyboard and display switches, for a child

namespace runtime {

/// Replaces every macro by its result; arguments and results may hold macros themselves. False
/// when the user abandons a step, or the expansion would never end. The macros behind that one
/// then stay in the text.
bool expand_command_macros(std::string& command);

/// Removes the group in parentheses that follows the macro at `position`, and returns what it
/// held. Empty, with no change, when there is no such group.
std::string take_macro_argument(std::string& command, std::size_t position);

/// The validator behind the prompt of ¿D. After F2 it replaces the value by a file picked with the
/// mask of the latest ¿D, and lets the editing go on. It accepts everything.
bool pick_file_on_f2(std::string& value);

}  // namespace runtime
