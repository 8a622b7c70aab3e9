#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

/// Starts the global variable space, the keyboard, the dialog services and the windows. Later calls
/// do nothing.
void init_security();

/// Asks for an operator, and for the password until it is right or the user gives up. The outcome
/// is the global variable space's operator name and level; without a logon the level is 0.
void logon_dialog();

/// Asks for a new password twice. Returns it scrambled with `key`; empty after Esc, and when it is
/// the same as the scrambled `old`.
std::string change_password_dialog(std::string_view old, std::uint8_t key);

/// Asks for a new master password and stores it in the program's file.
void change_master_password();

}  // namespace runtime
