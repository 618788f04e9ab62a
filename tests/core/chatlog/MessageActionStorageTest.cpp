// Retry closures of own messages: kept until confirmed, destroyed uncalled.

#include "core/chatlog/MessageActionStorage.h"
#include "core/chatlog/messages/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace messageactionstoragetest {

using core::chatlog::MessageActionStorage;
using core::chatlog::messages::Text;

// The test relies on two calls giving different clientMessageId values, because the storage tells
// messages apart by that id.
QSharedPointer<Text> ownText()
{
    return Text::create(std::nullopt, QDateTime::currentDateTime(), "x", std::nullopt, std::nullopt,
        std::make_shared<core::chatlog::ChatlogUserInfo>(), false);
}

// Counts calls of the closure that captured it, and notices its own destruction.
struct ClosureProbe
{
    // Declared before alive, which is initialised from it; swapping the two would leave alive
    // watching nothing.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    std::weak_ptr<int> alive = calls;
    // Hands the counter over to the closure and gives up the probe's own reference, so alive
    // expires as soon as the last copy of the closure is destroyed. Call it once per probe: a
    // second closure would capture a null pointer.
    std::function<void()> closure()
    {
        auto counter = calls;
        calls.reset();
        return [counter] { ++*counter; };
    }
};

TEST(MessageActionStorage, KeepsOneClosurePerMessageUntilTheServerConfirms)
{
    MessageActionStorage storage;
    const auto a = ownText();
    const auto b = ownText();
    ClosureProbe first, second, third;
    storage.add(a, first.closure());
    storage.add(b, second.closure());
    // Same message as the first add(), so this replaces its closure instead of adding an entry.
    storage.add(a, third.closure());
    EXPECT_TRUE(first.alive.expired()) << "replaced, destroyed, never called";

    auto retry = storage.actionFor(a->clientMessageId);
    ASSERT_TRUE(retry);
    retry();
    EXPECT_EQ(*third.alive.lock(), 1);
    EXPECT_TRUE(storage.actionFor(a->clientMessageId)) << "a retry keeps the entry";
    EXPECT_FALSE(storage.actionFor(999999));

    storage.removeByServerId(77);
    EXPECT_TRUE(storage.actionFor(b->clientMessageId)) << "no server id yet";
    // The id is set after add(), so the removal below works only if the storage reads it from the
    // message at that moment.
    b->serverMessageId = 77;
    storage.removeByServerId(77);
    EXPECT_FALSE(storage.actionFor(b->clientMessageId));
    EXPECT_TRUE(second.alive.expired());

    storage.removeByClientId(a->clientMessageId);
    // This copy also holds the counter; without clearing it third.alive could not expire.
    retry = {};
    EXPECT_FALSE(storage.actionFor(a->clientMessageId));
    EXPECT_TRUE(third.alive.expired());
}

TEST(MessageActionStorage, ClearAndDestructionDropClosuresUncalled)
{
    // Declared outside the inner block so that they outlive the storage and can be asked after its
    // destruction.
    ClosureProbe kept, dropped;
    {
        MessageActionStorage storage;
        const auto a = ownText();
        storage.add(a, dropped.closure());
        storage.clear();
        EXPECT_FALSE(storage.actionFor(a->clientMessageId));
        EXPECT_TRUE(dropped.alive.expired());
        storage.add(ownText(), kept.closure());
    }
    EXPECT_TRUE(kept.alive.expired());
}

} // namespace messageactionstoragetest
