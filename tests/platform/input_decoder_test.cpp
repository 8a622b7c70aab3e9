/*
 * Feeds terminal bytes to an `InputDecoder` and compares the events that come out, as key names or
 * as mouse actions. `decode` makes a new decoder for each call, hands it the bytes in pieces and
 * ends with `finish`. `decode_readable` passes one byte at a time, so sequences are cut at every
 * place. The later tests vary the size of the pieces, because the events must not depend on where
 * the input is cut.
 */
#include "platform/input_decoder.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/key_names.h"

namespace platform {
namespace {

// `piece_size` must be above 0, or the loop never advances. Empty input skips the loop and tests
// `finish` alone.
InputQueue decode(std::string_view bytes, Dialect dialect, std::size_t piece_size) {
  InputDecoder decoder(dialect);
  InputQueue events;
  for (std::size_t i = 0; i < bytes.size(); i += piece_size) {
    decoder.feed(bytes.substr(i, piece_size), events);
    // Holds after each piece however long the sequence is, so the decoder cannot simply store a
    // sequence until its end arrives.
    EXPECT_LT(decoder.unfinished().size(), 40U);
  }
  // Settles what only the end of the input can decide: a last Esc becomes a key, while a sequence
  // cut short, such as "^[1;5", gives nothing.
  decoder.finish(events);
  return events;
}

/// "^" stands for Esc, and "`" for "^".
InputQueue decode_readable(std::string bytes, Dialect dialect = Dialect::Xterm) {
  // Both replacements happen in one pass, so a "^" made from "`" does not turn into Esc: "^[8`"
  // becomes Esc, "[8^".
  for (char& byte : bytes) byte = byte == '^' ? '\x1B' : byte == '`' ? '^' : byte;
  return decode(bytes, dialect, 1);
}

// For keys only: `std::get` throws on a mouse action. The untypable check comes first, and a
// character counts only where the scan code is 0.
std::string names_of(const InputQueue& events) {
  std::string names;
  for (const InputEvent& event : events) {
    const auto& key = std::get<Keystroke>(event);
    names += test::key_name(is_untypable(key)    ? runtime::Key::Untypable
                            : key.scan_code != 0 ? runtime::extended_key(key.scan_code | 0x80)
                                                 : runtime::character_key(key.character));
  }
  return names;
}

TEST(InputDecoder, KnowsTheKeysOfEachTerminal) {
  struct Case {
    const char* terminal;
    const char* bytes;
    const char* keys;
  };
  // Esc joins a following key only if that makes an Alt key: "^x" is AltX, but "^\r" is Esc and
  // Enter. A terminal's reply gives no key; after an extra Esc, xterm still yields that Esc and
  // rxvt-unicode does not. The literal with \xC3 is split because the "b" after it would be read
  // as another hex digit.
  for (const Case& given : std::initializer_list<Case>{
           {"xterm", "^[A^OB^[H^OF^[2~^[6~^[Z\x7F",
            "<Up><Down><Home><End><Ins><PgDn><ShiftTab><Backspace>"},
           {"xterm", "^OP^[1;2Q^[1;5R^[1;3S^O2P^[15;2~^[21;5~^[24~",
            "<F1><ShiftF2><CtrlF3><AltF4><ShiftF1><ShiftF5><CtrlF10><F12>"},
           {"xterm", "^[1;5D^[1;5H^[5;5~^[1;2A^[3;5~", "<CtrlLeft><CtrlHome><CtrlPgUp><Up><Del>"},
           {"xterm", "^[27;5;13~^[13;5u^[121;5u^OM^Oq", "<CtrlEnter><CtrlEnter><CtrlY><Enter>1"},
           {"xterm", "^x^V^O", "<AltX><AltV><AltO>"},
           {"xterm", "^^^[A^\r^é^", "<Esc><Esc><Up><Esc><Enter><Esc>é<Esc>"},
           {"linux", "^[[A^[[E^[17~^[1~^[4~^[25~^[34~^\t",
            "<F1><F5><F6><Home><End><ShiftF1><ShiftF8><ShiftTab>"},
           {"rxvt-unicode", "^[11~^[7~^[8`^Od^[a^[28~^[12`^^[13~^^",
            "<F1><Home><CtrlEnd><CtrlLeft><Up><ShiftF5><CtrlF2><AltF3><Esc><Esc>"},
           // What a PC cannot type is one key that no PC has, and never acts as another key.
           // Broken bytes are dropped.
           {"xterm",
            "üØ╬€日←♪😀a\xC3"
            "b\xFF",
            "ü<Untypable>╬<Untypable><Untypable><Untypable><Untypable><Untypable>ab"},
           {"xterm", "^[?1;2ca^[200~b^[I^[99999999999~c^[1;\r^[1;5", "abc<Enter>"},
           {"xterm", "^^[?64;1;2;6;9;15;16;17;18;21;22;28c^x", "<Esc><AltX>"},
           {"rxvt-unicode", "^^[?1;2c^^[?64;1;2;6;9;15;16;17;18;21;22;28ca", "a"},
       }) {
    EXPECT_EQ(names_of(decode_readable(given.bytes, dialect_of(given.terminal))), given.keys);
  }
}

TEST(InputDecoder, DropsASequenceOfNoKeyWholeHoweverLong) {
  for (const std::size_t length : {40U, 200U, 5000U}) {
    // Adds its own length each time, giving "0;2;4;6;8;10;13;", and `substr` later trims it to the
    // exact length.
    std::string numbers;
    while (numbers.size() < length) numbers += std::to_string(numbers.size()) + ';';
    // The first two ends belong to the dropped sequence. The other two break it off and must
    // survive as input of their own, Up and "ä".
    for (const std::string_view end : {"c", "$", "\x1B[A", "\xC3\xA4"}) {
      const std::string bytes = "a\x1B[?" + numbers.substr(0, length) + std::string(end) + "b";
      const std::string keys = end == "\x1B[A" ? "a<Up>b" : end == "\xC3\xA4" ? "aäb" : "ab";
      for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, bytes.size()}) {
        SCOPED_TRACE(::testing::Message() << length << " bytes in pieces of " << piece);
        EXPECT_EQ(names_of(decode(bytes, Dialect::Xterm, piece)), keys);
      }
    }
  }
}

