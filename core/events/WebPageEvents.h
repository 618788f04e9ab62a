#pragma once

#include "core/events/PageCoreEvent.h"

#include <QString>

namespace core::events {

// What the script bridges of embedded pages send besides the main-window requests.
namespace types {
// The page reported its load (or the player page is ready).
constexpr QEvent::Type PageLoadCompleted = static_cast<QEvent::Type>(2208);
// The page asked to close its window.
constexpr QEvent::Type CloseWebWindow = static_cast<QEvent::Type>(2219);
} // namespace types

class HyperLinkClicked : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2207);

    HyperLinkClicked(QWebEnginePage* page, const QString& url, bool embedded, bool withLoginKey);
    ~HyperLinkClicked() override;

    QString url() const { return url_; }
    bool embedded() const { return embedded_; }
    // The link goes through the login-key link builder before it is opened.
    bool withLoginKey() const { return withLoginKey_; }

private:
    QString url_;
    bool embedded_;
    bool withLoginKey_;
};

class SsonFailure : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2216);

    SsonFailure(QWebEnginePage* page, int uid, const QString& url, const QString& loginKey);
    ~SsonFailure() override;

    int uid() const { return uid_; }
    QString url() const { return url_; }
    // A credential: never log it.
    QString loginKey() const { return loginKey_; }

private:
    int uid_;
    QString url_;
    QString loginKey_;
};

class LoginUserEvent : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2220);

    LoginUserEvent(QWebEnginePage* page, const QString& nickname, const QString& password);
    ~LoginUserEvent() override;

    QString nickname() const { return nickname_; }
    // A credential: never log it.
    QString password() const { return password_; }

private:
    QString nickname_;
    QString password_;
};

} // namespace core::events
