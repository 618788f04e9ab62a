/*
 * Builds a separator row that holds a text label in a horizontal layout. The action creates the
 * frame and hands it to QWidgetAction as its default widget, then passes margins, font and colour
 * on to it. The modern kind is the same row restyled through those setters.
 */
#include "diduda/menu/SeparatorTitleAction.h"

#include "diduda/PlainText.h"
#include "diduda/base/Presets.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"

#include <QHBoxLayout>

namespace diduda::menu {

SeparatorTitleAction::Frame::Frame(const QString& text)
    : title(new PlainText(text))
    , layout(new QHBoxLayout(this))
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    title->setFont(menuItemFont());
    title->setTextColor(menuSeparatorTitleColor());
    layout->setContentsMargins(dpiScaledMargins(QMargins(20, 5, 10, 5)));
    layout->setSpacing(0);
    // Adding the label to the layout makes it a child of the frame, which then deletes it.
    layout->addWidget(title);
}

SeparatorTitleAction::SeparatorTitleAction(const QString& title, QObject* parent)
    : IItemMenu(parent)
    , frame_(new Frame(title))
{
    setDefaultWidget(frame_);
}

SeparatorTitleAction::~SeparatorTitleAction() = default;

void SeparatorTitleAction::setContentsMargins(const QMargins& margins)
{
    // This setter and the two below do nothing once the widget has been deleted with its menu
    // window.
    if (frame_)
        frame_->layout->setContentsMargins(margins);
}

void SeparatorTitleAction::setFont(const QFont& font)
{
    if (frame_)
        frame_->title->setFont(font);
}

void SeparatorTitleAction::setTextColor(const QColor& color)
{
    if (frame_)
        frame_->title->setTextColor(color);
}

ModernSeparatorTitleAction::ModernSeparatorTitleAction(const QString& title, QObject* parent)
    : SeparatorTitleAction(title, parent)
{
    // The base constructor has already built the frame, so the setters take effect here and
    // replace its defaults; the left margin, for one, goes from 20 to 13 before scaling.
    setTextColor(QColor(QStringLiteral("#737373")));
    setContentsMargins(dpiScaledMargins(QMargins(13, 5, 10, 5)));
    setFont(robotoMediumFontPx(dpiScaledY(14)));
}

} // namespace diduda::menu
