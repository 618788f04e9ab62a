#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace core {
class DownloadManager;
class Router;
class SessionState;
} // namespace core

namespace ui::ads {

class ManagerPrivate;
class ViewWidget;

// Advertising slot kinds: 0 no size yet, 1 the 728 x 90 banner, 2 the 160 x 600 slot, 3 the
// 300 x 600 slot.
using AdSize = int;

// The one advertising manager: downloads the signed-in user's ad configuration, hands every ad view
// on screen its page (the built-in house ad when nothing else is available), reloads pages as their
// rotation intervals pass, and turns ad and Remove Ads clicks into browser pages.
class Manager : public QObject
{
    Q_OBJECT

public:
    static void init(core::SessionState* sessionState, core::Router* router);
    // Also takes the download manager the configuration is fetched with (tests pass a fake).
    static void init(core::SessionState* sessionState, core::Router* router,
        std::unique_ptr<core::DownloadManager> downloads);
    static void shutdown();
    // Throws std::logic_error before init() and after shutdown().
    static Manager* instance();

    void addView(ViewWidget* view);
    void removeView(QObject* view);

    // Milliseconds on a monotonic clock; tests set their own.
    void setClock(std::function<qint64()> nowMs);
    // One pass over the registered views, reloading those whose rotation interval has passed.
    void rotate();
    bool isRotating() const;
    // A failed configuration download waits this long before the next try; 0 when none waits.
    int pendingRetryMs() const;

private:
    Manager(core::SessionState* sessionState, core::Router* router,
        std::unique_ptr<core::DownloadManager> downloads);
    ~Manager() override;

    friend class ManagerPrivate;
    std::unique_ptr<ManagerPrivate> d;
};

} // namespace ui::ads
