/*
 * Feeds the user picture info provider from four fake sources (own user, contacts, room members
 * and lookups) and checks the stored name and colour and the signals sent. Tests change a fake's
 * data first and then have its signal emitted, so that the provider finds the new data when it
 * reads back. Sources differ in whether a new entry is announced: lookups and room members do so,
 * contacts and a load of the own user do not. Lookups finish only through complete, which runs the
 * event loop.
 */
#include "data/pictureinfo/UserProfilePictureInfoProviderImpl.h"
#include "domain/pictureinfo/Contact.h"
#include "domain/pictureinfo/ContactSource.h"
#include "domain/pictureinfo/JoinedRoomSource.h"
#include "domain/pictureinfo/OwnUserInfoSource.h"
#include "domain/pictureinfo/RoomMember.h"
#include "domain/pictureinfo/RoomMemberList.h"
#include "domain/pictureinfo/SessionStateSource.h"
#include "domain/pictureinfo/UserInfoSource.h"
#include "duzi/base/Reply.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>

using brevont::data::UserProfilePictureInfoProvider;
using brevont::data::UserProfilePictureInfoProviderImpl;
using brevont::domain::RoomId;
using brevont::domain::UserGeneralInfo;
using brevont::domain::UserId;
using InfoReply = duzi::base::Reply<UserGeneralInfo>;

namespace {

// Setting a field tells nobody; a test has to emit changed or loaded afterwards. loadedFlag starts
// as false, so a provider takes no own entry at construction unless a test sets the flag first.
class FakeOwnUserInfo : public brevont::domain::OwnUserInfoSource
{
public:
    bool isLoaded() const override { return loadedFlag; }
    UserId uid() const override { return ownId; }
    std::optional<QString> profilePictureName() const override { return name; }
    QColor nicknameColor() const override { return colour; }

    bool loadedFlag = false;
    UserId ownId = 100;
    std::optional<QString> name = QStringLiteral("me.png");
    QColor colour = QColor(Qt::red);
};

class FakeContact : public brevont::domain::Contact
{
public:
    explicit FakeContact(UserId id)
        : id(id)
    {
    }
    UserId userId() const override { return id; }
    QColor nicknameColor() const override { return colour; }
    std::optional<QString> profilePictureName() const override { return name; }

    // Both values are in place before the signal, which carries only the id, so a handler reading
    // the contact back sees the new state. std::nullopt and an empty string are different inputs:
    // the first leaves a stored name alone, the second replaces it.
    void change(std::optional<QString> newName, QColor newColour)
    {
        name = std::move(newName);
        colour = newColour;
        emit changed(id);
    }

    UserId id;
    std::optional<QString> name;
    QColor colour;
};

class FakeContactManager : public brevont::domain::ContactSource
{
public:
    std::shared_ptr<brevont::domain::Contact> findZul(UserId userId) const override
    {
        // QHash::value gives a null pointer for an unknown id, which is how a user who is not a
        // contact shows up.
        return contacts.value(userId);
    }

    // Only fills the table; buddiesAdded must be emitted after it, so that the ids can be found.
    // The returned pointer lets a test change the contact later.
    std::shared_ptr<FakeContact> add(UserId id, std::optional<QString> name, QColor colour)
    {
        auto contact = std::make_shared<FakeContact>(id);
        contact->name = std::move(name);
        contact->colour = colour;
        contacts.insert(id, contact);
        return contact;
    }

    QHash<UserId, std::shared_ptr<FakeContact>> contacts;
};

class FakeMember : public brevont::domain::RoomMember
{
public:
    FakeMember(QString name, QColor colour)
        : name(std::move(name))
        , colour(colour)
    {
    }
    QColor nameColor() const override { return colour; }
    // A plain QString, so unlike a contact's name it can be empty but never absent.
    QString profilePictureName() const override { return name; }

    QString name;
    QColor colour;
};

class FakeRoomSession : public brevont::domain::RoomMemberList
{
public:
    std::shared_ptr<brevont::domain::RoomMember> member(UserId userId) const override
    {
        return members.value(userId);
    }

    QHash<UserId, std::shared_ptr<FakeMember>> members;
};

class FakeRoomManager : public brevont::domain::JoinedRoomSource
{
public:
    std::shared_ptr<brevont::domain::RoomMemberList> findSession(const RoomId& roomId) const override
    {
        return sessions.value(roomId.tableId());
    }

