#pragma once

#include <string_view>

#include "runtime/manual/manual_file.h"
#include "runtime/windows/window.h"

namespace runtime {

/// The picture of a typed page or chapter number.
inline constexpr std::string_view kManualNumberPicture = "4#";

/// Asks what to print and where to, and prints it as wide as the page window.
void print_manual(const Manual& manual, int current_page, const Window& page_window);

bool validate_print_page(const Manual& manual, std::string_view number);
bool validate_print_chapter(const Manual& manual, std::string_view number);

/// Blanks may only follow the name, and it must not be the console's.
bool validate_output_name(std::string_view name);

}  // namespace runtime
