#include "core/gifts/FlairManager.h"

#include "core/gifts/FlairManager_p.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPixmap>

#include <cmath>

namespace core::gifts {

FlairManager::FlairManager(Router* router, SessionState* sessionState)
    : QObject(nullptr)
    , d(std::make_unique<FlairManagerPrivate>(this, router, sessionState))
{
}

FlairManager::~FlairManager() = default;

int FlairManager::iconSizeFor(const QSize& logicalSize)
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return iconSizeFor(logicalSize, app ? app->devicePixelRatio() : 1.0);
}

int FlairManager::iconSizeFor(const QSize& logicalSize, double devicePixelRatio)
{
    // A half rounds up.
    const int width = int(std::floor(logicalSize.width() * devicePixelRatio + 0.5));
    const int height = int(std::floor(logicalSize.height() * devicePixelRatio + 0.5));
    if (width <= 20 && height <= 20)
        return 20;
    if (width > 32)
        return 64;
    return height <= 32 ? 32 : 64;
}

duzi::base::Reply<QPixmap>* FlairManager::requestIcon(const QString& flairName, int size)
{
    auto* reply = new duzi::base::Reply<QPixmap>();
    if (!flairName.isEmpty() && !d->unavailableLogged) {
        d->unavailableLogged = true;
        qDebug() << "FlairManager: no flair pictures available yet; request for size" << size << "fails";
    }
    reply->finishLater();
    return reply;
}

} // namespace core::gifts
