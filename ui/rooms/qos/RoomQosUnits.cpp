/*
 * Turns what happens in one room window into usage records, which leave each unit through its
 * message signal. The two button units send a record per click; the session unit gathers broadcast
 * time and the number of videos watched while the window lives and sends a single record when its
 * owner is destroyed. addRoomQosUnits creates them and ties each one's stay in the collection to
 * the object it watches. Records are built on roomUsageRecord, so they share their leading numbers
 * and differ in summary and details.
 */
#include "ui/rooms/qos/RoomQosUnits.h"

#include "core/qos/QosUnitCollection.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/video/VideoViewerManager.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/top_panel/RoomTopPanelController.h"

#include <QElapsedTimer>

#include <algorithm>
#include <optional>

namespace ui::qos {

using core::qos::LogMsgData;

namespace {

// The base of all the records here: the same four numbers, with the summary telling the events
// apart.
LogMsgData roomUsageRecord(const QString& summary)
{
    LogMsgData r(4, 11, 0, 16);
    r.summary = summary;
    return r;
}

} // namespace

MinimizedVideoBarButtonPanelUnit::MinimizedVideoBarButtonPanelUnit(ui::rooms::RoomWidget* room)
{
    if (!room)
        return;
    connect(room, &ui::rooms::RoomWidget::restoreGridVideoBarButtonClicked, this, [this] {
        LogMsgData r = roomUsageRecord(QStringLiteral("video_bar_minimized_panel_button_clicked"));
        r.details[0] = QStringLiteral("restore");
        emit message(r);
    });
}

RoomWidgetTopPanelUnit::RoomWidgetTopPanelUnit(ui::rooms::RoomTopPanelController* panel)
{
    if (!panel)
        return;
    using ui::rooms::RoomTopPanelController;
    // The signals share one signature, so a single member-pointer type holds them and one loop
    // connects them.
    const struct
    {
        void (RoomTopPanelController::*signal)();
        const char* word;
    } buttons[] = {
        { &RoomTopPanelController::inviteButtonClicked, "invite" },
        { &RoomTopPanelController::giftButtonClicked, "send_gift" },
        { &RoomTopPanelController::speakerButtonClicked, "toggle_speaker" },
        { &RoomTopPanelController::webcamButtonClicked, "toggle_webcam" },
        { &RoomTopPanelController::menuButtonClicked, "menu" },
    };
    for (const auto& button : buttons) {
        const QString word = QString::fromLatin1(button.word);
        connect(panel, button.signal, this, [this, word] {
            LogMsgData r = roomUsageRecord(QStringLiteral("room_widget_top_panel_button_clicked"));
            r.details[0] = word;
            emit message(r);
        });
    }
}

class RoomSessionUnitPrivate
{
public:
    // False as well when the session has expired or has no info, so a late signal changes nothing.
    bool isThisRoom(const core::rooms::Id& roomId) const
    {
        const QSharedPointer<core::rooms::Session> s = session.toStrongRef();
        return s && s->info() && s->info()->id() == roomId;
    }

    // Adds the running interval, if any, to the total.
    void closeBroadcastInterval()
    {
        // The start is left set: callers must restart or reset it next, or the same span would be
        // added again. A start at 1000 closed at 4500 adds 3500.
        if (broadcastStartMs)
            broadcastMs += monotonicMs() - *broadcastStartMs;
    }

