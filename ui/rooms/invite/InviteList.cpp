#include "ui/rooms/invite/InviteList.h"

#include "core/IZul.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

InviteList::InviteList(QWidget* parent)
    : diduda::List(Qt::Vertical, parent)
{
}

void InviteList::mousePressEvent(QMouseEvent* event)
{
    const int index = indexAt(event->pos());
    event->accept();
    if (index >= 0 && index < count())
        emit itemClicked(index);
}

void InviteList::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

namespace itr {

Item::Item(QSharedPointer<core::IZul> contact, QWidget* parent)
    : diduda::ListItem(parent)
    , contact_(std::move(contact))
    , name_(new diduda::PlainText(this))
{
    setFixedHeight(dpiScaledY(44));
    name_->setFont(robotoNormalFontPt(10));
    name_->setTextColor(QColor(QStringLiteral("#1A1D1F")));
    // Nicknames are other users' text: plain.
    name_->setText(contact_ ? contact_->name() : QString());
    name_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledX(30), 0, dpiScaledX(56), 0);
    layout->addWidget(name_, 1, Qt::AlignVCenter);
}

int Item::userId() const
{
    return contact_ ? contact_->userId() : 0;
}

bool Item::isChecked() const
{
    return checked_;
}

void Item::setChecked(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    update();
}

void Item::setHighlighted(bool highlighted)
{
    if (highlighted)
        setChecked(true);
    diduda::ListItem::setHighlighted(highlighted);
}

void Item::setCheckable(bool checkable)
{
    checkable_ = checkable;
    setCursor(checkable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

bool Item::isCheckable() const
{
    return checkable_;
}

void Item::mousePressEvent(QMouseEvent* event)
{
    if (!checkable_) {
        event->accept();
        return;
    }
    setChecked(!checked_);
    // On to the list, which reports the changed row.
    event->ignore();
}

void Item::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int size = dpiScaledX(18);
    const QRectF box(width() - dpiScaledX(30) - size, (height() - size) / 2.0, size, size);
    const bool faded = !checkable_ && !checked_;
    if (checked_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#6BDA3A")));
        painter.drawEllipse(box);
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.27, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.44, box.top() + box.height() * 0.68);
        tick.lineTo(box.left() + box.width() * 0.74, box.top() + box.height() * 0.35);
        painter.setPen(QPen(Qt::white, dpiScaledX(2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    } else {
        painter.setPen(QPen(QColor(0, 0, 0, faded ? 30 : 70), dpiScaledX(1)));
        painter.setBrush(Qt::white);
        painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

} // namespace itr

RoomInviteEmptyWidget::RoomInviteEmptyWidget(QWidget* parent)
    : QWidget(parent)
    , text_(new diduda::PlainText(this))
    , button_(new diduda::FlatButton(this))
{
    text_->setFont(robotoNormalFontPt(11));
    text_->setTextColor(QColor(0, 0, 0, 140));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignHCenter);
    text_->setFixedWidth(dpiScaledX(300));
    button_->setFixedSize(helpers::dpiScaledSize(QSize(140, 37)));
    button_->setFont(robotoNormalFontPt(11));
    button_->setBorderRadius(helpers::dpiScaledXF(18));
    button_->setContentAlignment(Qt::AlignCenter);
    button_->setBackgroundColors(
        diduda::StateColors(QColor(QStringLiteral("#59BAFF")), QColor(QStringLiteral("#71C5FF")),
            QColor(QStringLiteral("#51B0F2")), QColor(QStringLiteral("#98D5F1"))));
    button_->setBorderVisible(false);
    button_->setTextColors(diduda::StateColors(Qt::white));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpiScaledY(18));
    layout->addStretch();
    layout->addWidget(text_, 0, Qt::AlignHCenter);
    layout->addWidget(button_, 0, Qt::AlignHCenter);
    layout->addStretch();
    retranslate();
    connect(button_, &diduda::BaseButton::clicked, this, [this] { emit addZulsClicked(); });
}

void RoomInviteEmptyWidget::retranslate()
{
    text_->setText(QCoreApplication::translate("General", "None of your zuls can be invited right now."));
    button_->setText(QCoreApplication::translate("General", "Add zuls"));
}

void RoomInviteEmptyWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
