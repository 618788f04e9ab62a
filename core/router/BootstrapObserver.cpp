#include "core/router/BootstrapObserver.h"
#include "core/router/BootstrapObserver_p.h"

#include <QThread>

namespace core::helpers {

BootstrapObserver::BootstrapObserver(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<BootstrapObserverPrivate>())
{
}

BootstrapObserver::~BootstrapObserver() = default;

bool BootstrapObserver::isBootstrapped() const
{
    return d->bootstrapped;
}

void BootstrapObserver::runWhenBootstrapped(std::function<void()> action)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (!action)
        return;
    if (d->bootstrapped)
        action();
    else
        d->pending.push_back(std::move(action));
}

void BootstrapObserver::setBootstrapped()
{
    if (d->bootstrapped)
        return;
    d->bootstrapped = true;
    // Work queued from inside an action runs at once (the flag is already set), so taking the
    // list first keeps the order and never touches a list that is being changed.
    auto pending = std::move(d->pending);
    d->pending.clear();
    for (auto& action : pending)
        action();
}

} // namespace core::helpers
