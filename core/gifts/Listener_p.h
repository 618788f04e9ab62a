#pragma once

#include "core/gifts/Listener.h"

namespace core::gifts {

class ListenerPrivate : public QObject
{
public:
    ListenerPrivate(Listener* q, std::shared_ptr<brevont::domain::ServerGateway> gateway);

    Listener* q;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
};

} // namespace core::gifts
