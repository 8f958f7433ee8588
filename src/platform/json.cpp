/*
 * Converts between JSON text and a flat map of typed members. Decoding parses the text into a tree
 * without throwing, then copies the members whose form the map can hold. Encoding goes the other
 * way, turning each stored variant into a tree node before printing. The getters share one lookup
 * that insists on the stored type, so asking for a number where a text is stored gives nothing.
 */
#include "platform/json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace kestrow {

namespace {

using Json = nlohmann::json;

/// A text that is no JSON gives a value that is neither an object nor an array.
Json parse(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// An empty array passes as well, and so is kept as an empty list of numbers.
bool isNumberArray(const Json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(),
                                           [](const Json& element) { return element.is_number(); });
}

std::optional<JsonObject> flatten(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    JsonObject object;
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) object.setFlag(key, value.get<bool>());
        if (value.is_number()) object.setNumber(key, value.get<double>());
        if (value.is_string()) object.setText(key, value.get_ref<const std::string&>());
        if (isNumberArray(value)) object.setNumbers(key, value.get<std::vector<double>>());
    }
    return object;
}

struct ToJson {
    Json operator()(bool flag) const { return flag; }
    Json operator()(const std::string& text) const { return text; }
    Json operator()(double number) const {
        constexpr double exactIntegers = 0x1p53;
        // Below 2^53 every integer has an exact double and fits the cast, so 3.0 is written as 3
        // while 2.5 stays as it is. NaN and infinity fail the test and are printed as null, which
        // decoding leaves out; one of them inside a list costs the whole list.
        const bool whole = std::abs(number) < exactIntegers && number == std::floor(number);
        return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    Json operator()(const std::vector<double>& numbers) const {
        Json array = Json::array();
        for (const double number : numbers) array.push_back((*this)(number));
        return array;
    }
};

}  // namespace

std::optional<JsonObject> JsonObject::decode(std::string_view text) {
    return flatten(parse(text));
}

std::optional<std::vector<std::optional<JsonObject>>> JsonObject::decodeArray(
    std::string_view text) {
    const Json json = parse(text);
    if (!json.is_array()) return std::nullopt;
    std::vector<std::optional<JsonObject>> objects;
    for (const Json& element : json) objects.push_back(flatten(element));
    return objects;
}

std::string JsonObject::encode() const {
    Json json = Json::object();
    for (const auto& [key, value] : members_) json[key] = std::visit(ToJson{}, value);
    // Bytes that aren't valid UTF-8 come out as replacement characters, where `dump` would throw
    // by default.
    return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

// Private and used only by the getters below, so the template can be defined here instead of in
// the header.
template <class T>
std::optional<T> JsonObject::member(std::string_view key) const {
    const auto found = members_.find(key);
    if (found == members_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

std::optional<bool> JsonObject::flag(std::string_view key) const {
    return member<bool>(key);
}

std::optional<double> JsonObject::number(std::string_view key) const {
    return member<double>(key);
}

std::optional<std::string> JsonObject::text(std::string_view key) const {
    return member<std::string>(key);
}

std::optional<std::vector<double>> JsonObject::numbers(std::string_view key) const {
    return member<std::vector<double>>(key);
}

}  // namespace kestrow
