#include "ui/auth/ErrorPopupWidget.h"

#include "diduda/IconedButton.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/ErrorPopupWidget_p.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ui::auth {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledSize;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledXF;
using ui::helpers::dpiScaledY;

ErrorPopupWidgetPrivate::ErrorPopupWidgetPrivate(ErrorPopupWidget* q, QWidget* parent)
    : QFrame(parent)
    , q(q)
    , radius(dpiScaledXF(2))
    , arrowHeight(dpiScaledY(2))
{
    setObjectName(QStringLiteral("ErrorPopupFrame2"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    shadow.setSize(dpiScaledX(3));
    shadow.setColor(QColor(0, 0, 0, 150));

    closeButton = new diduda::IconedButton(
        QStringLiteral(":/resources/images/common/error_bubble_close_button"), this);
    closeButton->setFixedSize(dpiScaledSize(QSize(16, 16)));
    closeButton->setAnimationDuration(0);
    closeButton->setCursor(Qt::PointingHandCursor);
    connect(closeButton, &diduda::IconedButton::clicked, this, &ErrorPopupWidgetPrivate::closeBubble);

    // Server texts and nicknames end up here: never interpreted as markup.
    textLabel
        = new QLabel(QCoreApplication::translate("Authentication",
                         "Oops, we didn't recognise those login details.\nPlease review them and try again."),
            this);
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setObjectName(QStringLiteral("ErrorPopupTextLabel"));
    textLabel->setContentsMargins(dpiScaledX(32), 0, dpiScaledX(32), 0);
    textLabel->setFont(robotoNormalFontPx(dpiScaledY(13)));
    textLabel->setWordWrap(true);
    textLabel->setAlignment(Qt::AlignCenter);
    QPalette palette = textLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("#494949")));
    textLabel->setPalette(palette);

    mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(0);
    auto* top = new QHBoxLayout();
    top->setContentsMargins(0, 0, dpiScaledX(2), 0);
    top->setSpacing(0);
    top->addWidget(closeButton, 0, Qt::AlignRight | Qt::AlignTop);
    mainLayout->addLayout(top);
    mainLayout->addWidget(textLabel);
    setArrowSide(ErrorPopupWidget::ArrowBelow);

    // Sized for the default message now: showAt places the arrow from the current size.
    adjustSize();
    hide();
}

namespace {

// How much deeper than the shadow the body is inset on the arrow's side.
int errorArrowDepth(int arrowHeight)
{
    return arrowHeight + dpiScaledY(2);
}

} // namespace

void ErrorPopupWidgetPrivate::setArrowSide(ErrorPopupWidget::ArrowSide side)
{
    arrowSide = side;
    const int depth = errorArrowDepth(arrowHeight);
    // Below: the text keeps the room under it that holds the arrow. Beside: that room moves to the
    // arrow's side, the text keeps the same padding inside the body.
    const int below = arrowHeight + dpiScaledY(25);
    QMargins margins(dpiScaledX(4), dpiScaledY(7), dpiScaledX(4), below);
    if (side != ErrorPopupWidget::ArrowBelow) {
        margins.setBottom(below - depth);
        if (side == ErrorPopupWidget::ArrowLeft)
            margins.setLeft(margins.left() + depth);
        else
            margins.setRight(margins.right() + depth);
    }
    mainLayout->setContentsMargins(margins);
}

QRect ErrorPopupWidgetPrivate::bodyRect() const
{
    const int depth = errorArrowDepth(arrowHeight);
    switch (arrowSide) {
    case ErrorPopupWidget::ArrowLeft:
        return rect().adjusted(5 + depth, 5, -5, -5);
    case ErrorPopupWidget::ArrowRight:
        return rect().adjusted(5, 5, -(5 + depth), -5);
    case ErrorPopupWidget::ArrowBelow:
        break;
    }
    return rect().adjusted(5, 5, -5, -(depth + 5));
}

