/*
 * Reduces sounds to platform tones of a length in milliseconds, dropping the pitch. `speaker_tone`
 * only notes the time; the sound is made by `speaker_off`, once the length is known.
 */
#include "runtime/input/sound.h"

#include <cmath>
#include <optional>

#include "platform/clock.h"
#include "platform/speaker.h"
#include "platform/state.h"

namespace runtime {
namespace {

struct Speaker {
  std::optional<std::int64_t> sounding_since;
};

Speaker& speaker() { return platform::program_state<Speaker>(); }

}  // namespace

void beep(Beep kind) {
  switch (kind) {
    case Beep::Alarm:
    case Beep::Error: return tone(897, 0.5);
    case Beep::Refusal: return tone(200, 0.05);
    case Beep::Chirp: return tone(3500, 0.025);
    case Beep::Click: return tone(30, 0.025);
  }
}

void tone(int /*hertz*/, double seconds) {
  // Rounded to whole milliseconds: 0.025 seconds become 25.
  platform::sound_tone(static_cast<int>(std::lround(seconds * 1000)));
}

void speaker_tone(int /*hertz*/) {
  // A second call before `speaker_off` keeps the first start, so both make one long tone.
  if (!speaker().sounding_since) speaker().sounding_since = platform::monotonic_ms();
}

void speaker_off() {
  if (const auto since = speaker().sounding_since) {
    platform::sound_tone(static_cast<int>(platform::monotonic_ms() - *since));
  }
  speaker().sounding_since.reset();
}

void delay_ms(int milliseconds) { platform::sleep_ms(milliseconds); }

}  // namespace runtime
