#pragma once

#include <QObject>

#include <memory>

namespace diduda::animation {

class NumberPrivate;

// A double that moves linearly toward a target on the frame tick.
class Number : public QObject
{
    Q_OBJECT

public:
    explicit Number(double initial = 0.0, QObject* parent = nullptr);
    ~Number() override;

    double value() const;
    double target() const;
    bool isRunning() const;

    // Jumps; a running animation ends at its next tick.
    void setValue(double value);
    // Moves to the target over `durationMs` (at least 1 ms) from the current value.
    void animateTo(double target, int durationMs);
    void stop();

signals:
    void valueChanged();
    void started();
    void finished();

private:
    std::unique_ptr<NumberPrivate> d;
};

} // namespace diduda::animation
