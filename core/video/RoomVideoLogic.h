#pragma once

#include <QObject>
#include <QSharedPointer>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace core {
class MyUserInfo;
} // namespace core

namespace core::managers {
class ZulManager;
} // namespace core::managers

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace core::video {

class RoomVideoLogicPrivate;
class RoomVideoRepositoryImpl;

// The automatic video behaviour of one joined room: publishes the own camera and opens members'
// webcams when the member list is complete, keeps the presenter's webcam open, closes webcams of
// members who stop or leave, and on a lost connection remembers whether the own camera was on.
class RoomVideoLogic : public QObject
{
    Q_OBJECT

public:
    RoomVideoLogic(QSharedPointer<rooms::Session> session, std::shared_ptr<RoomVideoRepositoryImpl> repository,
        std::shared_ptr<brevont::domain::SettingsRepository> settings, std::shared_ptr<MyUserInfo> ownUser,
        managers::ZulManager* contacts);
    ~RoomVideoLogic() override;

private:
    RoomVideoLogicPrivate* d;
};

} // namespace core::video
