/*
 * Draws a rounded search box by hand and lets a borderless, transparent line edit fill its inside,
 * so that frame, text and magnifier look like one control. The edit's textChanged and
 * returnPressed signals are passed on as the box's own, and a left release over the magnifier
 * emits the same returnPressed, so listeners need one handler for both. The magnifier is not a
 * child widget but an image painted at iconRect(), which is also its click area. Button state
 * changes reach it through updateState(), and its repaintNeeded signal leads back to a repaint.
 */
#include "ui/widgets/AddZulSearchWidget.h"

#include "diduda/LineEdit.h"
#include "diduda/base/MultiStateImage.h"
#include "diduda/base/Presets.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AddZulSearchWidget_p.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace ui::widgets {

using namespace ui::helpers;

AddZulSearchWidgetPrivate::AddZulSearchWidgetPrivate(AddZulSearchWidget* q)
    : q(q)
{
}

AddZulSearchWidgetPrivate::~AddZulSearchWidgetPrivate() = default;

AddZulSearchWidget::AddZulSearchWidget(QWidget* parent)
    : diduda::BaseButton(parent)
    , d(std::make_unique<AddZulSearchWidgetPrivate>(this))
{
    d->lineEdit = new diduda::LineEdit(this);
    d->lineEdit->setObjectName(QStringLiteral("AddZulSearchWidget_Edit"));
    d->magnifier = new diduda::base::MultiStateImage(
        QStringLiteral(":/resources/images/common/global-room-search-icon"), d.get());
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the box lands in the edit, so the user can type at once.
    setFocusProxy(d->lineEdit);

    d->lineEdit->setBorderVisible(false);
    // The box's own margins leave the edit one text line high: no vertical text margins inside it.
    const QMargins textMargins = d->lineEdit->textMargins();
    d->lineEdit->setTextMargins(textMargins.left(), 0, textMargins.right(), 0);
    d->lineEdit->setFont(robotoLightFontPt(11));
    d->lineEdit->setTextColors(diduda::StateColors(blackAlpha204()));
    d->lineEdit->setPlaceholderColors(diduda::StateColors(blackAlpha166()));
    // Transparent both with and without focus, so the fill painted by paintEvent() shows through
    // the edit.
    d->lineEdit->setBackgroundColors(diduda::StateColors(Qt::transparent));
    d->lineEdit->setFocusedBackgroundColors(diduda::StateColors(Qt::transparent));
    d->lineEdit->setAccessibleName(QStringLiteral("Search Text Box"));
    d->lineEdit->setAccessibleDescription(QStringLiteral("Search Text Box"));
    QPalette editPalette = d->lineEdit->palette();
    editPalette.setColor(QPalette::Highlight, diduda::selectionHighlightColor());
    editPalette.setColor(QPalette::HighlightedText, blackAlpha204());
    d->lineEdit->setPalette(editPalette);

    auto* layout = new QHBoxLayout(this);
    // The right margin of 42 keeps the text clear of the magnifier, whose right end lies 13 units
    // inside the box.
    layout->setContentsMargins(dpiScaledMargins(QMargins(6, 10, 42, 10)));
    layout->setSpacing(0);
    layout->addWidget(d->lineEdit);

    connect(d->lineEdit, &QLineEdit::returnPressed, this, &AddZulSearchWidget::returnPressed);
    connect(d->lineEdit, &QLineEdit::textChanged, this, &AddZulSearchWidget::editTextChanged);
    connect(d->magnifier, &diduda::base::MultiStateImage::repaintNeeded, this, [this] { update(); });
}

AddZulSearchWidget::~AddZulSearchWidget() = default;

void AddZulSearchWidget::setMaxLength(int length)
{
    d->lineEdit->setMaxLength(length);
}

void AddZulSearchWidget::setPlaceholderText(const QString& text)
{
    d->lineEdit->setPlaceholderText(text);
}

QString AddZulSearchWidget::text() const
{
    return d->lineEdit->text();
}

QRect AddZulSearchWidget::iconRect() const
{
    const QSize size = d->magnifier->size();
    const QRect box = rect();
    // QRect::bottom() is top + height - 1, so at scale 1 a box 40 high with an icon 16 high gives
    // 1 + 39 / 2 - 8 = 12.
    const int top = dpiScaledY(1) + (box.top() + box.bottom()) / 2 - size.height() / 2;
    const int right = box.right() - dpiScaledX(13);
    // `right` is the icon's last column, hence the + 1: at scale 1 a box 200 wide has right = 199
    // - 13 = 186, and an icon 16 wide covers columns 171 to 186.
    return QRect(right - size.width() + 1, top, size.width(), size.height());
}

void AddZulSearchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    diduda::BaseButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && iconRect().contains(event->pos()))
        emit returnPressed();
}

void AddZulSearchWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(blackAlpha39());
    painter.setBrush(QColor("#F8F8F8"));
    const QRectF box(rect().x() + dpiScaledXF(1.5), rect().y() + dpiScaledYF(1.5), width() - dpiScaledXF(2),
        height() - dpiScaledYF(2));
    painter.drawRoundedRect(box, dpiScaledX(2), dpiScaledY(2));
    // Painted after the filled box, which would otherwise cover it.
    d->magnifier->paint(&painter, iconRect());
}

void AddZulSearchWidget::updateState(const diduda::ButtonState& state)
{
    diduda::BaseButton::updateState(state);
    if (state.variant() == variant())
        d->magnifier->animateToState(state, d->iconAnimationDuration);
}

} // namespace ui::widgets
