#pragma once

#include "online/forms.h"

namespace kestrow {

/// Makes a slide-in screen or a centred popup the kind of form that the server's replies look for.
template <class Frame, std::derived_from<Form> Kind>
class FormView : public Frame, public Kind {
public:
    [[nodiscard]] Handle<oMenuControl> formMenu() const final { return this->menu; }
    void closeForm() override { this->fadeOut = true; }

protected:
    using Frame::Frame;
};

}  // namespace kestrow
