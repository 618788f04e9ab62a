#include "sim/engines/relay/SimEndpoint.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

#include <QByteArray>

using sim::engines::parseSimEndpoint;

namespace {

struct EndpointCase
{
    const char* text;
    bool valid;
    const char* address;
    int port;
};

void PrintTo(const EndpointCase& c, std::ostream* os)
{
    *os << c.text;
}

class SimEndpointTexts : public ::testing::TestWithParam<EndpointCase>
{
};

std::vector<EndpointCase> endpointCases()
{
    return {
        { "127.0.0.1:18481", true, "127.0.0.1", 18481 },
        { "127.5.6.7:1", true, "127.5.6.7", 1 },
        { "localhost:65535", true, "127.0.0.1", 65535 },
        { "LocalHost:80", true, "127.0.0.1", 80 },
        { "[::1]:18481", true, "::1", 18481 },
        { " 127.0.0.1:9 ", true, "127.0.0.1", 9 },
        { "10.0.0.1:18481", false, "", 0 },
        { "0.0.0.0:18481", false, "", 0 },
        { "[::ffff:10.0.0.1]:80", false, "", 0 },
        { "example.com:18481", false, "", 0 },
        { "127.0.0.1.example.com:80", false, "", 0 },
        { "127.0.0.1", false, "", 0 },
        { "127.0.0.1:", false, "", 0 },
        { "127.0.0.1:0", false, "", 0 },
        { "127.0.0.1:65536", false, "", 0 },
        { "127.0.0.1:-5", false, "", 0 },
        { "127.0.0.1:80x", false, "", 0 },
        { "::1:80", false, "", 0 },
        { "[::1]80", false, "", 0 },
    };
}

TEST_P(SimEndpointTexts, AcceptOnlyLoopbackHostsWithAValidPort)
{
    const EndpointCase& c = GetParam();
    const auto ep = parseSimEndpoint(c.text);
    EXPECT_EQ(ep.valid, c.valid);
    if (c.valid) {
        EXPECT_EQ(ep.address, c.address);
        EXPECT_EQ(ep.port, c.port);
    } else {
        EXPECT_FALSE(ep.error.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SimEndpointTexts, ::testing::ValuesIn(endpointCases()),
    [](const ::testing::TestParamInfo<EndpointCase>& info) {
        return testsupport::verbatimName(info.param.text);
    });

TEST(SimEndpoint, UnsetVariableIsSilentlyOffline)
{
    for (const char* text : { static_cast<const char*>(nullptr), "" }) {
        const auto ep = parseSimEndpoint(text);
        EXPECT_FALSE(ep.valid);
        EXPECT_TRUE(ep.error.empty());
    }
}

TEST(SimEndpoint, InitFailListNamesChannels)
{
    const QByteArray saved = qgetenv("BREVONTKV_SIM_INIT_FAIL");
    qputenv("BREVONTKV_SIM_INIT_FAIL", " Chat , qos,");
    EXPECT_TRUE(sim::engines::simInitFailRequested("chat"));
    EXPECT_TRUE(sim::engines::simInitFailRequested("qos"));
    EXPECT_FALSE(sim::engines::simInitFailRequested("audio"));
    EXPECT_FALSE(sim::engines::simInitFailRequested("cha"));
    qunsetenv("BREVONTKV_SIM_INIT_FAIL");
    EXPECT_FALSE(sim::engines::simInitFailRequested("chat"));
    if (!saved.isNull())
        qputenv("BREVONTKV_SIM_INIT_FAIL", saved);
}

} // namespace
