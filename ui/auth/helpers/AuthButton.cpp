/*
 * Provides the sign-in pages' buttons and keeps every live AuthButton at one common width. Each
 * AuthButton enters itself in a process-wide registry when constructed and leaves it when
 * destroyed. Setting a text runs equalizeWidths, which measures the registered buttons, updates
 * commonWidth and fixes that width on them all. The make functions return styled buttons, and the
 * one for AuthButton sets the font before the caller sets a text, so the first measurement already
 * uses it.
 */
#include "ui/auth/helpers/AuthButton.h"

#include "diduda/MultiStateImageWidget.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QMargins>
#include <QString>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace ui::auth::helpers {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledRect;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

// What a button's natural width was measured from: another button's new text re-measures only
// the buttons whose text, font or margins moved since.
struct MeasuredButton
{
    // Not owned; the button's destructor removes the entry.
    AuthButton* button = nullptr;
    QString text;
    QFont font;
    QMargins textMargins;
    // Negative means not measured yet, or measured before something changed.
    int width = -1;
};

// Shared by every AuthButton of the process; GUI thread only.
std::vector<MeasuredButton>& registry()
{
    static std::vector<MeasuredButton> buttons;
    return buttons;
}

// Survives between calls, so a shorter text does not narrow the buttons. A language change sets it
// back to 0.
int commonWidth = 0;

int minimumWidth()
{
    static const int width = dpiScaledX(302);
    return width;
}

// Measures through minimumSizeHint, not width(), because equalizeWidths has usually fixed the
// current width already. The inputs are stored with the result, so an unchanged button costs three
// comparisons.
int naturalWidth(MeasuredButton& entry)
{
    const AuthButton* button = entry.button;
    QString text = button->text();
    QFont font = button->font();
    const QMargins textMargins = button->textContentsMargins();
    if (entry.width < 0 || text != entry.text || font != entry.font || textMargins != entry.textMargins) {
        entry.width = button->minimumSizeHint().width();
        entry.text = std::move(text);
        entry.font = std::move(font);
        entry.textMargins = textMargins;
    }
    return entry.width;
}

// Runs after a text change and touches all registered buttons, but takes the upper bound from the
// changed button's window. At scale 1, a window 500 wide gives a bound of 472. With natural widths
// of 240 and 330 and commonWidth at 0, the first entry raises it to the minimum 302 and the second
// to 330, so both buttons become 330 wide. The bound is applied last and therefore wins over the
// minimum in a narrow window.
void equalizeWidths(const AuthButton* changed)
{
    // A button not placed in a window yet is its own window: its width must not bound itself,
    // or every new text would shrink it further.
    const int bound
        = changed->isWindow() ? QWIDGETSIZE_MAX : std::max(0, changed->window()->width() - dpiScaledX(28));
    for (MeasuredButton& entry : registry()) {
        if (entry.button == changed)
            entry.width = -1;
        int w = std::max(naturalWidth(entry), commonWidth);
        w = std::max(w, minimumWidth());
        commonWidth = std::min(w, bound);
    }
    // A second pass is needed because a later entry can still raise the width after an earlier one
    // was measured.
    for (const MeasuredButton& entry : registry())
        entry.button->setFixedWidth(commonWidth);
}

QColor whiteAlpha(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

} // namespace

AuthButton::AuthButton(QWidget* parent, const QString& iconPath)
    : diduda::FlatButton(parent)
{
    MeasuredButton entry;
    entry.button = this;
    // Registered before the early return, so buttons without an icon share the width too.
    registry().push_back(std::move(entry));
    if (iconPath.isEmpty()) {
        setTextContentsMargins(dpiScaledMargins(QMargins(12, 0, 12, 0)));
        return;
    }
    icon_ = new diduda::MultiStateImageWidget(iconPath, this);
    placeIcon();
}

void AuthButton::placeIcon()
{
    if (!icon_)
        return;
    const bool mirrored = isRightToLeft();
    // visualRect mirrors the icon for right-to-left: at scale 1 in a button 302 wide, x moves from
    // 12 to 272. The text margin of 30 on that side is the icon's offset 12 plus its width 18.
    icon_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), dpiScaledRect(QRect(12, 9, 18, 18))));
    const QMargins margins = dpiScaledMargins(mirrored ? QMargins(12, 0, 30, 0) : QMargins(30, 0, 12, 0));
    // This runs on every resize, so the margins are set just when they differ.
    if (textContentsMargins() != margins)
        setTextContentsMargins(margins);
}

