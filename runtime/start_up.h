#pragma once

namespace runtime {

/// Starts what every application needs: the keyboard, the logon, the windows and the dialogs. A
/// program then starts the further modules that it uses, such as the database engine.
void start_application_library();

}  // namespace runtime
