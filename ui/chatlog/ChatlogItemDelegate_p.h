#pragma once

#include "ui/chatlog/ChatlogItemDelegate.h"

#include <QObject>
#include <QPair>
#include <QPersistentModelIndex>
#include <QSize>
#include <QVector>

#include <initializer_list>

namespace ui::chatlog {

// Which of a fill's steps run: all of them for an empty role list, else those naming a listed role.
class ChatlogRoleFilter
{
public:
    explicit ChatlogRoleFilter(const QVector<int>& roles)
        : roles_(roles)
    {
    }
    bool operator()(int role) const { return roles_.isEmpty() || roles_.contains(role); }
    bool any(std::initializer_list<int> roles) const
    {
        if (roles_.isEmpty())
            return true;
        for (int role : roles) {
            if (roles_.contains(role))
                return true;
        }
        return false;
    }

private:
    const QVector<int>& roles_;
};

class AchievementPixmapController;
class ChatlogItemDelegatePrivate;
class FlairPixmapController;

// What a row kind plugs into the delegate: its widget, the connections of its actions, its fill
// steps, its selection and its size function.
struct ChatlogRowPlug
{
    QWidget* (*create)(QWidget* parent);
    void (*connect)(ChatlogItemDelegatePrivate& d, QWidget* widget, const QPersistentModelIndex& index);
    void (*fill)(ChatlogItemDelegatePrivate& d, QWidget* widget, const QModelIndex& index,
        const ChatlogRoleFilter& wants);
    void (*select)(QWidget* widget, bool selected);
    QSize (*size)(ChatlogItemDelegatePrivate& d, const QModelIndex& index, int width);
};

// Row kinds 0..14; null outside.
const ChatlogRowPlug* chatlogRowPlug(int kind);
// True when the kind is still shown by the plain fallback row.
bool isFallbackRowKind(int kind);

class ChatlogItemDelegatePrivate : public QObject
{
public:
    explicit ChatlogItemDelegatePrivate(ChatlogItemDelegate* q);

    void onSelectionChanged(brevont::domain::ClientMessageId messageId, const QString& text);

    ChatlogItemDelegate* q;
    QString selectedText;
    int selectedMessageId = -1;
    // Badge and flair pictures for gift row sizes; children of the delegate.
    AchievementPixmapController* achievementPixmapController;
    FlairPixmapController* flairPixmapController;
    // Connected sticker rows, in connection order; not owned.
    QVector<QPair<QPersistentModelIndex, QWidget*>> stickerRows;
};

} // namespace ui::chatlog
