#pragma once

#include "core/events/PageCoreEvent.h"

#include <QString>

// Requests of embedded web pages that no window acts on yet; they are posted and dropped unread.
namespace core::events {

namespace types {
// Page load complete; also the video player page being ready.
constexpr QEvent::Type PageLoadComplete = static_cast<QEvent::Type>(2208);
// The page asks to close its window.
constexpr QEvent::Type PageCloseWindow = static_cast<QEvent::Type>(2219);
} // namespace types

class HyperLinkClicked : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2207);

    HyperLinkClicked(const QString& hyperlink, bool embedded, bool withLoginKey, QWebEnginePage* page = nullptr);
    ~HyperLinkClicked() override;

    QString hyperlink() const { return hyperlink_; }
    bool embedded() const { return embedded_; }
    bool withLoginKey() const { return withLoginKey_; }

private:
    QString hyperlink_;
    bool embedded_;
    bool withLoginKey_;
};

class SsonFailure : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2216);

    SsonFailure(int uid, const QString& url, const QString& loginKey, QWebEnginePage* page = nullptr);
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

    LoginUserEvent(const QString& nickname, const QString& password, QWebEnginePage* page = nullptr);
    ~LoginUserEvent() override;

    QString nickname() const { return nickname_; }
    // A credential: never log it.
    QString password() const { return password_; }

private:
    QString nickname_;
    QString password_;
};

} // namespace core::events
