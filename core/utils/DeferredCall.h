#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace brevont::utils {

// Runs the last action handed to it once its delay has passed without a newer one: a call
// within the delay replaces the waiting action and starts the delay again. GUI thread only.
class DeferredCall : public QObject
{
    Q_OBJECT

public:
    explicit DeferredCall(int delayMs, QObject* parent = nullptr);
    ~DeferredCall() override;

    void call(std::function<void()> action);
    // The waiting action does not run; a later call replaces it.
    void stop();
    bool isPending() const;
    void setDelay(int delayMs);

private:
    QTimer timer_;
    std::function<void()> action_;
};

} // namespace brevont::utils
