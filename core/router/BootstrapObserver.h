#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace core::helpers {

class BootstrapObserverPrivate;

// Runs work that needs the bootstrap configuration: at once when it is ready, otherwise once
// when it becomes ready. Owned by the Router. GUI thread only.
class BootstrapObserver : public QObject
{
    Q_OBJECT

public:
    explicit BootstrapObserver(QObject* parent = nullptr);
    ~BootstrapObserver() override;

    void runWhenBootstrapped(std::function<void()> action);
    bool isBootstrapped() const;

public slots:
    // The configuration is ready; runs the queued work in the order it was queued.
    void setBootstrapped();

private:
    std::unique_ptr<BootstrapObserverPrivate> d;
};

} // namespace core::helpers
