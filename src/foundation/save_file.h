#pragma once

// What the three JSON files of the save area share.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/json.h"

namespace kestrow {

// The value under the key, or the fallback when it is missing or has the wrong type. Flags and
// numbers stand for one another, as 1 and 0.
[[nodiscard]] bool json_get_default(const JsonObject& object, std::string_view key, bool fallback);
[[nodiscard]] int json_get_default(const JsonObject& object, std::string_view key, int fallback);
[[nodiscard]] double json_get_default(const JsonObject& object, std::string_view key,
                                      double fallback);
[[nodiscard]] std::string json_get_default(const JsonObject& object, std::string_view key,
                                           std::string_view fallback);
[[nodiscard]] std::string json_get_default(const JsonObject& object, std::string_view key,
                                           const char* fallback);

/// The JSON text of a map, with "<undefined>" for each value that is missing.
[[nodiscard]] std::string json_encode_safe(
    const std::map<std::string, std::optional<std::string>>& map);

/// Replaces a file of the save area atomically. A failure is logged and gives false.
bool scr_save_to_disk(std::string_view text, std::string_view fileName,
                      FileAccess access = FileAccess::Ordinary);

/// The object in a file of the save area; nothing when it is missing or holds anything else.
[[nodiscard]] std::optional<JsonObject> readSavedObject(std::string_view fileName);

/// Keeps a damaged file of the save area before a write replaces it: a copy goes under the first
/// free name of NAME.damaged, NAME.damaged.2, NAME.damaged.3 and so on, so that no earlier copy is
/// lost, unless one of them holds the same content already. A file that can't be copied is moved
/// there. No file of those names is ever replaced, not even one that turns up meanwhile. However
/// many copies stand, the next one goes past them. A failure is logged and gives false, and so
/// does a long run of names that another program takes just before the copy gets there: it never
/// holds up the start.
bool setDamagedFileAside(std::string_view fileName);

}  // namespace kestrow
