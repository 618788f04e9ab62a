#pragma once

#include <QColor>

class QWidget;

namespace diduda {
class FlatButton;
class IconedButton;
} // namespace diduda
namespace ui::controls {
class EmojiTextEdit;
} // namespace ui::controls

// The parts every message edit box is built from, so that all boxes look alike.
namespace ui::widgets {

diduda::IconedButton* createEmojiPickerButton(QWidget* parent);
diduda::IconedButton* createSendGiftButton(QWidget* parent);
ui::controls::EmojiTextEdit* createMessageEditField(QWidget* parent);
diduda::FlatButton* createSaveButton(QWidget* parent);
// The box's border: darker while the field has the focus, faint while it is disabled.
QColor messageEditBorderColor(const QWidget* editField);

} // namespace ui::widgets
