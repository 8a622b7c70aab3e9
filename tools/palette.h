#pragma once

#include <map>
#include <string>

#include "platform/screen.h"
#include "tools/source.h"

namespace tools {

/// The colours that a source has named.
class Palette {
 public:
  /// Takes the next statement only if it is `colour <name> <colour>`.
  bool accept_definition(Source& source);

  /// Reads a colour: a name, or `[blinking] <foreground> on <background>`.
  platform::Attribute read(Statement& statement) const;

 private:
  std::map<std::string, platform::Attribute> named_;
};

}  // namespace tools
