#include "core/session/ClientCapabilitiesSender.h"

#include "core/session/MyUserInfo.h"
#include "domain/ServerGateway.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace core {

ClientCapabilitiesSender::ClientCapabilitiesSender(
    MyUserInfo* myUserInfo, std::shared_ptr<brevont::domain::ServerGateway> gateway, QObject* parent)
    : QObject(parent)
    , gateway_(std::move(gateway))
{
    // loaded comes once per sign-in; later refreshes (reloaded) do not repeat the list.
    connect(myUserInfo, &MyUserInfo::loaded, this, &ClientCapabilitiesSender::send);
    if (myUserInfo->isLoaded())
        send();
}

ClientCapabilitiesSender::~ClientCapabilitiesSender() = default;

QString ClientCapabilitiesSender::capabilitiesJson()
{
    static const char* const keys[] = {
        "blurred_video",
        "fb",
        "2fa",
        "pvt_invite",
        "pvt_trans_invite",
        "chathistory",
        "uploadcarev2",
        "im_history",
        "mentions",
        "colored_text_v1",
        "waiting_list_reordering",
    };
    QJsonObject object;
    for (const char* key : keys)
        object.insert(QLatin1String(key), true);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void ClientCapabilitiesSender::send()
{
    gateway_->clientCapabilities(capabilitiesJson());
}

} // namespace core
