#pragma once

#include <string_view>

#include "install/record/configuration.h"
#include "runtime/fields/field_view.h"

// The fixed places of the installer's screen, filled from the configuration.

namespace install {

/// The top row, and the footer on the bottom row.
void show_title(const Configuration& configuration);

/// "Installing ... from A: to" and the target. Gives the field in which the target stands.
runtime::FieldView show_installing_line(const Configuration& configuration);

/// The box for the introduction or an explanation. It is not shown when there are no lines.
void show_text_box(const Configuration& configuration, const Lines& lines);
void clear_text_box(const Configuration& configuration, const Lines& lines);

/// The status window, with `blinking` and then `rest` in it.
void show_status(const Colours& colours, std::string_view blinking, std::string_view rest);
void clear_status(const Colours& colours);

/// Discards waiting keys, waits for another, and puts the footer back in the place of any message.
void await_acknowledgement(const Configuration& configuration);

/// The same behind a message on the bottom row.
void show_message_until_key(const Configuration& configuration, std::string_view message);

/// Says in the status window that the installation has stopped, and waits as above.
void await_acknowledgement_of_stop(const Configuration& configuration);

}  // namespace install
