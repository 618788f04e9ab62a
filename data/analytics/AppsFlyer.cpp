/*
 * Passes sign-in, sign-out and finished registration on to a shared AppsFlyerApi, which keeps the
 * customer id and puts it on the requests it builds afterwards. Both collaborators may be null:
 * without the API the calls do nothing, and without user info the uid is reported as 0.
 */
#include "data/analytics/AppsFlyer.h"

#include "core/session/MyUserInfo.h"
#include "data/analytics/AppsFlyerApi.h"

namespace brevont::data::analytics {

AppsFlyer::AppsFlyer(std::shared_ptr<AppsFlyerApi> api, std::shared_ptr<core::MyUserInfo> myUserInfo)
    : api_(std::move(api))
    , myUserInfo_(std::move(myUserInfo))
{
}

AppsFlyer::~AppsFlyer() = default;

void AppsFlyer::userLoggedIn(UserId, const QString&, LoginType)
{
    // The uid comes from the user info, not from the argument, so the user info must be filled in
    // before this call.
    if (api_)
        api_->setCustomerUserId(QString::number(myUserInfo_ ? myUserInfo_->uid() : 0));
}

void AppsFlyer::userLoggedOut()
{
    // With an empty id, later requests leave out customer_user_id.
    if (api_)
        api_->setCustomerUserId(QString());
}

void AppsFlyer::registrationCompleted(UserId userId, const QString&, LoginType)
{
    if (!api_)
        return;
    // The id first, so the event already carries the new user.
    api_->setCustomerUserId(QString::number(userId));
    const QVariantMap parameters { { QStringLiteral("product_brand"), QStringLiteral("Brevont") },
        { QStringLiteral("brevont_uid"), QString::number(myUserInfo_ ? myUserInfo_->uid() : 0) },
        { QStringLiteral("user_name"), myUserInfo_ ? myUserInfo_->nickname() : QString() } };
    api_->sendInAppEvent(QStringLiteral("af_complete_registration"), parameters);
}

} // namespace brevont::data::analytics
