#pragma once

#include "diduda/base/ButtonState.h"

#include <QObject>

#include <memory>

namespace diduda::animation {

class StatePrivate;

// A transition between two ButtonStates with a progress from 0 to 1, for cross-fading pictures.
class State : public QObject
{
    Q_OBJECT

public:
    struct Transition
    {
        ButtonState from;
        ButtonState to;
        double progress = 1.0;
    };

    explicit State(const ButtonState& state = ButtonState(), QObject* parent = nullptr);
    ~State() override;

    // The target: what the object reports even while the transition runs.
    ButtonState state() const;
    void setState(const ButtonState& state);
    void animateTo(const ButtonState& state, int durationMs);
    bool isRunning() const;
    Transition transition() const;

signals:
    void changed();
    void started();
    void finished();

private:
    std::unique_ptr<StatePrivate> d;
};

} // namespace diduda::animation
