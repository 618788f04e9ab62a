#include "core/sysinfo/OpenGlProbe.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ProbeOutcome
{
    bool completed = false;
    std::optional<QString> text;
};

ProbeOutcome awaitProbe(duzi::base::Reply<QString>* reply)
{
    ProbeOutcome outcome;
    QObject context;
    reply->subscribe(&context, [&outcome](duzi::base::Reply<QString>* r) {
        outcome.completed = true;
        if (r->hasValue())
            outcome.text = r->value();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.completed; }, 20000));
    return outcome;
}

// What the probe printed, or nothing when it fails, cannot start or hangs.
TEST(OpenGlProbe, AnswersWithItsOutputOrNothing)
{
    struct Case
    {
        const char* name;
        QString program;
        QStringList arguments;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        { "prints", "/bin/sh", { "-c", "printf '4.6\\nVendor / R / 4.6\\n'" }, QString("4.6\nVendor / R / 4.6") },
        { "fails", "/bin/sh", { "-c", "echo 4.6; exit 1" }, std::nullopt },
        { "missing", "/nonexistent/brevont-glprobe", {}, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProbeOutcome outcome = awaitProbe(core::runOpenGlProbe(c.program, c.arguments, 15000));
        ASSERT_TRUE(outcome.completed);
        EXPECT_EQ(outcome.text, c.expected);
    }
}

TEST(OpenGlProbe, HangingProbeIsKilledAtItsTimeOut)
{
    QElapsedTimer clock;
    clock.start();
    const ProbeOutcome outcome = awaitProbe(core::runOpenGlProbe("/bin/sleep", { "60" }, 300));
    ASSERT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.text.has_value());
    EXPECT_LT(clock.elapsed(), 15000); // long before the probe would have ended
}

} // namespace
