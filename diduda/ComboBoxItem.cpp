#include "diduda/ComboBoxItem.h"

#include "diduda/ComboBox.h"
#include "diduda/ComboBoxItem_p.h"
#include "diduda/base/Presets.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace diduda {

namespace {

constexpr int kDefaultItemPadding = 5;

} // namespace

ComboBoxItemPrivate::ComboBoxItemPrivate(ComboBoxItem* q, ComboBox* comboBox)
    : q(q)
    , box(comboBox)
    , radius(dpiScaledX(0))
    , highlightColor(comboBoxItemHighlightColor())
    , textColors(comboBoxTextColors())
{
}

ComboBoxItem::ComboBoxItem(
    int index, const QString& text, const QVariant& data, const QPixmap& icon, ComboBox* box)
    : ComboBoxItem(index, text, data, icon, box, Qt::AlignLeft | Qt::AlignVCenter, robotoNormalFontPt(9))
{
}

ComboBoxItem::ComboBoxItem(int index, const QString& text, const QVariant& data, const QPixmap& icon,
    ComboBox* box, Qt::Alignment alignment, const QFont& font)
    : ListItem(nullptr)
    , d(std::make_unique<ComboBoxItemPrivate>(this, box))
{
    d->index = index;
    d->text = text;
    d->data = data;
    d->icon = icon;
    d->renderer.setText(text);
    d->renderer.setFont(font);
    d->renderer.setAlignment(alignment);
    d->renderer.setWordWrap(false);
    setAccessibleName(text);
    setAccessibleDescription(text);
}

ComboBoxItem::~ComboBoxItem() = default;

QString ComboBoxItem::text() const
{
    return d->text;
}

QVariant ComboBoxItem::data() const
{
    return d->data;
}

int ComboBoxItem::index() const
{
    return d->index;
}

int ComboBoxItem::radius() const
{
    return d->radius;
}

QColor ComboBoxItem::highlightColor() const
{
    return d->highlightColor;
}

bool ComboBoxItem::isHighlighted() const
{
    return d->highlighted;
}

void ComboBoxItem::setFont(const QFont& font)
{
    d->renderer.setFont(font);
}

void ComboBoxItem::setVerticalPadding(int padding)
{
    d->verticalPadding = padding;
}

void ComboBoxItem::setRadius(int radius)
{
    d->radius = qMin(radius, height() / 2);
}

void ComboBoxItem::setHighlightColor(const QColor& color)
{
    d->highlightColor = color;
}

void ComboBoxItem::setTextColors(const StateColors& colors)
{
    d->textColors = colors;
    update();
}

void ComboBoxItem::setIndex(int index)
{
    d->index = index;
}

void ComboBoxItem::setTextAlignment(Qt::Alignment alignment)
{
    d->renderer.setAlignment(alignment);
}

void ComboBoxItem::setTextColor(const QColor& color)
{
    d->renderer.setColor(color);
}

void ComboBoxItem::setText(const QString& text)
{
    d->text = text;
    d->renderer.setText(text);
    setAccessibleName(text);
    setAccessibleDescription(text);
}

void ComboBoxItem::setWordWrap(bool wrap)
{
    d->renderer.setWordWrap(wrap);
}

void ComboBoxItem::activate()
{
    const QPointer<ComboBox> box = d->box;
    if (!box)
        return;
    const int index = d->index;
    box->setCurrentIndex(index);
    if (!box)
        return;
    box->hidePopup();
    if (box)
        emit box->activated(index);
}

void ComboBoxItem::setHighlighted(bool highlighted)
{
    d->highlighted = highlighted;
    update();
}

int ComboBoxItem::scaledVerticalPadding() const
{
    return d->verticalPadding == kDefaultItemPadding ? dpiScaledX(kDefaultItemPadding) : d->verticalPadding;
}

QSize ComboBoxItem::sizeHint() const
{
    const int padding = scaledVerticalPadding();
    QSize size = d->renderer.sizeHint() + QSize(2 * dpiScaledX(9), 2 * padding);
    if (!d->icon.isNull())
        size.rwidth() += qRound(d->icon.width() / d->icon.devicePixelRatioF()) + dpiScaledX(36);
    return size;
}

void ComboBoxItem::paintText(bool highlighted, QPainter* painter, const QRect& textRect)
{
    const base::VisualState mode = !isEnabled() ? base::VisualState::Disabled
        : highlighted                           ? base::VisualState::Hover
                                                : base::VisualState::Normal;
    d->renderer.setColor(d->textColors.color(ButtonState(0, mode)));
    d->renderer.paint(painter, textRect);
}

void ComboBoxItem::paintContent(bool highlighted, QPainter* painter, const QRect& rect, bool isFirst)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const int r = d->radius;
    if (highlighted && isFirst) {
        // Only the top corners are round: the pop-up's first row.
        painter->setPen(Qt::NoPen);
        painter->setBrush(d->highlightColor);
        painter->drawRoundedRect(QRect(rect.x(), rect.y(), rect.width(), rect.height() - r), r, r);
        const int bottom = rect.y() + rect.height() - 1;
        painter->fillRect(QRect(rect.x(), bottom - 2 * r, rect.width(), 2 * r), d->highlightColor);
    } else if (highlighted) {
        painter->fillRect(rect, d->highlightColor);
    }

    int horizontal = dpiScaledX(9);
    if (!d->icon.isNull()) {
        const QSize iconSize(qRound(d->icon.width() / d->icon.devicePixelRatioF()),
            qRound(d->icon.height() / d->icon.devicePixelRatioF()));
        painter->drawPixmap(QPoint(dpiScaledX(8), (rect.height() - iconSize.height()) / 2), d->icon);
        horizontal += iconSize.width() + dpiScaledX(8);
    }
    const int vertical = scaledVerticalPadding();
    paintText(highlighted, painter, rect.adjusted(horizontal, vertical, -horizontal, -vertical));
}

void ComboBoxItem::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->pos())) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    activate();
}

void ComboBoxItem::enterEvent(QEvent* event)
{
    if (d->box)
        d->box->highlightItem(d->index);
    ListItem::enterEvent(event);
}

void ComboBoxItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (d->box)
        d->box->paintItem(d->index, d->highlighted, &painter, rect());
    else
        paintContent(d->highlighted, &painter, rect(), d->index == 0);
}

ComboBoxLastItem::ComboBoxLastItem(int index, const QString& text, const QVariant& data, ComboBox* box)
    : ComboBoxItem(index, text, data, QPixmap(), box, Qt::AlignCenter, robotoNormalFontPt(11))
{
}

void ComboBoxLastItem::paintContent(bool highlighted, QPainter* painter, const QRect& rect, bool)
{
    const int r = radius();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QColor fill = highlighted ? highlightColor() : QColor(QStringLiteral("#f8f8f8"));
    painter->setBrush(fill);
    // Only the bottom corners are round: the pop-up's last row.
    painter->drawRoundedRect(QRect(rect.x(), rect.y() + r, rect.width(), rect.height() - r), r, r);
    painter->fillRect(QRect(rect.x(), rect.y() + dpiScaledY(1), rect.width(), 2 * r), fill);
    // The line goes on top, so a square band (radius 0) does not hide it.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QColor(QStringLiteral("#E6E6E6")));
    painter->drawLine(rect.topLeft(), rect.topRight());

    const int horizontal = dpiScaledX(9);
    const int vertical = scaledVerticalPadding();
    paintText(highlighted, painter, rect.adjusted(horizontal, vertical, -horizontal, -vertical));
}

} // namespace diduda
