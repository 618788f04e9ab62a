#pragma once

#include "domain/RoomId.h"

#include <QString>
#include <QUrl>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace brevont::domain {

// Where a registration link is to be opened.
enum class RegistrationBrowserType : int {
    Default = 0,
    Embedded = 1,
    Unknown = 2,
};

// Tells the program's own deep links apart from other links and builds the ones it hands out.
class DeepLinkUtils
{
public:
    virtual ~DeepLinkUtils() = default;

    virtual bool isDeepLink(const QUrl& url) const = 0;
    virtual bool isRegistrationLink(const QUrl& url) const = 0;
    virtual QUrl subscriptionLink() const = 0;
    virtual QUrl myRoomsLink() const = 0;
    virtual QUrl allRoomsLink() const = 0;
    virtual QUrl discoverLink() const = 0;
    virtual QUrl homeLink() const = 0;
    virtual QUrl openMyRoomLink() const = 0;
    virtual QUrl exitLink() const = 0;
    virtual QUrl privacySettingsLink() const = 0;
    virtual QUrl registrationLink(
        const RegistrationBrowserType& browserType, const QString& actionSource) const = 0;
    // Completes on a later turn of the event loop; an Id with neither a table id nor a private part
    // gives an empty link.
    virtual duzi::base::Reply<QUrl>* roomLink(const RoomId& room) = 0;
    virtual duzi::base::Reply<QUrl>* inviteCodeLink() = 0;
};

} // namespace brevont::domain
