#include "core/helpers/StateMachine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

enum class Lamp
{
    Press,
    Hold,
    Release,
};

// A machine of three states where each transition's guard records its name and answers as the
// row says; the test then fires a sequence and checks where the machine ends and which guards ran.
struct LampMachine
{
    using Machine = core::helpers::StateMachine<Lamp>;
    Machine machine;
    Machine::StatePtr off = machine.createState();
    Machine::StatePtr on = machine.createState();
    Machine::StatePtr held = machine.createState();
    std::vector<std::string> ran;
    std::map<std::string, bool> answers;
    std::function<void()> duringHold;

    LampMachine()
    {
        const auto guard = [this](std::string name) {
            return [this, name] {
                ran.push_back(name);
                if (name == "hold" && duringHold)
                    duringHold();
                const auto it = answers.find(name);
                return it == answers.end() || it->second;
            };
        };
        off->addTransition(Lamp::Press, on, guard("switch on"));
        // A second transition for the same trigger is never tried.
        off->addTransition(Lamp::Press, held, guard("never"));
        on->addTransition(Lamp::Hold, held, guard("hold"));
        on->addTransition(Lamp::Press, off, guard("switch off"));
        held->addTransition(Lamp::Release, on, guard("release"));
        held->addTransition(Lamp::Press, off, guard("switch off held"));
        machine.setInitialState(off);
    }

    std::string where() const
    {
        const auto current = machine.currentState();
        return current == off ? "off" : current == on ? "on" : current == held ? "held" : "?";
    }
};

struct TransitionRow
{
    const char* label;
    std::vector<Lamp> fired;
    std::map<std::string, bool> answers;
    const char* endsIn;
    std::vector<std::string> guardsRun;
};

class StateMachineTransitions : public ::testing::TestWithParam<TransitionRow>
{
};

TEST_P(StateMachineTransitions, EndsWhereTheTableLeads)
{
    const TransitionRow& row = GetParam();
    LampMachine lamp;
    lamp.answers = row.answers;
    for (Lamp t : row.fired)
        lamp.machine.trigger(t);
    EXPECT_EQ(lamp.where(), row.endsIn);
    EXPECT_EQ(lamp.ran, row.guardsRun);
}

INSTANTIATE_TEST_SUITE_P(Rows, StateMachineTransitions,
    ::testing::Values(TransitionRow { "starts in the initial state", {}, {}, "off", {} },
        TransitionRow { "a guard that agrees moves", { Lamp::Press }, {}, "on", { "switch on" } },
        TransitionRow { "a refusing guard stays and tries no other", { Lamp::Press }, { { "switch on", false } },
            "off", { "switch on" } },
        TransitionRow { "an unlisted trigger is ignored", { Lamp::Release, Lamp::Hold }, {}, "off", {} },
        TransitionRow { "a walk through the table", { Lamp::Press, Lamp::Hold, Lamp::Release, Lamp::Press }, {},
            "off", { "switch on", "hold", "release", "switch off" } },
        TransitionRow { "the same trigger leads on by state", { Lamp::Press, Lamp::Press, Lamp::Press }, {}, "on",
            { "switch on", "switch off", "switch on" } }),
    [](const ::testing::TestParamInfo<TransitionRow>& info) {
        std::string name;
        for (const char* c = info.param.label; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(StateMachine, ATriggerFiredInsideAGuardRunsAfterTheTransition)
{
    LampMachine lamp;
    lamp.machine.trigger(Lamp::Press);
    // While "hold" runs the machine is still "on"; the release it fires must meet "held".
    lamp.duringHold = [&] { lamp.machine.trigger(Lamp::Release); };
    lamp.machine.trigger(Lamp::Hold);
    EXPECT_EQ(lamp.ran, std::vector<std::string>({ "switch on", "hold", "release" }));
    EXPECT_EQ(lamp.where(), "on");
}

TEST(StateMachine, WithoutAnInitialStateNothingHappens)
{
    core::helpers::StateMachine<Lamp> machine;
    auto s = machine.createState();
    bool ran = false;
    s->addTransition(Lamp::Press, s, [&] { return ran = true; });
    machine.trigger(Lamp::Press);
    EXPECT_FALSE(ran);
    EXPECT_EQ(machine.currentState(), nullptr);
}

} // namespace
