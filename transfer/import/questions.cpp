/*
 * Asks the three questions that can come up during an import. Each Choice constant joins a
 * question with its row, and ask() shows it and casts the typed letter straight to the answer's
 * enum. Esc comes back as nothing, except from the mismatch question, where it counts as Abort.
 */
#include "transfer/import/questions.h"

#include <string>

#include "runtime/dialogs/profile.h"
#include "runtime/input/sound.h"
#include "transfer/shell/letter_question.h"
#include "transfer/shell/screen_text.h"

namespace transfer {
namespace {

using namespace runtime;

constexpr Position kRecordNumberAt{20, 2};
constexpr Position kFieldNameAt{35, 2};

/// A question, and the screen row on which it is asked.
struct Choice {
  int row = 1;
  LetterQuestion question;
};

constexpr Choice kExistingRecords{
    6,
    {"Datafile Exists - Re-Write File or Append to File (R,A) ?", "RA", "R", Help::DataFileExists}};
constexpr Choice kForeignDates{11, {"Enter Date Option", "1234", "2", Help::DateFormat, "#"}};
constexpr Choice kMismatch{14, {"Choose Action", "CZA", "C", Help::TypeMismatch}};

// The letters of the question must be the values of `Answers`: 'Z' from "CZA" becomes
// MismatchAction::ZeroFromNowOn without any lookup.
template <class Answers>
std::optional<Answers> ask(const Choice& choice) {
  // The cursor goes above the wanted row by the profile's distance: with a distance of 2, row 6
  // puts it on row 4.
  move_cursor(1, choice.row - dialog_profile().input.distance);
  const std::optional<char> letter = ask_letter(choice.question);
  return letter ? std::optional(static_cast<Answers>(*letter)) : std::nullopt;
}

}  // namespace

std::optional<ExistingRecords> ask_about_existing_records() {
  return ask<ExistingRecords>(kExistingRecords);
}

std::optional<ForeignDates> ask_foreign_dates() {
  const ShownScreen screen(Screen::DateFormat);
  return ask<ForeignDates>(kForeignDates);
}

MismatchAction ask_about_mismatch(std::int32_t record_number, std::string_view field_name) {
  beep(Beep::Alarm);
  const ShownScreen screen(Screen::TypeMismatch);
  write_text(std::to_string(record_number), kRecordNumberAt, screen);
  write_text(field_name, kFieldNameAt, screen);
  return ask<MismatchAction>(kMismatch).value_or(MismatchAction::Abort);
}

}  // namespace transfer
