#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrow {

/// One flat JSON object, which is all that the save files need. Members of any other form (null,
/// nested objects, arrays of anything but numbers) are left out when a text is decoded.
class JsonObject {
public:
    /// Nothing unless the text is exactly one JSON object.
    [[nodiscard]] static std::optional<JsonObject> decode(std::string_view text);

    /// Nothing unless the text is a JSON array. An element that is no object is an empty entry.
    [[nodiscard]] static std::optional<std::vector<std::optional<JsonObject>>> decodeArray(
        std::string_view text);

    /// The compact text. Whole numbers are written without a fraction.
    [[nodiscard]] std::string encode() const;

    // Each gives nothing for a member that is missing or has another form.
    [[nodiscard]] std::optional<bool> flag(std::string_view key) const;
    [[nodiscard]] std::optional<double> number(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> text(std::string_view key) const;
    [[nodiscard]] std::optional<std::vector<double>> numbers(std::string_view key) const;

    void setFlag(std::string key, bool value) { members_[std::move(key)] = value; }
    void setNumber(std::string key, double value) { members_[std::move(key)] = value; }
    void setText(std::string key, std::string_view value) {
        members_[std::move(key)] = std::string(value);
    }
    void setNumbers(std::string key, std::vector<double> values) {
        members_[std::move(key)] = std::move(values);
    }
    void erase(const std::string& key) { members_.erase(key); }

private:
    template <class T>
    [[nodiscard]] std::optional<T> member(std::string_view key) const;

    using Member = std::variant<bool, double, std::string, std::vector<double>>;
    std::map<std::string, Member, std::less<>> members_;
};

}  // namespace kestrow
