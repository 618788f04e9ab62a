/*
 * Holds the child widgets, layouts and state behind a deleted message's row, which owns this
 * object and fills in the pointers in its constructor.
 */
#pragma once

#include "ui/chatlog/DeletedMessageWidget.h"

#include <QObject>

class QHBoxLayout;
class QVBoxLayout;

namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::chatlog {

class AvatarWidget;
class ChatlogMessageLabel;
class UsernameWidget;

class DeletedMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit DeletedMessageWidgetPrivate(DeletedMessageWidget* q);

    static DeletedMessageWidgetPrivate* get(DeletedMessageWidget* row) { return row->d.get(); }

    void applyMargins();
    void updateAvatarVisibility();
    void rebuildDocument();
    void refreshHoverTime();

    // The owning row; it destroys this object, so the pointer is not owned here.
    DeletedMessageWidget* q;
    AvatarWidget* avatar = nullptr;
    UsernameWidget* username = nullptr;
    diduda::PlainText* timeLabel = nullptr;
    ChatlogMessageLabel* messageLabel = nullptr;
    QVBoxLayout* textColumn = nullptr;
    QHBoxLayout* rowLayout = nullptr;
    // Stays -1 until setLocalId is called.
    int localId = -1;
    QString text;
    // Copy of the time label's text, used when a grouped row is hovered.
    QString timeText;
    FontScale fontScale = defaultFontScale;
    bool hovered = false;
    bool avatarHidden = false;
    bool grouped = false;
    bool selected = false;
};

} // namespace ui::chatlog
