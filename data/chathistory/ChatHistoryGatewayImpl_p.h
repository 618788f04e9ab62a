#pragma once

#include "data/chathistory/ChatHistoryGatewayImpl.h"

#include "core/web/WebServices.h"

#include <QObject>
#include <QPointer>
#include <QVector>

namespace brevont::data {

class ChatHistoryGatewayImplPrivate : public QObject
{
public:
    ChatHistoryGatewayImplPrivate(ChatHistoryGatewayImpl* q, core::web::WebServices* webServices)
        : q(q)
        , webServices(webServices)
    {
    }

    // Completes `result` from the web reply once that arrives; `decode` turns its document into the
    // value.
    template <typename Result, typename Decode>
    Result* follow(duzi::base::Reply<QJsonDocument>* web, Result* result, Decode decode);

    ChatHistoryGatewayImpl* q;
    // A room's chat log, and this gateway with it, may outlive the client.
    QPointer<core::web::WebServices> webServices;
    QString token;
    std::optional<QString> imId;
    // Replies still waiting for the service: finished without a value when the gateway goes, so
    // a chat log waiting on one leaves its loading state.
    QVector<QPointer<duzi::base::BaseReply>> pending;
};

} // namespace brevont::data
