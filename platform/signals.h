#pragma once

#include <optional>

namespace platform {

/// From now on a hang-up, SIGTERM, SIGINT or SIGQUIT is only noted, to end the program at its next
/// test or wait for a key, where its files are whole. A broken pipe or an oversized file fails the
/// write instead of killing. A crash leaves a line on standard error.
void watch_signals();

/// Once the program has ended, gives those signals back what they did before `watch_signals`, so
/// that nothing that runs after `main` can outlive a hang-up or SIGTERM. (A sanitizer's leak check
/// spins for good when the SIGCONT that comes with a hang-up cancels the stop it waits for.)
void stop_watching_signals();

/// Has a crash call `last_aid` first, which must be safe inside a signal handler. Null for none.
void on_crash(void (*last_aid)());

/// While set, a stop (SIGTSTP) calls `before` and then stops the program; on continuing it calls
/// `after`. Both must be safe inside a signal handler, and run with SIGTTOU blocked, so that their
/// work on the terminal never stops the program. Null for neither, and a plain stop.
void on_stop(void (*before)(), void (*after)());

/// Whether the program has been stopped and continued since the last call.
bool take_continue_signal();

/// The signal that has asked the program to end, if one has.
std::optional<int> ending_signal();

/// Fails the program if a signal has asked for that, unless it is ending already.
void end_if_signalled();

/// While a child has the terminal, Ctrl-C and Ctrl-\ are meant for the child alone.
void heed_interrupts(bool heeded);

/// Whether the terminal has changed its size since the last call.
bool take_resize_signal();

/// A descriptor to poll, which turns readable at each watched signal, resize or end of a child, and
/// stays so until `clear_signal_alert`. Negative, which `poll` skips, before `watch_signals`.
int signal_alert();
void clear_signal_alert();

}  // namespace platform
