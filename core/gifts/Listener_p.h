#pragma once

#include "core/download/DownloadManager.h"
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
    Router* router = nullptr;
    Listener::AnimationFactory animationFactory;
    std::unique_ptr<DownloadManager> downloads;
};

} // namespace core::gifts
