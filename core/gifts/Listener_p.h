#pragma once

#include "core/gifts/Listener.h"

#include <functional>

namespace core::gifts {

class ListenerPrivate : public QObject
{
public:
    ListenerPrivate(Listener* q, std::shared_ptr<brevont::domain::ServerGateway> gateway);

    void emitGift(const QSharedPointer<BaseGift>& gift);

    Listener* q;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::function<bool(int giftId)> catalogue;
};

} // namespace core::gifts
