#pragma once

namespace rebuild {

/// KVFIX, from its start-up to its last key. A failure or an abort fails the program.
void run_program();

}  // namespace rebuild
