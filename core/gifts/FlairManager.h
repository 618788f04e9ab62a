#pragma once

#include "core/download/DownloadManager.h"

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

// Turns a flair name and a pixel size into a picture: the flair manifest names each flair's PNG
// per size under the assets domain; pictures are downloaded once and kept for the run.
class FlairManager : public QObject
{
    Q_OBJECT

public:
    // `downloads` may be null (a manager of its own is made).
    FlairManager(
        Router* router, SessionState* sessionState, std::unique_ptr<DownloadManager> downloads = nullptr);
    ~FlairManager() override;

    // 20, 32 or 64: the logical size times the application's device pixel ratio.
    static int iconSizeFor(const QSize& logicalSize);
    static int iconSizeFor(const QSize& logicalSize, double devicePixelRatio);

    // A new reply without parent; it completes later (without a value for an empty name, a flair
    // or size the manifest does not name, or a failed download) and then deletes itself.
    duzi::base::Reply<QPixmap>* requestIcon(const QString& flairName, int size);

private:
    std::unique_ptr<FlairManagerPrivate> d;
};

} // namespace core::gifts
