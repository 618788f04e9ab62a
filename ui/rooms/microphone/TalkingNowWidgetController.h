#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class RoomHost;
class RoomInteractor;
class TalkingNowWidget;
class TalkingNowWidgetControllerPrivate;

// Keeps a room window's "Talking Now" strip in step with the room: one row per member who talks
// now, the audio connection, the queue hint and the own microphone time; clicks on rows become
// camera, profile, conversation, member-menu and (for admins) microphone-right actions.
class TalkingNowWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit TalkingNowWidgetController(
        QSharedPointer<core::rooms::Session> session, QObject* parent = nullptr);
    ~TalkingNowWidgetController() override;

    // Null once the strip has been destroyed.
    TalkingNowWidget* widget() const;

    void setMainInteractor(QPointer<RoomHost> mainInteractor);
    void setRoomInteractor(QPointer<RoomInteractor> roomInteractor);

private:
    std::unique_ptr<TalkingNowWidgetControllerPrivate> d;
};

} // namespace ui::rooms
