/*
 * Runs the manual on the screen as a loop of drawing, reading a key and carrying out its binding.
 * The bindings change the page and the scroll position in one `Viewer`, and the next round draws
 * the result from scratch. The colour in force runs on from line to line and from page to page:
 * drawing leaves it in `open_manual().text_attribute`, and `go_to_page` takes it from there as the
 * start of the new page. `run_manual_viewer` guards the entry, so that only one viewer works at a
 * time.
 */
#include "runtime/manual/viewer.h"

#include <algorithm>
#include <string>

#include "runtime/dialogs/help_box.h"
#include "runtime/dialogs/input_box.h"
#include "runtime/input/keyboard.h"
#include "runtime/manual/index_browser.h"
#include "runtime/manual/manual.h"
#include "runtime/manual/note_box.h"
#include "runtime/manual/overview_browser.h"
#include "runtime/manual/pick_list.h"
#include "runtime/manual/printing.h"
#include "runtime/manual/viewer_windows.h"
#include "runtime/text/numbers.h"
#include "runtime/windows/coded_text.h"
#include "runtime/windows/help_windows.h"

namespace runtime {
namespace {

/// One run of the viewer. The keys only change it; `show_manual_page` draws what has become of it.
struct Viewer {
  const Manual& manual;
  // Refers to `OpenManual::current_page`, so the page reached is still known after the viewer has
  // ended. Pages count from 1, the vector from 0.
  int& page;
  ViewerWindows windows;
  Attribute page_attribute;  ///< in force at the top of the page
  int lines_above = 0;       ///< scrolled out of the window
  OverviewSelection overview;
  IndexSelection index;
};

const ManualPage& current_page(const Viewer& view) { return view.manual.pages[view.page - 1]; }

/// `lines_above` when the page's last line shows.
int end_of_page(const Viewer& view) {
  const int lines = static_cast<int>(current_page(view).lines.size());
  // 30 lines in a window of 20 rows give 10; a page that fits gives 0, so it cannot be scrolled.
  return std::max(lines - view.windows.page->area.height, 0);
}

// The blank added to the line is decoded last and so takes on the attribute that the line's codes
// leave behind, even when a code stands at the very end.
Attribute attribute_after(const std::string& line, Attribute before) {
  const std::vector<Cell> cells = decode_text(line + ' ', before);
  return cells.empty() ? before : cells.back().attribute;
}

/// Draws the line if it is in view. Gives the attribute that the next one starts in.
Attribute show_manual_line(const Viewer& view, int line, Attribute attribute) {
  const std::vector<std::string>& lines = current_page(view).lines;
  // Rows below the page's last line are written as empty text, which blanks what a longer page
  // left there.
  const std::string text = line < std::ssize(lines) ? lines[line] : "";
  if (line >= view.lines_above) {
    write_manual_line(view.windows, text, attribute, 1, line - view.lines_above + 1,
                      view.windows.page->area.width);
  }
  return attribute_after(text, attribute);
}

void show_manual_page(const Viewer& view) {
  Attribute attribute = view.page_attribute;
  // Starts at the page's first line even when that is out of view, because a colour code up there
  // may still hold further down. With 5 lines above and 20 rows it goes through 25 lines and draws
  // the last 20.
  for (int line = 0; line < view.lines_above + view.windows.page->area.height; ++line) {
    attribute = show_manual_line(view, line, attribute);
  }
  // The attribute after the last line drawn becomes the one that `go_to_page` starts the next page
  // in.
  open_manual().text_attribute = attribute;
  refresh_window(view.windows.page);
}

/// A page that the manual lacks is ignored.
void go_to_page(Viewer& view, int page) {
  // Returning here also keeps the scroll position, as on PgUp from the first page.
  if (!view.manual.has_page(page)) return;
  view.page = page;
  view.page_attribute = open_manual().text_attribute;
  view.lines_above = 0;
}

void go_to_chapter(Viewer& view, int chapter) {
  go_to_page(view, first_page_of_chapter(view.manual, chapter));
}

void step_chapter(Viewer& view, int step) {
  go_to_chapter(view, chapter_of_page(view.manual, view.page) + step);
}

// False means that nothing has changed: scrolling may not turn pages in this profile, or there is
// no such page. Otherwise the note appears before the page is turned.
bool scroll_to_page(Viewer& view, int page, const std::string& note) {
  if (!manual_profile().scrolling_turns_pages || !view.manual.has_page(page)) return false;
  show_note_box("", note + std::to_string(page));
  go_to_page(view, page);
  return true;
}

void scroll_up(Viewer& view) {
  if (view.lines_above > 0) {
    --view.lines_above;
  } else if (scroll_to_page(view, view.page - 1, "Bottom of page ")) {
    // `view.page` is the page before by now, so this measures that one. It has to follow
    // `go_to_page`, which has just set the position to 0.
    view.lines_above = end_of_page(view);
  }
}

void scroll_down(Viewer& view) {
  if (view.lines_above < end_of_page(view)) {
    ++view.lines_above;
  } else {
    scroll_to_page(view, view.page + 1, "Top of page ");
  }
}

/// 0 after Esc.
int ask_number(std::string_view prompt) {
  const Answer answer =
      input_box({.prompt = prompt, .type = FieldType::Number, .picture = kManualNumberPicture});
  return answer.cancelled() ? 0 : text_to_long(answer.value);
}

/// The current page stays where it is scrolled to.
void go_to_chosen_page(Viewer& view, int page) {
  // `go_to_page` would scroll to the top and replace the attribute the page starts in, even for
  // the same page.
  if (page != view.page) go_to_page(view, page);
}

void browse_overview(Viewer& view) {
  go_to_chosen_page(view,
                    run_overview_browser(view.windows, view.manual, view.overview, view.page));
}

void browse_index(Viewer& view, const std::string& search) {
  // The index has keys of its own, so their help replaces the viewer's until the browser returns.
  show_key_help(view.windows, manual_profile().index_keys);
  go_to_chosen_page(view,
                    run_index_browser(view.windows, view.manual, view.index, search, view.page));
  show_key_help(view.windows, manual_profile().viewer_keys);
}

void follow_cross_reference(Viewer& view) {
  const std::string chosen = choose_cross_reference(current_page(view).cross_references);
  // The choice begins with a label of fixed length; only the text behind it is searched for in the
  // index.
  if (!chosen.empty()) browse_index(view, chosen.substr(kChoiceLabelLength));
}

void show_commands_help() {
  const OwnedWindow help = manual_commands_help_window();
  // While the state is `Closed`, `run_manual_viewer` returns at once. The viewer itself runs only
  // in the state `Loaded`, so that is the one to restore afterwards.
  if (!manual_profile().key_help_offers_manual) manual_link().state = ManualState::Closed;
  show_help_window(help);
  manual_link().state = ManualState::Loaded;
}

struct Binding {
  Key key;
  void (*action)(Viewer&);
};

// Letters stand here in upper case because `work_viewer` reads its keys with
// `read_upper_case_key`. Esc has no entry, as the loop returns before it looks here.
constexpr Binding kBindings[] = {
    {Key::Up, scroll_up},
    {Key::Down, scroll_down},
    {Key::PgUp, [](Viewer& view) { go_to_page(view, view.page - 1); }},
    {Key::PgDn, [](Viewer& view) { go_to_page(view, view.page + 1); }},
    {Key::Home, [](Viewer& view) { view.lines_above = 0; }},
    {Key::End, [](Viewer& view) { view.lines_above = end_of_page(view); }},
    {Key::CtrlPgUp, [](Viewer& view) { step_chapter(view, -1); }},
    {Key::CtrlPgDn, [](Viewer& view) { step_chapter(view, +1); }},
    {Key::CtrlHome, [](Viewer& view) { go_to_chapter(view, 1); }},
    {Key::CtrlEnd, [](Viewer& view) { go_to_chapter(view, view.manual.chapter_count()); }},
    {character_key('P'), [](Viewer& view) { go_to_page(view, ask_number("Page")); }},
    {character_key('C'), [](Viewer& view) { go_to_chapter(view, ask_number("Chapter")); }},
    {Key::F1, [](Viewer&) { show_commands_help(); }},
    {Key::F7, follow_cross_reference},
    {Key::F8, browse_overview},
    {Key::F9, [](Viewer& view) { browse_index(view, ""); }},
    {control_key('P'),
     [](Viewer& view) { print_manual(view.manual, view.page, *view.windows.page); }},
};

void work_viewer(Viewer& view) {
  show_key_help(view.windows, manual_profile().viewer_keys);
  while (true) {
    show_manual_page(view);
    show_manual_status_line(
        view.windows, view.manual, view.page,
        {.above = view.lines_above > 0, .below = view.lines_above < end_of_page(view)});
    const Key key = read_upper_case_key();
    if (key == Key::Esc) return;
    for (const Binding& binding : kBindings) {
      // The search goes on after a match, so a key listed twice would run both actions.
      if (binding.key == key) binding.action(view);
    }
  }
}

}  // namespace

void run_manual_viewer() {
  OpenManual& manual = open_manual();
  // `Open` calls for loading first. The next line then checks for `Loaded`, whichever way the
  // state came about.
  if (manual_link().state == ManualState::Open && !manual_open_load_close({})) return;
  if (manual_link().state != ManualState::Loaded || manual.viewer_active) return;

  Viewer view{.manual = manual.content,
              .page = manual.current_page,
              .windows = open_viewer_windows(manual.content.title),
              .page_attribute = manual.text_attribute};
  if (!view.windows.is_open()) return;
  // Set only once the windows are open, so that the early return above cannot leave it on and lock
  // the viewer out for good.
  manual.viewer_active = true;
  work_viewer(view);
  manual.viewer_active = false;
}

}  // namespace runtime
