/*
 * Turns colour words into screen attributes and keeps the names that a source defines. A
 * definition is read by the same method as a colour in use, so a new name can build on an earlier
 * one.
 */
#include "tools/palette.h"

#include <algorithm>
#include <array>

namespace tools {
namespace {

constexpr std::array<std::string_view, 16> kColourNames{
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light-grey",    "dark-grey", "light-blue", "light-green", "light-cyan",
    "light-red", "light-magenta", "yellow",    "white",
};

// A name's index in the table is its colour value, yellow being 14, so the order of the table must
// stay.
std::optional<platform::Colour> find_colour(std::string_view name) {
  const auto* found = std::find(kColourNames.begin(), kColourNames.end(), name);
  if (found == kColourNames.end()) return std::nullopt;
  return static_cast<platform::Colour>(found - kColourNames.begin());
}

}  // namespace

bool Palette::accept_definition(Source& source) {
  std::optional<Statement> statement = source.accept("colour");
  if (!statement) return false;
  const std::string name = statement->word();
  // Neither a basic colour nor an earlier name can be redefined.
  if (find_colour(name) || named_.contains(name)) statement->fail("'" + name + "' is taken");
  named_.emplace(name, read(*statement));
  statement->finish();
  return true;
}

platform::Attribute Palette::read(Statement& statement) const {
  const platform::Attribute blink = statement.accept("blinking") ? platform::kBlink : 0;
  const std::string name = statement.word();
  // A named colour is complete, so no `on` follows; `blinking` in front still adds to it.
  if (named_.contains(name)) return named_.at(name) | blink;

  const auto foreground = find_colour(name);
  if (!foreground) statement.fail("unknown colour '" + name + "'");
  statement.expect("on");
  const auto background = find_colour(statement.word());
  // Backgrounds are limited to the first eight colours.
  if (!background || *background > platform::LightGrey) {
    statement.fail("a background is black, blue, green, cyan, red, magenta, brown or light-grey");
  }
  const platform::Attribute attribute = on(*foreground, *background) | blink;
  if (attribute == 0) statement.fail("black on black cannot be stored");
  return attribute;
}

}  // namespace tools