    QHash<int, std::shared_ptr<FakeRoomSession>> sessions;
};

class FakeUserInfoQuery : public brevont::domain::UserInfoSource
{
public:
    // Lookups a test never completes are freed here.
    ~FakeUserInfoQuery() override
    {
        for (const auto& reply : replies)
            delete reply.data();
    }

    QVector<InfoReply*> query(const QVector<UserId>& userIds) override
    {
        QVector<InfoReply*> result;
        // Each id gets its own reply, and queried and replies grow together, so one index names
        // both the user and the pending answer, even when an id is asked for twice.
        for (UserId id : userIds) {
            queried.append(id);
            auto* reply = new InfoReply;
            replies.append(reply);
            result.append(reply);
        }
        return result;
    }

    // Completes a lookup, with a value when info is given, and waits until its handlers have run.
    void complete(int index, std::optional<UserGeneralInfo> info)
    {
        QPointer<InfoReply> reply = replies.at(index);
        ASSERT_TRUE(reply);
        // The value must be set before the reply finishes, so that it is there when ready fires.
        // With std::nullopt the reply finishes without a value, which plays the failed lookup.
        if (info)
            reply->setValue(*info);
        QSignalSpy ready(reply.data(), &duzi::base::BaseReply::ready);
        reply->finishLater();
        ASSERT_TRUE(ready.wait(1000));
    }

    QVector<UserId> queried;
    QVector<QPointer<InfoReply>> replies;
};

class FakeSessionState : public brevont::domain::SessionStateSource
{
public:
    // Stays true after signOut, so a test can act as the next session at once; only the signal
    // marks the end of the old one.
    bool isLoggedIn() const override { return true; }
    void signOut() { emit loggedOut(QString()); }
};

// Every signal of the provider in order, as "name:id" or "colour:id".
class SignalLog : public QObject
{
public:
    explicit SignalLog(UserProfilePictureInfoProvider* provider)
    {
        connect(provider, &UserProfilePictureInfoProvider::imageNameChanged, this,
            [this](UserId id) { entries << QStringLiteral("name:%1").arg(id); });
        connect(provider, &UserProfilePictureInfoProvider::defaultImageColorChanged, this,
            [this](UserId id) { entries << QStringLiteral("colour:%1").arg(id); });
    }
    // Returns the entries and empties the list, so each check covers just the signals since the
    // last take.
    QStringList take() { return std::exchange(entries, {}); }
    QStringList entries;
};

class UserPictureInfoTest : public ::testing::Test
{
protected:
    // Each test builds the provider itself, because own has to be prepared first: its loaded state
    // counts at construction. The provider is given raw pointers to contacts and rooms, so it must
    // be gone before the fixture is; a local unique_ptr in the test body ends in time.
    std::unique_ptr<UserProfilePictureInfoProviderImpl> makeProvider()
    {
        return std::make_unique<UserProfilePictureInfoProviderImpl>(own, &contacts, &rooms, query, session);
    }

    UserGeneralInfo info(const QString& name, QColor colour)
    {
        UserGeneralInfo i;
        i.color = colour;
        // The picture name travels in detailText; the tests expect imageName to return what is put
        // here.
        i.detailText = name;
        return i;
    }

