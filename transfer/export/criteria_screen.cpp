/*
 * Runs the criteria screen as a walk over numbered places: the items of the eight lines, then the
 * index choice. Each round of edit_criteria redraws everything, edits one place and lets the key
 * that ended the edit decide the next place. Edits go straight into the job and the index choice,
 * and edit_criteria does not take them back on Esc. F10 ends the walk when the lines in use pass a
 * complete check; otherwise the cursor goes to the first refused item.
 */
#include "transfer/export/criteria_screen.h"

#include <algorithm>
#include <array>
#include <optional>

#include "runtime/fields/settings.h"
#include "runtime/text/strings.h"
#include "transfer/export/criteria_checks.h"
#include "transfer/export/keys.h"
#include "transfer/shell/form.h"
#include "transfer/shell/messages.h"
#include "transfer/shell/screen_text.h"

namespace transfer {
namespace {

using namespace runtime;

/// The items of a line, in the order in which they are edited.
enum Item { kConnector, kFieldName, kComparison, kConstant, kItemsInLine };

struct ItemLayout {
  int column;
  std::string_view picture;
  // A pointer to a member lets one table serve all lines. It is null for the field name, which is
  // picked and not typed, so typed_item must not be called for that item; draw_all and edit_place
  // branch off before it.
  std::string Criterion::*value;
  std::string_view hint;
};

constexpr std::array<ItemLayout, kItemsInLine> kItems{{
    {3, "U", &Criterion::connector, "Enter either : A (And) or O (Or) or X (Xor)"},
    {9, "", nullptr, "PgUp, PgDn Scrolls Field Names - ◄─┘ and ↓ Accepts Displayed Field Name"_pc},
    {33, "UU", &Criterion::comparison, "Enter One of : EQ NE GT LT GE LE CT"},
    {39, "40X", &Criterion::constant,
     "Enter : a Constant of the same type as the Field, or Field Name"},
}};
constexpr std::string_view kIndexHint =
    "PgUp, PgDn Scrolls Index Names - ◄─┘ and ↓ Accepts Displayed Choice"_pc;

constexpr Position kIndexAt{40, 22};
constexpr Position kHintAt{1, kFullScreen.height};
constexpr std::array kLineRows{5, 6, 8, 9, 11, 12, 14, 15};
constexpr int kLines = kLineRows.size();

/// The items of all lines are numbered through. The index choice follows the last.
constexpr int place_of(int line, Item item) { return line * kItemsInLine + item; }
constexpr int line_at(int place) { return place / kItemsInLine; }
constexpr Item item_at(int place) { return static_cast<Item>(place % kItemsInLine); }
// Place 0 is passed over, as the first line has nothing before it to be connected to.
constexpr int kFirstPlace = place_of(0, kFieldName);
constexpr int kIndexPlace = place_of(kLines, kConnector);

struct CriteriaScreen {
  ExportJob& job;
  IndexChoice& choice;
  Window* window;

