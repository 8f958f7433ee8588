#pragma once

#include <string>

#include "screens/slide_in_screen.h"

namespace kestrow {

/// The mail addresses. A press starts a mail on a phone, and copies the address elsewhere.
class oMenuContact final : public SlideInScreen {
public:
    oMenuContact();

private:
    void choose(const std::string& tag) override;
};

}  // namespace kestrow
