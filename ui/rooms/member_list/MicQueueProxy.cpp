#include "ui/rooms/member_list/MicQueueProxy.h"

#include "core/rooms/IMember.h"
#include "core/rooms/WaitingList.h"

namespace ui::rooms::member_list {

MicQueueProxy::MicQueueProxy(QSharedPointer<core::rooms::WaitingList> waitingList)
    : waitingList_(std::move(waitingList))
{
    if (waitingList_)
        connect(waitingList_.data(), &core::rooms::WaitingList::changed, this, &MicQueueProxy::changed);
}

MicQueueProxy::~MicQueueProxy() = default;

void MicQueueProxy::setPresentationMode(bool on)
{
    if (presentationMode_ == on)
        return;
    presentationMode_ = on;
    emit changed();
}

bool MicQueueProxy::isPresentationMode() const
{
    return presentationMode_;
}

std::vector<QSharedPointer<core::rooms::IMember>> MicQueueProxy::entries() const
{
    return waitingList_ ? waitingList_->entries() : std::vector<QSharedPointer<core::rooms::IMember>>();
}

bool MicQueueProxy::contains(int userId) const
{
    return waitingList_ && waitingList_->contains(userId);
}

} // namespace ui::rooms::member_list
