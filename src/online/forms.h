#pragma once

// What the server's replies need from the screens that wait for them. A screen derives publicly
// from its interface, and a reply finds it with `instance_find`.

#include <string>

#include "ui/menu.h"

namespace kestrow {

/// A screen or popup that a reply answers.
class Form {
public:
    virtual ~Form() = default;

    /// A reply's popup goes just above this menu.
    [[nodiscard]] virtual Handle<oMenuControl> formMenu() const = 0;
    /// The form has done its job. The sign-in and sign-up forms destroy themselves at once; all
    /// others start to fade out.
    virtual void closeForm() = 0;
};

/// A form that only a signed-in user can use, which every sign-out closes. A form may be this and
/// a `PasswordForm` at once, so both share one `Form`.
class SignedInForm : public virtual Form {};

class PasswordForm : public virtual Form {
public:
    /// What its password box holds now.
    [[nodiscard]] virtual std::string password() const = 0;
};

class SignInScreenForm : public PasswordForm {};
class SignInPopupForm : public PasswordForm {};
class SignUpForm : public PasswordForm {};
class DeleteAccountForm : public PasswordForm, public SignedInForm {};
class ResetPasswordForm : public Form {};
class AccountForm : public SignedInForm {};
class NewGameForm : public Form {
public:
    /// The name that the invitation goes to, as typed.
    [[nodiscard]] virtual std::string opponentName() const = 0;
};

/// Its `password` is the current one.
class ChangePasswordForm : public PasswordForm, public SignedInForm {
public:
    [[nodiscard]] virtual std::string newPassword() const = 0;
};

/// The main menu, to a server that has refused the stored session token.
class SignInOffer {
public:
    virtual ~SignInOffer() = default;

    /// Opens the sign-in popup, if the main menu's own menu is active.
    virtual void offerSignIn() = 0;
};

/// The sign-in screen, or else the sign-in popup; null when neither is open.
[[nodiscard]] PasswordForm* findSignInForm();

/// Shows a popup just above the form's menu, or on top when there is no form or it is closing.
void showAbove(const Form* form, std::string text);
/// What a form says, above itself, to a press that needs the server while the server can't be
/// reached: nothing was sent, and what was typed stays for another try.
void showServerOutOfReach(const Form* form);

}  // namespace kestrow
