#pragma once

#include <QVector>

class QWidget;

namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::auth {

namespace helpers {
class AuthButton;
} // namespace helpers

// The common look of the log-in and sign-up method pages: a header, a short white bar, a subtitle
// and a column of method buttons.
struct AuthMethodPageParts
{
    diduda::PlainText* header = nullptr;
    QWidget* bar = nullptr;
    diduda::PlainText* subtitle = nullptr;
};

// The buttons both method pages end with.
struct AuthSocialButtons
{
    helpers::AuthButton* facebook = nullptr;
    helpers::AuthButton* google = nullptr;
    helpers::AuthButton* apple = nullptr;
};

// A method button with its icon and its fixed English accessible name.
helpers::AuthButton* makeMethodButton(QWidget* page, const char* iconPath, const char* accessibleName);
// Facebook, Google and Apple, made in this order after the page's own buttons.
AuthSocialButtons makeSocialButtons(QWidget* page);
// Their translated texts, Google first.
void retranslateSocialButtons(const AuthSocialButtons& buttons);
// Header, bar and subtitle, children of the page (texts are the caller's).
AuthMethodPageParts makeMethodPageParts(QWidget* page);
// The fixed English accessible names of the header and the subtitle.
void nameMethodPageParts(const AuthMethodPageParts& parts, const char* headerName, const char* subtitleName);
// The page's layout: the parts over the buttons, top to bottom, the column at the top of the page.
void layOutMethodPage(QWidget* page, const AuthMethodPageParts& parts, const QVector<QWidget*>& buttons);

} // namespace ui::auth
