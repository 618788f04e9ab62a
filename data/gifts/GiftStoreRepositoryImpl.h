#pragma once

#include "domain/gifts/GiftStoreRepository.h"

#include <memory>

namespace core {
class MyUserInfo;
class SessionState;
} // namespace core

namespace core::web {
class WebServices;
} // namespace core::web

namespace brevont::data {

class GiftStoreRepositoryImplPrivate;

// Keeps the gift category and gift lists current: at each fresh sign-in, and when the user's
// service tier or achievement value changes, the two status documents are fetched and a full
// list only when its status names another version than the cached copy's. Files are swapped in
// whole, so the local server's threads never read a half-written document; a newer check makes
// an older one's outcome void.
class GiftStoreRepositoryImpl : public domain::GiftStoreRepository
{
    Q_OBJECT

public:
    // An empty folder keeps the documents in "<app data>/cache/manifests/".
    GiftStoreRepositoryImpl(std::shared_ptr<core::MyUserInfo> myUserInfo, std::shared_ptr<core::SessionState> sessionState,
        std::shared_ptr<core::web::WebServices> webServices, const QString& folder = QString());
    ~GiftStoreRepositoryImpl() override;

    bool isDataReady() const override;
    std::string categoriesSelStsJson() const override;
    std::string giftsSelStsJson() const override;
    std::string categoriesJson() const override;
    std::string giftsJson() const override;
    std::string giftsAssetsJson() const override;

    // Runs a check now (what a fresh sign-in does).
    void checkCachedData();

private:
    std::unique_ptr<GiftStoreRepositoryImplPrivate> d;
};

} // namespace brevont::data
