#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace core::helpers {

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
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace core::helpers
