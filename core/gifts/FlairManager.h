#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class QPixmap;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core {
class Router;
class SessionState;
} // namespace core

namespace core::gifts {

class FlairManagerPrivate;

// Turns a flair name and a pixel size into a picture. For now it only sizes requests: no flair
// source is connected yet, so every picture request fails (on a later event-loop turn).
class FlairManager : public QObject
{
    Q_OBJECT

public:
    FlairManager(Router* router, SessionState* sessionState);
    ~FlairManager() override;

    // 20, 32 or 64: the logical size times the application's device pixel ratio.
    static int iconSizeFor(const QSize& logicalSize);
    static int iconSizeFor(const QSize& logicalSize, double devicePixelRatio);

    // A new reply without parent; it completes later and then deletes itself.
    duzi::base::Reply<QPixmap>* requestIcon(const QString& flairName, int size);

private:
    std::unique_ptr<FlairManagerPrivate> d;
};

} // namespace core::gifts
