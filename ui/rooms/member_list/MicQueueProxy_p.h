/*
 * Holds the proxy's state: the full queue, the filtered queue and the watches on its entries.
 */
#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QSharedPointer>

#include <vector>

namespace core::rooms {
class IMember;
class WaitingList;
}

namespace ui::rooms::member_list {

class MicQueueProxy;

class MicQueueProxyPrivate : public QObject
{
public:
    MicQueueProxyPrivate(MicQueueProxy* q, QSharedPointer<core::rooms::WaitingList> waitingList);

    void refresh();

    MicQueueProxy* q;
    bool presentationMode = false;
    QSharedPointer<core::rooms::WaitingList> waitingList;
    std::vector<QSharedPointer<core::rooms::IMember>> allEntries;
    std::vector<QSharedPointer<core::rooms::IMember>> shownEntries;
    // One connection per watched entry, kept so that refresh() can cut it when the entry leaves
    // the queue.
    QHash<core::rooms::IMember*, QMetaObject::Connection> restrictionWatches;
};

} // namespace ui::rooms::member_list
