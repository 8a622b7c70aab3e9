#include "utility_runtime/dialogs.h"

#include "runtime/dialogs/colour_picker.h"
#include "runtime/dialogs/profile.h"
#include "runtime/dialogs/start_up.h"
#include "runtime/windows/window_text.h"

namespace utility_runtime {
namespace {

using namespace runtime;

/// Foregrounds as full blocks. The backgrounds are written again too, since giving the palette
/// another colour changes the one that had the palette's own.
void draw_block_samples(Window* palette) {
  for (int number = 0; number < kColourCount; ++number) {
    const auto colour = static_cast<platform::Colour>(number);
    const int column = kPaletteColumn + number;
    if (colour != Black) {
      write_window_text("█"_pc, on(colour, Black), column, kForegroundRow, palette);
    }
    const bool blinks = colour > LightGrey;
    write_window_text(blinks ? "■"_pc : " ", on(White, colour), column, kBackgroundRow, palette);
  }
}

constexpr int kHundredthsPerDay = 24 * 60 * 60 * 100;

constexpr DialogProfile kProfile{
    .help{
        .no_help = "No \"Context Sensitive Help\" has been defined for this item.",
        .manual_hint = "▌F1-Online Manual▐"_pc,
        .narrowest_with_hint = 21,
    },
    .input{
        .before_prompt = " ",
        .after_prompt = " : ",
        .end_caps = false,
        .distance = 2,
        .frame = kSingleFrame,
        .uses_screen_attributes = true,
        .quick_answers = false,
    },
    .pickers{
        .draw_colour_samples = draw_block_samples,
        .characters_take_colour = true,
        .most_files = 1992,
        .longest_search = 14,
    },
    .saver{.title = "Screen Save Activated", .resolution_ms = 10, .seeds = kHundredthsPerDay},
    .setup_file{.longest_line = 80, .rest_is_next_line = false, .read_error_is_fatal = true},
};

}  // namespace

void init_dialog_unit() {
  dialog_profile() = kProfile;
  start_dialog_services();
}

}  // namespace utility_runtime
