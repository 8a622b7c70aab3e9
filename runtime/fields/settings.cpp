/*
 * Gives access to the program's one record of field settings, and applies its default attribute
 * and its picture limit.
 */
#include "runtime/fields/settings.h"

#include "platform/state.h"
#include "runtime/windows/window.h"

namespace runtime {

FieldSettings& field_settings() { return platform::program_state<FieldSettings>(); }

Attribute resolve_field_attribute(Attribute attribute) {
  // The stored default is returned as it stands, without the translation of the window attribute
  // below.
  if (attribute == kDefaultAttribute) return field_settings().default_attribute;
  return attribute == kWindowAttribute ? kKeepAttribute : attribute;
}

std::string_view usable_picture(std::string_view picture) {
  return picture.substr(0, field_settings().profile.longest_picture);
}

}  // namespace runtime
