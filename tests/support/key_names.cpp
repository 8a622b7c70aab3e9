/*
 * Keeps one table that leads from names to keys and reads it both ways. Parsing looks up each
 * bracketed name in it, while naming a key searches it for an entry with that value. The table is
 * built at the first lookup and shared from then on.
 */
#include "tests/support/key_names.h"

#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "platform/code_page.h"

namespace test {
namespace {

using runtime::Key;
using KeyNames = std::map<std::string, Key>;

/// Names keys whose codes follow one another.
void name_run(KeyNames& names, Key first, const std::string& prefix, const std::string& words) {
  // The n-th word, counted from 0, gets the code first + n, so the order of the words matters and
  // a gap in the codes needs a new run. "Home Up PgUp" makes PgUp Key::Home + 2.
  std::istringstream list(words);
  int code = static_cast<int>(first);
  for (std::string word; list >> word;) names[prefix + word] = static_cast<Key>(code++);
}

KeyNames make_key_names() {
  const std::string function_keys = "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10";
  KeyNames names{{"Enter", Key::Enter},      {"Esc", Key::Esc},
                 {"Space", Key::Space},      {"Less", runtime::character_key('<')},
                 {"Left", Key::Left},        {"Right", Key::Right},
                 {"ShiftTab", Key::ShiftTab}};
  names["Untypable"] = Key::Untypable;
  name_run(names, Key::Backspace, "", "Backspace Tab CtrlEnter");
  name_run(names, runtime::control_key('A'), "Ctrl",
           "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z");
  name_run(names, Key::CtrlPgUp, "", "CtrlPgUp F11 F12");
  name_run(names, Key::AltQ, "Alt", "Q W E R T Y U I O P");
  name_run(names, Key::AltA, "Alt", "A S D F G H J K L");
  name_run(names, Key::AltZ, "Alt", "Z X C V B N M");
  name_run(names, Key::Home, "", "Home Up PgUp");
  name_run(names, Key::End, "", "End Down PgDn Ins Del");
  name_run(names, Key::F1, "", function_keys);
  name_run(names, Key::ShiftF1, "Shift", function_keys);
  name_run(names, Key::CtrlF1, "Ctrl", function_keys);
  name_run(names, Key::AltF1, "Alt", function_keys);
  name_run(names, Key::CtrlLeft, "Ctrl", "Left Right End PgDn Home");
  return names;
}

const KeyNames& key_names() {
  static const KeyNames names = make_key_names();
  return names;
}

/// `token` is "Down" or "Down*3".
void append_named_key(std::vector<Key>& keys, const std::string& token) {
  // In "Down*3" the star is at 4, so the name is "Down" and the count 3. Without a star, find
  // gives npos and substr takes the whole token.
  const std::size_t star = token.find('*');
  const auto named = key_names().find(token.substr(0, star));
  if (named == key_names().end()) throw std::invalid_argument("no key is named <" + token + ">");
  const int count = star == std::string::npos ? 1 : std::stoi(token.substr(star + 1));
  keys.insert(keys.end(), count, named->second);
}

}  // namespace

std::vector<Key> parse_keys(std::string_view keys) {
  const std::optional<std::string> text = platform::from_utf8(keys);
  if (!text) throw std::invalid_argument("not in the code page: " + std::string(keys));
  std::vector<Key> parsed;
  for (std::size_t place = 0; place < text->size(); ++place) {
    // A "<" with no ">" after it counts as a plain character, so "a<b" gives three keys.
    const std::size_t end = (*text)[place] == '<' ? text->find('>', place) : std::string::npos;
    if (end == std::string::npos) {
      parsed.push_back(runtime::character_key((*text)[place]));
    } else {
      append_named_key(parsed, text->substr(place + 1, end - place - 1));
      place = end;
    }
  }
  return parsed;
}

std::string key_name(Key key) {
  const char character = runtime::key_character(key);
  // "<" is left to the table and comes out as <Less>, which parse_keys can read back.
  if (runtime::is_printable(key) && character != '<') return platform::to_utf8({&character, 1});
  // The table is searched in alphabetical order, where a Ctrl name for the same key would come
  // before Tab or Enter.
  const bool has_own_name = key == Key::Tab || key == Key::Enter;
  for (const auto& [name, named] : key_names()) {
    if (named == key && !(has_own_name && name.starts_with("Ctrl"))) return "<" + name + ">";
  }
  // parse_keys throws on this form, since the table has no such name.
  return "<#" + std::to_string(runtime::key_code(key)) + ">";
}

}  // namespace test

void runtime::PrintTo(Key key, std::ostream* out) { *out << test::key_name(key); }
