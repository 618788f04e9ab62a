#include "data/pictureinfo/RoomProfilePictureInfoProviderImpl_p.h"

#include "data/pictureinfo/RoomProfilePictureInfoProviderImpl.h"
#include "domain/pictureinfo/RoomInfoSource.h"
#include "domain/pictureinfo/SessionStateSource.h"
#include "duzi/base/BaseReply.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <random>

namespace brevont::data {

namespace {

const QStringList roomDefaultImagePalette = {
    QStringLiteral("#B8D075"),
    QStringLiteral("#E2D573"),
    QStringLiteral("#D1A876"),
    QStringLiteral("#B26C49"),
    QStringLiteral("#CF9AC6"),
    QStringLiteral("#9E70B0"),
    QStringLiteral("#7696CD"),
    QStringLiteral("#456BA5"),
    QStringLiteral("#ACDBCF"),
    QStringLiteral("#6DBCAD"),
    QStringLiteral("#9ACEA3"),
    QStringLiteral("#64B770"),
    QStringLiteral("#F28888"),
};

// Colour key shared by all transient private rooms: they cannot be told apart, but their placeholder must
// not change on every paint.
const QString transientColourKey = QStringLiteral("transient");

// Uniform in [low, high], both included.
int randomInt(int low, int high)
{
    if (low > high)
        std::swap(low, high);
    std::random_device device;
    std::mt19937 generator(device());
    return std::uniform_int_distribution<int>(low, high)(generator);
}

} // namespace

RoomProfilePictureInfoProviderImplPrivate::RoomProfilePictureInfoProviderImplPrivate(
    RoomProfilePictureInfoProviderImpl* q, brevont::domain::RoomInfoSource* roomBrowser,
    std::shared_ptr<brevont::domain::SessionStateSource> sessionState)
    : QObject(q)
    , q(q)
    , roomBrowser(roomBrowser)
    , sessionState(std::move(sessionState))
{
    // Listeners on other threads receive the room id through queued connections.
    qRegisterMetaType<brevont::domain::RoomId>();
    connect(roomBrowser, &brevont::domain::RoomInfoSource::roomProfilePictureNameChanged, this,
        &RoomProfilePictureInfoProviderImplPrivate::onRoomProfilePictureNameChanged);
    connect(this->sessionState.get(), &brevont::domain::SessionStateSource::loggedOut, this,
        &RoomProfilePictureInfoProviderImplPrivate::onLoggedOut);
}

std::optional<QString> RoomProfilePictureInfoProviderImplPrivate::roomKey(
    const brevont::domain::RoomId& roomId)
{
    if (roomId.hasPrivateId())
        return QLatin1Char('p') + QString::number(roomId.privateId());
    if (roomId.isTransientPrivate())
        return std::nullopt;
    return QLatin1Char('t') + QString::number(roomId.tableId());
}

void RoomProfilePictureInfoProviderImplPrivate::requestImageName(const brevont::domain::RoomId& roomId)
{
    if (!sessionState->isLoggedIn())
        return;
    const auto key = roomKey(roomId);
    if (!key || pending.contains(*key))
        return;
    pending.insert(*key);
    duzi::base::BaseReply* reply = roomBrowser->roomInfos({ roomId });
    if (!reply) {
        pending.remove(*key);
        return;
    }
    // The name itself comes through roomProfilePictureNameChanged; the reply only ends the lookup.
    connect(reply, &duzi::base::BaseReply::ready, q, [this, key = *key, started = session] {
        if (started == session)
            pending.remove(key);
    });
}

QColor RoomProfilePictureInfoProviderImplPrivate::defaultImageColor(const brevont::domain::RoomId& roomId)
{
    const QString key = roomKey(roomId).value_or(transientColourKey);
    auto it = colours.find(key);
    if (it == colours.end()) {
        const int index = randomInt(0, roomDefaultImagePalette.size() - 1);
        it = colours.insert(key, QColor(roomDefaultImagePalette.at(index)));
    }
    return *it;
}

void RoomProfilePictureInfoProviderImplPrivate::onRoomProfilePictureNameChanged(
    brevont::domain::RoomId roomId, const QString& profilePictureName)
{
    const auto key = roomKey(roomId);
    if (!key)
        return;
    const auto it = names.find(*key);
    if (it == names.end()) {
        names.insert(*key, profilePictureName);
    } else {
        if (*it == profilePictureName)
            return;
        *it = profilePictureName;
    }
    emit q->imageNameChanged(roomId);
}

void RoomProfilePictureInfoProviderImplPrivate::onLoggedOut()
{
    names.clear();
    colours.clear();
    pending.clear();
    ++session;
}

} // namespace brevont::data
