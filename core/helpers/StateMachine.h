#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace core::helpers {

// A small table-driven state machine: each state lists (trigger, target, guard) transitions; the
// first transition of the current state for a fired trigger runs its guard and, when the guard
// agrees, moves to its target. A trigger fired while a guard runs (a guard's signal reaching a
// receiver that fires again) is held and fired once the outer transition has completed, so it is
// matched against the state the machine is really in.
template <typename Trigger> class StateMachine
{
public:
    class State;
    using StatePtr = std::shared_ptr<State>;
    using Guard = std::function<bool()>;

    // The machine owns its states; a transition only names its target, so that two states leading
    // to each other do not keep each other alive.
    struct Transition
    {
        Trigger trigger;
        std::weak_ptr<State> target;
        Guard guard;
    };

    class State
    {
    public:
        void addTransition(Trigger trigger, StatePtr target, Guard guard)
        {
            transitions_.push_back(Transition { trigger, std::move(target), std::move(guard) });
        }
        const std::vector<Transition>& transitions() const { return transitions_; }

    private:
        std::vector<Transition> transitions_;
    };

    StatePtr createState()
    {
        states_.push_back(std::make_shared<State>());
        return states_.back();
    }

    void setInitialState(StatePtr state)
    {
        initial_ = state;
        current_ = std::move(state);
    }

    StatePtr currentState() const { return current_; }
    StatePtr initialState() const { return initial_; }

    void trigger(Trigger value)
    {
        pending_.push_back(value);
        if (firing_)
            return;
        firing_ = true;
        while (!pending_.empty()) {
            const Trigger next = pending_.front();
            pending_.pop_front();
            fireOne(next);
        }
        firing_ = false;
    }

private:
    void fireOne(Trigger value)
    {
        if (!current_)
            return;
        for (const Transition& t : current_->transitions()) {
            if (!(t.trigger == value))
                continue;
            // Only the first matching transition is tried.
            StatePtr target = t.target.lock();
            if (t.guard() && target)
                current_ = std::move(target);
            return;
        }
    }

    std::vector<StatePtr> states_;
    StatePtr current_;
    StatePtr initial_;
    std::deque<Trigger> pending_;
    bool firing_ = false;
};

} // namespace core::helpers
