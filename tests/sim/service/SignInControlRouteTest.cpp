// The sign-in control words of the simulated service, over HTTP.

#include "tests/support/sim/SimFixture.h"

#include <httplib.h>

namespace sim::testing {
namespace {

// Posts sign-in control words to the simulator over HTTP and checks each answer against a table of
// expected statuses, then checks that two one-time tokens for one user differ.
class SignInControlRouteTest : public SimFixture
{
protected:
    // The result is empty when no response came, so it has to be tested before its status or body
    // is read.
    httplib::Result control(const std::string& target)
    {
        httplib::Client client("127.0.0.1", sim().httpPort());
        return client.Post(("/sim/control/signin/" + target).c_str(), "", "text/plain");
    }
};

TEST_F(SignInControlRouteTest, WordsHandOutTokensAndSwitchTheCodeStates)
{
    struct Row
    {
        std::string target;
        int status;
        bool hasBody;
    };
    // Each target is the control word with its query. In the phone rows %2B stands for the plus
    // sign, since a bare plus in a query is commonly read as a space. An unknown word gives 400,
    // while a known word with an unknown or missing subject gives 404.
    const Row rows[] = {
        { "otl?nickname=alice", 200, true },
        { "otl?nickname=nobody", 404, false },
        { "ctk?email=alice@example.test", 200, true },
        { "ctk", 404, false },
        { "code?address=alice@example.test", 404, false },
        { "otp-refuse", 200, true },
        { "otp-expire?on=0", 200, true },
        { "two-step?nickname=alice&phone=%2B14155552671", 200, true },
        { "two-step?nickname=alice", 200, true },
        { "two-step?nickname=nobody&phone=%2B14155552671", 404, false },
        { "code?nickname=erin", 404, false },
        { "2fa-timeout?nickname=erin", 404, false },
        { "unknown", 400, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        const auto result = control(row.target);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, row.status);
        // Only the rows that succeed promise a body, and it must be longer than one character.
        if (row.hasBody) {
            EXPECT_GT(result->body.size(), 1u);
        }
    }
    // Two tokens for the same user differ.
    EXPECT_NE(control("otl?nickname=alice")->body, control("otl?nickname=alice")->body);
}

} // namespace
} // namespace sim::testing
