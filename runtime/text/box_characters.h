#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// What a printer can take. The numbers are those of stored settings.
enum class Printable {
  Ascii = 0,     ///< box characters become look-alikes; control and other high codes, blanks
  CodePage = 1,  ///< only control codes become blanks
  Anything = 2,
};

char box_char_to_ascii(char character, Printable mode = Printable::Ascii);
std::string text_to_printable(std::string_view text, Printable mode);

struct BoxNeighbours {
  char left = ' ';
  char right = ' ';
  char above = ' ';
  char below = ' ';
};

/// Of the candidates that continue every line which a neighbour carries towards them, the one with
/// the highest code; a blank when there is none. No candidates stand for all 40 line characters.
char box_join_char(std::string_view candidates, const BoxNeighbours& neighbours);

}  // namespace runtime
