#pragma once

#include "core/events/PageCoreEvent.h"
#include "core/rooms/Id.h"

#include <QString>

namespace core::events {

// What a room's embedded YouTube player page reports, each for the room the page belongs to.

// The player changed state: "play", "pause", "stop", "ended" or "unstarted".
class YouTubeVideoChangedState : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2409);

    YouTubeVideoChangedState(QWebEnginePage* page, const QString& videoId, const QString& videoState,
        double position, const rooms::Id& roomId);
    ~YouTubeVideoChangedState() override;

    QString videoId() const { return videoId_; }
    QString videoState() const { return videoState_; }
    double position() const { return position_; }
    rooms::Id roomId() const { return roomId_; }

private:
    QString videoId_;
    QString videoState_;
    double position_;
    rooms::Id roomId_;
};

class YouTubeVideoTitle : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2410);

    YouTubeVideoTitle(
        QWebEnginePage* page, const QString& videoId, const QString& title, const rooms::Id& roomId);
    ~YouTubeVideoTitle() override;

    QString videoId() const { return videoId_; }
    QString title() const { return title_; }
    rooms::Id roomId() const { return roomId_; }

private:
    QString videoId_;
    QString title_;
    rooms::Id roomId_;
};

class YouTubeVideoDuration : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2411);

    YouTubeVideoDuration(
        QWebEnginePage* page, const QString& videoId, double duration, const rooms::Id& roomId);
    ~YouTubeVideoDuration() override;

    QString videoId() const { return videoId_; }
    // Seconds.
    double duration() const { return duration_; }
    rooms::Id roomId() const { return roomId_; }

private:
    QString videoId_;
    double duration_;
    rooms::Id roomId_;
};

} // namespace core::events
