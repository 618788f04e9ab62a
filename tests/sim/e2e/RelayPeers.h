#pragma once

// Other users of the world on bare protocol clients of the relay, beside the client under test.

#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/WorldIds.h"

#include "ClientRequests.pb.h"

#include <gtest/gtest.h>

#include <QString>

namespace e2etest {

// Connects `client` to the relay at `port`, starts it up and signs in; call under
// ASSERT_NO_FATAL_FAILURE.
inline void signInOnRelay(
    sim::testing::RelayTestClient& client, quint16 port, const QString& nickname, const QString& password)
{
    ASSERT_TRUE(client.connectTo(port));
    ASSERT_TRUE(client.startUp());
    ASSERT_TRUE(client.signIn(nickname, password));
}

// Asks for the room at `table` on behalf of `client`; the answer is the caller's to wait for.
inline void joinTable(sim::testing::RelayTestClient& client, int table = world::loungeTable)
{
    CliGroupJoinByTableID join;
    join.set_type(Cli_GroupJoinByTableID);
    join.set_table_id(table);
    client.send(join);
}

// bob signed in on the relay at `port` and on his way into the Lounge; call under ASSERT_NO_FATAL_FAILURE.
inline void bobJoinsTheLounge(sim::testing::RelayTestClient& bob, quint16 port)
{
    ASSERT_NO_FATAL_FAILURE(signInOnRelay(bob, port, QStringLiteral("bob"), QStringLiteral("builder7")));
    joinTable(bob);
}

} // namespace e2etest
