#pragma once

#include <QObject>
#include <QString>

class QLabel;

namespace diduda {
class FlatButton;
class IconedButton;
class PlainText;
} // namespace diduda

namespace ui::controls {
class EmojiTextEdit;
} // namespace ui::controls

namespace ui::report {

class Frame;
class TellMoreWidget;

class TellMoreWidgetPrivate : public QObject
{
public:
    bool backRequested = false;
    diduda::IconedButton* closeButton = nullptr;
    diduda::PlainText* title = nullptr;
    QLabel* question = nullptr;
    Frame* frame = nullptr;
    controls::EmojiTextEdit* editor = nullptr;
    diduda::PlainText* counter = nullptr;
    diduda::PlainText* hint = nullptr;
    bool hovered = false;
    diduda::FlatButton* submitButton = nullptr;
    diduda::FlatButton* backButton = nullptr;
    TellMoreWidget* q = nullptr;
    bool userReport = false;

    void retranslate();
    void onTextChanged();
    // Removes what the filter refuses; run on the turn after a change (see onTextChanged).
    void applyTextFilter();
    bool filterPending = false;
    // What the last pass of the filter took out of the text, each character once, in order.
    QString removed;
    void updateHint();
    void updateCounter();
    void updateFrameColors();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::report
