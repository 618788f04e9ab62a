/*
 * Keeps the reusable entries, the services and the one piece of state that changes between
 * showings, the user id.
 */
#pragma once

#include "ui/addzul/AddZulContextMenu.h"

#include <QList>
#include <QObject>

class QAction;

namespace diduda::menu {
class TextAction;
} // namespace diduda::menu

namespace ui {

class AddZulContextMenuPrivate : public QObject
{
public:
    explicit AddZulContextMenuPrivate(AddZulContextMenu* q);
    ~AddZulContextMenuPrivate() override;

    diduda::menu::TextAction* createAction(const char* context, const char* text);

    AddZulContextMenu* q = nullptr;
    diduda::menu::TextAction* openConversation = nullptr;
    diduda::menu::TextAction* viewProfile = nullptr;
    diduda::menu::TextAction* block = nullptr;
    diduda::menu::TextAction* unblock = nullptr;
    diduda::menu::TextAction* removeFromList = nullptr;
    diduda::menu::TextAction* addToList = nullptr;
    // User of the latest popup, 0 before the first. The triggers read it when they fire, so it
    // must be current before the menu runs.
    int userId = 0;
    // The six entries above once more, in order of creation; this object owns them as their
    // parent.
    QList<QAction*> actions;
    AddZulMenuServices services;
};

} // namespace ui
