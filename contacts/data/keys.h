#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "contacts/data/indexes.h"
#include "contacts/data/record.h"

namespace contacts {

/// The length of a contact's number at the start of a key.
inline constexpr std::size_t kLinkLength = 10;

/// The key that the index holds for a record of its file.
std::string build_key(const Record& record, IndexId index);

/// The key's parts as the record spells them, before they are made to sort.
std::string build_key_text(const Record& record, IndexId index);

/// The sortable form of a key text, or of as much of one as was typed. It keeps the text's length.
std::string make_key_sortable(IndexId index, std::string_view text);

/// Twelve o'clock is " 0", so that it sorts before one.
std::string_view hour_key_text(std::string_view hour);

/// The key of a contact's number, which also begins the browse key of each record linked to it.
std::string contact_number_key(std::int64_t contact_number);

/// The same for the number that a contact, or a record linked to one, carries.
std::string link_value(const Record& record);

}  // namespace contacts
