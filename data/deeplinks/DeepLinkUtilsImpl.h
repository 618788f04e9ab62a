#pragma once

#include "domain/deeplinks/DeepLinkUtils.h"

#include <QObject>

#include <functional>
#include <memory>

namespace brevont::data {

class AppsFlyerApi;
class DeepLinkUtilsImplPrivate;

// The deep links of the "brevont" scheme. Room and invitation links are handed out in their
// shareable form through the attribution service while `shorteningEnabled` says so, else long.
class DeepLinkUtilsImpl : public domain::DeepLinkUtils, public QObject
{
public:
    // `joinToken` gives the stored join token of a private room id (empty when none);
    // `inviteCode` the signed-in user's invitation code; `shorteningEnabled` is read at every link.
    DeepLinkUtilsImpl(std::function<QString(int privateId)> joinToken, std::function<QString()> inviteCode,
        std::shared_ptr<AppsFlyerApi> attribution = nullptr, std::function<bool()> shorteningEnabled = {});
    ~DeepLinkUtilsImpl() override;

    bool isDeepLink(const QUrl& url) const override;
    bool isRegistrationLink(const QUrl& url) const override;
    QUrl subscriptionLink() const override;
    QUrl myRoomsLink() const override;
    QUrl allRoomsLink() const override;
    QUrl discoverLink() const override;
    QUrl homeLink() const override;
    QUrl openMyRoomLink() const override;
    QUrl exitLink() const override;
    QUrl privacySettingsLink() const override;
    QUrl registrationLink(
        const domain::RegistrationBrowserType& browserType, const QString& actionSource) const override;
    duzi::base::Reply<QUrl>* roomLink(const domain::RoomId& room) override;
    duzi::base::Reply<QUrl>* inviteCodeLink() override;

private:
    std::unique_ptr<DeepLinkUtilsImplPrivate> d;
};

} // namespace brevont::data
