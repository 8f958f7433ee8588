#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/text_fields.h"

namespace kestrow {

/// Text fields and an on-screen keyboard that exist only in memory, for running as a phone on a
/// machine that is none. The keyboard is up from the moment a field takes the focus until it is
/// hidden.
class MemoryTextFields final : public TextFields {
public:
    explicit MemoryTextFields(double keyboardHeight);
    ~MemoryTextFields() override;

    Id create() override;
    void remove(Id id) override;
    TextField* find(Id id) override;
    [[nodiscard]] double keyboardHeight() const override {
        return keyboardUp_ ? keyboardHeight_ : 0;
    }
    void hideKeyboard() override { keyboardUp_ = false; }

    // What the user does on the keyboard. It reaches the focused field, if that is enabled.
    void type(std::string_view text);
    void submit();

    [[nodiscard]] std::size_t fieldCount() const { return fields_.size(); }

private:
    class Field;

    std::map<Id, std::unique_ptr<Field>> fields_;
    Field* focused_ = nullptr;
    Id nextId_ = 0;
    double keyboardHeight_;
    bool keyboardUp_ = false;
};

}  // namespace kestrow
