#include "utility_runtime/keystrokes.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/environment.h"
#include "platform/file.h"
#include "platform/program.h"
#include "platform/state.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/fields/editor.h"
#include "runtime/input/keyboard.h"
#include "runtime/system/files.h"
#include "runtime/text/lines.h"
#include "runtime/text/national.h"
#include "runtime/text/strings.h"
#include "runtime/windows/window_text.h"
#include "utility_runtime/keystroke_file.h"

namespace utility_runtime {
namespace {

using namespace runtime;

constexpr std::string_view kDefaultName = "KSTROKE1.DAT";
constexpr Attribute kRecordingSign = on(White, Red) | kBlink;

struct Playback {
  std::string name;
  std::string text;
  std::size_t offset = 0;
  int line_number = 0;
};

struct Recording {
  std::string name;
  platform::File file;
};

struct KeystrokeUnit {
  std::optional<Playback> playback;
  std::optional<Recording> recording;
};

KeystrokeUnit& unit() { return platform::program_state<KeystrokeUnit>(); }

std::string_view line_at_offset(const Playback& playback) {
  const std::string_view rest = std::string_view(playback.text).substr(playback.offset);
  return rest.substr(0, rest.find('\n'));
}

void pass_line(Playback& playback) {
  playback.offset += line_at_offset(playback).size() + 1;
  ++playback.line_number;
}

/// Passes over blank lines. False when no line is left.
bool has_next_line(Playback& playback) {
  for (; playback.offset < playback.text.size(); pass_line(playback)) {
    if (line_at_offset(playback).find_first_not_of(" \t\r") != std::string_view::npos) return true;
  }
  return false;
}

std::optional<std::string_view> next_line(Playback& playback) {
  if (!has_next_line(playback)) return std::nullopt;
  const std::string_view line = line_at_offset(playback);
  pass_line(playback);
  return line;
}

std::string playback_name() {
  std::string name;
  for (const std::string& argument : platform::arguments()) {
    const std::string capitals = upper_case_text(argument);
    if (capitals.starts_with("-S") || capitals.starts_with("/S")) name = capitals.substr(2);
  }
  return name;
}

void report_unwritable(const std::string& name) {
  show_error_box("Unable Make Temporary Data File " + name);
}

/// The recording is over before any error box opens, whose key must not go into it.
void end_recording(platform::Status written = {}) {
  std::optional<Recording> ended = std::exchange(unit().recording, std::nullopt);
  write_window_text(" ", on(White, Black), 1, 1, kWholeScreen);
  if (ended && !(ended->file.close() && written)) report_unwritable(ended->name);
}

void record(Key key) {
  const InputFlags& flags = input_flags();
  const bool typed = !flags.mouse_key;
  const platform::Status written =
      unit().recording->file.write(keystroke_line({key, typed && flags.ctrl, typed && flags.alt}));
  if (!written) end_recording(written);
}

std::optional<std::string> ask_recording_name() {
  std::string name(kDefaultName);
  while (true) {
    const Answer named = input_box({.prompt = "Filename", .picture = "64U", .default_value = name});
    if (named.cancelled()) return std::nullopt;
    name = trim(named.value);
    if (!file_exists(name)) return name;
    const Answer overwrite = input_box({.prompt = "File Already Exists !!  Overwrite it [Y/N]",
                                        .picture = "U",
                                        .default_value = "N",
                                        .validator = accept_yes_no});
    if (overwrite.cancelled()) return std::nullopt;
    if (overwrite.value == "Y") return name;
  }
}

void open_recording(const std::string& name) {
  if (unit().recording) end_recording();
  platform::Result<platform::File> file = platform::File::create(name);
  if (!file) return report_unwritable(name);
  unit().recording = Recording{name, std::move(*file)};
}

void close_recording_at_exit() {
  std::optional<Recording> ended = std::exchange(unit().recording, std::nullopt);
  if (!ended) return;
  if (const platform::Status closed = ended->file.close(); !closed) {
    platform::fail_program("Cannot write " + ended->name + ": " + closed.reason());
  }
}

}  // namespace

void init_keystroke_unit() {
  start_playback_from_switch();
  platform::at_program_end(close_recording_at_exit);
}

void install_keystroke_hooks() {
  input_hooks().read_key = read_key_with_macros;
  input_hooks().key_waiting = key_waiting_with_macros;
}

Key read_key_with_macros() {
  if (unit().playback) return read_recorded_key();
  if (unit().recording) write_window_text("*", kRecordingSign, 1, 1, kWholeScreen);
  const Key key = read_real_key();
  if (key == Key::ShiftF6) stop_recording();
  if (unit().recording) record(key);
  if (key == Key::ShiftF5) start_recording();
  return key;
}

bool playback_running() {
  // Over as soon as no key is left, so that whoever waits for the next key waits for the keyboard,
  // with their box still on the screen.
  std::optional<Playback>& playback = unit().playback;
  if (playback && !has_next_line(*playback)) playback.reset();
  return playback.has_value();
}

bool key_waiting_with_macros() { return playback_running() || real_key_waiting(); }

void start_recording() {
  // The key may have come in the middle of a form, which must find its place as it left it.
  const FieldEditor interrupted = field_editor();
  field_editor().last_key = Key::None;
  field_editor().resume_position = 0;
  if (const std::optional<std::string> name = ask_recording_name()) open_recording(*name);
  field_editor() = interrupted;
  field_editor().last_key = Key::None;
}

void stop_recording() { end_recording(); }

void start_playback_from_switch() {
  unit() = {};
  const std::string name = playback_name();
  if (name.empty()) return;
  platform::Result<std::string> text = platform::read_file(name);
  if (!text) return show_error_box("Datafile does not exist " + name);
  unit().playback = Playback{name, text->substr(0, text->find(kEndOfFileMark))};
}

Key read_recorded_key() {
  std::optional<Playback>& playback = unit().playback;
  const std::optional<std::string_view> line = playback ? next_line(*playback) : std::nullopt;
  if (!line) {
    playback.reset();
    return read_real_key();
  }
  const std::optional<RecordedKey> recorded = parse_keystroke_line(*line);
  if (!recorded) {
    platform::fail_program("Cannot play back " + playback->name + ": line " +
                           std::to_string(playback->line_number) + " is not a keystroke");
  }
  input_flags().ctrl = recorded->ctrl;
  input_flags().alt = recorded->alt;
  return recorded->key;
}

}  // namespace utility_runtime
