/*
 * Keeps text fields in a map by id and plays the part of the user's keyboard. The owner's single
 * focus pointer decides which field type() and submit() reach, and a submit waits in the field
 * until takeSubmit() fetches it. Focusing raises the keyboard; losing the focus through
 * setFocused() does not lower it.
 */
#include "platform/memory_text_fields.h"

#include <algorithm>
#include <utility>

namespace kestrow {

class MemoryTextFields::Field final : public TextField {
public:
    explicit Field(MemoryTextFields& owner) : owner_(owner) {}

    [[nodiscard]] const Appearance& appearance() const override { return appearance_; }
    void setAppearance(const Appearance& appearance) override { appearance_ = appearance; }
    [[nodiscard]] std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    [[nodiscard]] int lineCount() const override {
        return 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
    }
    [[nodiscard]] bool focused() const override { return owner_.focused_ == this; }
    bool takeSubmit() override { return std::exchange(submitted, false); }

    void setFocused(bool focus) override {
        // A focused field asked again after it became unfocusable falls to the second branch and
        // loses the focus.
        if (focus && appearance_.focusable) {
            owner_.focused_ = this;
            owner_.keyboardUp_ = true;
        } else if (focused()) {
            owner_.focused_ = nullptr;
        }
    }

    bool submitted = false;

private:
    MemoryTextFields& owner_;
    Appearance appearance_;
    std::string text_;
};

MemoryTextFields::MemoryTextFields(double keyboardHeight) : keyboardHeight_(keyboardHeight) {}

// Defined here, where Field is complete, because unique_ptr needs that to delete it.
MemoryTextFields::~MemoryTextFields() = default;

TextFields::Id MemoryTextFields::create() {
    fields_.emplace(nextId_, std::make_unique<Field>(*this));
    return nextId_++;
}

void MemoryTextFields::remove(Id id) {
    // Without the null check, an unknown id would equal an empty focus and lower the keyboard. The
    // pointer is cleared before the erase that destroys its field.
    if (focused_ != nullptr && focused_ == find(id)) {
        focused_ = nullptr;
        hideKeyboard();
    }
    fields_.erase(id);
}

TextField* MemoryTextFields::find(Id id) {
    const auto found = fields_.find(id);
    return found == fields_.end() ? nullptr : found->second.get();
}

void MemoryTextFields::type(std::string_view text) {
    if (focused_ != nullptr && focused_->appearance().enabled)
        focused_->setText(focused_->text().append(text));
}

void MemoryTextFields::submit() {
    if (focused_ != nullptr && focused_->appearance().enabled) focused_->submitted = true;
}

}  // namespace kestrow