void ErrorPopupWidgetPrivate::closeBubble()
{
    close();
    if (q)
        q->deleteLater();
}

void ErrorPopupWidgetPrivate::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    closeBubble();
}

void ErrorPopupWidgetPrivate::paintEvent(QPaintEvent*)
{
    static const int arrowHalfWidth = dpiScaledX(9);
    static const int arrowDrop = dpiScaledY(1);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    const QRect body = bodyRect();
    QRect shadowArea = r.adjusted(0, 0, 0, -arrowHeight);
    if (arrowSide == ErrorPopupWidget::ArrowLeft)
        shadowArea = r.adjusted(arrowHeight, 0, 0, 0);
    else if (arrowSide == ErrorPopupWidget::ArrowRight)
        shadowArea = r.adjusted(0, 0, -arrowHeight, 0);

    // The shadow only in the band between the outer shape and the body.
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addRoundedRect(shadowArea, radius, radius);
    band.addRoundedRect(body, radius, radius);
    painter.setClipPath(band);
    shadow.paint(&painter, shadowArea);

    const QColor fill = helpers::authErrorPopupColor();
    painter.setClipRect(body);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRoundedRect(body, radius, radius);

    const int middle = arrowX < 0
        ? r.width() / 2
        : std::clamp(arrowX, int(radius) + arrowHalfWidth, r.width() - int(radius) - arrowHalfWidth);
    QPolygon arrow(
        { QPoint(middle, r.bottom()), QPoint(middle - arrowHalfWidth, body.bottom() + arrowDrop),
            QPoint(middle + arrowHalfWidth, body.bottom() + arrowDrop) });
    const int centre = r.height() / 2;
    if (arrowSide == ErrorPopupWidget::ArrowLeft)
        arrow = QPolygon({ QPoint(r.left(), centre), QPoint(body.left() - arrowDrop, centre - arrowHalfWidth),
            QPoint(body.left() - arrowDrop, centre + arrowHalfWidth) });
    else if (arrowSide == ErrorPopupWidget::ArrowRight)
        arrow = QPolygon({ QPoint(r.right(), centre), QPoint(body.right() + arrowDrop, centre - arrowHalfWidth),
            QPoint(body.right() + arrowDrop, centre + arrowHalfWidth) });
    painter.setClipRect(r);
    painter.drawPolygon(arrow);
}

ErrorPopupWidget::ErrorPopupWidget(QWidget* parent)
    : QObject(nullptr)
    , d(new ErrorPopupWidgetPrivate(this, parent))
{
    // The page may take the bubble with it before the handle goes.
    connect(d, &QObject::destroyed, this, &QObject::deleteLater);
}

ErrorPopupWidget::~ErrorPopupWidget()
{
    if (d) {
        disconnect(d, nullptr, this, nullptr);
        delete d.data();
    }
}

void ErrorPopupWidget::setText(const QString& text)
{
    if (!d)
        return;
    d->textLabel->setText(text);
    const QString accessible = QStringLiteral("%1 (Error Message)").arg(text);
    d->setAccessibleName(accessible);
    d->setAccessibleDescription(accessible);
    d->adjustSize();
}

void ErrorPopupWidget::setRadius(double radius)
{
    if (!d)
        return;
    d->radius = radius;
    d->update();
}

