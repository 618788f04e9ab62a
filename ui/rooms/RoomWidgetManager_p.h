/*
 * Holds the state behind the room widget manager and the handlers that its constructor connects to
 * the services' signals. Handlers share the list of open controllers and the slider maps: joins
 * and exits change the list, while showing, activating or clearing sliders changes the maps. As a
 * QObject it also serves as the context of those connections, so destroying it ends them.
 */
#pragma once

#include "core/rooms/Id.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"
#include "ui/menu_events/Listener.h"
#include "ui/rooms/RoomWidgetManager.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QStackedWidget>
#include <QVector>

namespace core::rooms {
class IInfo;
} // namespace core::rooms

namespace ui::video {
class DetachedSingleViewersManager;
} // namespace ui::video

namespace ui::rooms {

class RoomHost;

// Where an activated mention slider leads: the room to join and the message to scroll to.
struct MentionSliderTarget
{
    core::rooms::Id roomId;
    brevont::domain::ServerMessageId messageId = 0;
};

// Everything a mention slider shows, copied by value so that it outlasts the signal while the
// sender's picture is awaited.
struct RoomMention
{
    core::rooms::Id roomId;
    QString roomName;
    brevont::domain::UserId senderId = 0;
    QString senderNickName;
    brevont::domain::ServerMessageId messageId = 0;
    QString text;
};

class RoomWidgetManagerPrivate : public QObject, public menu_events::IListener
{
    Q_OBJECT

public:
    // The back pointer is used for controller lookups; the manager owns this object and so
    // outlives it.
    explicit RoomWidgetManagerPrivate(RoomWidgetManager* q);
    ~RoomWidgetManagerPrivate() override;

    // The system menu's "Show Admin Console" opens the current room's console; never accepted.
    void onMenuEvent(menu_events::MenuEvent* event) override;

    // The services' main window, else the host's; null without either.
    QWidget* mainWindow() const;
    void onRoomJoined(const core::rooms::Id& roomId);
    void onRoomSelected(const core::rooms::Id& roomId);
    void onRoomExited(const core::rooms::Id& roomId);
    void onPrivateRoomCreated(int privateId);
    void onPrivateRoomDeleted(int privateId);
    // Offers the video settings with the text; "Video Settings" opens them.
    void showWebcamProblem(const QString& text);
    void updateMultiWindowMode();
    void onMainWindowActiveChanged();
    void onRoomMentionReceived(const QSharedPointer<core::rooms::IInfo>& info,
        brevont::domain::UserId senderId, const QString& senderNickName, const QString& text,
        brevont::domain::ServerMessageId messageId);
    void showMentionSlider(const RoomMention& mention, const QPixmap& picture);
    void onHighlightedWordReceived(const core::rooms::Id& roomId, const QString& word);
    int wordSliderForRoom(const core::rooms::Id& roomId) const;
    void onSliderActivated(int sliderId, bool activated);
    void onAllSlidersRemoved();

    RoomWidgetManager* q = nullptr;
    RoomWidgetManagerServices services;
    QPointer<RoomHost> mainInteractor;
    // Owned by the manager as its parent; null without a video repository.
    video::DetachedSingleViewersManager* detachedVideos = nullptr;
    QPointer<QStackedWidget> stackedWidget;
    // Controllers of the rooms now open, deleted by the destructor. onRoomExited takes one out
    // before its deferred delete.
    QVector<RoomWidgetController*> controllers;
    std::shared_ptr<gifts::GiftStoreController> giftStoreController;
    std::shared_ptr<core::rooms::RoomMicHotkey> roomMicHotkey;
    helpers::MainViewState mainViewState = helpers::MainViewState::RoomBrowser;
    std::shared_ptr<sliders::Manager> slidersManager;
    // Room by slider id, with at most one slider per room.
    QHash<int, core::rooms::Id> wordSliders;
    // Target by slider id; a room can appear several times.
    QHash<int, MentionSliderTarget> mentionSliders;
    // Private rooms the user created whose window has not opened yet.
    QVector<core::rooms::Id> newPrivateRooms;
    // The mode last applied to the open rooms, compared with the setting to skip repeated signals.
    bool multiWindowMode = false;
};

} // namespace ui::rooms
