#pragma once

#include "domain/UserId.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

namespace ui::im {

// What a peer's conversation window leaves behind when it lets go of the conversation.
struct ImWidgetData
{
    // The editor's unsent text.
    QString text;
    // Local ids of gift messages whose animation was already handed to the player.
    QVector<int> playedGiftMessageIds;
    // Whether the chat log showed the newest messages.
    bool scrolledToBottom = false;
};

class ImWidgetDataStoragePrivate;

// Per-peer conversation window state shared by every conversation controller, docked or
// detached, so a conversation moved or reopened comes back as it was left. Emptied at sign-out.
class ImWidgetDataStorage : public QObject
{
    Q_OBJECT

public:
    ImWidgetDataStorage();
    ~ImWidgetDataStorage() override;

    // The peer's record, or the default one; never creates a record.
    ImWidgetData data(brevont::domain::UserId userId) const;
    void setData(brevont::domain::UserId userId, const ImWidgetData& data);
    void clear();

private:
    std::unique_ptr<ImWidgetDataStoragePrivate> d;
};

} // namespace ui::im
