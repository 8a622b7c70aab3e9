/*
 * Prints parts of a manual to a device or file. The user picks what to print and, for pages or
 * chapters, a range; the sheets are then laid out in memory before the output name is asked for.
 * Writing goes sheet by sheet while a status message is shown, and stops at the first line that
 * fails. Cancelling a question ends the job before an output is created.
 */
#include "runtime/manual/printing.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"
#include "platform/override.h"
#include "platform/screen.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/dialogs/message_box.h"
#include "runtime/dialogs/output_device.h"
#include "runtime/dialogs/screen_saver.h"
#include "runtime/manual/manual.h"
#include "runtime/manual/pick_list.h"
#include "runtime/manual/printout.h"
#include "runtime/text/numbers.h"
#include "runtime/text/strings.h"
#include "runtime/windows/status_message.h"

namespace runtime {
namespace {

// The menu letters these by position, so their order must match `Choice`: "B - Print Index" begins
// with 'B', the value of `Index`.
constexpr std::string_view kChoices = "Print Overview|Print Index|Print by Pages|Print by Chapters";
enum class Choice : char { Overview = 'A', Index, Pages, Chapters };

constexpr std::string_view kNotReady = "Device not ready for OUTPUT -- Operation Aborted";
constexpr std::string_view kFormFeed = "\f";

/// What a range is counted in.
struct Unit {
  std::string_view name;
  bool (*validate)(const Manual&, std::string_view);
};

constexpr Unit kPages{"Page", validate_print_page};
constexpr Unit kChapters{"Chapter", validate_print_chapter};

struct Range {
  int first = 0;
  int last = 0;
};

std::optional<int> ask_bound(const Manual& manual, const Unit& unit, std::string_view bound,
                             int suggested) {
  const Answer answer =
      input_box({.prompt = text_concat_list({"Please Enter The ", bound, " ", unit.name}),
                 .type = FieldType::Number,
                 .picture = kManualNumberPicture,
                 .default_value = long_to_text(suggested, 4),
                 .validator = [&](std::string_view value) { return unit.validate(manual, value); },
                 .refusal = text_concat_list({unit.name, " Out Of Range."})});
  if (answer.cancelled()) return std::nullopt;
  return text_to_long(answer.value);
}

std::optional<Range> ask_range(const Manual& manual, const Unit& unit, int suggested) {
  const std::optional<int> first = ask_bound(manual, unit, "Beginning", suggested);
  if (!first) return std::nullopt;
  // The beginning is offered again, so that a single page or chapter needs no second number.
  const std::optional<int> last = ask_bound(manual, unit, "Ending", *first);
  // A range that runs backwards counts as cancelled, without a message.
  if (!last || *last < *first) return std::nullopt;
  return Range{*first, *last};
}

Range pages_of_chapters(const Manual& manual, Range chapters) {
  const int first = first_page_of_chapter(manual, chapters.first);
  // The entry at index `last` is where the following chapter starts. With starts of 1, 5 and 9,
  // chapters 1 to 2 give pages 1 to 8. The maximum matters for a chapter without pages, where the
  // end would fall before the beginning: with 1, 5 and 5, chapter 2 gives page 5 alone. The
  // chapter numbers have been validated, which keeps the index inside the table.
  return {first, std::max(first, manual.chapter_starts.at(chapters.last) - 1)};
}

/// None when the user cancels.
std::vector<Sheet> ask_sheets(const Manual& manual, int current_page, int width) {
  const std::string chosen = choose_cross_reference(kChoices);
  if (chosen.empty()) return {};
  const Choice choice{chosen.front()};
  if (choice == Choice::Overview) return overview_sheets(manual, width);
  if (choice == Choice::Index) return index_sheets(manual, width);

  const bool by_pages = choice == Choice::Pages;
  const std::optional<Range> range = ask_range(manual, by_pages ? kPages : kChapters, current_page);
  if (!range) return {};
  const Range pages = by_pages ? *range : pages_of_chapters(manual, *range);
  return page_sheets(manual, pages.first, pages.last, width);
}

/// False when the user gave up on a failing device, or stopped the output.
bool write_sheets(platform::File& output, const std::vector<Sheet>& sheets) {
  const auto write = [&](std::string_view line) {
    return write_output_text(output, line, LineEnd::CrLf) == OutputStatus::Written;
  };
  return std::all_of(sheets.begin(), sheets.end(), [&](const Sheet& sheet) {
    platform::keep_screen_fresh();
    // The first failed line ends both loops, and a sheet cut short gets no form feed.
    return std::all_of(sheet.begin(), sheet.end(), write) && write(kFormFeed);
  });
}

void print_sheets(const std::vector<Sheet>& sheets, std::string_view name,
                  const Window& page_window) {
  platform::Result<platform::File> output = platform::File::create(name);
  if (!output) {
    show_error_box(kNotReady);
    return;
  }
  show_status_message(&page_window, manual_profile().printing_message);
  const bool finished = write_sheets(*output, sheets);
  // Closing can fail too, so it is done here, where its status can be shown, and not left to the
  // destructor.
  const platform::Status closed = output->close();
  show_status_message(&page_window, "");
  // A run that was broken off ended by the user's own decision, so a failed close is not reported
  // on top.
  if (finished && !closed) show_error_box(kNotReady);
}

}  // namespace

void print_manual(const Manual& manual, int current_page, const Window& page_window) {
  const std::vector<Sheet> sheets = ask_sheets(manual, current_page, page_window.area.width);
  if (sheets.empty()) return;
  const Answer name = input_box({.prompt = "Enter Output Device or FileName",
                                 .picture = "12U",
                                 .default_value = "PRN",
                                 .validator = validate_output_name,
                                 .refusal = manual_profile().bad_output_name});
  if (name.cancelled()) return;

  // Lasts until the function returns, so the screen saver's delay is 0 throughout the printing.
  const platform::Override no_saver(screen_saver().delay, 0);
  print_sheets(sheets, remove_blanks(name.value), page_window);
}

bool validate_print_page(const Manual& manual, std::string_view number) {
  return manual.has_page(text_to_long(number));
}

bool validate_print_chapter(const Manual& manual, std::string_view number) {
  return manual.has_chapter(text_to_long(number));
}

bool validate_output_name(std::string_view name) {
  // Blanks at the end are ignored and others refused: "PRN  " passes, "A B" does not.
  const std::string_view trimmed = trim_right_view(name);
  return has_no_blank(trimmed) && trimmed != "CON";
}

}  // namespace runtime