    std::shared_ptr<FakeOwnUserInfo> own = std::make_shared<FakeOwnUserInfo>();
    FakeContactManager contacts;
    FakeRoomManager rooms;
    std::shared_ptr<FakeUserInfoQuery> query = std::make_shared<FakeUserInfoQuery>();
    std::shared_ptr<FakeSessionState> session = std::make_shared<FakeSessionState>();
};

TEST_F(UserPictureInfoTest, service_accounts_and_invalid_ids_are_never_looked_up)
{
    auto provider = makeProvider();
    // 28 and 29 mark an edge: 28 is refused, while 29 goes out once and its repeat is held back as
    // long as the first lookup is pending.
    for (UserId id : { 28, 0, -5, 1, 2, 10, 11 })
        provider->requestImageName(id);
    EXPECT_TRUE(query->queried.isEmpty());

    provider->requestImageName(29);
    provider->requestImageName(29);
    EXPECT_EQ(query->queried, QVector<UserId>({ 29 }));
}

TEST_F(UserPictureInfoTest, answer_creates_entry_with_both_signals_name_first)
{
    auto provider = makeProvider();
    SignalLog log(provider.get());
    provider->requestImageName(29);
    // The first answer for a user announces both values. Later ones are compared value by value:
    // the answer at index 2 changes the name and keeps blue, so only name:29 goes out.
    query->complete(0, info(QStringLiteral("u29.png"), Qt::blue));
    EXPECT_EQ(log.take(), QStringList({ "name:29", "colour:29" }));
    EXPECT_EQ(provider->imageName(29), QStringLiteral("u29.png"));
    EXPECT_EQ(provider->defaultImageColor(29), QColor(Qt::blue));

    // A stored entry does not stop a new lookup; an unchanged answer is silent, a changed one is announced.
    provider->requestImageName(29);
    query->complete(1, info(QStringLiteral("u29.png"), Qt::blue));
    EXPECT_TRUE(log.take().isEmpty());
    provider->requestImageName(29);
    query->complete(2, info(QStringLiteral("banned-now-empty"), Qt::blue));
    EXPECT_EQ(log.take(), QStringList({ "name:29" }));
}

TEST_F(UserPictureInfoTest, failed_answer_stores_nothing_and_allows_a_retry)
{
    auto provider = makeProvider();
    SignalLog log(provider.get());
    provider->requestImageName(40);
    // The failed lookup must still clear its pending mark, or user 40 could not be asked for
    // again.
    query->complete(0, std::nullopt);
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_FALSE(provider->imageName(40).has_value());
    provider->requestImageName(40);
    EXPECT_EQ(query->queried.size(), 2);
}

TEST_F(UserPictureInfoTest, unknown_user_has_fallback_colour_and_no_entry)
{
    auto provider = makeProvider();
    EXPECT_EQ(provider->defaultImageColor(55), QColor(QStringLiteral("#afd7e8")));
    EXPECT_FALSE(provider->imageName(55).has_value());
    // Reading the colour stored nothing: a later answer still counts as a new entry.
    SignalLog log(provider.get());
    provider->requestImageName(55);
    // The answer carries exactly the fallback colour. Had the read above stored an entry with it,
    // the colours would compare equal and colour:55 would be missing.
    query->complete(0, info(QString(), QColor(QStringLiteral("#afd7e8"))));
    EXPECT_EQ(log.take(), QStringList({ "name:55", "colour:55" }));
}

TEST_F(UserPictureInfoTest, contacts_enter_silently_and_announce_later_changes)
{
    auto provider = makeProvider();
    SignalLog log(provider.get());
    auto alice = contacts.add(200, QStringLiteral("alice.png"), Qt::green);
    auto nameless = contacts.add(201, std::nullopt, Qt::yellow);
    contacts.add(own->ownId, QStringLiteral("not-me.png"), Qt::black);

    // 999 is not a contact; the own id is left to the own-user information.
    emit contacts.buddiesAdded({ 200, 201, 999, own->ownId });
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_EQ(provider->imageName(200), QStringLiteral("alice.png"));
    EXPECT_FALSE(provider->imageName(201).has_value());
    EXPECT_EQ(provider->defaultImageColor(201), QColor(Qt::yellow));
    EXPECT_FALSE(provider->imageName(999).has_value());
    EXPECT_FALSE(provider->imageName(own->ownId).has_value());

    // Reported twice: still one announcement per change.
    emit contacts.buddiesAdded({ 200 });
    EXPECT_TRUE(log.take().isEmpty());

    // The steps build on each other, starting from alice.png and green. Step two keeps the name
    // and moves green to cyan, so only the colour is announced. Step four stores an empty name;
    // step five gives none, so the empty one stays and still counts as present.
    struct Step
    {
        const char* what;
        std::optional<QString> name;
        QColor colour;
        QStringList emitted;
        QString storedName;
    } steps[] = {
        { "absent name keeps the stored one", std::nullopt, Qt::green, {}, "alice.png" },
        { "same name, new colour", QStringLiteral("alice.png"), Qt::cyan, { "colour:200" }, "alice.png" },
        { "new name, same colour", QStringLiteral("alice2.png"), Qt::cyan, { "name:200" }, "alice2.png" },
        { "both change", QStringLiteral(""), Qt::magenta, { "name:200", "colour:200" }, "" },
        { "absent name, new colour", std::nullopt, Qt::gray, { "colour:200" }, "" },
    };
    for (const Step& step : steps) {
        alice->change(step.name, step.colour);
        EXPECT_EQ(log.take(), step.emitted) << step.what;
        ASSERT_TRUE(provider->imageName(200).has_value()) << step.what;
        EXPECT_EQ(*provider->imageName(200), step.storedName) << step.what;
        EXPECT_EQ(provider->defaultImageColor(200), step.colour) << step.what;
    }

    // A name arriving for a contact that had none is announced.
    nameless->change(QStringLiteral("late.png"), Qt::yellow);
    EXPECT_EQ(log.take(), QStringList({ "name:201" }));
}

TEST_F(UserPictureInfoTest, room_members_enter_with_both_signals)
{
    auto provider = makeProvider();
    auto room = std::make_shared<FakeRoomSession>();
    rooms.sessions.insert(12, room);
    room->members.insert(300, std::make_shared<FakeMember>(QString(), Qt::darkRed));
    room->members.insert(301, std::make_shared<FakeMember>(QStringLiteral("b.png"), Qt::darkBlue));
    contacts.add(301, QStringLiteral("b.png"), Qt::darkGreen);
    emit contacts.buddiesAdded({ 301 });

    emit rooms.roomJoined(RoomId::fromTableId(13)); // no session: ignored
    // The list already holds 300 and 301 when the room is joined, yet 300 counts as new below:
    // joining creates no entry for them, membersJoined does.
    emit rooms.roomJoined(RoomId::fromTableId(12));
    emit rooms.roomJoined(RoomId::fromTableId(12)); // joined twice: still one handling per list
    SignalLog log(provider.get());
    // 301 is known from the contacts under the same name, so only the move from dark green to dark
    // blue is announced; the room's colour replaces the contact's.
    emit room->membersJoined({ 300, 302, 301 });
    // 300 is new (an empty name is a name); 302 is unknown to the room; 301 only changes colour.
    EXPECT_EQ(log.take(), QStringList({ "name:300", "colour:300", "colour:301" }));
    ASSERT_TRUE(provider->imageName(300).has_value());
    EXPECT_TRUE(provider->imageName(300)->isEmpty());
    EXPECT_EQ(provider->defaultImageColor(301), QColor(Qt::darkBlue));
    EXPECT_FALSE(provider->imageName(302).has_value());
}

TEST_F(UserPictureInfoTest, own_user_entry_follows_the_own_information)
{
    // Must come before makeProvider, since an own user that is already loaded gets its entry
    // during construction.
    own->loadedFlag = true;
    auto provider = makeProvider();
    EXPECT_EQ(provider->imageName(own->ownId), QStringLiteral("me.png"));
    EXPECT_EQ(provider->defaultImageColor(own->ownId), QColor(Qt::red));

    SignalLog log(provider.get());
    own->colour = Qt::blue;
    emit own->changed();
    EXPECT_EQ(log.take(), QStringList({ "colour:100" }));

    // A fresh load overwrites silently, an absent name included.
    own->name = std::nullopt;
    own->colour = Qt::white;
    // Here an absent name erases the stored me.png, while for a contact it would leave the name in
    // place.
    emit own->loaded();
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_FALSE(provider->imageName(own->ownId).has_value());
    EXPECT_EQ(provider->defaultImageColor(own->ownId), QColor(Qt::white));
}

TEST_F(UserPictureInfoTest, own_user_not_loaded_at_construction_gets_no_entry)
{
    auto provider = makeProvider();
    EXPECT_FALSE(provider->imageName(own->ownId).has_value());
    own->loadedFlag = true;
    emit own->loaded();
    EXPECT_EQ(provider->imageName(own->ownId), QStringLiteral("me.png"));
}

TEST_F(UserPictureInfoTest, sign_out_forgets_entries_and_answers_of_the_old_session)
{
    auto provider = makeProvider();
    contacts.add(200, QStringLiteral("alice.png"), Qt::green);
    emit contacts.buddiesAdded({ 200 });
    provider->requestImageName(29);
    ASSERT_EQ(query->queried.size(), 1);

    SignalLog log(provider.get());
    // Entries vanish without a signal, and reading a colour then gives the fallback for unknown
    // users.
    session->signOut();
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_FALSE(provider->imageName(200).has_value());
    EXPECT_EQ(provider->defaultImageColor(200), QColor(QStringLiteral("#afd7e8")));

    // The next session asks again at once; the old answer arriving later is dropped.
    provider->requestImageName(29);
    ASSERT_EQ(query->queried.size(), 2);
    // Both lookups are for user 29, so the id alone cannot tell them apart. The first reply must
    // neither store its value nor clear the pending mark of the second.
    query->complete(0, info(QStringLiteral("old-session.png"), Qt::red));
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_FALSE(provider->imageName(29).has_value());
    provider->requestImageName(29);
    EXPECT_EQ(query->queried.size(), 2) << "the old answer must not end the new lookup";

    query->complete(1, info(QStringLiteral("new.png"), Qt::red));
    EXPECT_EQ(log.take(), QStringList({ "name:29", "colour:29" }));
    EXPECT_EQ(provider->imageName(29), QStringLiteral("new.png"));
}

} // namespace
