#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>
#include <optional>
#include <vector>

namespace core::rooms {
class IMember;
class WaitingList;
}

namespace ui::rooms::member_list {

class MicQueueProxyPrivate;

// The member list's view of a room's microphone queue: in presentation mode unrestricted members
// may already speak, so only the restricted ones are still asking for the microphone.
class MicQueueProxy : public QObject
{
    Q_OBJECT

public:
    explicit MicQueueProxy(QSharedPointer<core::rooms::WaitingList> waitingList, QObject* parent = nullptr);
    ~MicQueueProxy() override;

    bool contains(int userId) const;
    // 1-based among the shown entries.
    std::optional<int> position(int userId) const;
    std::vector<QSharedPointer<core::rooms::IMember>> entries() const;
    void setPresentationMode(bool on);
    bool isPresentationMode() const;

signals:
    void changed();

private:
    friend class MicQueueProxyPrivate;
    std::unique_ptr<MicQueueProxyPrivate> d;
};

} // namespace ui::rooms::member_list
