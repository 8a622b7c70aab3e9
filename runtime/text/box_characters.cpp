#include "runtime/text/box_characters.h"

#include "platform/code_page.h"

namespace runtime {
namespace {

constexpr std::string_view kLines = "│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌"_pc;
constexpr std::string_view kLineLookAlikes = R"(|++++++"+++++++++-++++++++=+++++++++++++)";
constexpr std::string_view kBlocks = "█▄▌▐▀"_pc;
constexpr std::string_view kBlockLookAlikes = "|-||-";
static_assert(kLines.size() == 40 && kLineLookAlikes.size() == 40);

/// The characters that carry a line to one side.
struct Side {
  std::string_view single;
  std::string_view twin;
};

constexpr Side kLeft{"┤╢╖╜┐┴┬─┼╨╥╫┘"_pc, "╡╕╣╗╝╛╩╦═╬╧╤╪"_pc};
constexpr Side kRight{"└┴┬├─┼╟╨╥╙╓╫┌"_pc, "╞╚╔╩╦╠═╬╧╤╘╒╪"_pc};
constexpr Side kUp{"│┤╡╛└┴├┼╞╧╘╪┘"_pc, "╢╣║╝╜╟╚╩╠╬╨╙╫"_pc};
constexpr Side kDown{"│┤╡╕┐┬├┼╞╤╒╪┌"_pc, "╢╖╣║╗╟╔╦╠╬╥╓╫"_pc};

bool among(std::string_view characters, char character) {
  return characters.find(character) != std::string_view::npos;
}

/// Whether `own` goes on with whatever line the neighbour carries towards it.
bool continues(char own, const Side& own_side, char neighbour, const Side& facing_side) {
  if (among(facing_side.single, neighbour)) return among(own_side.single, own);
  if (among(facing_side.twin, neighbour)) return among(own_side.twin, own);
  return true;
}

}  // namespace

char box_char_to_ascii(char character, Printable mode) {
  constexpr char kFirstHighCode = 0x80;
  if (mode == Printable::Anything) return character;
  if (character < ' ') return ' ';
  if (character < kFirstHighCode || mode == Printable::CodePage) return character;
  if (among(kLines, character)) return kLineLookAlikes[kLines.find(character)];
  if (among(kBlocks, character)) return kBlockLookAlikes[kBlocks.find(character)];
  return ' ';
}

std::string text_to_printable(std::string_view text, Printable mode) {
  std::string result(text);
  for (char& character : result) character = box_char_to_ascii(character, mode);
  return result;
}

char box_join_char(std::string_view candidates, const BoxNeighbours& neighbours) {
  char joint = ' ';
  for (const char line : kLines) {
    if (!candidates.empty() && !among(candidates, line)) continue;
    if (continues(line, kLeft, neighbours.left, kRight) &&
        continues(line, kRight, neighbours.right, kLeft) &&
        continues(line, kUp, neighbours.above, kDown) &&
        continues(line, kDown, neighbours.below, kUp)) {
      joint = line;
    }
  }
  return joint;
}

}  // namespace runtime
