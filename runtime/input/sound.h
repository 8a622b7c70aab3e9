#pragma once

namespace runtime {

enum class Beep {
  Alarm = 0,    ///< 897 Hz for half a second
  Error = 1,    ///< the same
  Refusal = 2,  ///< 200 Hz for 50 ms
  Chirp = 3,    ///< 3500 Hz for 25 ms
  Click = 4,    ///< 30 Hz for 25 ms
};

/// A terminal has one bell: tones of 50 ms or more ring it and shorter ones are silent, whatever
/// their pitch. Neither call holds the program up.
void beep(Beep kind);
void tone(int hertz, double seconds);

/// A tone that lasts from the one call to the other.
void speaker_tone(int hertz);
void speaker_off();

/// Shows the screen and sleeps. To wait in a loop that a key ends, use `sleep_until_key`.
void delay_ms(int milliseconds);

}  // namespace runtime
