/*
 * Builds the pieces shared by the log-in and sign-up method pages. A page makes its parts and
 * buttons first, fills in the texts, and passes everything to layOutMethodPage(), which alone
 * decides positions and Tab order. The order in which widgets are made therefore doesn't show on
 * the page.
 */
#include "ui/auth/AuthMethodPageParts.h"

#include "diduda/AccessibleNames.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/helpers/AuthButton.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace ui::auth {

// The name serves as both accessible name and description and isn't translated. The visible text
// is left to the caller, as retranslateSocialButtons() does for the social buttons.
helpers::AuthButton* makeMethodButton(QWidget* page, const char* iconPath, const char* accessibleName)
{
    helpers::AuthButton* button = helpers::makeAuthButton(page, QString::fromLatin1(iconPath));
    button->setAccessibleName(QString::fromLatin1(accessibleName));
    button->setAccessibleDescription(QString::fromLatin1(accessibleName));
    return button;
}

AuthSocialButtons makeSocialButtons(QWidget* page)
{
    AuthSocialButtons buttons;
    buttons.facebook = makeMethodButton(
        page, ":/resources/images/common/login_with_facebook", "Continue With Facebook (Button)");
    buttons.google = makeMethodButton(
        page, ":/resources/images/common/login_with_google", "Continue With Google (Button)");
    buttons.apple = makeMethodButton(
        page, ":/resources/images/common/login_with_apple", "Continue With Apple (Button)");
    return buttons;
}

// Needs all three buttons to be set, as makeSocialButtons() returns them; call it again after a
// language change.
void retranslateSocialButtons(const AuthSocialButtons& buttons)
{
    buttons.google->setText(QCoreApplication::translate("General", "Continue with Google"));
    buttons.facebook->setText(QCoreApplication::translate("General", "Continue with Facebook"));
    buttons.apple->setText(QCoreApplication::translate("General", "Continue with Apple"));
}

void nameMethodPageParts(const AuthMethodPageParts& parts, const char* headerName, const char* subtitleName)
{
    parts.header->setAccessibleName(QString::fromLatin1(headerName));
    parts.header->setAccessibleDescription(QString::fromLatin1(headerName));
    // The page's title reads as its heading; the reader says the shown, translated text.
    diduda::setAccessibleRole(parts.header, QAccessible::Heading);
    parts.subtitle->setAccessibleName(QString::fromLatin1(subtitleName));
    parts.subtitle->setAccessibleDescription(QString::fromLatin1(subtitleName));
}

// Makes the widgets without placing them or setting texts. They are children of the page, so the
// returned struct only points at them and doesn't own them.
AuthMethodPageParts makeMethodPageParts(QWidget* page)
{
    using ui::helpers::dpiScaledSize;
    using ui::helpers::dpiScaledY;
    AuthMethodPageParts parts;
    parts.subtitle = new diduda::PlainText(page);
    parts.subtitle->setFont(robotoMediumFontPx(dpiScaledY(16)));
    parts.subtitle->setTextColor(Qt::white);

    parts.bar = new QWidget(page);
    parts.bar->setFixedSize(dpiScaledSize(QSize(43, 4)));
    QPalette palette = parts.bar->palette();
    palette.setBrush(QPalette::Window, QBrush(Qt::white));
    parts.bar->setPalette(palette);
    // A plain QWidget doesn't paint its palette's window colour unless this is on; without it the
    // bar would be invisible.
    parts.bar->setAutoFillBackground(true);

    parts.header = new diduda::PlainText(page);
    parts.header->setFont(robotoMediumFontPx(dpiScaledY(29)));
    parts.header->setTextColor(Qt::white);
    return parts;
}

// Installs a new layout, so call it once, on a page that has none yet.
void layOutMethodPage(QWidget* page, const AuthMethodPageParts& parts, const QVector<QWidget*>& buttons)
{
    using ui::helpers::dpiScaledMargins;
    using ui::helpers::dpiScaledY;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(dpiScaledMargins(QMargins(14, 34, 14, 24)));
    // With no default spacing, the gaps are exactly the ones added by hand below.
    layout->setSpacing(0);
    layout->addWidget(parts.header, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(16));
    layout->addWidget(parts.bar, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(18));
    layout->addWidget(parts.subtitle, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(24));
    for (int i = 0; i < buttons.size(); ++i) {
        // The gap goes before each button but the first: three buttons get two gaps of 13 scaled
        // units, and an empty list adds none.
        if (i > 0)
            layout->addSpacing(dpiScaledY(13));
        layout->addWidget(buttons.at(i), 0, Qt::AlignHCenter);
    }
    // Takes up the spare height below the last button, which keeps the column at the top.
    layout->addStretch();
    // Tab walks the column top to bottom, not in the order the buttons were made.
    for (int i = 1; i < buttons.size(); ++i)
        QWidget::setTabOrder(buttons.at(i - 1), buttons.at(i));
}

} // namespace ui::auth