void AuthButton::resizeEvent(QResizeEvent* event)
{
    diduda::FlatButton::resizeEvent(event);
    // The mirrored position depends on the button's width, so it has to be worked out again here.
    placeIcon();
}

AuthButton::~AuthButton()
{
    auto& buttons = registry();
    // equalizeWidths dereferences each entry, so the pointer must be gone before the button is.
    // The remaining buttons keep their width.
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                      [this](const MeasuredButton& entry) { return entry.button == this; }),
        buttons.end());
}

void AuthButton::setText(const QString& text)
{
    // The base takes the text first, because the measurement reads it back from the button.
    diduda::FlatButton::setText(text);
    equalizeWidths(this);
}

void AuthButton::changeEvent(QEvent* event)
{
    // The pages set their translated texts next; the width starts again from those.
    if (event->type() == QEvent::LanguageChange)
        commonWidth = 0;
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange) {
        // A style change can alter the size hint while text, font and margins stay equal, so the
        // stored width is dropped by hand. The next equalizeWidths measures it again.
        for (MeasuredButton& entry : registry()) {
            if (entry.button == this)
                entry.width = -1;
        }
    }
    if (event->type() == QEvent::LayoutDirectionChange)
        placeIcon();
    diduda::FlatButton::changeEvent(event);
}

diduda::FlatButton* makeBackButton(QWidget* parent)
{
    auto* button = new diduda::FlatButton(QStringLiteral(":/resources/images/common/auth_back"),
        dpiScaledX(19), QCoreApplication::translate("Settings", "Back"), parent);
    button->setIconPosition(0);
    button->setBackgroundVisible(false);
    button->setBorderVisible(false);
    button->setTextColors(diduda::StateColors(Qt::white, Qt::white, Qt::white, Qt::white));
    button->setFont(robotoLightFontPx(dpiScaledY(18)));
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(QStringLiteral("Back (Text & Arrow)"));
    button->setAccessibleDescription(QStringLiteral("Back (Text & Arrow)"));
    // Reachable with Tab, while a click does not take the focus away from an input.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

AuthButton* makeAuthButton(QWidget* parent, const QString& iconPath)
{
    auto* button = new AuthButton(parent, iconPath);
    button->setFont(robotoNormalFontPx(dpiScaledY(15)));
    button->setFixedHeight(dpiScaledY(37));
    button->setBorderVisible(false);
    // About half the height of 37, which rounds the ends into a pill.
    button->setBorderRadius(dpiScaledX(18));
    button->setBackgroundColors(
        diduda::StateColors(QColor("#DDF3FF"), QColor("#E7F5FC"), QColor("#D1ECFB"), QColor("#DDF3FF")));
    const QColor text(0, 0, 0, 140);
    button->setTextColors(diduda::StateColors(text, text, text, text));
    button->setAnimationDuration(0);
    button->setCursor(Qt::PointingHandCursor);
    // The sign-in window is driven from the keyboard as well.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

diduda::FlatButton* makeSmallOutlineButton(QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setFont(robotoNormalFontPx(dpiScaledY(11)));
    button->setFixedHeight(dpiScaledY(17));
    button->setBorderVisible(true);
    button->setBorderRadius(dpiScaledX(8));
    button->setBackgroundColors(
        diduda::StateColors(whiteAlpha(0), whiteAlpha(255), whiteAlpha(216), whiteAlpha(0)));
    const QColor border = whiteAlpha(77);
    button->setBorderColors(diduda::StateColors(border, border, border, border));
    button->setTextColors(
        diduda::StateColors(QColor("#ffffff"), QColor("#2b9dd5"), QColor("#2b9dd5"), whiteAlpha(178)));
    button->setAnimationDuration(0);
    button->setCursor(Qt::ForbiddenCursor);
    button->setTextContentsMargins(dpiScaledMargins(QMargins(10, 2, 8, 2)));
    button->setEnabled(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// An empty text gives false, and a lone "@" is enough for true.
bool looksLikeEmail(const QString& text)
{
    return text.indexOf(QLatin1Char('@'), 0, Qt::CaseSensitive) >= 0;
}

} // namespace ui::auth::helpers
