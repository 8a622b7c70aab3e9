#pragma once

namespace platform {

/// Has `forget_program_state` call `forget`, once.
void on_forget(void (*forget)());

/// Drops every module's state, newest first, so that another run can start in this process.
void forget_program_state();

/// True while that is going on: a destructor must then leave other modules alone.
bool forgetting_program_state();

/// The program's one `State` record, made at its first use. Modules keep all their state this way:
///
///     struct Saver { int delay = 150; };
///     Saver& saver() { return platform::program_state<Saver>(); }
template <class State>
State& program_state() {
  static constinit State* state = nullptr;
  if (state == nullptr) [[unlikely]] {
    state = new State{};
    on_forget([] {
      delete state;
      state = nullptr;
    });
  }
  return *state;
}

}  // namespace platform