    // Weak, so that the unit does not prolong the session's life.
    QWeakPointer<core::rooms::Session> session;
    core::video::VideoViewerManager* viewers = nullptr;
    std::function<qint64()> monotonicMs;
    // Empty while no broadcast is running.
    std::optional<qint64> broadcastStartMs;
    qint64 broadcastMs = 0;
    int viewed = 0;
    int mostViewed = 0;
};

RoomSessionUnit::RoomSessionUnit(QWeakPointer<core::rooms::Session> session,
    core::video::VideoViewerManager* viewers, QObject* owner, std::function<qint64()> monotonicMs)
    : d(std::make_unique<RoomSessionUnitPrivate>())
{
    d->session = std::move(session);
    d->viewers = viewers;
    if (!monotonicMs) {
        // Shared with the closure, so the timer lives as long as the function.
        auto steady = std::make_shared<QElapsedTimer>();
        steady->start();
        monotonicMs = [steady] { return steady->elapsed(); };
    }
    d->monotonicMs = std::move(monotonicMs);
    using core::video::VideoViewerManager;
    if (viewers) {
        connect(viewers, &VideoViewerManager::myBroadcastViewerAdded, this, [this](const core::rooms::Id& roomId) {
            if (!d->isThisRoom(roomId))
                return;
            // A second start without a stop keeps the time so far: starts at 0 and 2000 ms and a
            // stop at 5000 give 2000 + 3000.
            d->closeBroadcastInterval();
            d->broadcastStartMs = d->monotonicMs();
        });
        connect(viewers, &VideoViewerManager::myBroadcastViewerRemoved, this, [this](const core::rooms::Id& roomId) {
            if (!d->isThisRoom(roomId))
                return;
            // A stop without a start adds nothing.
            d->closeBroadcastInterval();
            d->broadcastStartMs.reset();
        });
        connect(viewers, &VideoViewerManager::viewerAdded, this, [this](const core::rooms::Id& roomId, int) {
            if (!d->isThisRoom(roomId))
                return;
            ++d->viewed;
            d->mostViewed = std::max(d->mostViewed, d->viewed);
        });
        // A viewer added before this unit existed would take the count below zero.
        connect(viewers, &VideoViewerManager::viewerRemoved, this, [this](const core::rooms::Id& roomId, int) {
            if (d->isThisRoom(roomId))
                d->viewed = std::max(0, d->viewed - 1);
        });
    }
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] {
            // The strong reference keeps the session alive while the record is filled.
            const QSharedPointer<core::rooms::Session> s = d->session.toStrongRef();
            if (!s || !s->info())
                return;
            const core::rooms::Id id = s->info()->id();
            LogMsgData r = roomUsageRecord(QStringLiteral("room_exit_stats"));
            r.details[0] = s->info()->name();
            r.detailNumbers[0] = id.tableId();
            r.detailNumbers[1] = int(s->secondsSinceCreated());
            // An interval still running when the window goes is not counted.
            r.detailNumbers[2] = int(d->broadcastMs / 1000);
            r.detailNumbers[3] = d->mostViewed;
            emit message(r);
        });
}

// Defined here, where RoomSessionUnitPrivate is complete, as unique_ptr needs for deleting it.
RoomSessionUnit::~RoomSessionUnit() = default;

namespace {

// The unit lives in `units` until `watched` is destroyed. The removal runs in `destroyed`, inside a
// destructor, so it must not throw; its context is the collection's, so it never reaches a
// collection that is gone.
void addUnitWhile(core::qos::QosUnitCollection* units, std::unique_ptr<core::qos::IQosUnit> unit, QObject* watched)
{
    const int id = units->addUnit(std::move(unit));
    QObject::connect(watched, &QObject::destroyed, units->context(), [units, id] { units->tryRemoveUnit(id); });
}

} // namespace

void addRoomQosUnits(core::qos::QosUnitCollection* units, ui::rooms::RoomWidget* room,
    ui::rooms::RoomTopPanelController* panel, const QSharedPointer<core::rooms::Session>& session,
    core::video::VideoViewerManager* viewers, QObject* owner)
{
    if (!units)
        return;
    if (room)
        addUnitWhile(units, std::make_unique<MinimizedVideoBarButtonPanelUnit>(room), room);
    if (panel)
        addUnitWhile(units, std::make_unique<RoomWidgetTopPanelUnit>(panel), panel);
    // The unit connects to `destroyed` in its constructor, before addUnitWhile connects the
    // removal. Direct connections run in the order they were made, so the exit record goes out
    // before the unit is removed. Without viewers the record still goes out, with zero broadcast
    // time and videos.
    if (session && owner)
        addUnitWhile(units, std::make_unique<RoomSessionUnit>(session.toWeakRef(), viewers, owner), owner);
}

} // namespace ui::qos