  Criterion& line(int place) const { return job.criteria.at(line_at(place)); }
};

std::string_view check_item(const CriteriaScreen& screen, int place) {
  switch (item_at(place)) {
    case kConnector: return check_connector(screen.line(place));
    case kComparison: return check_comparison(screen.line(place));
    case kConstant: return check_constant(screen.line(place), screen.job.fields);
    default: return {};
  }
}

// The result points into the job's criteria, and its check refers to the screen, so both must
// outlive it. The place is captured by value because the parameter is gone once this returns.
FormField typed_item(const CriteriaScreen& screen, int place) {
  const ItemLayout& item = kItems.at(item_at(place));
  return {.column = item.column,
          .row = kLineRows.at(line_at(place)),
          .picture = item.picture,
          .value = &(screen.line(place).*item.value),
          .help = Help::Criteria,
          .check = [&screen, place] {
            const std::string_view problem = check_item(screen, place);
            return problem.empty() ? Verdict::pass() : Verdict::refuse(problem);
          }};
}

void write_name(const CriteriaScreen& screen, int place, std::string_view name,
                Attribute attribute) {
  write_text(name, {kItems[kFieldName].column, kLineRows.at(line_at(place))}, screen.window,
             attribute);
}

void draw_index(const CriteriaScreen& screen, Attribute attribute) {
  const std::string text = screen.choice.text();
  // Padding to the full width wipes out what is left of a longer name shown before. The second
  // write then gives the text between the brackets its own attribute.
  write_text(pad_to_width("[" + text + "]", kLongestFileName + 2), kIndexAt, screen.window,
             screen.window->colours.fill);
  write_text(text, kIndexAt.moved(1), screen.window, attribute);
}

void draw_all(const CriteriaScreen& screen, int current) {
  for (int place = kFirstPlace; place < kIndexPlace; ++place) {
    if (item_at(place) == kFieldName) {
      write_name(screen, place, field_name_text(screen.line(place).field),
                 field_settings().attributes.field);
    } else {
      show_form_field(typed_item(screen, place), screen.window);
    }
  }
  draw_index(screen, kKeepAttribute);
  // The index place is tested first, since item_at would take it for a connector and show the
  // wrong hint.
  const std::string_view hint =
      current == kIndexPlace ? kIndexHint : kItems.at(item_at(current)).hint;
  write_text(centre_in_width(hint, kFullScreen.width), kHintAt, screen.window);
}

/// Empties a line and, if it begins a pair, all that follow. Gives the first line not emptied.
int clear_from(CriteriaLines& criteria, int line) {
  const int end = line % 2 == 0 ? kLines : line + 1;
  std::fill(criteria.begin() + line, criteria.begin() + end, Criterion{});
  return end;
}

Key pick_criteria_field(const CriteriaScreen& screen, int place) {
  const FieldList& fields = screen.job.fields;
  const Choices choices{.last = static_cast<int>(fields.size()),
                        .draw =
                            [&](int number) {
                              write_name(screen, place, field_choice_text(number, fields),
                                         emphasis());
                            },
                        .help = Help::Criteria};

  int number = number_of_field(screen.line(place).field, fields);
  while (true) {
    const Key key = scroll_choices(number, choices);
    // Number 0 stands for no field. On the first line it may be left that way, which leads on to
    // the index choice, but there is no place above to go up to. A later line was reached through
    // its connector, so moving on from it needs a field.
    const bool refused = place == kFirstPlace ? key == Key::Up : moves_on(key) && number == 0;
    if (refused) continue;
    // Esc and Up leave the line's field as it was, whatever name was scrolled into view.
    if (key != Key::Esc && key != Key::Up) screen.line(place).field = chosen_field(number, fields);
    return key;
  }
}

Key choose_export_index(const CriteriaScreen& screen) {
  // The callback ignores its number: draw_index reads the entry itself, and so relies on it being
  // up to date when drawing.
  return scroll_choices(screen.choice.entry, {.last = screen.choice.temporary_entry(),
                                              .draw = [&](int) { draw_index(screen, emphasis()); },
                                              .help = Help::IndexFile});
}

Key edit_place(const CriteriaScreen& screen, int place) {
  if (place == kIndexPlace) return choose_export_index(screen);
  if (item_at(place) == kFieldName) return pick_criteria_field(screen, place);
  return edit_form_field(typed_item(screen, place), screen.window);
}

int place_before(const CriteriaScreen& screen, int place) {
  if (place == kIndexPlace) return kFirstPlace;
  const int line = line_at(place);
  const bool skips_line = item_at(place) == kConstant && line > 0 && line < kLines - 1 &&
                          is_blank_text(screen.line(place).comparison);
  return skips_line ? place_of(line, kConnector) : place - 1;
}

/// Leaving a line's first item blank empties the line, and passes over it.
int leave_forward(const CriteriaScreen& screen, int place) {
  if (place == kIndexPlace) return kFirstPlace;
  const Criterion& line = screen.line(place);
  // The first line has no connector to leave blank, so a missing field takes that part.
  const bool left_blank = place == kFirstPlace ? line.field == nullptr
                                               : item_at(place) == kConnector && !line.connected();
  if (!left_blank) return place + 1;
  return place_of(clear_from(screen.job.criteria, line_at(place)), kConnector);
}

/// F10 may come before a line is complete, or after its field was changed under its constant. This
/// drops the lines without a field, and reports the first item that is wrong.
std::optional<int> first_refused_place(const CriteriaScreen& screen) {
  CriteriaLines& criteria = screen.job.criteria;
  for (int line = 0; line < kLines; ++line) {
    // A missing field at the start of a pair also drops the pairs after it, even if they are
    // filled in.
    if (criteria.at(line).field == nullptr) clear_from(criteria, line);
  }
  for (int place = kFirstPlace; place < kIndexPlace; ++place) {
    if (!line_in_use(criteria, line_at(place))) continue;
    // A date that passes may be rewritten by this check, so the loop can change the criteria as
    // well as judge them.
    if (const std::string_view problem = check_item(screen, place); !problem.empty()) {
      draw_all(screen, place);
      show_error_line(problem);
      return place;
    }
  }
  return std::nullopt;
}

}  // namespace

bool edit_criteria(ExportJob& job, IndexChoice& choice) {
  const ShownScreen shown(Screen::Criteria);
  const CriteriaScreen screen{job, choice, shown};

  for (int place = kFirstPlace;;) {
    draw_all(screen, place);
    const Key key = edit_place(screen, place);
    if (key == Key::Esc) return false;
    if (key == Key::Up) place = place_before(screen, place);
    // F10 first leaves the item as a forward key does, so that a blank connector empties its line
    // before the check. The place found here is replaced if an item is refused.
    if (moves_on(key) || key == Key::F10) place = leave_forward(screen, place);
    if (key != Key::F10) continue;

    const std::optional<int> refused = first_refused_place(screen);
    if (!refused) return true;
    place = *refused;
  }
}

}  // namespace transfer
