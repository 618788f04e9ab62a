/*
 * Draws a white text bubble with a shadow and an arrow at the bottom centre. showAt measures the
 * wrapped text, sizes the widget around it and places it so that its bottom centre meets the given
 * point. paintEvent reads the body's place from the same layout margins, so margins and arrow
 * measurements have to be changed together.
 */
#include "ui/rooms/tooltips/InfoTooltipWidget.h"
#include "ui/rooms/tooltips/InfoTooltipWidget_p.h"

#include "diduda/PlainText.h"
#include "diduda/base/DropShadow.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

// The padded text of the bubble.
class InfoTooltipContentWidget : public QWidget
{
public:
    explicit InfoTooltipContentWidget(QWidget* parent)
        : QWidget(parent)
        , text(new diduda::PlainText(this))
        , layout(new QVBoxLayout(this))
    {
        text->setFont(robotoNormalFontPt(10));
        text->setTextColor(QColor(QStringLiteral("#4a4a4a")));
        // Wrapping makes the height depend on the width, which fitText relies on.
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter);
        layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(15, 15, 15, 15)));
        layout->setSpacing(dpiScaledY(15));
        layout->addWidget(text);
    }

    diduda::PlainText* text;
    QVBoxLayout* layout;
};

InfoTooltipWidgetPrivate::InfoTooltipWidgetPrivate(InfoTooltipWidget* q)
    : q(q)
    , shadow(std::make_unique<diduda::base::DropShadow>())
{
}

InfoTooltipWidgetPrivate::~InfoTooltipWidgetPrivate() = default;

// Keeps the text 170 units wide and lets only its height grow, so it has to run again after each
// change of text.
void InfoTooltipWidgetPrivate::fitText()
{
    const int width = dpiScaledX(170);
    content->text->setFixedWidth(width);
    content->text->setFixedHeight(content->text->heightForWidth(width));
}

InfoTooltipWidget::InfoTooltipWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<InfoTooltipWidgetPrivate>(this))
{
    // close() also deletes the widget, so whoever holds on to it needs a guarded pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    d->content = new InfoTooltipContentWidget(this);
    // Room around the content for the shadow and, at the bottom, for the arrow, whose base lies 10
    // units above the lower edge.
    d->margins = helpers::dpiScaledMargins(QMargins(9, 9, 9, 10));
    d->shadow->setSize(dpiScaledX(3));
    d->shadow->setColor(QColor(0, 0, 0, 150));
    d->shadowMargins = helpers::dpiScaledMargins(QMargins(6, 4, 6, 8));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(d->margins);
    layout->setSpacing(0);
    layout->addWidget(d->content);
}

InfoTooltipWidget::~InfoTooltipWidget() = default;

void InfoTooltipWidget::setText(const QString& text)
{
    d->content->text->setText(text);
    d->fitText();
}

void InfoTooltipWidget::showAt(const QPoint& point)
{
    d->fitText();
    const QMargins inner = d->content->layout->contentsMargins();
    // The 170 has to match the width set in fitText.
    const QSize contentSize(inner.left() + inner.right() + dpiScaledX(170),
        d->content->text->height() + inner.top() + inner.bottom());
    // At scale 1, a text 40 high gives a content of 200 by 70 and a widget of 218 by 89. For the
    // point (300, 200) its top left corner is then (191, 111).
    setFixedSize(contentSize.grownBy(d->margins));
    move(point.x() - width() / 2, point.y() - height());
    raise();
    show();
}

void InfoTooltipWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const QRect body = rect().marginsRemoved(layout()->contentsMargins());
    d->shadow->paint(&painter, body.marginsAdded(d->shadowMargins));

    const int x0 = w / 2 - dpiScaledX(8);
    // dx counts from 8 units left of the centre and dy upwards from the bottom edge. In a 218 by
    // 89 widget, point(6, 4) is (107, 85), the left end of the arrow's blunt tip.
    const auto point = [x0, h](int dx, int dy) { return QPoint(x0 + dpiScaledX(dx), h - dpiScaledY(dy)); };
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(rect());
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    const QPoint arrow[] = { point(0, 10), point(6, 4), point(7, 4), point(13, 10) };
    painter.drawPolygon(arrow, 4);

    const struct
    {
        int a;
        int b;
        QColor colour;
    } shadowLines[]
        = { { 8, 3, QColor(0, 0, 0, 30) }, { 7, 2, QColor(0, 0, 0, 23) }, { 6, 1, QColor(0, 0, 0, 15) } };
    // The greys are mostly transparent, so each line is laid in white first; otherwise the drop
    // shadow beneath would show through and darken them.
    for (const auto& line : shadowLines) {
        const QPoint points[] = { point(1, line.a), point(6, line.b), point(7, line.b), point(12, line.a) };
        painter.setPen(Qt::white);
        painter.drawPolyline(points, 4);
    }
    for (const auto& line : shadowLines) {
        const QPoint points[] = { point(1, line.a), point(6, line.b), point(7, line.b), point(12, line.a) };
        painter.setPen(line.colour);
        painter.drawPolyline(points, 4);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    // With a pen, drawRect reaches one pixel past the rectangle on the right and below; the clip
    // cuts that off.
    painter.setClipRect(body);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawRect(body);
}

} // namespace ui::rooms
