/*
 * Commands only append a line to the log, and the page moves when the test calls enterLoaded or
 * enterReady or sets the field. position and volume also log, then return an open reply that the
 * test finds in positionReplies or volumeReplies. Giving the same log to other fakes shows the
 * order of calls across them.
 */
#pragma once

// A room's web player for tests: records every call as a line of text in a shared log, keeps the
// page state the test sets, and hands out replies the test completes.

#include "core/youtube/IYoutubePlayerController.h"
#include "duzi/base/Reply.h"

#include <QPointer>
#include <QStringList>
#include <QVector>

namespace testsupport {

// Numbers take QString's default six significant digits: 12.5 gives "12.5", but 12345.678 gives
// "12345.7". A value that is not a number gives "0".
inline QString fakeYoutubePositionText(const QVariant& p)
{
    return p.isNull() ? QStringLiteral("null") : QString::number(p.toDouble());
}

class FakeYoutubePlayer : public core::youtube::IYoutubePlayerController
{
public:
    enum Page { Empty = 0, Loading = 1, Loaded = 2, Initialization = 3, Ready = 4 };

    // The log is not owned or checked for null; it must outlive every logged call.
    explicit FakeYoutubePlayer(QStringList* log)
        : log_(log)
    {
    }
    // Entries whose reply is already gone are null, and deleting null does nothing.
    ~FakeYoutubePlayer() override
    {
        // Replies a test left open.
        for (const auto& r : positionReplies)
            delete r.data();
        for (const auto& r : volumeReplies)
            delete r.data();
    }

    void enterLoaded()
    {
        // Set before the signal, so that a slot asking isLoaded() already gets true.
        page = Loaded;
        emit readyToInit();
    }
    void enterReady()
    {
        page = Ready;
        emit readyToWork();
    }

    // Leaves the page state alone: isLoading() stays false until the test sets Loading.
    void loadPage() override { *log_ << QStringLiteral("player.loadPage"); }
    void unloadPage() override { *log_ << QStringLiteral("player.unloadPage"); }
    void initAsUser(const QString& videoId, const QVariant& position, const QString& state) override
    {
        *log_ << QStringLiteral("player.initAsUser(%1,%2,%3)")
                     .arg(videoId, fakeYoutubePositionText(position), state);
    }
    void initAsAdmin(const QString& videoId, const QVariant& position, const QString& state) override
    {
        *log_ << QStringLiteral("player.initAsAdmin(%1,%2,%3)")
                     .arg(videoId, fakeYoutubePositionText(position), state);
    }
    void setVideoId(const QString& videoId) override
    {
        *log_ << QStringLiteral("player.setVideoId(%1)").arg(videoId);
    }
    void setState(const QString& state) override
    {
        *log_ << QStringLiteral("player.setState(%1)").arg(state);
    }
    void setPosition(const QVariant& seconds) override
    {
        *log_ << QStringLiteral("player.setPosition(%1)").arg(fakeYoutubePositionText(seconds));
    }
    duzi::base::Reply<QVariant>* position() override
    {
        *log_ << QStringLiteral("player.position");
        auto* r = new duzi::base::Reply<QVariant>;
        positionReplies << r;
        return r;
    }
    void setVolume(int level) override { *log_ << QStringLiteral("player.setVolume(%1)").arg(level); }
    // A bool is written as a number: setMute(true) logs "player.setMute(1)".
    void setMute(bool muted) override { *log_ << QStringLiteral("player.setMute(%1)").arg(muted); }
    duzi::base::Reply<QString>* volume() override
    {
        *log_ << QStringLiteral("player.volume");
        auto* r = new duzi::base::Reply<QString>;
        volumeReplies << r;
        return r;
    }
    // Each query matches one state exactly, so a Ready page is no longer isLoaded(), and an Empty
    // one answers false to all four.
    bool isLoaded() const override { return page == Loaded; }
    bool isReady() const override { return page == Ready; }
    bool isLoading() const override { return page == Loading; }
    bool isInitializing() const override { return page == Initialization; }

    int page = Empty;
    QVector<QPointer<duzi::base::Reply<QVariant>>> positionReplies;
    QVector<QPointer<duzi::base::Reply<QString>>> volumeReplies;

private:
    QStringList* log_;
};

} // namespace testsupport
