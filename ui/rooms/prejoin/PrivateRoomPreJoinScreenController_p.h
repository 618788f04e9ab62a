/*
 * Holds the pre-join controller's state and update steps in a QObject of its own, which can serve
 * as context for connections.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class PrivateRoomPreJoinScreen;
class PrivateRoomPreJoinScreenController;

class PrivateRoomPreJoinScreenControllerPrivate : public QObject
{
    Q_OBJECT

public:
    void createScreen();
    void refresh();
    void updateMemberCount();
    void updateVideoState();
    brevont::domain::SettingsRepository* settings() const;

    PrivateRoomPreJoinScreenController* q = nullptr;
    QSharedPointer<core::rooms::Session> session;
    // Turns null by itself when the screen is deleted, which the update methods test for.
    QPointer<PrivateRoomPreJoinScreen> screen;
};

} // namespace ui::rooms
