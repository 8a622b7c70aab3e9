#pragma once

namespace platform {

/// Rings the bell for a tone long enough to be a warning; a click is silent. Returns at once.
void sound_tone(int milliseconds);

}  // namespace platform
