/*
 * Asks for one character in an input box whose validator turns down a value that is not among the
 * listed answers.
 */
#include "transfer/shell/letter_question.h"

#include "runtime/dialogs/input_box.h"

namespace transfer {

std::optional<char> ask_letter(const LetterQuestion& question) {
  const runtime::Answer answer = runtime::input_box({
      .prompt = question.prompt,
      .picture = question.picture,
      .default_value = question.usual,
      .validator =
          [&](std::string& value) {
            // Looks for the value as a substring, so the picture should have one position: with
            // the answers "YN", a longer one would let "YN" itself pass.
            return question.answers.find(value) != std::string_view::npos;
          },
      .help = [&] { show_help(question.help); },
  });
  if (answer.cancelled()) return std::nullopt;
  return answer.value.front();
}

}  // namespace transfer
