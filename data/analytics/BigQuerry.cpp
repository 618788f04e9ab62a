/*
 * Turns application callbacks into collector events made of category, object, action and
 * parameters, and hands them to a shared API object. appLaunched(), userLoggedIn() and
 * userLoggedOut() send nothing: they update one set of user properties, which later events carry
 * as it stands at that moment. The order of calls therefore decides which user an event is
 * credited to. The page and button callbacks are alike but for a name, so two macros generate
 * them.
 */
#include "data/analytics/BigQuerry.h"

#include "core/session/MyUserInfo.h"
#include "data/analytics/BigQuerryApi.h"

#include <QDebug>

namespace brevont::data::analytics {

using big_query_api::Event;
using big_query_api::UserProperties;

class BigQuerryPrivate
{
public:
    // The single way out for events. Without an API object the event is discarded; waiting for a
    // network manager or a URL is the API object's task, not this one's.
    void sendEvent(const QString& category, const QString& object, const QString& action, const QVariantMap& params)
    {
        if (api)
            api->sendEvent(Event { category, object, action, userProperties, params });
    }
    // Pages share one category, object and action, so "page_name" is what tells them apart.
    void sendPageOpen(const QString& pageName)
    {
        sendEvent(QStringLiteral("user"), QStringLiteral("auth"), QStringLiteral("page_open"),
            { { QStringLiteral("page_name"), pageName } });
    }
    // "button_name" is what tells buttons apart. The log-in and sign-up buttons of one provider
    // send the same name, for example "FACEBOOK", so their events look alike.
    void sendButtonClick(const QString& buttonName)
    {
        sendEvent(QStringLiteral("user"), QStringLiteral("auth"), QStringLiteral("button_click"),
            { { QStringLiteral("button_name"), buttonName } });
    }

