#pragma once

#include <QObject>

namespace core {
class Router;
class SessionState;
} // namespace core

namespace core::gifts {

class FlairManager;

class FlairManagerPrivate : public QObject
{
public:
    FlairManagerPrivate(FlairManager* q, Router* router, SessionState* sessionState)
        : q(q)
        , router(router)
        , sessionState(sessionState)
    {
    }

    FlairManager* q;
    Router* router;
    SessionState* sessionState;
    bool unavailableLogged = false;
};

} // namespace core::gifts
