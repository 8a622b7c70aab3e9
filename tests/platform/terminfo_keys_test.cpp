// The keys as the terminfo entries of this machine describe them, through the decoder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/input_decoder.h"
#include "tests/support/key_names.h"

// Last, since it names each capability with a macro.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace platform {
namespace {

constexpr std::uint8_t kModifiers = kLeftShift | kCtrl | kAlt;

/// A terminal's bytes for a key, and what a program should get.
struct Described {
  std::string capability;
  std::string name;  ///< as `test::parse_keys` reads it, without its angle brackets
  std::uint8_t modifiers = 0;
};

/// xterm counts modifiers from 2, as 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl; terminfo's own
/// extended names, such as kLFT5, end in that number.
std::uint8_t modifiers_of(int code) {
  const int bits = code - 1;
  return ((bits & 1) != 0 ? kLeftShift : 0) | ((bits & 2) != 0 ? kAlt : 0) |
         ((bits & 4) != 0 ? kCtrl : 0);
}

/// A PC tells only some of the editing keys apart with Ctrl, and none with Shift or Alt.
std::string editing_key_name(const std::string& key, std::uint8_t modifiers) {
  constexpr std::array<std::string_view, 6> kWithCtrlNames{"Left", "Right", "End",
                                                           "PgDn", "Home",  "PgUp"};
  const bool has_ctrl_name =
      std::find(kWithCtrlNames.begin(), kWithCtrlNames.end(), key) != kWithCtrlNames.end();
  return (modifiers & kAlt) == 0 && (modifiers & kCtrl) != 0 && has_ctrl_name ? "Ctrl" + key : key;
}

std::string function_key_name(int number, std::uint8_t modifiers) {
  const char* prefix = (modifiers & kAlt) != 0    ? "Alt"
                       : (modifiers & kCtrl) != 0 ? "Ctrl"
                       : modifiers != 0           ? "Shift"
                                                  : "";
  return prefix + ("F" + std::to_string(number));
}

/// How the shifted function keys of an entry are numbered beyond kf12.
enum class Numbering {
  None,         ///< they are keys that a PC does not have
  Xterm,        ///< kf13 to kf24 are Shift-F1 to F12, then Ctrl, Ctrl-Shift, Alt and Alt-Shift
  FromShiftF1,  ///< kf13 to kf20 are Shift-F1 to Shift-F8, as on the Linux console
  FromShiftF3,  ///< kf13 to kf20 are Shift-F3 to Shift-F10, as in rxvt
};

std::vector<Described> keys_described(Numbering numbering) {
  constexpr std::array<std::pair<const char*, const char*>, 10> kEditingKeys{{
      {"kcuu1", "Up"},
      {"kcud1", "Down"},
      {"kcub1", "Left"},
      {"kcuf1", "Right"},
      {"khome", "Home"},
      {"kend", "End"},
      {"kpp", "PgUp"},
      {"knp", "PgDn"},
      {"kich1", "Ins"},
      {"kdch1", "Del"},
  }};
  constexpr std::array<std::pair<const char*, const char*>, 10> kModifiedEditingKeys{{
      {"kUP", "Up"},
      {"kDN", "Down"},
      {"kLFT", "Left"},
      {"kRIT", "Right"},
      {"kHOM", "Home"},
      {"kEND", "End"},
      {"kPRV", "PgUp"},
      {"kNXT", "PgDn"},
      {"kIC", "Ins"},
      {"kDC", "Del"},
  }};
  std::vector<Described> keys;
  for (const auto& [capability, name] : kEditingKeys) keys.push_back({capability, name});
  for (const auto& [stem, name] : kModifiedEditingKeys) {
    keys.push_back({stem, editing_key_name(name, kLeftShift), kLeftShift});
    for (int code = 3; code <= 7; ++code) {
      const std::uint8_t modifiers = modifiers_of(code);
      keys.push_back({stem + std::to_string(code), editing_key_name(name, modifiers), modifiers});
    }
  }
  for (int number = 1; number <= 10; ++number) {
    keys.push_back({"kf" + std::to_string(number), function_key_name(number, 0)});
  }
  const auto shifted = [&](int first_key, int first_capability, int count) {
    for (int i = 0; i < count; ++i) {
      keys.push_back({"kf" + std::to_string(first_capability + i),
                      function_key_name(first_key + i, kLeftShift), kLeftShift});
    }
  };
  switch (numbering) {
    case Numbering::None: break;
    case Numbering::FromShiftF1: shifted(1, 13, 8); break;
    case Numbering::FromShiftF3: shifted(3, 13, 8); break;
    case Numbering::Xterm:
      for (int group = 0; const int code : {2, 5, 6, 3, 4}) {
        const std::uint8_t modifiers = modifiers_of(code);
        for (int number = 1; number <= 10; ++number) {
          keys.push_back({"kf" + std::to_string(13 + 12 * group + number - 1),
                          function_key_name(number, modifiers), modifiers});
        }
        ++group;
      }
      break;
  }
  return keys;
}

/// The entry's string for a capability, or nothing where it has none.
std::optional<std::string> key_string(const std::string& capability) {
  const char* text = tigetstr(capability.c_str());
  if (text == nullptr || text == reinterpret_cast<char*>(-1)) return std::nullopt;
  return text;
}

TEST(TerminfoKeys, EveryKeyOfEachEntryComesOutAsThatKey) {
  struct Entry {
    const char* name;
    Numbering numbering;
    int least_count;  ///< how many of the keys it must describe, so that a thin entry is noticed
  };
  for (const Entry& entry : {
           Entry{"xterm", Numbering::Xterm, 123},
           {"xterm-256color", Numbering::Xterm, 123},
           {"st", Numbering::Xterm, 83},
           {"rxvt-unicode", Numbering::FromShiftF3, 54},
           {"screen", Numbering::None, 20},
           {"tmux-256color", Numbering::Xterm, 123},
           {"linux", Numbering::FromShiftF1, 28},
           {"vt220", Numbering::None, 17},
           {"vte-256color", Numbering::Xterm, 123},
       }) {
    SCOPED_TRACE(entry.name);
    int error = 0;
    ASSERT_EQ(setupterm(entry.name, STDERR_FILENO, &error), OK)
        << "no terminfo entry for " << entry.name << " (Debian has it in ncurses-term)";
    int count = 0;
    for (const Described& key : keys_described(entry.numbering)) {
      const std::optional<std::string> bytes = key_string(key.capability);
      if (!bytes) continue;
      ++count;
      SCOPED_TRACE(key.capability);
      InputDecoder decoder(dialect_of(entry.name));
      InputQueue events;
      decoder.feed(*bytes, events);
      EXPECT_FALSE(decoder.is_midway());
      decoder.finish(events);
      ASSERT_EQ(events.size(), 1U);
      const auto& keystroke = std::get<Keystroke>(events.front());
      EXPECT_EQ(test::key_name(runtime::extended_key(keystroke.scan_code | 0x80)),
                "<" + key.name + ">");
      EXPECT_EQ(keystroke.shift_flags & kModifiers, key.modifiers);
    }
    EXPECT_GE(count, entry.least_count);
    del_curterm(cur_term);
  }
}

}  // namespace
}  // namespace platform
