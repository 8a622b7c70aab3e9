#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "runtime/windows/window.h"

// The screens and help boxes whose texts never change. Each part of the program lists its own in a
// `WindowTable`; all are built at the start and wait, hidden, in two window sets.

namespace transfer {

enum class Screen {
  ExportDataFile = 1,
  FieldSelection,
  Criteria,
  TemporaryIndex,
  OutputControl,
  PrinterControl,
  ImportDataFile,
  InputControl,
  SdfLayout,
  SequenceNumbers,
  Progress,
  DateFormat,
  TypeMismatch,
  RebuildNotice,
  DefinitionSummary,
  KeyTables,
  FieldDefinition,
  DbaseCorrespondence,
};

enum class Help {
  ExportDataFile = 1,
  FieldSelection,
  Criteria,
  IndexFile,
  TemporaryIndex,
  OutputFormat,
  DestinationFile,
  CompressedMode,
  WidePaper,
  ImportDataFile,
  InputFormat,
  SourceFile,
  FieldOffset,
  FieldLength,
  SequenceNumbers,
  DateFormat,
  TypeMismatch,
  DataFileExists,
  Abort,
  PrinterOnLine,
  PrinterOffLine,
  DbaseCorrespondence,
};

inline constexpr runtime::Area kFullScreen{1, 1, 80, 25};

/// The letters to choose from, and the row that is chosen.
inline constexpr runtime::Attribute kChosen = on(platform::Black, platform::LightGrey);

/// Cells of a picture that keep their own attribute whatever the user's colours.
struct Highlight {
  int column = 1;
  int row = 1;
  int length = 1;
  runtime::Attribute attribute = 0;
};

template <class Slot>
struct FixedWindow {
  Slot slot{};
  runtime::Area area;        ///< the frame lies outside it, and so off the screen at 80 by 25
  std::string_view title;    ///< it is put between ┤ and ├; empty for none
  std::string_view picture;  ///< as for `runtime::open_picture_window`
  std::vector<Highlight> highlights;
};

struct WindowTable {
  std::vector<FixedWindow<Screen>> screens;
  std::vector<FixedWindow<Help>> help;
};

/// Fills both sets anew, in the user's colours, and sets the background behind them.
void build_all_windows(std::initializer_list<WindowTable> tables);

/// Gives both sets the user's colours as they are now.
void recolour_fixed_windows();

/// Shows a screen on top for as long as it lives, and passes as a `Window*`. Afterwards the screen
/// is hidden, and the values written into it are gone.
class ShownScreen {
 public:
  /// A title takes the place of the screen's own.
  explicit ShownScreen(Screen slot, std::string_view title = {});
  ~ShownScreen();
  ShownScreen(const ShownScreen&) = delete;
  ShownScreen& operator=(const ShownScreen&) = delete;

  runtime::Window* operator->() const { return window_; }
  operator runtime::Window*() const { return window_; }

  /// Takes away all values written so far.
  void clear_values() const;

 private:
  runtime::Window* window_;
  runtime::Window as_built_;
};

/// Shows a help box until a key. F1 there opens the manual.
void show_help(Help slot);

/// EV of the Parameter Setup File, in which values stand out from their labels.
runtime::Attribute emphasis();

}  // namespace transfer
