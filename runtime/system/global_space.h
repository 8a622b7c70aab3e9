#pragma once

#include <string>
#include <string_view>

#include "runtime/text/string_form.h"

// The global variable space: what a program shares with the programs that it starts.

namespace runtime {

/// Attaches to the parent's space and converts its texts to `form`, or creates one. Only the first
/// call counts, and any other call of this header makes it if need be. A created space goes when
/// the program ends.
void init_global_space(StringForm form = StringForm::ZeroTerminated);

bool global_space_inherited();

/// The argument that lets a child attach.
std::string global_space_argument();

enum class GlobalText {
  OperatorName,      ///< 8 characters; "********" in a new space
  PasswordFileName,  ///< 8, without extension; the program's own name in a new space
  Organisation,      ///< 40
  FreeText,          ///< 79
};

/// In whichever form the last program left the space. A text that is too long is cut.
std::string global_text(GlobalText which);
void set_global_text(GlobalText which, std::string_view text);

/// The operator's, 0 to 9; 0 in a new space.
int access_level();
void set_access_level(int level);

}  // namespace runtime
