#pragma once

// The outbound check of a gateway: call one operation on a fresh gateway whose engine sink only
// records, and compare the bytes it sent with the expected ones.

#include "tests/support/Hex.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

// One request: the operation and the exact bytes it must hand to the engine (rows written as
// hexadecimal text give them through unhex()).
template <typename Gateway> struct OutboundCase
{
    std::string label;
    std::function<void(Gateway&)> call;
    std::string expected;
};

template <typename Gateway> void PrintTo(const OutboundCase<Gateway>& c, std::ostream* os)
{
    *os << c.label;
}

// A gateway whose engine sink only records what it is handed.
template <typename Gateway> struct OutboundRecorder
{
    std::vector<std::string> sent;
    Gateway gateway { [this](const std::string& bytes) { sent.push_back(bytes); } };

    // The one request sent, parsed as M; a failure when there is not exactly one or it does not parse.
    template <typename M> M only() const
    {
        EXPECT_EQ(sent.size(), 1u);
        M m;
        EXPECT_TRUE(!sent.empty() && m.ParseFromString(sent.back())) << "not a complete request";
        return m;
    }
};

// Everything the operation sent, in order, from a gateway of its own.
template <typename Gateway> std::vector<std::string> bytesSentBy(const std::function<void(Gateway&)>& call)
{
    OutboundRecorder<Gateway> recorder;
    call(recorder.gateway);
    return recorder.sent;
}

// Exactly one request, byte for byte (compared as hexadecimal text, so a failure shows where).
template <typename Gateway> void expectSendsExactly(const OutboundCase<Gateway>& c)
{
    const std::vector<std::string> sent = bytesSentBy(c.call);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(hex(sent[0]), hex(c.expected));
}

// The fixture of a table of requests: TEST_P(Suite, SendsExactlyItsBytes) { expectSendsExactly(GetParam()); }
template <typename Gateway> using OutboundTest = ::testing::TestWithParam<OutboundCase<Gateway>>;

} // namespace testsupport
