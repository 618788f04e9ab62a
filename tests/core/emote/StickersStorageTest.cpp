// The owned sticker packs: requested as they become owned, announced in one batch, dropped when
// taken away or at sign-out, with the read state counted in the settings.

#include "core/emote/Sticker.h"
#include "core/emote/StickerManager.h"
#include "core/emote/StickersStorage.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "duzi/base/Reply.h"
#include "tests/support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// The count starts at -1, the state before a first sign-in. Owning three packs then stores 3,
// which is why nothing is unread at that point.
class StorageTestSettings : public testsupport::NullSettingsRepository
{
public:
    int readStickerPacksCount() const override { return count; }
    void setReadStickerPacksCount(int value) override { count = value; }
    int count = -1;
};

// Pack requests wait until the test answers them.
class StorageTestManager : public core::emote::StickerManager
{
public:
    // The base class gets null collaborators; the storage's pack requests go to the override
    // below, which does not use them.
    StorageTestManager()
        : StickerManager(nullptr, nullptr, nullptr)
    {
    }

    // asked keeps every name ever requested, while waiting holds just the unanswered requests.
    // Comparing asked therefore shows repeated requests even after they were answered.
    PackReply* requestStickerPack(const QString& packName) override
    {
        auto* reply = new PackReply;
        asked << packName;
        waiting.append({ packName, reply });
        return reply;
    }

    // Answers the oldest request of the name with a built pack, or with none.
    void answer(const QString& packName, bool built = true)
    {
        for (int i = 0; i < waiting.size(); ++i) {
            if (waiting.at(i).first != packName)
                continue;
            PackReply* reply = waiting.takeAt(i).second;
            // The list holds QPointers because a reply can be destroyed between request and
            // answer; then there is nothing left to finish.
            if (!reply)
                return;
            core::emote::StickerPack* pack = nullptr;
            if (built) {
                auto* sticker = new core::emote::Sticker(packName, packName + "-1.png",
                    std::make_shared<core::emote::ImageData>(std::shared_ptr<diduda::animation::Animation>()));
                // The reply is the pack's parent, so a pack that nobody takes over is deleted
                // along with the reply.
                pack = new core::emote::StickerPack(packName, packName.toUpper(), { sticker }, {}, reply);
            }
            // The value has to be set before the reply finishes, as subscribers read it at the
            // end. A null pack is still a value, the answer for a pack that could not be built.
            reply->setValue(pack);
            reply->finishLater();
            return;
        }
        ADD_FAILURE() << "no request for " << packName.toStdString();
    }

    QStringList asked;
    QList<QPair<QString, QPointer<PackReply>>> waiting;
};

QStringList storageTestNames(const QList<core::emote::StickerPack*>& packs)
{
    QStringList names;
    for (const core::emote::StickerPack* pack : packs)
        names << pack->packName();
    return names;
}

// The storage takes pointers to the four objects above it and the spies point to the storage.
// Members are destroyed in reverse order, so this sequence of declarations keeps each pointer
// valid.
class StickersStorageTest : public ::testing::Test
{
protected:
    // Replaces the whole list of owned names: leaving a name out takes that pack away.
    void own(const QStringList& names) { user.setStickerPackIds(names); }

    StorageTestSettings settings;
    StorageTestManager manager;
    core::MyUserInfo user { nullptr, nullptr };
    core::SessionState session { nullptr };
    core::emote::StickersStorage storage { &manager, &user, &session, &settings };
    QSignalSpy added { &storage, &core::emote::StickersStorage::stickerPacksAdded };
    QSignalSpy removed { &storage, &core::emote::StickersStorage::stickerPacksRemoved };
    QSignalSpy readState { &storage, &core::emote::StickersStorage::stickerPacksReadStateChanged };
};

// The held names come first, the wanted ones second. From a, b, c to d, c, a the new d leads, then
// the held names follow in their old order as kept, removed, kept; the swapped order of c and a
// has no effect.
TEST(StickerPackDiff, AddedFirstThenHeldInOrder)
{
    using K = core::emote::PackChangeKind;
    EXPECT_EQ(core::emote::diffPackNames({ "a", "b", "c" }, { "d", "c", "a" }),
        (QList<core::emote::PackChange> { { "d", K::Added }, { "a", K::Kept }, { "b", K::Removed }, { "c", K::Kept } }));
}

