/*
 * Turns a tone into the console's bell: 50 ms rings, 49 does not.
 */
#include "platform/speaker.h"

#include "platform/console.h"

namespace platform {

void sound_tone(int milliseconds) {
  constexpr int kShortestWarningMs = 50;
  if (milliseconds >= kShortestWarningMs) console().ring_bell();
}

}  // namespace platform
