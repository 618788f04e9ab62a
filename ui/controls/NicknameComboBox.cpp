#include "ui/controls/NicknameComboBox.h"

#include "diduda/LineEdit.h"
#include "duzi/display/DisplayScale.h"
#include "ui/controls/NicknameComboBox_p.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

namespace ui::controls {

namespace {

// Shared by every nickname box, so small deltas add up across them.
int wheelAccumulator = 0;
constexpr int wheelStep = 60;

} // namespace

NicknameComboBoxPrivate::NicknameComboBoxPrivate(NicknameComboBox* q)
    : q(q)
{
}

void NicknameComboBoxPrivate::selectNext()
{
    const int index = q->currentIndex();
    const int rows = q->count();
    const int last = q->hasLastItem() ? 1 : 0;
    if (listMode == 0 && rows == 1) {
        previousListMode = 0;
        listMode = 1;
        emit q->showAllNicknames();
    }
    if (index < rows - last - 1)
        select(index + 1);
}

void NicknameComboBoxPrivate::selectPrevious()
{
    const int index = q->currentIndex();
    if (index > 0)
        select(index - 1);
}

void NicknameComboBoxPrivate::select(int index)
{
    q->setCurrentIndex(index);
    q->highlightItem(index);
    q->scrollToItem(index);
    if (q->lineEdit())
        q->lineEdit()->end(false);
}

NicknameComboBox::NicknameComboBox(QWidget* parent)
    : diduda::ComboBox(parent)
    , d(std::make_unique<NicknameComboBoxPrivate>(this))
{
    setObjectName(QStringLiteral("LoginNicknameLineEdit"));
    // A tool-tip window grabs nothing, so the text field keeps the keyboard while the list is open.
    setPopupBorderVisible(false);
    setPopupAsToolTip(true);
    // A click on the arrow must not take the focus from the text field: losing it closes the list,
    // and the release would then open it again instead of closing it.
    setFocusPolicy(Qt::TabFocus);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive && isPopupVisible())
            hidePopup();
    });
}

NicknameComboBox::~NicknameComboBox() = default;

int NicknameComboBox::listMode() const
{
    return d->listMode;
}

void NicknameComboBox::setListMode(int mode)
{
    d->previousListMode = d->listMode;
    d->listMode = mode;
}

void NicknameComboBox::resetListMode()
{
    d->listMode = 1;
    d->previousListMode = 1;
}

void NicknameComboBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        d->selectPrevious();
        return;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        d->selectNext();
        return;
    default:
        diduda::ComboBox::keyPressEvent(event);
    }
}

void NicknameComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The button's own release handling only: opening and closing the list follows the modes.
    const QPointer<NicknameComboBox> alive(this);
    diduda::BaseButton::mouseReleaseEvent(event);
    if (!alive || !rect().contains(event->pos()))
        return;
    if (d->listMode == 1 && d->previousListMode == 1) {
        if (isPopupVisible()) {
            hidePopup();
        } else {
            showPopup();
            emit showAllNicknames();
        }
    } else if (d->listMode == 1 && d->previousListMode == 0) {
        d->listMode = 0;
        d->previousListMode = 1;
        emit showMatchingNicknames();
    } else if (d->listMode == 0) {
        d->previousListMode = 0;
        d->listMode = 1;
        emit showAllNicknames();
    }
}

void NicknameComboBox::wheelEvent(QWheelEvent* event)
{
    if (event->phase() == Qt::ScrollMomentum) {
        event->ignore();
        return;
    }
    wheelAccumulator += wheelScrollDelta(event, 1.0).y();
    if (wheelAccumulator > wheelStep) {
        wheelAccumulator = 0;
        d->selectPrevious();
    } else if (wheelAccumulator < -wheelStep) {
        wheelAccumulator = 0;
        d->selectNext();
    }
    event->accept();
}

} // namespace ui::controls
