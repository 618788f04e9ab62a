#pragma once

#include "diduda/ComboBox.h"

namespace ui::settings {

// The push-to-talk hotkey list, which takes a new key only once the user asked for it: Return or
// Space starts recording (the box says so), then Ctrl alone or a letter, with or without Ctrl, picks
// Ctrl or Ctrl+letter; Escape, Tab or the focus leaving stops recording and keeps the hotkey. Until
// then the arrows move the focus like Tab, so walking the page changes nothing. A click opens the
// list as in any other box. The rows' data are the key combinations; a pick is reported by activated.
class HotkeyComboBox : public diduda::ComboBox
{
    Q_OBJECT

public:
    explicit HotkeyComboBox(QWidget* parent = nullptr);

    bool isRecording() const;
    void paintCurrentItem(QPainter* painter, const QRect& rect) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setRecording(bool recording);
    void pick(int keyCombination);

    bool recording_ = false;
    // Ctrl went down while recording and no other key followed yet: its release picks Ctrl alone.
    bool controlAlone_ = false;
};

} // namespace ui::settings
