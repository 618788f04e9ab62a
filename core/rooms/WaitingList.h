#pragma once

#include <QObject>
#include <QSharedPointer>

#include <vector>

namespace core::rooms {

class IMember;

// The microphone queue of one room, ordered by the server's request times.
class WaitingList : public QObject
{
    Q_OBJECT

public:
    WaitingList() = default;

    virtual bool isEmpty() const = 0;
    virtual bool contains(int userId) const = 0;
    // 1-based; -1 when the user is not queued.
    virtual int position(int userId) const = 0;
    virtual std::vector<QSharedPointer<IMember>> entries() const = 0;

signals:
    void changed();
};

} // namespace core::rooms
