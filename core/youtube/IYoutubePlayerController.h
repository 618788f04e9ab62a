#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::youtube {

// The room's embedded web player. Its page goes Empty, Loading, Loaded, Initialization, Ready;
// readyToInit is emitted on entering Loaded, readyToWork on entering Ready. State changes of the
// video come back through the event bus, not through this interface.
class IYoutubePlayerController : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IYoutubePlayerController() override;

    // Asked again with every control record while YouTube mode is on: a page that is already
    // there stays as it is.
    virtual void loadPage() = 0;
    virtual void unloadPage() = 0;
    virtual void initAsUser(const QString& videoId, const QVariant& position, const QString& state) = 0;
    // The admin's player also takes the user's own input.
    virtual void initAsAdmin(const QString& videoId, const QVariant& position, const QString& state) = 0;
    virtual void setVideoId(const QString& videoId) = 0;
    // "play", "pause" or "stop".
    virtual void setState(const QString& state) = 0;
    virtual void setPosition(const QVariant& seconds) = 0;
    // The current position in seconds.
    virtual duzi::base::Reply<QVariant>* position() = 0;
    virtual void setVolume(int level) = 0;
    virtual void setMute(bool muted) = 0;
    // A JSON object text with "muted" and "level".
    virtual duzi::base::Reply<QString>* volume() = 0;
    virtual bool isLoaded() const = 0;
    virtual bool isReady() const = 0;
    virtual bool isLoading() const = 0;
    virtual bool isInitializing() const = 0;

signals:
    void readyToInit();
    void readyToWork();
};

} // namespace core::youtube
