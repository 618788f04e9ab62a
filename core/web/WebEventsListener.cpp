/*
 * Translates the gateway's refresh requests, which name a page by text, into refreshPage signals
 * with a page type. The name table is filled before the gateway is connected, so a request finds
 * it complete; without a gateway the object stays silent.
 */
#include "core/web/WebEventsListener.h"

#include "domain/ServerGateway.h"

#include <QHash>

namespace core::web {

class WebEventsListenerPrivate : public QObject
{
public:
    WebEventsListener* owner = nullptr;
    QHash<QString, WebEventsListener::PageType> targets;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
};

WebEventsListener::WebEventsListener(std::shared_ptr<brevont::domain::ServerGateway> gateway, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<WebEventsListenerPrivate>())
{
    // Under the name the signal carries, for queued receivers and spies.
    qRegisterMetaType<WebEventsListener::PageType>("core::web::WebEventsListener::PageType");
    d->owner = this;
    d->targets = { { QStringLiteral("discover"), Discover }, { QStringLiteral("home"), Home },
        { QStringLiteral("leaderboard"), Leaderboard }, { QStringLiteral("props_rewards"), PropsRewards },
        { QStringLiteral("profile"), Profile }, { QStringLiteral("vgifts"), Vgifts },
        { QStringLiteral("stickers"), Stickers } };
    d->gateway = std::move(gateway);
    if (d->gateway) {
        // The private object is the receiver, so the connection ends when it goes, together with
        // the table the handler reads.
        connect(d->gateway.get(), &brevont::domain::ServerGateway::refreshWebPageRequested, d.get(),
            [this](const QString& target, const QString& url) {
                const auto it = d->targets.constFind(target);
                // Names match exactly: "home" is passed on, while "Home" or an unknown name is
                // dropped without a signal.
                if (it != d->targets.constEnd())
                    emit refreshPage(it.value(), url);
            });
    }
}

WebEventsListener::~WebEventsListener() = default;

} // namespace core::web
