/*
 * Declares the private half of the person menu. It keeps one list of entries with an index by
 * text, next to what a showing is about: the person, the selected text and the message. The public
 * class holds it in a unique_ptr, so this state ends with the menu controller.
 */
#pragma once

#include "ui/rooms/menus/RoomMemberContextMenuController.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <optional>

class QAction;

namespace diduda::menu {
class Menu;
class TextAction;
}

namespace ui::rooms {

class RoomHost;

class RoomMemberContextMenuControllerPrivate : public QObject
{
public:
    RoomMemberContextMenuControllerPrivate(RoomMemberContextMenuController* q,
        QSharedPointer<core::rooms::Session> session, QWidget* parentWidget);

    void createEntries();
    void connectEntries();
    diduda::menu::Menu* buildMenu(
        RoomMemberContextMenuController::Mode mode, QWidget* parent, QStringList* preview);
    void show(RoomMemberContextMenuController::Mode mode, QWidget* parent, QObject* closeWith = nullptr);
    QAction* at(const char* text) const;
    void copyServerMessageId();
    void copyLink();

    RoomMemberContextMenuController* q;
    QList<QAction*> actions;
    QHash<QString, QAction*> byText;
    QSharedPointer<core::rooms::Session> session;
    // Unset is distinct from 0, so a number need not be reserved for "no person".
    std::optional<int> userId;
    std::optional<QString> selectedText;
    std::optional<int> messageId;
    QColor deleteTextColor { QStringLiteral("#EB5757") };
    QColor deleteHoverTextColor { QStringLiteral("#E62A2A") };
    // Becomes null by itself when the host is destroyed, so it needs a test before each use.
    QPointer<RoomHost> mainInteractor;
    QPointer<RoomInteractor> roomInteractor;
    QWidget* parentWidget = nullptr;
};

} // namespace ui::rooms
