/*
 * Feeds keys, mouse actions and passing time to the input layer and checks what the program reads,
 * hears and sees. Keys given to type() arrive as the program waits, those given to type_ahead()
 * are there already. The clock moves only through the script and the waits, so times can be
 * compared exactly. Hooks, flags and mouse settings are shared state that the tests set before
 * reading.
 */
#include "runtime/input/keyboard.h"

#include <gtest/gtest-spi.h>

#include "platform/environment.h"
#include "platform/file.h"
#include "platform/program.h"
#include "runtime/input/cursor.h"
#include "runtime/input/dos_handlers.h"
#include "runtime/input/mouse.h"
#include "runtime/input/sound.h"
#include "tests/support/file_faults.h"
#include "tests/support/scripted_console.h"

namespace runtime {
namespace {

using Input = test::ConsoleTest;

TEST_F(Input, TellsALetterFromTheExtendedKeyWithItsCode) {
  // The letters have the codes 0xAD and 0x84 in the code page, the same as the extended keys that
  // follow them. The shift flags change only as a key is read, so they describe the latest one.
  type("¡<AltX>ä<CtrlPgUp>");
  EXPECT_EQ(read_key(), character_key('\xAD'));
  EXPECT_EQ(read_key(), extended_key(0xAD));
  EXPECT_TRUE(input_flags().alt);
  EXPECT_TRUE(extended_shift_test(kLeftAltHeld));
  EXPECT_EQ(read_key(), character_key('\x84'));
  EXPECT_FALSE(input_flags().alt);
  EXPECT_EQ(read_key(), extended_key(0x84));
  EXPECT_TRUE(input_flags().ctrl);
  EXPECT_TRUE(extended_shift_test(kLeftCtrlHeld));
  EXPECT_FALSE(extended_shift_test(kLeftAltHeld));
}

TEST_F(Input, TheKSwitchDropsTheKeysOfAnEnhancedKeyboard) {
  // The switch has to be in place before init_input_layer, which looks at it. F11 is then skipped,
  // and Ctrl-PgUp is the first key read.
  platform::set_command_line({"program", "/k"});
  init_input_layer();
  type("<F11><CtrlPgUp>");
  EXPECT_EQ(read_key(), Key::CtrlPgUp);
  EXPECT_TRUE(enhanced_keyboard_present()) << "the keyboard has them still";
}

TEST_F(Input, AWaitTicksOnEachSecondAndLeavesTheKeyUnread) {
  std::string events;
  input_hooks().before_sleep = [&] { events += "z "; };
  advance_clock(0.7);
  idle(1.3).type("k");
  wait_for_key([&] { events += std::to_string(platform::monotonic_ms()) + " "; });
  // The wait ticks at once, at 700, and then as each new second begins, with the sleep hook after
  // every tick. The key is due at 700 + 1300 = 2000.
  EXPECT_EQ(events, "700 z 1000 z 2000 z ");
  EXPECT_EQ(read_key(), character_key('k'));
}

TEST_F(Input, AnIdleHookMayTakeAKeyAndIsNotReentered) {
  int calls = 0;
  // The hook's own read_key must not call the hook again, or calls would be 2 inside it. It takes
  // the "a", so the outer call has to go on waiting for the "b".
  input_hooks().idle = [&] {
    if (++calls == 1) {
      EXPECT_EQ(read_key(), character_key('a'));
      EXPECT_EQ(calls, 1);
    }
  };
  type("ab");
  EXPECT_EQ(read_key(), character_key('b'));
}

TEST_F(Input, TheIdleHookSeesActivityBeforeItCouldTakeAWaitingKey) {
  // The key is waiting before key_waiting is called, so the hook learns of it through the flag
  // alone.
  input_hooks().idle = [] { EXPECT_TRUE(input_flags().activity); };
  type_ahead("a");
  EXPECT_TRUE(key_waiting());
}

TEST_F(Input, ReplacedHooksAreServedWithoutSleeping) {
  // With a key always reported as waiting, both waits return at once and the clock stays at 0.
  input_hooks().key_waiting = [] { return true; };
  input_hooks().read_key = [] { return Key::F2; };
  wait_for_key();
  wait_seconds_or_key(5);
  EXPECT_EQ(read_key(), Key::F2);
  EXPECT_EQ(monotonic_ms(), 0);
}

TEST_F(Input, APauseRunsOutOrDropsTheKeyThatEndsIt) {
  wait_seconds_or_key(2.5);
  wait_ms_or_key(500);
  // The pauses come to 2900 together, not to the 3000 asked for, so they are not exact to the
  // millisecond.
  EXPECT_EQ(monotonic_ms(), 2900);
  type_ahead("ab");
  // The waiting "a" ends the pause at once and is dropped; the "b" stays.
  wait_seconds_or_key(60);
  EXPECT_EQ(monotonic_ms(), 2900);
  EXPECT_EQ(read_key(), character_key('b'));
}

TEST_F(Input, TypeAheadCanBeDropped) {
  type_ahead("abc").type("d");
  // Only the keys already waiting are lost; the "d" arrives later.
  recentre_mouse_and_flush();
  EXPECT_EQ(read_key(), character_key('d'));
}

TEST_F(Input, TheMouseIsAJoystick) {
  scratch.set_variable("KVMOUSE", "1");
  // The order matters for slanted moves, which follow the direction of the move before. The same
  // action, 2 right and 1 down, gives Right after Right, but Down after Up.
  const std::pair<platform::MouseAction, Key> steps[] = {
      {{.buttons = platform::kLeftButton}, Key::Enter},
      {{.buttons = platform::kRightButton}, Key::Esc},
      {{.buttons = platform::kLeftButton | platform::kRightButton}, Key::F1},
      {{.right = 2}, Key::Right},
      {{.right = 2, .down = 1}, Key::Right},
      {{.down = -1}, Key::Up},
      {{.right = 2, .down = 1}, Key::Down},
  };
  for (const auto& [action, key] : steps) {
    use_mouse(action);
    EXPECT_EQ(read_key(), key);
    EXPECT_TRUE(input_flags().mouse_key);
    // One action gives one key, with no repeats left in the queue.
    EXPECT_FALSE(key_waiting());
  }
  type("a");
  read_key();
  EXPECT_FALSE(input_flags().mouse_key);
}

TEST_F(Input, AHigherRatioSlowsTheMouse) {
  scratch.set_variable("KVMOUSE", "1");
  // One step down is now half of what a key needs. The first half is kept while the "a" is read,
  // and the second completes the Down key.
  mouse_set_ratio(kMickeysPerStep, 2 * kMickeysPerStep);
  use_mouse({.down = 1});
  type("a");
  use_mouse({.down = 1});
  EXPECT_EQ(read_key(), character_key('a'));
  EXPECT_EQ(read_key(), Key::Down);
}

TEST_F(Input, TheMouseTellsWhereItIsAndWhatWasClicked) {
  scratch.set_variable("KVMOUSE", "1");
  EXPECT_EQ(mouse_state(), (MouseState{.column = 40, .row = 13}));
  use_mouse({.buttons = platform::kLeftButton});
  // The click takes effect only while the program waits, and the wait leaves its Enter key to be
  // read below.
  wait_for_key();
  EXPECT_EQ(mouse_state().buttons, platform::kLeftButton);
  EXPECT_TRUE(mouse_pressed(platform::kLeftButton));
  EXPECT_FALSE(mouse_pressed(platform::kLeftButton)) << "each click is told once";
  EXPECT_TRUE(mouse_released(platform::kLeftButton));
  EXPECT_FALSE(mouse_released(platform::kRightButton));
  EXPECT_EQ(read_key(), Key::Enter);

  mouse_limit_columns(10, 20);
  mouse_limit_rows(3, 4);
  mouse_move_to(5, 9);
  // The pointer is held at the nearest allowed cell: column 5 becomes 10 and row 9 becomes 4.
  EXPECT_EQ(mouse_state(), (MouseState{.column = 10, .row = 4}));
}

TEST_F(Input, TheMousePointerShowsWithoutChangingItsCell) {
  scratch.set_variable("KVMOUSE", "1");
  platform::write_console("abc");
  mouse_move_to(2, 1);
  mouse_text_cursor('#');
  mouse_show();
  // was_shown() looks at screens that were put out, so each state needs its own call. The pointer
  // covers the "b" and gives it back when hidden.
  platform::show_screen();
  EXPECT_TRUE(was_shown("a#c"));
  mouse_hide();
  platform::show_screen();
  EXPECT_TRUE(was_shown("abc"));
}

TEST_F(Input, ACriticalErrorIsRecordedAndTheCallFails) {
  init_dos_handlers();
  EXPECT_FALSE(platform::read_file("MISSING"));
  // A missing file is an ordinary failure and records nothing; the injected fault does, and the
  // record stays until it is cleared.
  EXPECT_FALSE(last_critical_error());
  const test::FileFaults faults(test::Fault::Failure, 1);
  EXPECT_FALSE(platform::replace_file("NEW", "text"));
  EXPECT_EQ(last_critical_error(), platform::CriticalError::GeneralFailure);
  clear_critical_error();
  EXPECT_FALSE(last_critical_error());
}

TEST_F(Input, LockKeysAreOffUntilSetAndOutlastAKey) {
  // The text has a fixed width, 4 + 1 + 3 + 1 + 6 = 15, so a lamp keeps its place and is blank
  // when off.
  EXPECT_EQ(lock_keys_status_text(), std::string(15, ' '));
  set_num_lock(true);
  type("a");
  read_key();
  EXPECT_EQ(lock_keys_status_text(), "     NUM       ");
}

TEST_F(Input, EachLockKeyHasItsFlag) {
  const struct {
    void (*set)(bool);
    platform::ShiftFlag flag;
    std::string_view lamps;
  } cases[] = {
      {set_caps_lock, platform::kCapsLock, "CAPS           "},
      {set_num_lock, platform::kNumLock, "     NUM       "},
      {set_scroll_lock, platform::kScrollLock, "         SCROLL"},
  };
  for (const auto& [set, flag, lamps] : cases) {
    set(true);
    EXPECT_TRUE(shift_state_test(flag)) << lamps;
    EXPECT_EQ(lock_keys_status_text(), lamps);
    set(false);
    EXPECT_FALSE(shift_state_test(flag)) << lamps;
  }
}

TEST_F(Input, InsertModeShowsAsABlockUntilTheProgramEnds) {
  // The end of the program has to be played inside the test, as the normal cursor comes back only
  // then.
  platform::run_to_end([] {
    init_cursor_shapes();
    toggle_insert_cursor();
    EXPECT_TRUE(insert_mode());
    EXPECT_EQ(cursor_state().shape, CursorShape::Block);
  });
  EXPECT_EQ(cursor_state().shape, CursorShape::Normal);
}

TEST_F(Input, WarningsRingWithoutDelayAndClicksAreSilent) {
  for (const Beep kind : {Beep::Chirp, Beep::Click, static_cast<Beep>(5)}) beep(kind);
  EXPECT_EQ(bells(), 0);
  for (const Beep kind : {Beep::Alarm, Beep::Error, Beep::Refusal}) beep(kind);
  EXPECT_EQ(bells(), 3);
  // Sounding the warnings must not hold up the program, so no time has passed.
  EXPECT_EQ(monotonic_ms(), 0);
}

TEST_F(Input, TheSpeakerRingsForAToneButNotForAClick) {
  // This tone lasts half a second and rings the bell. The next one is switched off with no time
  // between and counts as a click.
  speaker_tone(897);
  advance_clock(0.5);
  speaker_off();
  speaker_tone(3500);
  speaker_off();
  EXPECT_EQ(bells(), 1);
}

TEST_F(Input, TheVideoModeIsSetAndReadThroughOneCall) {
  VideoState state{.mode = platform::VideoMode::Monochrome};
  video_mode_call(VideoFunction::SetMode, state);
  // The state is wiped first, so the mode and the 80 columns can only come from the second call.
  state = {.columns = 0};
  video_mode_call(VideoFunction::GetMode, state);
  EXPECT_EQ(state.mode, platform::VideoMode::Monochrome);
  EXPECT_EQ(state.columns, 80);
}

TEST_F(Input, AScriptThatRunsOutFailsTheTestAndShowsTheScreen) {
  platform::write_console("Your name?");
  // The check passes only if reading without a script reports a failure whose message contains the
  // text on the screen.
  EXPECT_NONFATAL_FAILURE(platform::run_to_end(read_key), "Your name?");
}

}  // namespace
}  // namespace runtime
