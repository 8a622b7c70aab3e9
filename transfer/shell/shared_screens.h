#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "transfer/shell/fixed_windows.h"
#include "transfer/shell/form.h"
#include "transfer/shell/hand_over.h"

// What the import and the export both show.

namespace transfer {

/// Both data file screens with their help, and the progress screen.
WindowTable shared_windows();

/// The field in which a text file is named, with its path.
inline constexpr int kTextFileNameWidth = 71;
inline constexpr std::string_view kTextFileNamePicture = "71U";

enum class Direction { Import, Export };

/// Offers the selected data file and takes another name for it. Gives that name without blanks, or
/// nothing after Esc. `check` gets the path of the file named.
std::optional<std::string> ask_data_file_name(
    const HandOver& hand_over, Direction direction,
    const std::function<Verdict(const std::string& path)>& check);

/// Shows "Writing Record Number" under a title for as long as it lives.
class Progress {
 public:
  explicit Progress(std::string_view title) : screen_(Screen::Progress, title) {}

  /// Cheap enough to call for every record: in a long run it draws only now and then.
  void show(std::int32_t number) const {
    if (number < kEveryNumberBelow || number % kLaterStep == 0) draw(number);
  }

  void draw(std::int32_t number) const;

 private:
  static constexpr std::int32_t kEveryNumberBelow = 1000;
  static constexpr std::int32_t kLaterStep = 127;

  ShownScreen screen_;
};

}  // namespace transfer
