#pragma once

#include "diduda/FlatButton.h"

class QEvent;

namespace ui::auth::helpers {

// The wide pill-shaped button of the sign-in method lists, with an optional icon at its left.
// Every live AuthButton shares one width, so that stacked buttons line up whatever their texts:
// the widest natural width seen since the last language change, at least 302 and at most the
// window's width minus 28.
class AuthButton : public diduda::FlatButton
{
    Q_OBJECT

public:
    explicit AuthButton(QWidget* parent = nullptr, const QString& iconPath = QString());
    ~AuthButton() override;

    void setText(const QString& text) override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The provider's mark leads the text: at the right end under a right-to-left direction.
    void placeIcon();

    QWidget* icon_ = nullptr;
};

// The Back link at the top left of every sign-in page (a plain FlatButton, white, no frame).
diduda::FlatButton* makeBackButton(QWidget* parent);
// An AuthButton in the light-blue method-list look; the caller sets its text.
AuthButton* makeAuthButton(QWidget* parent, const QString& iconPath);
// A small outlined button with no text, created disabled.
diduda::FlatButton* makeSmallOutlineButton(QWidget* parent);

// The e-mail inputs' test: whether the text contains "@".
bool looksLikeEmail(const QString& text);

} // namespace ui::auth::helpers
