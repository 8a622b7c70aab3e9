#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/fields/picture.h"
#include "runtime/input/key.h"

namespace runtime {

/// Says whether a value is acceptable. It may change the value, and the field editor's last key.
using Validator = std::function<bool(std::string& value)>;

struct Question {
  std::string_view prompt;  ///< the first 70 characters show
  FieldType type = FieldType::Text;
  std::string_view picture;  ///< when empty, any text as long as the default
  std::string_view default_value;
  Validator validator;         ///< when empty, every value is accepted
  std::string_view refusal;    ///< shown in the error box for a refused value, unless empty
  std::function<void()> help;  ///< called on F1; may be empty
};

struct Answer {
  std::string value;     ///< as long as the field; the default after Esc
  Key key = Key::Enter;  ///< Enter, F10 or Esc; also left as the field editor's last key

  bool cancelled() const { return key == Key::Esc; }
};

/// Asks for a value in a one-line box placed by the cursor's row, until it is accepted or Esc is
/// pressed. The cursor is put back afterwards. With the usual profile (see `profile.h`) an answer
/// of exactly "N" counts as Esc.
Answer input_box(const Question& question);

}  // namespace runtime
