#include "ui/room/tooltip/InfoTooltipWidget.h"
#include "ui/room/tooltip/InfoTooltipWidget_p.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPolygon>
#include <QVBoxLayout>

namespace ui::rooms {

namespace {

constexpr int kInfoTooltipTextWidth = 170;

} // namespace

InfoTooltipWidgetPrivate::InfoTooltipWidgetPrivate(InfoTooltipWidget* owner)
    : widget(owner)
{
}

void InfoTooltipWidgetPrivate::fitText()
{
    const int width = helpers::dpiScaledX(kInfoTooltipTextWidth);
    text->setFixedWidth(width);
    text->setFixedHeight(text->heightForWidth(width));
}

InfoTooltipWidget::InfoTooltipWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<InfoTooltipWidgetPrivate>(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("InfoTooltipWidget"));

    d->content = new QWidget(this);
    d->text = new diduda::PlainText(d->content);
    d->text->setFont(robotoNormalFontPt(10));
    d->text->setTextColor(QColor(0x4a, 0x4a, 0x4a));
    d->text->setWordWrap(true);
    d->text->setAlignment(Qt::AlignHCenter);
    d->contentLayout = new QVBoxLayout(d->content);
    d->contentLayout->setContentsMargins(helpers::dpiScaledMargins(QMargins(15, 15, 15, 15)));
    d->contentLayout->setSpacing(helpers::dpiScaledY(15));
    d->contentLayout->addWidget(d->text);

    d->margins = helpers::dpiScaledMargins(QMargins(9, 9, 9, 10));
    d->shadow.setSize(helpers::dpiScaledX(3));
    d->shadow.setColor(QColor(0, 0, 0, 150));
    d->shadowMargins = helpers::dpiScaledMargins(QMargins(6, 4, 6, 8));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(d->margins);
    layout->setSpacing(0);
    layout->addWidget(d->content);
    d->fitText();
}

InfoTooltipWidget::~InfoTooltipWidget() = default;

void InfoTooltipWidget::setText(const QString& text)
{
    d->text->setText(text);
    d->fitText();
}

QString InfoTooltipWidget::text() const
{
    return d->text->text();
}

void InfoTooltipWidget::showAt(const QPoint& point)
{
    d->fitText();
    const QMargins inner = d->contentLayout->contentsMargins();
    const QSize content(inner.left() + inner.right() + helpers::dpiScaledX(kInfoTooltipTextWidth),
        d->text->height() + inner.top() + inner.bottom());
    const QSize size = content.grownBy(d->margins);
    setFixedSize(size);
    move(point.x() - size.width() / 2, point.y() - size.height());
    raise();
    show();
}

void InfoTooltipWidget::paintEvent(QPaintEvent*)
{
    using helpers::dpiScaledX;
    using helpers::dpiScaledY;

    QPainter painter(this);
    const QRect body = rect().marginsRemoved(d->margins);
    d->shadow.paint(&painter, body.marginsAdded(d->shadowMargins));

    const int w = width();
    const int h = height();
    const int x0 = w / 2 - dpiScaledX(8);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(rect());
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    const QPolygon arrow({ QPoint(x0, h - dpiScaledY(10)), QPoint(x0 + dpiScaledX(6), h - dpiScaledY(4)),
        QPoint(x0 + dpiScaledX(7), h - dpiScaledY(4)), QPoint(x0 + dpiScaledX(13), h - dpiScaledY(10)) });
    painter.drawPolygon(arrow);

    struct ArrowShadowLine
    {
        int a;
        int b;
        int alpha;
    };
    const ArrowShadowLine lines[] = { { 8, 3, 30 }, { 7, 2, 23 }, { 6, 1, 15 } };
    auto polyline = [&](const ArrowShadowLine& line) {
        return QPolygon({ QPoint(x0 + dpiScaledX(1), h - dpiScaledY(line.a)),
            QPoint(x0 + dpiScaledX(6), h - dpiScaledY(line.b)),
            QPoint(x0 + dpiScaledX(7), h - dpiScaledY(line.b)),
            QPoint(x0 + dpiScaledX(12), h - dpiScaledY(line.a)) });
    };
    for (const ArrowShadowLine& line : lines)
        painter.drawPolyline(polyline(line));
    for (const ArrowShadowLine& line : lines) {
        painter.setPen(QColor(0, 0, 0, line.alpha));
        painter.drawPolyline(polyline(line));
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.setClipRect(body);
    painter.drawRoundedRect(body, 0, 0);
}

} // namespace ui::rooms
