#pragma once

#include "core/rooms/Id.h"
#include "domain/UserId.h"
#include "duzi/base/Reply.h"

#include <QObject>
#include <QPixmap>
#include <QSharedPointer>
#include <QSize>
#include <QString>

#include <memory>

namespace diduda::animation {
class Animation;
} // namespace diduda::animation

// What the slider listener needs of the services that feed it (the gifts, the user and room
// pictures). Those services adapt themselves to these small interfaces.
namespace ui::sliders {

// A gift received by the user, as much as its slider shows.
struct ReceivedGift
{
    brevont::domain::UserId senderId = 0;
    QString senderNickname;
    QString name;
    QPixmap picture;
};
using ReceivedGiftPointer = QSharedPointer<ReceivedGift>;
using AnimationReply = duzi::base::Reply<std::shared_ptr<diduda::animation::Animation>>;

// The pictures of users; the two signals end an update of a user's picture.
class UserPictureSource : public QObject
{
    Q_OBJECT

public:
    ~UserPictureSource() override;
    virtual QPixmap profilePicture(brevont::domain::UserId user, const QString& nickname, const QSize& size)
        = 0;
    // An update of the user's picture is under way.
    virtual bool isUpdating(brevont::domain::UserId user) const = 0;

signals:
    void profilePictureChanged(brevont::domain::UserId user);
    void profilePictureUpdateAborted(brevont::domain::UserId user);
};

// The pictures of rooms.
class RoomPictureSource
{
public:
    virtual ~RoomPictureSource();
    virtual QPixmap profilePicture(const core::rooms::Id& room, const QSize& size) = 0;
};

} // namespace ui::sliders