TEST(InputDecoder, TellsClicksFromDragsAndTheWheel) {
  const auto actions = [](std::initializer_list<MouseAction> list) {
    return InputQueue(list.begin(), list.end());
  };
  // A press alone gives no action; the click comes with a release.
  EXPECT_EQ(decode_readable("^[<0;9;9M"), actions({}));
  EXPECT_EQ(decode_readable("^[<0;9;9M^[<0;9;9m^[<1;9;9M^[<1;9;9m"),
            actions({{.buttons = kLeftButton}, {.buttons = kMiddleButton}}));
  // Buttons held at the same time make one action that carries both.
  EXPECT_EQ(decode_readable("^[<0;9;9M^[<2;9;9M^[<0;9;9m^[<2;9;9m"),
            actions({{.buttons = kLeftButton | kRightButton}}));
  // Moving from column 9, row 9 to column 11, row 8 is 2 right and 1 up, so `down` is -1. The
  // release after a drag adds no click, and the wheel comes as `down` without a button.
  EXPECT_EQ(decode_readable("^[<0;9;9M^[<32;11;8M^[<0;11;8m^[<64;1;1M"),
            actions({{.right = 2, .down = -1}, {.down = -1}}));
}

TEST(InputDecoder, GivesTheSameForNoiseHoweverItIsCut) {
  constexpr std::string_view kAlphabet =
      "\x1B\x1B\x1B[[O<;;0123569~$^MmuAPZa\t\xC3\xA4\xE2\x95\xF0";
  // The fixed seed makes each run try the same noise, so a failure can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    std::string noise;
    for (int i = 0; i < 60; ++i) noise += kAlphabet[random() % kAlphabet.size()];
    const auto dialect = static_cast<Dialect>(round % 3);
    ASSERT_EQ(decode(noise, dialect, 1), decode(noise, dialect, noise.size()))
        << ::testing::PrintToString(noise);
  }
  // The result is dropped on purpose: the check is the limit on `unfinished` inside `decode`, here
  // for 1000 digits with no end.
  decode("\x1B[" + std::string(1000, '1'), Dialect::Xterm, 1);
}

}  // namespace
}  // namespace platform
