#pragma once

#include <QObject>
#include <QSharedPointer>

#include <vector>

namespace core::rooms {
class IMember;
class WaitingList;
}

namespace ui::rooms::member_list {

// The member list's view of a room's microphone queue: in presentation mode the queue holds
// requests to the presenter rather than turns to talk.
class MicQueueProxy : public QObject
{
    Q_OBJECT

public:
    explicit MicQueueProxy(QSharedPointer<core::rooms::WaitingList> waitingList);
    ~MicQueueProxy() override;

    void setPresentationMode(bool on);
    bool isPresentationMode() const;
    std::vector<QSharedPointer<core::rooms::IMember>> entries() const;
    bool contains(int userId) const;

signals:
    void changed();

private:
    QSharedPointer<core::rooms::WaitingList> waitingList_;
    bool presentationMode_ = false;
};

} // namespace ui::rooms::member_list