// The batch lists the packs in the order of the answers, b, a, c, whereas packAt() follows the
// owned order and has "a" first.
TEST_F(StickersStorageTest, FirstSignInAnnouncesAllPacksOnceAndNothingUnread)
{
    own({ "a", "b", "c" });
    EXPECT_EQ(settings.count, 3) << "set before any pack came";
    EXPECT_EQ(manager.asked, QStringList({ "a", "b", "c" }));
    manager.answer("b");
    manager.answer("a");
    // Gives a premature signal time to arrive; without running the event loop the zero below would
    // prove nothing.
    QTest::qWait(20);
    EXPECT_EQ(added.count(), 0) << "one batch, after the last request";
    manager.answer("c");
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 5000);
    EXPECT_EQ(storageTestNames(added.at(0).at(0).value<QList<core::emote::StickerPack*>>()), QStringList({ "b", "a", "c" }));
    EXPECT_FALSE(storage.hasUnreadPacks());
    EXPECT_EQ(storage.packCount(), 3);
    EXPECT_EQ(storage.packAt(0)->packName(), "a");
    EXPECT_FALSE(storage.isLoading());
}

TEST_F(StickersStorageTest, GrantedThenTakenAwayChangesTheReadState)
{
    own({ "a" });
    manager.answer("a");
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 5000);
    own({ "a", "d" });
    EXPECT_EQ(manager.asked.last(), "d");
    manager.answer("d");
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 2, 5000);
    EXPECT_GE(readState.count(), 1);
    EXPECT_TRUE(storage.hasUnreadPacks());
    EXPECT_EQ(storage.packAt(0)->packName(), "d") << "new packs come first";
    storage.markPacksRead();
    EXPECT_FALSE(storage.hasUnreadPacks());

    const int readSignals = readState.count();
    // "d" was put in front, so index 1 is "a", the pack about to be taken away.
    QPointer<core::emote::StickerPack> taken = storage.packAt(1);
    own({ "d" });
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<QList<QString>>(), QList<QString> { "a" });
    // Two packs were marked read and one is left. A stored count that differs from the number
    // owned reads as unread, here without another read-state signal.
    EXPECT_TRUE(storage.hasUnreadPacks());
    EXPECT_EQ(readState.count(), readSignals);
    // A pack taken away is deleted some time after the removal signal, so receivers can still look
    // at it. At sign-out the pack is expected to be gone at once.
    QTRY_VERIFY_WITH_TIMEOUT(!taken, 5000);
}

TEST_F(StickersStorageTest, TakenAwayWhileRequestedOrUnknownIsNeverAnnounced)
{
    own({ "a", "x" });
    own({ "x" });
    EXPECT_EQ(removed.count(), 0) << "never built: dropped without a signal";
    // The late answer for "a" arrives after the name was dropped and must not bring the pack back.
    // "x" is still owned but gets a null pack, so it is not held either.
    manager.answer("a");
    manager.answer("x", false);
    QTest::qWait(50);
    EXPECT_EQ(added.count(), 0);
    EXPECT_FALSE(storage.hasPack("a"));
    EXPECT_FALSE(storage.hasPack("x"));
    EXPECT_EQ(manager.asked, QStringList({ "a", "x" })) << "nothing requested twice";
}

TEST_F(StickersStorageTest, SignOutRemovesEveryOwnedName)
{
    // Signing out with nothing owned still sends the signal, with an empty list, so the later
    // sign-out is the second entry of the spy.
    emit session.loggedOut();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_TRUE(removed.at(0).at(0).value<QList<QString>>().isEmpty());
    own({ "a", "b" });
    manager.answer("a");
    manager.answer("b", false);
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 5000);
    QPointer<core::emote::StickerPack> held = storage.packAt(0);
    emit session.loggedOut();
    // "b" was owned but not built, and its name is reported all the same: the list follows the
    // owned names, not the existing pack objects.
    EXPECT_EQ(removed.at(1).at(0).value<QList<QString>>(), (QList<QString> { "a", "b" }));
    EXPECT_FALSE(held);
    EXPECT_EQ(storage.packCount(), 0);
}

} // namespace
