/*
 * Draws the line between menu rows as a widget of fixed height, whose inset the action can change.
 * The modern kind differs only in an inset of 0.
 */
#include "diduda/menu/SeparatorAction.h"

#include "diduda/base/Presets.h"
#include "duzi/display/DisplayScale.h"

#include <QHBoxLayout>
#include <QPainter>

namespace diduda::menu {

SeparatorAction::Frame::Frame()
    : inset(dpiScaledX(20))
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setFixedHeight(dpiScaledY(19));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(10, 10, 10, 10)));
    layout->setSpacing(0);
}

void SeparatorAction::Frame::paintEvent(QPaintEvent*)
{
    QRect line(0, 0, width(), dpiScaledY(1));
    line.adjust(inset, 0, -inset, 0);
    line.moveCenter(rect().center() + QPoint(0, dpiScaledY(1)));
    QPainter painter(this);
    painter.fillRect(line, menuSeparatorColor());
}

SeparatorAction::SeparatorAction(QObject* parent)
    : IItemMenu(parent)
    , frame_(new Frame())
{
    setDefaultWidget(frame_);
}

SeparatorAction::~SeparatorAction() = default;

void SeparatorAction::setInset(int inset)
{
    // The menu window may have deleted the widget while the action lives on.
    if (!frame_)
        return;
    frame_->inset = inset;
    frame_->update();
}

ModernSeparatorAction::ModernSeparatorAction(QObject* parent)
    : SeparatorAction(parent)
{
    setInset(0);
}

} // namespace diduda::menu
