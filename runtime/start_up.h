#pragma once

namespace runtime {

/// Starts what every application needs: the keyboard, the logon, the windows and the dialogs, and
/// gives the database engine its screens. A program then starts the further modules that it uses,
/// such as the engine itself.
void start_application_library();

}  // namespace runtime
