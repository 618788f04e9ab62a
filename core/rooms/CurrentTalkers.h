#pragma once

#include "core/rooms/ICurrentTalkers.h"

#include <memory>

namespace core::rooms {

class CurrentTalkersPrivate;

// Talkers of one room, fed by its session. A user the audio engine reports before the chat server
// said they joined waits in a pending list and is announced when the join arrives.
class CurrentTalkers : public ICurrentTalkers
{
    Q_OBJECT

public:
    explicit CurrentTalkers(QObject* parent = nullptr);
    ~CurrentTalkers() override;

    QVector<int> talkers() const override;
    bool contains(int userId) const override;

    void talkingStarted(int userId, bool isMember);
    void talkingStopped(int userId);
    void memberJoined(int userId);
    void memberLeft(int userId);
    void clear();

private:
    std::unique_ptr<CurrentTalkersPrivate> d;
};

} // namespace core::rooms
