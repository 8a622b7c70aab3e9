/*
 * Keeps a block of 526 bytes that a program shares with its children: four texts, an access level,
 * and a mark for the form of the texts. Every accessor reaches it through `space()`, which
 * attaches or creates it at first use. A new space is given default texts, an inherited one keeps
 * its own, and both are then brought to the form asked for. Texts are read and stored in the form
 * that the mark names at that moment.
 */
#include "runtime/system/global_space.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/names.h"
#include "platform/program.h"
#include "platform/state.h"
#include "runtime/system/own_program.h"
#include "runtime/system/shared_space.h"

namespace runtime {
namespace {

constexpr std::string_view kTag = "KESTRAVO";
constexpr std::size_t kDataSize = 526;
// The level is the single byte between the second text, which ends at 9 + 9 = 18, and the third,
// which starts at 19.
constexpr std::size_t kLevelOffset = 18;
constexpr std::size_t kMarkOffset = 525;

struct TextField {
  std::size_t offset;
  std::size_t width;
};

/// In the order of `GlobalText`.
constexpr std::array<TextField, 4> kTextFields{{{0, 9}, {9, 9}, {19, 41}, {60, 80}}};

struct GlobalSpace {
  std::optional<SharedSpace> space;
};

std::optional<SharedSpace>& held_space() { return platform::program_state<GlobalSpace>().space; }

SharedSpace& space() {
  init_global_space();
  return held_space().value();
}

std::span<char> bytes_of(const TextField& field) {
  return space().data.subspan(field.offset, field.width);
}

std::span<char> bytes_of(GlobalText which) {
  return bytes_of(kTextFields.at(static_cast<std::size_t>(which)));
}

/// Asked at every use, since a child of the other library may have converted the space meanwhile.
StringForm present_form() {
  // Any mark but the counted one is read as zero-terminated.
  return space().data[kMarkOffset] == form_mark(StringForm::Counted) ? StringForm::Counted
                                                                     : StringForm::ZeroTerminated;
}

void convert_space(StringForm form) {
  if (present_form() != form) {
    const auto convert =
        form == StringForm::Counted ? zero_terminated_to_counted : counted_to_zero_terminated;
    // The texts are converted before the mark is written, as `present_form` goes by the mark:
    // written first, it would misname texts still in the old form.
    for (const TextField& field : kTextFields) convert(bytes_of(field));
  }
  space().data[kMarkOffset] = form_mark(form);
}

void fill_or_convert_space(StringForm form) {
  if (!space().inherited) {
    // These go in under the form that the mark shows now; `convert_space` below then changes them
    // with the rest.
    set_global_text(GlobalText::OperatorName, "********");
    set_global_text(GlobalText::PasswordFileName,
                    platform::name_in_capitals(find_own_program_name().name));
    set_global_text(GlobalText::Organisation, "Quendal Software Pty. Ltd.");
  }
  convert_space(form);
}

void release_space_at_exit() {
  // An inherited space is left alone, for it belongs to the program that created it.
  if (!space().inherited) held_space().reset();
}

}  // namespace

void init_global_space(StringForm form) {
  if (held_space()) return;
  // The space must be held before it is filled: filling calls `space()`, which comes back to this
  // function and has to return at the test above.
  held_space() = find_or_create_space(kTag, kDataSize, form);
  fill_or_convert_space(form);
  platform::at_program_end(release_space_at_exit);
}

bool global_space_inherited() { return space().inherited; }

std::string global_space_argument() {
  return std::string(kSpaceArgumentPrefix) + encode_space_argument(space().block.address());
}

std::string global_text(GlobalText which) {
  const std::span<char> field = bytes_of(which);
  return std::string(field_text({field.data(), field.size()}, present_form()));
}

void set_global_text(GlobalText which, std::string_view text) {
  store_field_text(bytes_of(which), text, present_form());
}

int access_level() { return space().data[kLevelOffset]; }

// The level is stored as a plain number in one byte, not as a digit character.
void set_access_level(int level) { space().data[kLevelOffset] = static_cast<char>(level); }

}  // namespace runtime
