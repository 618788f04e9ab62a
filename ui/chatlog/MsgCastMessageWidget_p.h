/*
 * Keeps the child widgets and row state behind MsgCastMessageWidget, which owns this object
 * through its unique_ptr, while q points back to the row. The widget pointers start null, so they
 * have to be filled in before anything follows them.
 */
#pragma once

#include "ui/chatlog/MsgCastMessageWidget.h"

#include <QObject>

class QHBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::chatlog {

class AvatarWidget;
class MsgCastContentWidget;
class UsernameWidget;

class MsgCastMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MsgCastMessageWidgetPrivate(MsgCastMessageWidget* q);

    static MsgCastMessageWidgetPrivate* get(MsgCastMessageWidget* row) { return row->d.get(); }

    void updateMargins();
    diduda::FlatButton* createButton(const MsgCastMessageButtonData& data);

    MsgCastMessageWidget* q;
    AvatarWidget* avatar = nullptr;
    UsernameWidget* username = nullptr;
    diduda::PlainText* timeLabel = nullptr;
    MsgCastContentWidget* content = nullptr;
    QHBoxLayout* buttonRow = nullptr;
    QVector<diduda::FlatButton*> buttons;
    QHBoxLayout* rowLayout = nullptr;
    // Starts at -1, before an id has been assigned.
    int localId = -1;
    // A plain int, unlike the FontScale of the overlay buttons.
    int fontScale = 2;
    bool avatarHidden = false;
    bool selected = false;
};

} // namespace ui::chatlog
