/*
 * Sizes a button to its own text: the constructor, setText and setFontScale end in fitSize, which
 * asks the static sizeForText for the fixed size. Font and radius follow the scale, so they are
 * set before fitting.
 */
#include "ui/chatlog/Button.h"
#include "ui/chatlog/Button_p.h"

#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/helpers/Dpi.h"

#include <QFontMetrics>

namespace ui::chatlog {

using ui::helpers::dpiScaledX;

ButtonPrivate::ButtonPrivate(Button* q, int fontKind, FontScale scale)
    : q(q)
    , fontKind(fontKind)
    , fontScale(scale)
{
}

void ButtonPrivate::fitSize()
{
    // A fixed size sets minimum and maximum together, so each fit replaces the maximum that
    // setWidthLimit lowered.
    q->setFixedSize(Button::sizeForText(q->text(), widthLimit, fontKind, fontScale));
}

Button::Button(int fontKind, FontScale scale, QWidget* parent)
    : diduda::FlatButton(parent)
    , d(std::make_unique<ButtonPrivate>(this, fontKind, scale))
{
    setFont(ui::chatlog::chatFont(fontKind, scale));
    setTextContentsMargins(ui::helpers::dpiScaledMargins(QMargins(9, 0, 9, 0)));
    setAnimationDuration(100);
    setBorderColors(diduda::StateColors(QColor("#98D5F1")));
    setTextColors(diduda::StateColors(QColor("#59BAFF"), Qt::white, Qt::white, QColor("#59BAFF")));
    setBackgroundColors(diduda::StateColors(Qt::white, QColor("#5AB9FB"), QColor("#51B0F2"), Qt::white));
    setBorderRadius(qreal(metrics::buttonBorderRadius(scale)));
    d->fitSize();
}

Button::~Button() = default;

void Button::setText(const QString& text)
{
    diduda::FlatButton::setText(text);
    d->fitSize();
}

void Button::setFontScale(FontScale scale)
{
    d->fontScale = scale;
    setFont(ui::chatlog::chatFont(d->fontKind, scale));
    setBorderRadius(qreal(metrics::buttonBorderRadius(scale)));
    d->fitSize();
}

void Button::setWidthLimit(int limit)
{
    d->widthLimit = limit;
    if (limit > 0 && limit < width())
        setMaximumWidth(limit);
}

QSize Button::sizeForText(const QString& text, int widthLimit, int fontKind, FontScale scale)
{
    const QFontMetrics metrics(ui::chatlog::chatFont(fontKind, scale));
    // The huge rectangle keeps the text from being clipped while measured. Two paddings of 9 and
    // 10 spare pixels are added: at scale factor 1, text 60 wide gives 60 + 28 = 88, which a limit
    // of 80 then cuts to 80.
    int width = metrics.boundingRect(QRect(0, 0, 16777215, 16777215), 0, text).width() + dpiScaledX(9)
        + dpiScaledX(9) + dpiScaledX(10);
    if (widthLimit > 0 && widthLimit < width)
        width = widthLimit;
    return QSize(width, metrics::buttonHeight(scale));
}

} // namespace ui::chatlog
