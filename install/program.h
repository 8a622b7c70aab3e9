#pragma once

namespace install {

/// Starts the library routines that the installer uses, with its own rules.
void init_support_unit();

/// The whole program, driven by the configuration record in the program's own file. A failed or
/// abandoned installation ends in `platform::fail_program`.
void run_installer();

}  // namespace install
