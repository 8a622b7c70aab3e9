#pragma once

namespace contacts {

/// All of TELVINOR, on the data directory that its first argument names.
///
/// Whenever it waits for a key, all that it has saved is committed and the data set is sound, but
/// for the memo blocks of a new record that is still being typed.
void run_telvinor();

}  // namespace contacts
