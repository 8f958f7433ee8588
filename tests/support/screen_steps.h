#pragma once

// Steps that the tests of the screens share.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "screens/account/login_popup.h"
#include "support/driver.h"

namespace kestrow::test {

/// Long enough for any screen or popup to come or go.
inline constexpr double transitionSeconds = 0.6;

/// Creates a screen and lets it come in.
template <class Screen, class... Arguments>
Handle<Screen> openScreen(Driver& driver, Arguments... arguments) {
    const Handle<Screen> screen = instance_create<Screen>(arguments...);
    driver.wait(transitionSeconds);
    return screen;
}

/// Taps an item of the top menu, and waits for what it opens or closes.
inline void choose(Driver& driver, std::string_view tag) {
    driver.tapTag(tag);
    driver.wait(transitionSeconds);
}

/// Types over the first text boxes of the top menu.
inline void fillForm(Driver& driver, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        driver.fill(*input_stack_top()->textboxes.at(i), texts[i]);
    }
}

/// Whether the top menu has a button with this tag that can be pressed.
inline bool canPress(std::string_view tag) {
    return std::ranges::any_of(input_stack_top()->buttons, [&](const auto& button) {
        return button->tag == tag && button->enabled && !button->disabled;
    });
}

/// Whether exactly this text is drawn.
inline bool shows(std::string_view text) {
    const std::vector<std::string> texts = Driver::drawnTexts();
    return std::ranges::find(texts, text) != texts.end();
}

template <class T>
bool isOpen() {
    return instance_find<T>() != nullptr;
}

/// Closes the popup with which the main menu greets a new user.
inline void dismissSignInOffer(Driver& driver) {
    driver.wait(transitionSeconds);
    if (isOpen<oMenuLoginPopup>()) choose(driver, "close");
}

}  // namespace kestrow::test
