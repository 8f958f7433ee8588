#include "foundation/save_file.h"

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/log.h"
#include "foundation/numbers.h"
#include "platform/host.h"

namespace kestrow {

namespace {

/// Only a name that another program takes between the look and the copy's arrival costs a try.
/// The copies that stand already are passed over, however many there are, and the first free name
/// ends the walk. This many races mean that something takes names as fast as they are tried: past
/// them the start goes on, and the file stays where it is.
constexpr int triesToSetAside = 1000;

/// Copies the file to a free name, or moves it there when it can't be copied (for want of room,
/// because it can't be read, or because the copy's temporary name is blocked). Neither way replaces
/// a file that has turned up under the name.
std::error_code putAside(const std::filesystem::path& original,
                         const std::optional<std::string>& text,
                         const std::filesystem::path& aside) {
    if (text) {
        const std::error_code error = createFile(aside, *text);
        if (!error || error == std::errc::file_exists) return error;
    }
    return moveToFreeName(original, aside);
}

}  // namespace

double json_get_default(const JsonObject& object, std::string_view key, double fallback) {
    if (const std::optional<bool> flag = object.flag(key)) return *flag ? 1 : 0;
    return object.number(key).value_or(fallback);
}

bool json_get_default(const JsonObject& object, std::string_view key, bool fallback) {
    return json_get_default(object, key, fallback ? 1.0 : 0.0) != 0;
}

int json_get_default(const JsonObject& object, std::string_view key, int fallback) {
    const double number = json_get_default(object, key, static_cast<double>(fallback));
    const int whole = roundToInt(number);
    return whole == number ? whole : fallback;
}

std::string json_get_default(const JsonObject& object, std::string_view key,
                             std::string_view fallback) {
    return object.text(key).value_or(std::string(fallback));
}

std::string json_get_default(const JsonObject& object, std::string_view key, const char* fallback) {
    return json_get_default(object, key, std::string_view(fallback));
}

std::string json_encode_safe(const std::map<std::string, std::optional<std::string>>& map) {
    JsonObject object;
    for (const auto& [key, value] : map) object.setText(key, value.value_or("<undefined>"));
    return object.encode();
}

bool scr_save_to_disk(std::string_view text, std::string_view fileName, FileAccess access) {
    const std::error_code error = replaceFile(host.saveArea / fileName, text, access);
    if (error) log("Could not write ", fileName, ": ", error.message());
    return !error;
}

bool setDamagedFileAside(std::string_view fileName) {
    namespace fs = std::filesystem;
    const fs::path original = host.saveArea / fileName;
    const std::string stem = std::string(fileName) + ".damaged";
    const std::optional<std::string> text = readFile(original);
    int number = 1;
    int races = 0;
    while (races < triesToSetAside) {
        const fs::path aside =
            host.saveArea / (number == 1 ? stem : stem + "." + std::to_string(number));
        std::error_code error;
        if (fs::exists(fs::symlink_status(aside, error))) {
            // A file read again before anything rewrites it is kept once, not at every start.
            if (text && readFile(aside) == text) return true;
            ++number;
            continue;
        }
        error = putAside(original, text, aside);
        // One that turned up under the name meanwhile is looked at like any other.
        if (error == std::errc::file_exists) {
            ++races;
            continue;
        }
        if (error) {
            log("Could not set the damaged ", fileName, " aside: ", error.message());
        } else {
            log("Kept the damaged ", fileName, " as ", aside.filename().string());
        }
        return !error;
    }
    log("Could not set the damaged ", fileName, " aside: every name tried was taken");
    return false;
}

std::optional<JsonObject> readSavedObject(std::string_view fileName) {
    return JsonObject::decode(readFile(host.saveArea / fileName).value_or(""));
}

}  // namespace kestrow
