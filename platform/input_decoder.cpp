#include "platform/input_decoder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/code_page.h"
#include "platform/key_table.h"

namespace platform {
namespace {

using enum SpecialKey;

constexpr char kEscape = 0x1B;
constexpr std::size_t kLongestSequence = 32;
constexpr int kLargestNumber = 0x10FFFF;

/// "ESC [ 15 ; 2 ~" or "ESC O P", taken apart.
struct Sequence {
  char introducer = 0;
  char marker = 0;  ///< a private one before the numbers, such as "<"
  std::array<int, 3> numbers{};
  char final = 0;
};

/// What the first bytes of the input mean.
struct Token {
  std::size_t length = 0;  ///< 0 when more bytes are needed to tell
  std::optional<Keystroke> key;
  std::optional<Sequence> mouse_report;
  bool is_cut_short = false;  ///< the start of a sequence too long for a key; its rest goes too
};

template <class Name>
struct Named {
  Name name;
  SpecialKey key;
};

constexpr auto kLetteredKeys = std::to_array<Named<char>>({
    {'A', Up},
    {'B', Down},
    {'C', Right},
    {'D', Left},
    {'H', Home},
    {'F', End},  //
    {'P', F1},
    {'Q', F2},
    {'R', F3},
    {'S', F4},
});

constexpr auto kNumberedKeys = std::to_array<Named<int>>({
    {1, Home}, {2, Ins},  {3, Del},  {4, End},  {5, PgUp}, {6, PgDn}, {7, Home}, {8, End},  //
    {11, F1},  {12, F2},  {13, F3},  {14, F4},  {15, F5},  {17, F6},  {18, F7},  {19, F8},  //
    {20, F9},  {21, F10}, {23, F11}, {24, F12},
});

/// These are Shift-F1 and on for the Linux console, and Shift-F3 and on for the others.
constexpr std::array kShiftedKeyNumbers{25, 26, 28, 29, 31, 32, 33, 34};

template <class Table, class Name>
std::optional<Keystroke> look_up(const Table& table, Name name, std::uint8_t modifiers) {
  for (const auto& entry : table) {
    if (entry.name == name) return special_keystroke(entry.key, modifiers);
  }
  return std::nullopt;
}

SpecialKey function_key(std::ptrdiff_t index) { return static_cast<SpecialKey>(index); }

/// xterm counts 1, plus 1 for Shift, 2 for Alt and 4 for Ctrl.
std::uint8_t xterm_modifiers(int number) {
  const int bits = std::max(number - 1, 0);
  return ((bits & 1) != 0 ? kLeftShift : 0) | ((bits & 2) != 0 ? kAlt : 0) |
         ((bits & 4) != 0 ? kCtrl : 0);
}

std::optional<Keystroke> numbered_key(int number, std::uint8_t modifiers, Dialect dialect) {
  const auto shifted = std::find(kShiftedKeyNumbers.begin(), kShiftedKeyNumbers.end(), number);
  if (shifted != kShiftedKeyNumbers.end()) {
    const int first = dialect == Dialect::LinuxConsole ? 0 : 2;
    return special_keystroke(function_key(first + (shifted - kShiftedKeyNumbers.begin())),
                             modifiers | kLeftShift);
  }
  return look_up(kNumberedKeys, number, modifiers);
}

/// The keys that begin with "ESC O" and are not lettered keys: the keypad, and rxvt's Ctrl-arrows.
std::optional<Keystroke> application_key(char final, std::uint8_t modifiers) {
  if (final >= 'a' && final <= 'd') return look_up(kLetteredKeys, final - 32, modifiers | kCtrl);
  if (final >= 'j' && final <= 'y') return letter_keystroke(final - 'j' + '*', modifiers);
  return final == 'M' ? letter_keystroke('\r', modifiers) : std::nullopt;
}

std::optional<Keystroke> sequence_key(const Sequence& sequence, std::uint8_t held,
                                      Dialect dialect) {
  constexpr int kOtherKey = 27;  // "ESC [ 27 ; modifiers ; letter ~"
  const auto [first, second, third] = sequence.numbers;
  const bool is_application = sequence.introducer == 'O';
  const std::uint8_t modifiers =
      held | xterm_modifiers(is_application && second == 0 ? first : second);
  if (sequence.marker != 0) return std::nullopt;
  if (const auto key = look_up(kLetteredKeys, sequence.final, modifiers)) return key;
  if (is_application) return application_key(sequence.final, modifiers);
  switch (sequence.final) {
    case '~':
      return first == kOtherKey ? letter_keystroke(third, modifiers)
                                : numbered_key(first, modifiers, dialect);
    case '$': return numbered_key(first, modifiers | kLeftShift, dialect);
    case '^': return numbered_key(first, modifiers | kCtrl, dialect);
    case '@': return numbered_key(first, modifiers | kCtrl | kLeftShift, dialect);
    case 'u': return letter_keystroke(first, modifiers);
    case 'Z': return letter_keystroke('\t', kLeftShift);
    default: return look_up(kLetteredKeys, sequence.final - 32, modifiers | kLeftShift);
  }
}

/// "ESC [ [ A" to "E" are F1 to F5 on the Linux console.
Token console_function_token(std::string_view bytes) {
  if (bytes.size() < 4) return {};
  if (bytes[3] < 'A' || bytes[3] > 'E') return {3};
  return {4, special_keystroke(function_key(bytes[3] - 'A'), 0)};
}

/// The bytes begin with "ESC [" or "ESC O".
Token sequence_token(std::string_view bytes, std::uint8_t held, Dialect dialect) {
  if (bytes.starts_with("\x1B[[")) return console_function_token(bytes);
  Sequence sequence{.introducer = bytes[1]};
  std::size_t count = 0;
  for (std::size_t place = 2; place < bytes.size(); ++place) {
    const char byte = bytes[place];
    if (byte < ' ' || byte > '~') return {place};
    if (place == kLongestSequence) return {.length = place, .is_cut_short = true};
    if (byte >= '0' && byte <= '9') {
      if (count >= sequence.numbers.size()) continue;
      sequence.numbers[count] = std::min(sequence.numbers[count] * 10 + byte - '0', kLargestNumber);
    } else if (byte == ';') {
      ++count;
    } else if (byte < '@' && byte != '$') {
      sequence.marker = byte;
    } else {
      sequence.final = byte;
      const bool is_mouse = sequence.marker == '<' && (byte == 'M' || byte == 'm');
      if (is_mouse) return {place + 1, std::nullopt, sequence};
      return {place + 1, sequence_key(sequence, held, dialect)};
    }
  }
  return {};
}

bool begins_sequence(std::string_view bytes) {
  return bytes.starts_with("\x1B[") || bytes.starts_with("\x1BO");
}

/// Esc before a letter is Alt. Before anything else it is the Esc key, typed just ahead.
Token escape_token(std::string_view bytes, Dialect dialect, bool is_final) {
  const Token escape_key{1, letter_keystroke(kEscape, 0)};
  if (bytes.size() == 1) return is_final ? escape_key : Token{};
  if (begins_sequence(bytes) && !(is_final && bytes.size() == 2)) {
    return sequence_token(bytes, 0, dialect);
  }
  if (dialect == Dialect::Rxvt && bytes[1] == kEscape) {
    if (bytes.size() == 2 && !is_final) return {};
    if (begins_sequence(bytes.substr(1))) {
      Token with_alt = sequence_token(bytes.substr(1), kAlt, dialect);
      if (with_alt.length == 0) return is_final ? escape_key : Token{};
      ++with_alt.length;
      return with_alt;
    }
  }
  if (dialect == Dialect::LinuxConsole && bytes[1] == '\t') {
    return {2, letter_keystroke('\t', kLeftShift)};
  }
  const std::optional<Keystroke> with_alt = letter_keystroke(bytes[1], kAlt);
  return with_alt ? Token{2, with_alt} : escape_key;
}

/// A letter that the code page lacks still reaches the program, to be refused where it is typed.
/// Control codes and broken bytes do not.
std::optional<Keystroke> typed_letter(char32_t letter) {
  constexpr char32_t kFirstBeyondAscii = 0x80;
  if (const std::optional<Keystroke> key = letter_keystroke(letter, 0)) return key;
  if (letter < kFirstBeyondAscii || letter == kBrokenLetter) return std::nullopt;
  return kUntypableLetter;
}

Token letter_token(std::string_view bytes) {
  const char lead = bytes.front();
  const std::size_t needed = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  std::string_view rest = bytes;
  const char32_t letter = take_utf8_letter(rest);
  if (rest.empty() && bytes.size() < needed) return {};
  return {bytes.size() - rest.size(), typed_letter(letter)};
}

}  // namespace

Dialect dialect_of(std::string_view terminal_name) {
  if (terminal_name.starts_with("linux")) return Dialect::LinuxConsole;
  return terminal_name.starts_with("rxvt") ? Dialect::Rxvt : Dialect::Xterm;
}

void InputDecoder::feed(std::string_view bytes, InputQueue& events) {
  unfinished_ += bytes;
  decode(events, false);
}

void InputDecoder::finish(InputQueue& events) {
  decode(events, true);
  unfinished_.clear();
  skipping_ = false;
}

void InputDecoder::decode(InputQueue& events, bool is_final) {
  std::string_view rest = unfinished_;
  while (!rest.empty()) {
    if (skipping_) {
      rest = skip(rest);
      continue;
    }
    const Token token =
        rest.front() == kEscape ? escape_token(rest, dialect_, is_final) : letter_token(rest);
    if (token.length == 0) break;
    rest.remove_prefix(token.length);
    skipping_ = token.is_cut_short;
    if (token.key) events.emplace_back(*token.key);
    if (!token.mouse_report) continue;
    const auto [report, column, row] = token.mouse_report->numbers;
    if (const auto action = follow_mouse(report, column, row, token.mouse_report->final == 'm')) {
      events.emplace_back(*action);
    }
  }
  unfinished_.erase(0, unfinished_.size() - rest.size());
}

std::string_view InputDecoder::skip(std::string_view bytes) {
  // As in `sequence_token`: numbers, separators and markers go on, any other printable byte ends
  // the sequence, and a control code or a byte beyond ASCII begins what follows it.
  const auto goes_on = [](char byte) { return byte >= ' ' && byte < '@' && byte != '$'; };
  const std::size_t end = std::find_if_not(bytes.begin(), bytes.end(), goes_on) - bytes.begin();
  if (end == bytes.size()) return {};
  skipping_ = false;
  const bool is_last = bytes[end] >= ' ' && bytes[end] <= '~';
  return bytes.substr(end + (is_last ? 1 : 0));
}

/// A click counts only when the last button comes up, since until then it may turn into a drag.
std::optional<MouseAction> InputDecoder::follow_mouse(int report, int column, int row,
                                                      bool is_release) {
  constexpr int kMotion = 32;
  constexpr int kWheel = 64;
  constexpr int kExtraButton = 128;
  constexpr std::array<std::uint8_t, 4> kButtons{kLeftButton, kMiddleButton, kRightButton, 0};
  constexpr std::array<MouseAction, 4> kWheelTurns{
      {{.down = -1}, {.down = 1}, {.right = -1}, {.right = 1}}};

  if (report >= kExtraButton) return std::nullopt;
  if ((report & kWheel) != 0) {
    return is_release ? std::nullopt : std::optional(kWheelTurns[report & 3]);
  }
  const MouseAction movement{.right = column - std::exchange(gesture_.column, column),
                             .down = row - std::exchange(gesture_.row, row)};
  if ((report & kMotion) != 0) {
    if (gesture_.held == 0 || movement == MouseAction{}) return std::nullopt;
    gesture_.dragged = true;
    return movement;
  }
  const std::uint8_t button = kButtons[report & 3];
  if (!is_release) {
    gesture_.held |= button;
    gesture_.chord |= button;
    return std::nullopt;
  }
  gesture_.held &= ~button;
  if (gesture_.held != 0) return std::nullopt;
  const Gesture done = std::exchange(gesture_, {});
  if (done.dragged || done.chord == 0) return std::nullopt;
  return MouseAction{.buttons = done.chord};
}

}  // namespace platform
