#pragma once

#include "diduda/base/StateColors.h"

#include <QColor>
#include <QSize>

class QWidget;

namespace diduda {
class FlatButton;
class IconedButton;
} // namespace diduda
namespace ui::controls {
class EmojiTextEdit;
} // namespace ui::controls

// The parts every message composer is built from, so that all composers look alike. Each call
// makes a new widget owned by the parent; the caller names it and connects it.
namespace ui::widgets {

ui::controls::EmojiTextEdit* createMessageTextEdit(QWidget* parent);
diduda::IconedButton* createOpenPickerButton(QWidget* parent);
diduda::IconedButton* createSendGiftButton(QWidget* parent);
diduda::IconedButton* createOpenImageSelectButton(QWidget* parent);
diduda::FlatButton* createSaveEditButton(QWidget* parent);
// A conversation header button and the spacing between them.
QSize messageEditButtonSize();
int messageEditButtonSpacing();
// The composer's frame: darker while the text box has the focus, faint while it is disabled.
QColor messageEditFrameColor(const QWidget* textEdit);
diduda::StateColors messageEditTextColors();
diduda::StateColors messageEditPlaceholderColors();

} // namespace ui::widgets
