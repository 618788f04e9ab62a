#pragma once

#include <QEvent>
#include <QString>
#include <QUrl>

namespace core::events {

// A deep link of the sign-in roads, carried whole through the event bus to the one waiting for it.
template <int TypeNumber> class SignInLinkEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(TypeNumber);

    explicit SignInLinkEvent(const QUrl& url)
        : QEvent(kType)
        , url_(url)
    {
    }

    QUrl url() const { return url_; }

private:
    QUrl url_;
};

// "facebook_redirect": the provider's answer in the fragment.
using FacebookRedirect = SignInLinkEvent<2018>;
// "apple_redirect": the provider's answer in the query.
using AppleRedirect = SignInLinkEvent<2019>;
// "ctk": a custom token with its user id in the query.
using CustomToken = SignInLinkEvent<2020>;

// "login": a one-time login token.
class AutologinToken : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2106);

    explicit AutologinToken(const QString& token);
    ~AutologinToken() override;

    // A credential: never log it.
    QString token() const { return token_; }

private:
    QString token_;
};

// "register": the registration page, from this action source, in this browser
// ("default", "embedded" or "unknown").
class ShowRegistrationPage : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2323);

    ShowRegistrationPage(const QString& actionSource, const QString& browserType);
    ~ShowRegistrationPage() override;

    QString actionSource() const { return actionSource_; }
    QString browserType() const { return browserType_; }
    // Compared with case: "EMBEDDED" is not embedded.
    bool isEmbedded() const { return browserType_ == QLatin1String("embedded"); }
    // Everything but "embedded", "unknown" included.
    bool isDefaultBrowser() const { return !isEmbedded(); }

private:
    QString actionSource_;
    QString browserType_;
};

} // namespace core::events
