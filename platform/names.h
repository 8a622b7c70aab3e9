#pragma once

#include <string>
#include <string_view>
#include <vector>

// File names as DOS compares them, in code page 437.

namespace platform {

std::string name_in_capitals(std::string_view name);

/// Two names are the same when these are equal: capitals, no blanks and no closing dot.
std::string folded_name(std::string_view name);

/// Whether a host's UTF-8 name, once in code page 437, has this folded name. It copies nothing, as
/// it is asked of every name in a directory.
bool folds_to(std::string_view host_name, std::string_view folded);

/// `*` is any run and `?` any one character, or none at the end. The name and the extension are
/// matched apart, so "*" finds only names without an extension.
bool name_matches(std::string_view name, std::string_view pattern);

/// A host text in code page 437, with "?" for each letter that it lacks.
std::string nearest_text(std::string_view utf8);

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

}  // namespace platform
