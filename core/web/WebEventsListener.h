#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core::web {

class WebEventsListenerPrivate;

// The server's requests to refresh an embedded page, by page kind.
class WebEventsListener : public QObject
{
    Q_OBJECT

public:
    enum PageType : int {
        Discover = 0,
        Home = 1,
        Leaderboard = 2,
        PropsRewards = 3,
        Profile = 4,
        Vgifts = 5,
        Stickers = 6,
    };
    Q_ENUM(PageType)

    WebEventsListener(std::shared_ptr<brevont::domain::ServerGateway> gateway, QObject* parent = nullptr);
    ~WebEventsListener() override;

signals:
    // `url` as the server sent it, also empty.
    void refreshPage(core::web::WebEventsListener::PageType type, const QString& url);

private:
    std::unique_ptr<WebEventsListenerPrivate> d;
};

} // namespace core::web
