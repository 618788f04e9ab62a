/*
 * Holds the state and the child widgets of a whisper row behind its public class. The row owns
 * this object through a unique_ptr, while the widgets and layouts belong to their Qt parents, so
 * the pointers here must not be deleted by hand. It is a QObject because installEventFilter takes
 * one.
 */
#pragma once

#include "ui/chatlog/WhisperMessageWidget.h"

#include <QObject>

class QHBoxLayout;
class QLabel;
class QTextDocument;
class QVBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {
class SvgImage;
} // namespace ui::widgets

namespace ui::chatlog {

class AvatarWidget;
class ChatlogMessageLabel;

// The whisper text as the row and its size function build it.
void buildWhisperDocument(QTextDocument* document, const QString& text, FontScale scale);

class WhisperMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit WhisperMessageWidgetPrivate(WhisperMessageWidget* q);

    static WhisperMessageWidgetPrivate* get(WhisperMessageWidget* row) { return row->d.get(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void applyMargins();

    WhisperMessageWidget* q;
    AvatarWidget* avatar = nullptr;
    QLabel* targetLabel = nullptr;
    diduda::PlainText* timeLabel = nullptr;
    ChatlogMessageLabel* label = nullptr;
    diduda::FlatButton* menuButton = nullptr;
    ui::widgets::SvgImage* glassesIcon = nullptr;
    QWidget* header = nullptr;
    QVBoxLayout* column = nullptr;
    QHBoxLayout* root = nullptr;
    // Stays -1 until setLocalId is called.
    int localId = -1;
    // The text as setText received it, before its whitespace is simplified.
    QString text;
    FontScale fontScale = defaultFontScale;
    bool hovered = false;
    bool avatarHidden = false;
    bool selected = false;
};

} // namespace ui::chatlog
