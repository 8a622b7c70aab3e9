#pragma once

#include <array>
#include <string>
#include <string_view>

#include "contacts/data/files.h"

// Texts made from field values.

namespace contacts {

/// The first `width` characters, and then "»" when more than blanks is cut off, else a blank.
std::string cut_with_overflow_mark(std::string_view text, int width);

/// Both texts without their trailing blanks, padded to the length that they have with them.
std::string join_trimmed(std::string_view first, std::string_view second,
                         std::string_view separator);

/// "Wed".
std::string weekday_abbreviation(std::string_view date);

/// A heading of 20 or more characters for the current record of a note page: its subject, or else
/// its screen number.
std::string note_page_label(FileId page);

/// "Dr. Ann B. Lee", without the parts that are blank.
std::string build_full_name(std::string_view salutation, std::string_view first_name,
                            std::string_view middle_initial, std::string_view last_name);

/// Builds the current contact's NAME from its parts. The record is not written.
void refresh_contact_name();

using WrappedText = std::array<std::string, 10>;

/// Breaks a text at blanks into lines of at most `width` + 1 characters. Unused lines are one
/// blank, and what does not fit is dropped.
WrappedText word_wrap_text(std::string_view text, int width);

}  // namespace contacts