void ErrorPopupWidget::showAt(const QPoint& point)
{
    if (!d)
        return;
    if (d->arrowSide != ArrowBelow) {
        d->setArrowSide(ArrowBelow);
        d->setMinimumSize(0, 0);
        d->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        d->adjustSize();
    }
    const int mx = dpiScaledX(10);
    const int my = dpiScaledY(10);
    if (point.x() - d->width() / 2 < mx || point.y() - d->height() < my) {
        // Too close to the top or left: fit the text into the room above the point.
        const QMargins label = d->textLabel->contentsMargins();
        const QMargins layout = d->mainLayout->contentsMargins();
        const int horizontalExtras = label.left() + label.right() + layout.left() + layout.right();
        const int verticalExtras
            = layout.top() + d->closeButton->height() + label.top() + label.bottom() + layout.bottom();
        const QWidget* parent = d->parentWidget();
        const int availableWidth = (parent ? parent->width() : d->width()) - 2 * mx - horizontalExtras;
        const int availableHeight = point.y() - my - verticalExtras;
        const QRect text = QFontMetrics(d->textLabel->font())
                               .boundingRect(QRect(0, 0, availableWidth, availableHeight),
                                   int(d->textLabel->alignment()) | Qt::TextWordWrap, d->textLabel->text());
        d->setFixedSize(text.width() + horizontalExtras, text.height() + verticalExtras);
    }
    QPoint at(point.x() - d->width() / 2, point.y() - d->height());
    // Near the top or left edge the bubble is pushed inside the page, so its text stays readable; the
    // arrow keeps pointing at the point.
    at.setX(std::max(at.x(), mx));
    at.setY(std::max(at.y(), my));
    d->arrowX = at.x() == point.x() - d->width() / 2 ? -1 : point.x() - at.x();
    d->move(at);
    d->show();
    d->raise();
}

void ErrorPopupWidget::showBeside(const QRect& field)
{
    if (!d)
        return;
    d->arrowX = -1;
    const QWidget* parent = d->parentWidget();
    const int gap = dpiScaledX(4);
    const int mx = dpiScaledX(10);
    const int parentWidth = parent ? parent->width() : 0;
    const int roomRight = parentWidth - mx - (field.right() + 1 + gap);
    const int roomLeft = field.left() - gap - mx;
    const bool rightToLeft = parent ? parent->layoutDirection() == Qt::RightToLeft : false;

    // The text at the bubble's own width, or narrowed to the room beside the field.
    const auto sizeFor = [this](ArrowSide side, int room) {
        d->setArrowSide(side);
        d->setMinimumSize(0, 0);
        d->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        d->adjustSize();
        if (d->width() <= room)
            return d->size();
        const QMargins label = d->textLabel->contentsMargins();
        const QMargins layout = d->mainLayout->contentsMargins();
        const int horizontalExtras = label.left() + label.right() + layout.left() + layout.right();
        const int verticalExtras
            = layout.top() + d->closeButton->height() + label.top() + label.bottom() + layout.bottom();
        const QRect text = QFontMetrics(d->textLabel->font())
                               .boundingRect(QRect(0, 0, room - horizontalExtras, QWIDGETSIZE_MAX),
                                   int(d->textLabel->alignment()) | Qt::TextWordWrap, d->textLabel->text());
        return QSize(text.width() + horizontalExtras, text.height() + verticalExtras);
    };
    // Narrower than this the text would stand a word or two a line.
    const int narrowest = dpiScaledX(150);
    ArrowSide sides[2] = { ArrowLeft, ArrowRight };
    if (rightToLeft)
        std::swap(sides[0], sides[1]);
    for (const ArrowSide side : sides) {
        const int room = side == ArrowLeft ? roomRight : roomLeft;
        if (room < narrowest)
            continue;
        const QSize size = sizeFor(side, room);
        if (size.width() > room)
            continue;
        d->setFixedSize(size);
        const int y = field.center().y() - size.height() / 2;
        const int x = side == ArrowLeft ? field.right() + 1 + gap : field.left() - gap - size.width();
        d->move(x, y);
        d->show();
        d->raise();
        return;
    }
    showAt(QPoint(field.center().x(), field.top() - dpiScaledY(4)));
}

ErrorPopupWidget::ArrowSide ErrorPopupWidget::arrowSide() const
{
    return d ? d->arrowSide : ArrowBelow;
}

void ErrorPopupWidget::hide()
{
    if (d)
        d->hide();
}

} // namespace ui::auth
