#pragma once

#include <string>

#include "screens/account/form_view.h"
#include "screens/slide_in_screen.h"

namespace kestrow {

/// The user's piece style, and the ways to change the password, sign out and delete the account. A
/// chosen style takes effect when the screen is left by its back button.
class oMenuAccount final : public FormView<SlideInScreen, AccountForm> {
public:
    oMenuAccount();

    Handle<oMenuObjectSelector> pieceSelector;

private:
    void createPieceChoice();
    void choose(const std::string& tag) override;
    void applyPieceStyle() const;
};

}  // namespace kestrow
