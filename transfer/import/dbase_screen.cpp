/*
 * Pairs the target fields on the left with dBASE fields on the right, then turns the pairs into a
 * layout. Each round of the loop redraws both lists from one Correspondence, reads a key and lets
 * obey() change that state. F10 ends the loop and builds one place per target field, in the
 * target's order; Esc gives nothing. The partners point into the header's field vector, so that
 * vector must not change while the screen is up.
 */
#include <algorithm>

#include "runtime/input/keyboard.h"
#include "transfer/import/layout_screens.h"
#include "transfer/shell/fixed_windows.h"
#include "transfer/shell/screen_text.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr int kHeaderRow = 2;
constexpr int kFirstRow = 4;
constexpr int kVisibleRows = 19;
constexpr int kListWidth = 25;

constexpr int kTargetColumn = 2;
constexpr int kPartnerColumn = 28;
constexpr int kDbaseColumn = 55;

// Both step() and scroll() keep `current` within the rows on view, `top` to `top` + 18, so
// row_of(current) stays inside the list area.
struct List {
  int column = 1;
  int length = 0;
  int top = 0;
  int current = 0;

  int end_of_view() const { return std::min(top + kVisibleRows, length); }
  int row_of(int entry) const { return kFirstRow + entry - top; }
};

struct Correspondence {
  const std::vector<FieldDefinition>& targets;
  const std::vector<DbaseField>& offered;

  /// For each target field its dBASE field, or null.
  std::vector<const DbaseField*> partners = std::vector<const DbaseField*>(targets.size());
  List left{kTargetColumn, static_cast<int>(targets.size())};
  List right{kDbaseColumn, static_cast<int>(offered.size())};
  bool right_is_active = false;

  List& active() { return right_is_active ? right : left; }
};

void write_name(std::string_view name, int column, int row, Window* screen) {
  constexpr int kIndent = 2;
  write_text(name, {column + kIndent, row}, screen);
}

void draw(Correspondence& state, const ShownScreen& screen) {
  screen.clear_values();
  for (int entry = state.left.top; entry < state.left.end_of_view(); ++entry) {
    const int row = state.left.row_of(entry);
    write_name(state.targets[entry].name, kTargetColumn, row, screen);
    if (const DbaseField* partner = state.partners[entry]) {
      write_name(partner->name, kPartnerColumn, row, screen);
    }
  }
  for (int entry = state.right.top; entry < state.right.end_of_view(); ++entry) {
    write_name(state.offered[entry].name, kDbaseColumn, state.right.row_of(entry), screen);
  }
  const List& active = state.active();
  // An empty list has `current` 0, so the highlight then lies on row 4, beside no name.
  for (const int row : {kHeaderRow, active.row_of(active.current)}) {
    fill_window_attr(kListWidth, kChosen, active.column, row, screen);
  }
}

void step(List& list, int rows) {
  if (list.current + rows < 0 || list.current + rows >= list.length) return;
  list.current += rows;
  // Moves the view only as far as needed: with `top` 0, a step from entry 18 to 19 allows tops 1
  // to 19, so `top` becomes 1.
  list.top = std::clamp(list.top, list.current - kVisibleRows + 1, list.current);
}

/// The names move under the highlight, which keeps its row.
void scroll(List& list, int rows) {
  // A list of 19 entries or fewer never scrolls, because the view must stay full.
  if (list.top + rows < 0 || list.top + rows + kVisibleRows > list.length) return;
  list.top += rows;
  list.current += rows;
}

// A field that has a partner loses it, whatever is highlighted on the right, so changing a partner
// takes Enter twice. One dBASE field may serve several target fields.
void toggle_pair(Correspondence& state) {
  if (state.offered.empty()) return;
  const DbaseField*& partner = state.partners[state.left.current];
  partner = partner == nullptr ? &state.offered[state.right.current] : nullptr;
}

void obey(Key key, Correspondence& state) {
  switch (key) {
    case Key::Enter: toggle_pair(state); break;
    case Key::Left:
    case Key::Right: state.right_is_active = !state.right_is_active; break;
    case Key::Up: step(state.active(), -1); break;
    case Key::Down: step(state.active(), 1); break;
    case Key::PgUp: scroll(state.active(), -1); break;
    case Key::PgDn: scroll(state.active(), 1); break;
    case Key::F1: show_help(Help::DbaseCorrespondence); break;
    default: break;
  }
}

}  // namespace

std::optional<SourceLayout> edit_dbase_correspondence(const FileFields& target,
                                                      const DbaseHeader& header) {
  Correspondence state{target.fields, header.fields};
  const ShownScreen screen(Screen::DbaseCorrespondence);
  while (true) {
    draw(state, screen);
    const Key key = read_key();
    if (key == Key::Esc) return std::nullopt;
    if (key == Key::F10) break;
    obey(key, state);
  }

  SourceLayout layout;
  for (const DbaseField* partner : state.partners) {
    FieldPlace& place = layout.emplace_back();
    // Without a partner the place keeps offset 0 and length 0, which extract_foreign_field() turns
    // into empty text.
    if (partner != nullptr) place = {.offset = partner->position, .length = partner->length};
  }
  return layout;
}

}  // namespace transfer
