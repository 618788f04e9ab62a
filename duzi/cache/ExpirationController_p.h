#pragma once

#include "duzi/cache/ExpirationController.h"

#include <QMap>
#include <QObject>
#include <QTimer>

namespace duzi::cache {

class ExpirationControllerPrivate : public QObject
{
public:
    ExpirationControllerPrivate(ExpirationController* q, ExpirationController::Clock clock)
        : q(q)
        , clock(std::move(clock))
    {
    }

    void checkExpired();

    ExpirationController* q;
    QMap<QString, ExpirationInfo> entries;
    QTimer timer;
    ExpirationController::Clock clock;
};

} // namespace duzi::cache
