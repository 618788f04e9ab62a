#pragma once

#include <QColor>
#include <QObject>
#include <QTextEdit>

#include <optional>

class QWidget;

namespace diduda {
class FlatButton;
class IconedButton;
} // namespace diduda
namespace ui::controls {
class EmojiTextEdit;
} // namespace ui::controls
namespace ui::widgets {
class WhisperLabel;
} // namespace ui::widgets

namespace ui::rooms {

class RoomEditMessageWidget;

class RoomEditMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit RoomEditMessageWidgetPrivate(RoomEditMessageWidget* q);

    RoomEditMessageWidget* q = nullptr;
    diduda::IconedButton* sendGiftButton = nullptr;
    diduda::IconedButton* emojiButton = nullptr;
    ui::controls::EmojiTextEdit* editField = nullptr;
    ui::widgets::WhisperLabel* whisperLabel = nullptr;
    std::optional<int> whisperTarget;
    int editMode = 0;
    QWidget* sendGiftContainer = nullptr;
    diduda::FlatButton* saveButton = nullptr;
    QWidget* saveContainer = nullptr;
    // The colours of the text and its mentions: drawn over the document, never stored in it, so
    // they neither reach the undo steps nor travel with copied text.
    QList<QTextEdit::ExtraSelection> highlights;
    // The colour of the text outside the highlighted ranges.
    QColor baseTextColor = QColor(26, 29, 31, 229);
    QList<QTextEdit::ExtraSelection> recycledHighlights;
    bool highlightsPending = false;

    void build();
    void applyNormalLayout();
    void applyWhisperLayout();
    void updateHeight();
    void scheduleHighlights();
    void enterWhisperMode();
    void retranslate();
    void keepRoomForHint();
    int hintWidth() const;
    void createSaveButton();

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::rooms
