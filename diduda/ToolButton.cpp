#include "diduda/ToolButton.h"

#include "diduda/PlainText.h"
#include "diduda/ToolButton_p.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"

#include <QPainter>
#include <QVBoxLayout>

namespace diduda {

namespace {

QColor toolButtonTextColor(bool disabled)
{
    return QColor(0, 0, 0, disabled ? 102 : 180);
}

} // namespace

ToolButton::ToolButton(const QString& iconPath, QWidget* parent)
    : BaseButton(parent)
    , d(std::make_unique<ToolButtonPrivate>())
{
    d->q = this;
    setFixedWidth(dpiScaledX(93));
    d->image = std::make_unique<base::MultiStateImage>(iconPath);
    d->label = new PlainText();
    d->label->setFont(robotoLightFontPt(8));
    d->label->setTextColor(toolButtonTextColor(false));
    d->label->setWordWrap(true);
    d->label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    d->layout = new QVBoxLayout(this);
    d->layout->setSpacing(0);
    d->layout->setContentsMargins(0, d->image->size().height() + dpiScaledY(11), 0, 0);
    d->layout->addWidget(d->label, 1, Qt::AlignTop);
    connect(d->image.get(), &base::MultiStateImage::repaintNeeded, this, qOverload<>(&QWidget::update));
}

ToolButton::~ToolButton() = default;

void ToolButton::setText(const QString& text)
{
    if (text != d->label->text())
        d->label->setText(text);
}

QString ToolButton::text() const
{
    return d->label->text();
}

void ToolButton::updateState(const ButtonState& state)
{
    d->image->animateToState(state, 0);
    d->label->setTextColor(toolButtonTextColor(state.mode() == base::VisualState::Disabled));
}

QSize ToolButton::sizeHint() const
{
    const QMargins margins = d->layout->contentsMargins();
    // The top margin already holds the image height, which therefore counts twice.
    return QSize(width(),
        d->image->size().height() + d->layout->spacing() + d->label->heightForWidth(width()) + margins.top()
            + margins.bottom());
}

void ToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::transparent);
    const QSize imageSize = d->image->size();
    d->image->paint(&painter, QRect(QPoint(width() / 2 - imageSize.width() / 2, 0), imageSize));
}

} // namespace diduda
