#pragma once

#include "core/download/DownloadManager.h"
#include "core/gifts/Listener.h"

namespace core::gifts {

class ListenerPrivate : public QObject
{
public:
    ListenerPrivate(Listener* q, std::shared_ptr<brevont::domain::ServerGateway> gateway);

    Listener* q;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    Router* router = nullptr;
    Listener::AnimationFactory animationFactory;
    std::unique_ptr<DownloadManager> downloads;
};

} // namespace core::gifts
