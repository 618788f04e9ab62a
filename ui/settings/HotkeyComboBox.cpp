#include "ui/settings/HotkeyComboBox.h"

#include "ui/helpers/Dpi.h"
#include "ui/settings/SettingsPageKit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace ui::settings {

HotkeyComboBox::HotkeyComboBox(QWidget* parent)
    : diduda::ComboBox(parent)
{
    // The open list is the other way to choose: the box shows the rows again, not the prompt.
    connect(this, &diduda::ComboBox::popupShowed, this, [this] { setRecording(false); });
}

bool HotkeyComboBox::isRecording() const
{
    return recording_;
}

void HotkeyComboBox::paintCurrentItem(QPainter* painter, const QRect& rect)
{
    if (!recording_) {
        diduda::ComboBox::paintCurrentItem(painter, rect);
        return;
    }
    painter->save();
    painter->setFont(font());
    painter->setPen(descriptionTextColor());
    // Inset as the rows inset their text.
    const int inset = helpers::dpiScaledX(9);
    painter->drawText(rect.adjusted(inset, 0, -inset, 0), Qt::AlignLeft | Qt::AlignVCenter,
        QCoreApplication::translate("Settings", "Press Ctrl or a letter"));
    painter->restore();
}

void HotkeyComboBox::keyPressEvent(QKeyEvent* event)
{
    // The open list steps through its rows as any list does.
    if (isPopupVisible()) {
        diduda::ComboBox::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (!recording_) {
        switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            setRecording(true);
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
            focusNextPrevChild(false);
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            focusNextPrevChild(true);
            return;
        default:
            QWidget::keyPressEvent(event);
            return;
        }
    }
    if (key == Qt::Key_Escape) {
        setRecording(false);
        return;
    }
    if (key == Qt::Key_Control) {
        controlAlone_ = !event->isAutoRepeat() || controlAlone_;
        return;
    }
    controlAlone_ = false;
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z && others == Qt::NoModifier)
        pick(int(Qt::CTRL) | key);
    // Any other key is no hotkey this list offers: recording goes on.
}

void HotkeyComboBox::keyReleaseEvent(QKeyEvent* event)
{
    if (recording_ && event->key() == Qt::Key_Control && !event->isAutoRepeat() && controlAlone_) {
        pick(int(Qt::CTRL) | Qt::Key_Control);
        return;
    }
    diduda::ComboBox::keyReleaseEvent(event);
}

void HotkeyComboBox::focusOutEvent(QFocusEvent* event)
{
    // A pop-up or another window taking the keyboard for a moment does not end it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        setRecording(false);
    diduda::ComboBox::focusOutEvent(event);
}

void HotkeyComboBox::setRecording(bool recording)
{
    controlAlone_ = false;
    if (recording_ == recording)
        return;
    recording_ = recording;
    update();
}

void HotkeyComboBox::pick(int keyCombination)
{
    setRecording(false);
    const int row = findData(keyCombination);
    if (row < 0)
        return;
    const QPointer<HotkeyComboBox> alive(this);
    if (row != currentIndex())
        setCurrentIndex(row);
    if (alive)
        emit activated(row);
}

} // namespace ui::settings
