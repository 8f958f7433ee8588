#pragma once

// What was chosen when the program was built: see cmake/Settings.cmake.

#include <string_view>

namespace kestrow::build {

extern const std::string_view serverHost;
extern const std::string_view webSite;
extern const std::string_view artistHandle;
extern const std::string_view artistPage;
extern const std::string_view supportAddress;
extern const std::string_view feedbackAddress;
extern const std::string_view developerCode;

}  // namespace kestrow::build