    std::shared_ptr<big_query_api::BigQuerryApi> api;
    std::shared_ptr<core::MyUserInfo> myUserInfo;
    // Changed by the launch, sign-in, sign-out and registration callbacks, and added to each event
    // by sendEvent().
    UserProperties userProperties;
};

BigQuerry::BigQuerry(std::shared_ptr<big_query_api::BigQuerryApi> api, std::shared_ptr<core::MyUserInfo> myUserInfo,
    const QString& advc, const QString& refc)
    : d(std::make_unique<BigQuerryPrivate>())
{
    d->api = std::move(api);
    d->myUserInfo = std::move(myUserInfo);
    // Holds until appLaunched() reports something else, so events sent before it count as a direct
    // start.
    d->userProperties.appOpenSource = QStringLiteral("DIRECT");
    d->userProperties.advc = advc;
    d->userProperties.refc = refc;
}

BigQuerry::~BigQuerry() = default;

void BigQuerry::appLaunched(AppLaunchSource source)
{
    // A source that is neither of the two keeps the earlier value.
    if (source == AppLaunchSource::Direct)
        d->userProperties.appOpenSource = QStringLiteral("DIRECT");
    else if (source == AppLaunchSource::DeepLink)
        d->userProperties.appOpenSource = QStringLiteral("DEEP_LINK");
    qDebug() << "sendAppLaunched" << d->userProperties.appOpenSource;
}

void BigQuerry::userLoggedIn(UserId userId, const QString&, LoginType)
{
    UserProperties& p = d->userProperties;
    p.userId = userId;
    // The date and the flag come from the user info, which must therefore be filled in before this
    // call. Without it the date is left unset and the flag is false.
    const QDateTime registered = d->myUserInfo ? d->myUserInfo->registrationDate() : QDateTime();
    // Stored in whole seconds since 1970, so one day after the epoch is 86400. An invalid date
    // becomes "unset", which keeps the key out of the JSON instead of sending a false date.
    p.registrationDate = registered.isValid() ? std::optional<qint64>(registered.toSecsSinceEpoch()) : std::nullopt;
    p.verified = d->myUserInfo ? d->myUserInfo->roomFeatureFlag() : false;
}

void BigQuerry::userLoggedOut()
{
    UserProperties& p = d->userProperties;
    // Must come before the reset, or the id would be lost. After user 7 signs out and user 9 signs
    // in, events carry user_id 9 and prev_user_id 7. A second sign-out with no sign-in between
    // clears prev_user_id, because the id is already empty.
    p.prevUserId = p.userId;
    p.userId.reset();
    p.registrationDate.reset();
    p.verified.reset();
}

void BigQuerry::registrationCompleted(UserId userId, const QString&, LoginType)
{
    // Set before sending, so that the event already names the new user. The registration date and
    // the flag are left to userLoggedIn().
    d->userProperties.userId = userId;
    d->sendEvent(QStringLiteral("ua"), QStringLiteral("auth"), QStringLiteral("registration_complete"), {});
}

void BigQuerry::appInstalled()
{
    // There is no object for this event; the collector receives an empty "Object" field.
    d->sendEvent(QStringLiteral("app"), QString(), QStringLiteral("install"), {});
}

void BigQuerry::appUpgraded()
{
    d->sendEvent(QStringLiteral("app"), QString(), QStringLiteral("upgrade"), {});
}

void BigQuerry::networkConnected()
{
    // Going online and going offline are the same event and differ in "is_connected", which
    // toJson() writes as the text "true" or "false".
    d->sendEvent(QStringLiteral("app"), QStringLiteral("network"), QStringLiteral("change"),
        { { QStringLiteral("is_connected"), true } });
}

void BigQuerry::networkDisconnected()
{
    d->sendEvent(QStringLiteral("app"), QStringLiteral("network"), QStringLiteral("change"),
        { { QStringLiteral("is_connected"), false } });
}

void BigQuerry::connectionStatusChanged(const QString& status, const QString& error, const QString& message)
{
    d->sendEvent(QStringLiteral("app"), QStringLiteral("connection"), QStringLiteral("change"),
        { { QStringLiteral("status"), status }, { QStringLiteral("error"), error },
            { QStringLiteral("message"), message } });
}

// `page` must be a string literal, because QStringLiteral builds the string at compile time. An
// operation added here must also be declared in the class.
#define BREVONT_BIG_QUERY_PAGE(operation, page)                                                           \
    void BigQuerry::operation() { d->sendPageOpen(QStringLiteral(page)); }
BREVONT_BIG_QUERY_PAGE(acceptPolicyPageOpened, "ACCEPT_POLICY")
BREVONT_BIG_QUERY_PAGE(signUpMethodsPageOpened, "SIGN_UP_METHODS")
BREVONT_BIG_QUERY_PAGE(resetPasswordPageOpened, "RESET_PASSWORD")
BREVONT_BIG_QUERY_PAGE(emailLoginPageOpened, "EMAIL_LOGIN")
BREVONT_BIG_QUERY_PAGE(phoneLoginPageOpened, "PHONE_LOGIN")
BREVONT_BIG_QUERY_PAGE(logInMethodsPageOpened, "LOG_IN_METHODS")
BREVONT_BIG_QUERY_PAGE(selectNickPageOpened, "SELECT_NICK")
BREVONT_BIG_QUERY_PAGE(createNickPageOpened, "CREATE_NICK")
BREVONT_BIG_QUERY_PAGE(nickPassLoginPageOpened, "NICK_PASS_LOGIN")
BREVONT_BIG_QUERY_PAGE(enter2faCodePageOpened, "ENTER_2FA_CODE")
BREVONT_BIG_QUERY_PAGE(enterEmailCodePageOpened, "ENTER_EMAIL_CODE")
BREVONT_BIG_QUERY_PAGE(enterPhoneCodePageOpened, "ENTER_PHONE_CODE")
BREVONT_BIG_QUERY_PAGE(emailSignUpPageOpened, "EMAIL_SIGN_UP")
#undef BREVONT_BIG_QUERY_PAGE

#define BREVONT_BIG_QUERY_BUTTON(operation, button)                                                       \
    void BigQuerry::operation() { d->sendButtonClick(QStringLiteral(button)); }
BREVONT_BIG_QUERY_BUTTON(nicknameButtonClicked, "NICKNAME")
BREVONT_BIG_QUERY_BUTTON(logInEmailOrPhoneClicked, "EMAIL_OR_PHONE")
BREVONT_BIG_QUERY_BUTTON(logInFacebookClicked, "FACEBOOK")
BREVONT_BIG_QUERY_BUTTON(logInGoogleClicked, "GOOGLE")
BREVONT_BIG_QUERY_BUTTON(logInAppleClicked, "APPLE")
BREVONT_BIG_QUERY_BUTTON(signUpEmailOrPhoneClicked, "EMAIL_OR_PHONE")
BREVONT_BIG_QUERY_BUTTON(signUpFacebookClicked, "FACEBOOK")
BREVONT_BIG_QUERY_BUTTON(signUpGoogleClicked, "GOOGLE")
BREVONT_BIG_QUERY_BUTTON(signUpAppleClicked, "APPLE")
#undef BREVONT_BIG_QUERY_BUTTON

} // namespace brevont::data::analytics
