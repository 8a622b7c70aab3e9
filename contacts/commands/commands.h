#pragma once

#include "runtime/menus/menu.h"

namespace contacts {

/// By the numbers that the menu file's items carry.
enum class Command {
  Next = 1,
  Previous,
  Find,
  First,
  Last,
  Edit,
  Add,
  Copy,
  Delete,
  PageDown,
  PageUp,
  SaverDelay,
  BringForward,

  AddActivity = 20,
  AddScheduledItem,
  PreviousContact,
  FindContact,
  FindDetails,
  FindScheduledItem,
  FindCategory,
  FindActivity,

  FirstScreen = 101,  ///< and so on, up to
  LastScreen = 107,
};

/// Runs a command on the current screen, with the current menu out of sight meanwhile. A number
/// that names none does nothing.
void run_command(Command command, runtime::MenuSystem& menus);

}  // namespace contacts
