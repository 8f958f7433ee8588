#pragma once

#include "screens/centred_popup.h"

namespace kestrow {

/// Offers to sign in or up, and unfolds into a sign-in form.
class oMenuLoginPopup final : public CentredPopup {
public:
    oMenuLoginPopup();

private:
    void refresh() override;
    void choose(const std::string& tag) override;
};

}  // namespace kestrow
