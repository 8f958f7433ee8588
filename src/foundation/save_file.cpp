#include "foundation/save_file.h"

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/log.h"
#include "foundation/numbers.h"
#include "platform/host.h"

namespace kestrow {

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
    fs::path aside = host.saveArea / stem;
    std::error_code error;
    // A file that is read again before anything rewrites it is kept once, not at every start.
    const std::optional<std::string> text = readFile(original);
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number) {
        if (text && readFile(aside) == text) return true;
        aside = host.saveArea / (stem + "." + std::to_string(number));
    }
    fs::copy_file(original, aside, error);
    if (error) fs::rename(original, aside, error);
    if (error) {
        log("Could not set the damaged ", fileName, " aside: ", error.message());
    } else {
        log("Kept the damaged ", fileName, " as ", aside.filename().string());
    }
    return !error;
}

std::optional<JsonObject> readSavedObject(std::string_view fileName) {
    return JsonObject::decode(readFile(host.saveArea / fileName).value_or(""));
}

}  // namespace kestrow
