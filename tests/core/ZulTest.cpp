/*
 * Calls the setters of a contact object and compares the signals it emits, recorded as words in
 * emission order, with an expected list. A log counts from the moment it is attached, so setup
 * done before that stays out of the comparisons. Taking the words also empties the log, so the
 * next check covers just the calls made since. The signals arrive while the setter is still
 * running, so no event loop is needed.
 */
#include "tests/support/QtPrinters.h"

#include "core/Zul.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Signals of one contact, as words in emission order.
class ZulSignalLog
{
public:
    explicit ZulSignalLog(core::Zul& zul)
    {
        QObject::connect(
            &zul, &core::IZul::roleChanged, &context_, [this] { words << QStringLiteral("role"); });
        QObject::connect(&zul, &core::IZul::profilePictureNameChanged, &context_,
            [this] { words << QStringLiteral("picture"); });
        QObject::connect(
            &zul, &core::IZul::changed, &context_, [this] { words << QStringLiteral("changed"); });
    }
    // Hands over the collected words and leaves an empty list, so two checks never see the same
    // signal.
    QStringList take() { return std::exchange(words, {}); }
    QStringList words;

private:
    // Receiver of the connections. When it is destroyed they end, so the lambdas holding this
    // cannot run on a dead log.
    QObject context_;
};

TEST(ZulContact, SettersThatReturnEarlyAndSettersThatAlwaysStore)
{
    core::Zul zul(12, QStringLiteral("ann"));
    zul.setRoomName(QStringLiteral("Lounge"));
    zul.setStatus(globals::ZulStatus::Away);
    zul.setAchievement(brevont::domain::Achievement(5));
    zul.setGift(brevont::domain::Gift(300));
    // Attached after the starting values are stored, since their signals would otherwise show up
    // in the first step.
    ZulSignalLog log(zul);

    struct Step
    {
        const char* what;
        std::function<void()> apply;
        // True expects exactly one "changed" and no "role" or "picture"; false expects silence.
        bool announced;
    };
    // The steps share one contact, so their order matters: "same colour" is silent because the row
    // before it stored red. Opaque black is refused as a colour even though it differs from the
    // starting black, whose alpha is 180.
    const std::vector<Step> steps = {
        { "same nickname", [&] { zul.setNickname(QStringLiteral("ann")); }, false },
        { "same room name", [&] { zul.setRoomName(QStringLiteral("Lounge")); }, false },
        { "same status", [&] { zul.setStatus(globals::ZulStatus::Away); }, false },
        { "same achievement", [&] { zul.setAchievement(brevont::domain::Achievement(5)); }, false },
        { "same gift", [&] { zul.setGift(brevont::domain::Gift(300)); }, false },
        { "same room id", [&] { zul.setRoomId({}); }, true },
        { "same flair", [&] { zul.setFlairIconName(QString()); }, true },
        { "same tier", [&] { zul.setBigSpenderTier({}); }, true },
        { "same subscription", [&] { zul.setSubscriptionLevel(brevont::domain::SubscriptionLevel::Free); },
            true },
        { "new nickname", [&] { zul.setNickname(QStringLiteral("Ann")); }, true },
        { "invalid colour", [&] { zul.setColor(QColor()); }, false },
        { "opaque black", [&] { zul.setColor(QColor(Qt::black)); }, false },
        { "real colour", [&] { zul.setColor(QColor(Qt::red)); }, true },
        { "same colour", [&] { zul.setColor(QColor(Qt::red)); }, false },
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(log.take(), step.announced ? QStringList { "changed" } : QStringList()) << step.what;
    }
    EXPECT_EQ(zul.color(), QColor(Qt::red));
    EXPECT_EQ(core::Zul(13, QString()).color(), QColor(0, 0, 0, 180));
}

TEST(ZulContact, OnlineSinceLastMessageTimeAndRoles)
{
    core::Zul zul(12, QStringLiteral("ann"));
    ZulSignalLog log(zul);
    EXPECT_TRUE(zul.isBuddy());
    EXPECT_FALSE(zul.onlineSince().isValid());

    zul.setStatus(globals::ZulStatus::Online);
    const QDateTime since = zul.onlineSince();
    EXPECT_TRUE(since.isValid());
    // Going offline keeps the time that going online has set.
    zul.setStatus(globals::ZulStatus::Offline);
    EXPECT_EQ(zul.onlineSince(), since);
    log.take();

    // An invalid time is stored and announced like a valid one, but does not make the contact
    // recent.
    zul.setLastMessageTime(QDateTime());
    EXPECT_FALSE(zul.isRecent());
    zul.setLastMessageTime(QDateTime::currentDateTime());
    EXPECT_TRUE(zul.isRecent());
    EXPECT_EQ(log.take(), QStringList({ "changed", "changed" }));

    core::Zul recent(14, QStringLiteral("bo"), core::IZul::Recent);
    ZulSignalLog recentLog(recent);
    // The mask names two roles and the contact holds one of them. The call then removes nothing
    // and emits nothing, so Recent is still there for the next removal.
    recent.removeRoles(core::IZul::Recent | core::IZul::SearchResult);
    EXPECT_TRUE(recentLog.take().isEmpty());
    EXPECT_EQ(recent.roles(), int(core::IZul::Recent));
    recent.removeRoles(core::IZul::Recent);
    EXPECT_EQ(recentLog.take(), QStringList({ "role", "changed" }));
    EXPECT_EQ(recent.roles(), 0);
    recent.addRoles(core::IZul::SearchResult);
    // Adding a role already held is announced again, unlike removing one that is not there.
    recent.addRoles(core::IZul::SearchResult);
    EXPECT_EQ(recentLog.take(), QStringList({ "role", "changed", "role", "changed" }));
}

TEST(ZulContact, PictureNameRoomIdAndReservedIds)
{
    core::Zul zul(12, QStringLiteral("ann"));
    ZulSignalLog log(zul);
    EXPECT_FALSE(zul.profilePictureName().has_value());
    // Unset and empty are different states. The first call goes from no value to an empty name and
    // is announced; the second finds the same name and is silent.
    zul.setProfilePictureName(QString());
    EXPECT_EQ(zul.profilePictureName(), std::optional<QString>(QString()));
    zul.setProfilePictureName(QString());
    EXPECT_EQ(log.take(), QStringList({ "picture", "changed" }));

    // The room id is stored but reads as empty until the contact also has a room name.
    zul.setRoomId(brevont::domain::RoomId::fromTableId(5001));
    EXPECT_TRUE(zul.roomId().isEmpty());
    zul.setRoomName(QStringLiteral("Lounge"));
    EXPECT_EQ(zul.roomId().tableId(), 5001);

    zul.markAlwaysAcceptsMessages();
    EXPECT_TRUE(zul.alwaysAcceptsMessages());

    const struct
    {
        int userId;
        // Of these ids 12 alone is regular; its neighbours 10 and 11 are not, nor are zero and
        // negative ids.
        bool regular;
    } ids[] = { { 0, false }, { -3, false }, { 1, false }, { 2, false }, { 10, false }, { 11, false },
        { 28, false }, { 12, true } };
    for (const auto& id : ids)
        EXPECT_EQ(core::Zul(id.userId, QString()).isRegularUser(), id.regular) << id.userId;
    EXPECT_TRUE(core::Zul(10, QString()).isTeamAccount());
    EXPECT_TRUE(core::Zul(28, QString()).isReservedAccount28());
    EXPECT_EQ(globals::zulStatusText(globals::ZulStatus::DoNotDisturb), QStringLiteral("Do-Not-Disturb"));
}

} // namespace
