/*
 * Chooses a compiler by the ending of the source's name and returns the bytes it makes. The table
 * of endings is searched from the top, after a trailing .txt has been dropped, and a name that
 * fits no ending is a mistake.
 */
#include "tools/compiler.h"

#include <array>

#include "tools/install_record.h"
#include "tools/manual_source.h"
#include "tools/menu_source.h"
#include "tools/message_file.h"
#include "tools/screen_file.h"

namespace tools {
namespace {

struct Format {
  std::string_view extension;
  std::string (*compile)(Source& source);
};

constexpr std::array kFormats{
    Format{".KVW", compile_screen_file},    Format{".KVH", compile_screen_file},
    Format{".MEN", compile_menu_file},      Format{".DMU", compile_menu_file},
    Format{".MAN", compile_manual},         Format{".FIL", compile_message_file},
    Format{".CFG", compile_install_record},
};

constexpr std::string_view kSourceExtension = ".txt";

}  // namespace

std::string compile(const std::string& source_name, std::string_view utf8) {
  // Only this view is shortened; the Source below gets the full name. Endings are compared with
  // their case, so `.kvw` does not match.
  std::string_view product = source_name;
  if (product.ends_with(kSourceExtension)) product.remove_suffix(kSourceExtension.size());

  Source source(source_name, utf8);
  for (const Format& format : kFormats) {
    if (product.ends_with(format.extension)) return format.compile(source);
  }
  source.fail("the file's name is that of no known format");
}

}  // namespace tools
