// The legacy bot window layer played by a bot over the in-process window system: (message,
// parameters, room state) -> (answer, bot-interface calls, buffer), the window trees, the RTF script.

#include "data/rooms/WinCgBotIntegrationLayer.h"
#include "data/rooms/WinCgBotIntegrationLayer_p.h"

#include "domain/rooms/BotApi.h"
#include "platform/botwin/WindowSystem.h"
#include "platform/nativestore/NativeStore.h"

#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QJSEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using brevont::domain::BotResult;
using brevont::domain::RoomId;
using brevont::platform::botwin::Handle;
using brevont::platform::botwin::InProcessWindowSystem;
using brevont::platform::botwin::ListViewItemA;
using brevont::platform::botwin::ListViewItemW;
namespace botmsg = brevont::platform::botwin::message;

namespace {

// The rooms' state as a bot would find it, and every call made.
class RecordingBotApi : public brevont::domain::BotApi
{
public:
    // The position in members is the row index that a bot uses in its list messages, while talking
    // and asking hold user ids.
    struct Room
    {
        QString name;
        QVector<QPair<QString, QString>> chat;
        QVector<QPair<QString, int>> members;
        QSet<int> talking;
        QSet<int> asking;
    };
    QHash<int, Room> rooms; // by group id
    QStringList calls;

    // Gives null for an unknown room, which the queries below turn into a failed result. The
    // pointer leads into the hash, so it is used at once and not kept across an insertion.
    const Room* find(const RoomId& r) const
    {
        const auto it = rooms.constFind(r.groupId());
        return it == rooms.constEnd() ? nullptr : &*it;
    }
    template <typename T> static BotResult<T> ok(T v) { return { true, std::nullopt, std::move(v) }; }
    static BotResult<> done() { return { true, std::nullopt }; }

    // Commands are written to calls as text and succeed without looking the room up. Queries
    // answer from rooms and leave no trace, so a test that compares calls sees just what the layer
    // did, not what it asked.
    BotResult<> sendMessage(RoomId r, const QString& text) override
    {
        calls << QStringLiteral("sendMessage(%1,%2)").arg(r.groupId()).arg(text);
        return done();
    }
    BotResult<> startTalking(RoomId r) override
    {
        calls << QStringLiteral("startTalking(%1)").arg(r.groupId());
        return done();
    }
    BotResult<> stopTalking(RoomId r) override
    {
        calls << QStringLiteral("stopTalking(%1)").arg(r.groupId());
        return done();
    }
    BotResult<bool> isTalking(RoomId r, int uid) override
    {
        const Room* room = find(r);
        return room ? ok(room->talking.contains(uid))
                    : BotResult<bool> { false, QStringLiteral("no room"), false };
    }
    BotResult<bool> isAskingForMic(RoomId r, int uid) override
    {
        const Room* room = find(r);
        return room ? ok(room->asking.contains(uid))
                    : BotResult<bool> { false, QStringLiteral("no room"), false };
    }
    BotResult<QString> roomName(RoomId r) override
    {
        const Room* room = find(r);
        return room ? ok(room->name) : BotResult<QString> { false, QStringLiteral("no room"), {} };
    }
    // Empty even when rooms has entries, so in these tests a room's window tree comes from the
    // roomJoined signal.
    BotResult<QVector<RoomId>> joinedRooms() override { return ok(QVector<RoomId>()); }
    BotResult<QVector<QPair<QString, QString>>> chatMessages(RoomId r) override
    {
        const Room* room = find(r);
        return room ? ok(room->chat)
                    : BotResult<QVector<QPair<QString, QString>>> { false, QStringLiteral("no room"), {} };
    }
    BotResult<QVector<QPair<QString, int>>> members(RoomId r) override
    {
        const Room* room = find(r);
        return room ? ok(room->members)
                    : BotResult<QVector<QPair<QString, int>>> { false, QStringLiteral("no room"), {} };
    }
    BotResult<> bounceUser(RoomId r, int uid, const QString& reason) override
    {
        calls << QStringLiteral("bounceUser(%1,%2,%3)").arg(r.groupId()).arg(uid).arg(reason);
        return done();
    }
    BotResult<> removeMicrophone(RoomId r, int uid) override
    {
        calls << QStringLiteral("removeMicrophone(%1,%2)").arg(r.groupId()).arg(uid);
        return done();
    }
    BotResult<> sendStaticMessage(RoomId r, const QString& text) override
    {
        calls << QStringLiteral("sendStaticMessage(%1,%2)").arg(r.groupId()).arg(text);
        return done();
    }
};

// Group ids, which are the keys of RecordingBotApi::rooms and the first argument in each recorded
// call.
constexpr int kBotRoomA = 501;
constexpr int kBotRoomB = 502;

class WinCgBotIntegrationLayerTest : public ::testing::Test
{
protected:
    // Members by row: 0 is "me" (10), 1 is bob (20), who is talking, and 2 is carol (30), who is
    // asking for the microphone. The rows in the Messages test rely on this order.
    WinCgBotIntegrationLayerTest()
    {
        RecordingBotApi::Room a;
        a.name = QStringLiteral("Lounge");
        a.chat = { { "alice", "hi" }, { "bob", "hello there" } };
        a.members = { { "me", 10 }, { "bob", 20 }, { "carol", 30 } };
        a.asking = { 30 };
        a.talking = { 20 };
        // Member initialisers run before this body, so the layer was built while api had no rooms.
        // It meets them when a test joins one.
        api->rooms.insert(kBotRoomA, a);
        RecordingBotApi::Room b;
        b.name = QStringLiteral("Other");
        b.chat = { { "dave", "room b only" } };
        b.members = { { "me", 10 } };
        api->rooms.insert(kBotRoomB, b);
    }

    // The fourth "RichEdit20W" of a room's tree.
    Handle anchorOf(const QString& roomName) const
    {
        // The title of the top window is the room's name, which is how a bot, and this helper,
        // tells one room's tree from another's.
        const Handle top = windows->findWindow(u"DlgLoungeTalk Frame Class", roomName.toStdU16String());
        Handle h = windows->findWindowEx(top, 0, u"AtlAxWin", std::nullopt);
        h = windows->findWindowEx(h, 0, u"wndLoungeTitle", std::nullopt);
        h = windows->findWindowEx(h, 0, u"wndLoungeTitle", std::nullopt);
        Handle edit = 0;
        // Each search starts behind the previous match, and 0 starts at the first child, so four
        // rounds end at the fourth edit.
        for (int i = 0; i < 4; ++i)
            edit = windows->findWindowEx(h, edit, u"RichEdit20W", std::nullopt);
        return edit;
    }
    // Takes the same path as anchorOf() but stops at the first of the four edits, one that does
    // not answer for the room.
    Handle firstEditOf(const QString& roomName) const
    {
        const Handle top = windows->findWindow(u"DlgLoungeTalk Frame Class", roomName.toStdU16String());
        Handle h = windows->findWindowEx(top, 0, u"AtlAxWin", std::nullopt);
        h = windows->findWindowEx(h, 0, u"wndLoungeTitle", std::nullopt);
        h = windows->findWindowEx(h, 0, u"wndLoungeTitle", std::nullopt);
        return windows->findWindowEx(h, 0, u"RichEdit20W", std::nullopt);
    }
    void join(int group) { emit api->roomJoined(RoomId::fromGroupId(group)); }
    intptr_t send(Handle h, uint32_t m, uintptr_t w = 0, intptr_t l = 0)
    {
        return windows->sendMessage(h, m, w, l);
    }
    // The buffer is four units longer than the size the layer is told, and it is filled with '#',
    // so a write past the limit can be seen. The whole buffer comes back, terminator and filler
    // included, because its length is passed explicitly.
    QString getText(Handle h, uintptr_t size, intptr_t* answer)
    {
        std::vector<char16_t> buffer(size + 4, u'#');
        *answer = send(h, botmsg::GetText, size, reinterpret_cast<intptr_t>(buffer.data()));
        return QString::fromUtf16(buffer.data(), int(buffer.size()));
    }

    // Declared first so that the folder is still there while the store, which keeps its file in
    // it, is being destroyed.
    QTemporaryDir folder;
    std::shared_ptr<RecordingBotApi> api = std::make_shared<RecordingBotApi>();
    std::shared_ptr<InProcessWindowSystem> windows = std::make_shared<InProcessWindowSystem>();
    std::shared_ptr<brevont::platform::NativeStore> store
        = std::make_shared<brevont::platform::NativeStore>(folder.path() + QStringLiteral("/native.ini"));
    // Declared last and so destroyed first, while the API, the windows and the store it was given
    // are still held here.
    std::unique_ptr<brevont::data::WinCgBotIntegrationLayer> layer
        = std::make_unique<brevont::data::WinCgBotIntegrationLayer>(api, windows, store);
};

TEST_F(WinCgBotIntegrationLayerTest, FixedWindowsAndOneTreePerRoom)
{
    EXPECT_NE(windows->findWindow(u"CORVIDAE_NIGHTOWL", u"Brevont Messenger"), 0u);
    EXPECT_NE(windows->findWindow(u"#32770", u"Logon to Brevont Messenger"), 0u);
    const Handle console = windows->findWindow(u"#32770", u"Admin Console");
    ASSERT_NE(console, 0u);
    EXPECT_NE(windows->findWindowEx(console, 0, u"Button", u"Apply"), 0u);
    EXPECT_NE(windows->findWindowEx(console, 0, u"Button", u"Close"), 0u);
    EXPECT_EQ(windows->windowSize(console), QSize(240, 120));
    // The count of windows that belong to no room. Leaving the room must bring the total back to
    // it.
    const size_t fixed = windows->windows().size();

    join(kBotRoomA);
    const Handle top = windows->findWindow(u"DlgLoungeTalk Frame Class", u"Lounge");
    ASSERT_NE(top, 0u);
    EXPECT_NE(anchorOf("Lounge"), 0u);
    EXPECT_NE(windows->findWindowEx(
                  windows->findWindowEx(top, 0, u"AtlAxWin", std::nullopt), 0, u"SysHeader32", std::nullopt),
        0u);
    const size_t withTree = windows->windows().size();
    // The nine are the frame, its AtlAxWin, the SysHeader32, two nested wndLoungeTitle windows and
    // four edits: 1 + 1 + 1 + 2 + 4.
    EXPECT_EQ(withTree - fixed, 9u);
    // A second completion of the member list (a reconnection) adds no second tree.
    join(kBotRoomA);
    EXPECT_EQ(windows->windows().size(), withTree);

    emit api->roomExited(RoomId::fromGroupId(kBotRoomA));
    EXPECT_EQ(windows->findWindow(u"DlgLoungeTalk Frame Class", std::nullopt), 0u);
    EXPECT_EQ(windows->windows().size(), fixed);

    // The fixed windows go with the layer as well, so nothing is left in the window system.
    layer.reset();
    EXPECT_TRUE(windows->windows().empty());
}

// The rows run in order against one room and share its state. The member selected in one row is
// still selected in the next, and the user marked as talking stays so.
TEST_F(WinCgBotIntegrationLayerTest, Messages)
{
    join(kBotRoomA);
    const Handle anchor = anchorOf("Lounge");
    const Handle edit = firstEditOf("Lounge");
    // The message is a function because it may go out only after calls has been cleared. The
    // buffer is a function too, read once the message has been answered; it is null where the
    // message fills none.
    struct Case
    {
        const char* what;
        std::function<intptr_t()> send;
        intptr_t answer;
        QStringList calls;
        std::function<QString()> buffer;
        QString bufferExpected;
    };
    // These stand outside the table because the rows capture them by reference and run after the
    // table is built.
    ListViewItemA itemA;
    char narrow[8];
    ListViewItemW itemW;
    // The text length of 27 is "alice:hi" and "bob:hello there" with a line end each: 10 + 17.
    // List rows count from 0, so 2 is carol and 3 lies beyond the list. The image is 10 for bob,
    // who talks, and 0 for carol.
    const std::vector<Case> cases = {
        { "text length of the anchor", [&] { return send(anchor, botmsg::GetTextLength); }, 27, {}, nullptr,
            {} },
        { "text length of another edit", [&] { return send(edit, botmsg::GetTextLength); }, 0, {}, nullptr,
            {} },
        { "member count", [&] { return send(anchor, botmsg::ListViewGetItemCount); }, 3, {}, nullptr, {} },
        { "asking for the mic", [&] { return send(anchor, botmsg::IsAskingForMic, 2); }, 1, {}, nullptr, {} },
        { "not asking", [&] { return send(anchor, botmsg::IsAskingForMic, 1); }, 0, {}, nullptr, {} },
        { "asking beyond the list", [&] { return send(anchor, botmsg::IsAskingForMic, 3); }, 0, {}, nullptr,
            {} },
        { "nickname into a short buffer",
            [&] {
                // Room for four characters cuts "carol" to "car" and its terminator. The sub-item
                // is set to 7 beforehand so that its reset to 0 can be seen; the two together read
                // "car0".
                itemA.pszText = narrow;
                itemA.cchTextMax = 4;
                itemA.iSubItem = 7;
                return send(anchor, botmsg::ListViewGetItemTextA, 2, reinterpret_cast<intptr_t>(&itemA));
            },
            255, {}, [&] { return QString::fromUtf8(narrow) + QString::number(itemA.iSubItem); }, "car0" },
        { "nickname beyond the list",
            [&] { return send(anchor, botmsg::ListViewGetItemTextA, 3, reinterpret_cast<intptr_t>(&itemA)); },
            0, {}, nullptr, {} },
        { "nickname without a record", [&] { return send(anchor, botmsg::ListViewGetItemTextA, 0, 0); }, 0,
            {}, nullptr, {} },
        { "talking image",
            [&] { return send(anchor, botmsg::ListViewGetItemW, 1, reinterpret_cast<intptr_t>(&itemW)); }, 1,
            {}, [&] { return QString::number(itemW.iImage); }, "10" },
        { "silent image",
            [&] { return send(anchor, botmsg::ListViewGetItemW, 2, reinterpret_cast<intptr_t>(&itemW)); }, 1,
            {}, [&] { return QString::number(itemW.iImage); }, "0" },
        { "select then bounce",
            [&] {
                // Row 1 is bob, so his id 20 is what the command uses, with an empty reason. The
                // next row sends its command without selecting again.
                send(anchor, botmsg::ListViewSetItemState, 1);
                return send(anchor, botmsg::Command, 32947);
            },
            0, { "bounceUser(501,20,)" }, nullptr, {} },
        { "remove the selected member's mic", [&] { return send(anchor, botmsg::Command, 32946); }, 0,
            { "removeMicrophone(501,20)" }, nullptr, {} },
        { "push to talk while silent", [&] { return send(anchor, botmsg::Command, 33343); }, 0,
            { "startTalking(501)" }, nullptr, {} },
        { "push to talk while talking",
            [&] {
                // User 10 is "me", the bot's own user. Once that user counts as talking, the same
                // command stops the talking instead of starting it.
                api->rooms[kBotRoomA].talking.insert(10);
                return send(anchor, botmsg::Command, 33343);
            },
            0, { "stopTalking(501)" }, nullptr, {} },
        { "unknown command", [&] { return send(anchor, botmsg::Command, 1234); }, 0, {}, nullptr, {} },
        { "rtf paragraph",
            [&] {
                // The font and colour tables must leave no text behind, so just "hello" reaches
                // the room. The bytes live until the lambda returns, so the layer has to read them
                // while it handles the message.
                const QByteArray rtf
                    = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}hello\\par}";
                return send(anchor, botmsg::SetText, 0, reinterpret_cast<intptr_t>(rtf.constData()));
            },
            1, { "sendMessage(501,hello)" }, nullptr, {} },
        { "code page 1251",
            [&] {
                // Byte E0 is U+0430 in code page 1251. The blank before it ends the control word
                // and is not part of the message.
                const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251 \\'e0\\par}";
                return send(anchor, botmsg::SetText, 0, reinterpret_cast<intptr_t>(rtf.constData()));
            },
            1, { QStringLiteral("sendMessage(501,%1)").arg(QChar(0x0430)) }, nullptr, {} },
    };
    // Calls are cleared for each row, so each is compared with its own calls alone and a query
    // must show none.
    for (const Case& c : cases) {
        api->calls.clear();
        EXPECT_EQ(c.send(), c.answer) << c.what;
        EXPECT_EQ(api->calls, c.calls) << c.what;
        if (c.buffer) {
            EXPECT_EQ(c.buffer(), c.bufferExpected) << c.what;
        }
    }
}

TEST_F(WinCgBotIntegrationLayerTest, ChatTextCopiesExactlyAndStaysWithItsRoom)
{
    join(kBotRoomA);
    join(kBotRoomB);
    const Handle a = anchorOf("Lounge");
    const Handle b = anchorOf("Other");
    // One line per chat entry, name and text joined by a colon, each with its own line end, the
    // last one included.
    const QString text = QStringLiteral("alice:hi\r\nbob:hello there\r\n");
    ASSERT_EQ(send(a, botmsg::GetTextLength), text.size());
    struct Case
    {
        uintptr_t size;
        intptr_t answer;
        QString copied;
    };
    // The size includes the terminator, so size n copies min(n - 1, 27) characters: 1 gives none,
    // 5 gives "alic", 27 loses the final line feed, and 28 is the first to hold the whole text.
    for (const Case& c : { Case { 0, 0, QString() }, Case { 1, 0, QString() }, Case { 5, 4, text.left(4) },
             Case { uintptr_t(text.size()), text.size() - 1, text.left(text.size() - 1) },
             Case { uintptr_t(text.size()) + 1, text.size(), text } }) {
        intptr_t answer = -1;
        const QString buffer = getText(a, c.size, &answer);
        EXPECT_EQ(answer, c.answer) << c.size;
        // With size 0 there is no room even for a terminator, so the checks on it do not apply.
        if (c.size == 0) {
            EXPECT_EQ(buffer.at(0), QLatin1Char('#')) << "nothing written";
            continue;
        }
        EXPECT_EQ(buffer.left(int(c.answer)), c.copied) << c.size;
        // The terminator stands right behind the copied text, at the index that equals the answer.
        EXPECT_EQ(buffer.at(int(c.answer)), QChar(0)) << c.size;
        EXPECT_EQ(buffer.at(int(c.answer) + 1), QLatin1Char('#')) << "no write past the terminator";
    }
    // Room B's bot reads room B, whatever room A's bot asked last.
    intptr_t answer = 0;
    EXPECT_TRUE(getText(b, 100, &answer).startsWith("dave:room b only\r\n"));
}

TEST_F(WinCgBotIntegrationLayerTest, TruncatedEscapesAndQuotesAreSafe)
{
    join(kBotRoomA);
    const Handle anchor = anchorOf("Lounge");
    // A hex escape with one digit, a Unicode escape that ends after two digits, and a code page
    // that does not exist. Each must still be answered with 1 and post exactly one message.
    for (const QByteArray& rtf :
        { QByteArray("abc\\'e"), QByteArray("abc\\u12"), QByteArray("\\ansicpg99999 x\\'e0") }) {
        api->calls.clear();
        EXPECT_EQ(send(anchor, botmsg::SetText, 0, reinterpret_cast<intptr_t>(rtf.constData())), 1);
        EXPECT_EQ(api->calls.size(), 1) << rtf.constData();
    }
    // The list was cleared at the start of each round, so its one entry comes from the last
    // payload, the one with the unknown code page.
    EXPECT_EQ(api->calls.front(), QStringLiteral("sendMessage(501,x%1)").arg(QChar(0x00E0)))
        << "an unknown code page reads as Windows-1252";

    api->calls.clear();
    // A quote in the payload cannot reach the script: it travels Base64-encoded.
    const QByteArray quote = "it's');throw 1;('";
    EXPECT_EQ(send(anchor, botmsg::SetText, 0, reinterpret_cast<intptr_t>(quote.constData())), 1);
    EXPECT_EQ(api->calls, QStringList { "sendMessage(501,it's');throw 1;(')" });
}

TEST(BotLayerScript, AnErrorIsLoggedAndPostsNothing)
{
    QTemporaryDir folder;
    auto api = std::make_shared<RecordingBotApi>();
    // The test sets up its own API and windows because it builds the private class directly, to
    // reach evaluate() and messageAnchors, which it uses below.
    api->rooms.insert(kBotRoomA, RecordingBotApi::Room { "Lounge", {}, { { "me", 10 } }, {}, {} });
    auto windows = std::make_shared<InProcessWindowSystem>();
    brevont::data::WinCgBotIntegrationLayerPrivate layer(nullptr, api, windows,
        std::make_shared<brevont::platform::NativeStore>(folder.path() + QStringLiteral("/n.ini")));
    // Called as a plain method where the other tests emit the signal. It gives the room its tree
    // and so the one anchor checked next.
    layer.roomJoined(RoomId::fromGroupId(kBotRoomA));
    ASSERT_EQ(layer.messageAnchors.size(), 1);
    // Replaces the conversion function in the layer's own script engine, so the next rich text
    // runs into the error.
    layer.evaluate(QStringLiteral("get_plain_from_rtf = function() { throw new Error('boom'); };"));
    testsupport::LogCapture logs(QStringLiteral("data.rooms.botlayer.debug=true"));
    const QByteArray rtf = "hello\\par";
    // The bot gets the same answer, 1, as for a text that was posted. The failure shows in the log
    // and in the missing call.
    EXPECT_EQ(windows->sendMessage(layer.messageAnchors.front(), botmsg::SetText, 0,
                  reinterpret_cast<intptr_t>(rtf.constData())),
        1);
    EXPECT_TRUE(api->calls.isEmpty());
    EXPECT_TRUE(logs.contains("Error: boom"));
    EXPECT_TRUE(logs.contains(QtWarningMsg, "RTF conversion failed"));
}

TEST(BotChatText, NewestLinesThatFitOldestFirst)
{
    const QVector<QPair<QString, QString>> chat = { { "a", "1111" }, { "b", "22" }, { "c", "3" } };
    // With ample room all lines are given. They are chosen from the newest back but written oldest
    // first.
    EXPECT_EQ(brevont::data::botChatText(chat, 1000), "a:1111\r\nb:22\r\nc:3\r\n");
    // "c:3\r" is 4, with its line feed 5; "b:22\r" then needs 5 + 5 > 9.
    EXPECT_EQ(brevont::data::botChatText(chat, 9), "c:3\r\n");
    // At 10 the sum 5 + 5 just fits. The line feed of the line under test is not part of that sum,
    // so the text comes to 11 characters.
    EXPECT_EQ(brevont::data::botChatText(chat, 10), "b:22\r\nc:3\r\n");
}

TEST(BotRtfPredecode, Escapes)
{
    struct Case
    {
        QByteArray rtf;
        QString expected;
    };
    // The code page word stays in the text, and just the escape after it becomes a character. A
    // Unicode escape takes its number as decimal, 1234 being U+04D2, and swallows the '?' behind
    // it. Escapes that are broken off or have no valid digits stay as they are.
    for (const Case& c : { Case { "\\ansicpg1251\\'e0", QStringLiteral("\\ansicpg1251") + QChar(0x0430) },
             Case { "\\u1234?x", QString(QChar(1234)) + "x" }, Case { "\\u12x4?", "\\u12x4?" },
             Case { "tail\\'", "tail\\'" }, Case { "\\'zz", "\\'zz" } })
        EXPECT_EQ(brevont::data::predecodeRtf(c.rtf), c.expected) << c.rtf.constData();
}

// The conversion script alone, as the layer runs it: Base64 of the UTF-8 text in, plain text out.
TEST(BotRtfScript, RichTextToPlainText)
{
    // The script comes from the program's resources, so the resource file must be linked into the
    // test.
    QFile file(QStringLiteral(":/resources/javascript/rtf-to-plain.js"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJSEngine engine;
    const QJSValue loaded = engine.evaluate(QString::fromUtf8(file.readAll()), QString(), 1);
    ASSERT_FALSE(loaded.isError()) << loaded.toString().toStdString();
    // The script defines its function on the engine's global object, and it is fetched from there
    // by name.
    QJSValue convert = engine.globalObject().property(QStringLiteral("get_plain_from_rtf"));
    ASSERT_TRUE(convert.isCallable());
    struct Case
    {
        const char* what;
        QString rtf;
        QString plain;
    };
    // The blank that ends a control word is consumed, which is why "one\par two" gives "onetwo".
    // In "a \line  b" the first blank after the word goes that way, and the second stays because
    // the word resets the tracking; without that reset it would merge with the blank after "a".
    // All rows share one engine, so a call must leave no state for the next.
    const std::vector<Case> cases = {
        { "one paragraph", "{\\rtf1\\ansi hello\\par}", "hello" },
        { "paragraphs join without a separator", "one\\par two\\par", "onetwo" },
        { "open paragraph at the end", "one\\par two", "onetwo" },
        { "tabs, line feeds and braces dropped", "{a\tb\nc}", "abc" },
        { "escaped backslash and braces", "\\\\ \\{x\\}", "\\ {x}" },
        { "blank runs collapse", "a    b", "a b" },
        { "a leading blank is kept", " a", " a" },
        { "markup characters dropped", "<b>&amp;", "bamp;" },
        { "cell gives a blank", "a\\cell b", "a b" },
        { "line resets the blank tracking", "a \\line  b", "a  b" },
        { "a parameter and its blank are consumed", "\\fs24 x", "x" },
        { "a parameter ends at other characters", "\\f0;x", ";x" },
        { "a word ends at the next backslash", "\\b\\i x", "x" },
        { "colour table skipped", "{\\colortbl;\\red255\\green0\\blue0;}x", "x" },
        { "font table skipped", "{\\fonttbl{\\f0 Arial;}{\\f1 Courier;}}x", "x" },
        { "an unclosed font table ends the text", "x{\\fonttbl{\\f0 Arial;}", "x" },
        { "two- and three-byte characters", QStringLiteral("caf\u00e9 \u20ac"), QStringLiteral("caf\u00e9 \u20ac") },
        { "empty text", "", "" },
    };
    for (const Case& c : cases) {
        // Base64 is plain ASCII, so reading it as Latin-1 loses nothing. Characters beyond ASCII
        // travel as the UTF-8 bytes inside it and are put together again by the script.
        const QJSValue result
            = convert.call({ QJSValue(QString::fromLatin1(c.rtf.toUtf8().toBase64())) });
        ASSERT_FALSE(result.isError()) << c.what << ": " << result.toString().toStdString();
        EXPECT_EQ(result.toString(), c.plain) << c.what;
    }
}

TEST_F(WinCgBotIntegrationLayerTest, CurrentUserAndAdminConsoleText)
{
    // The user's name is written under a registry-style path and key in the store, where it is
    // read back here.
    emit api->currentUserChanged(QStringLiteral("bob"));
    EXPECT_EQ(store->value(QStringLiteral("HKEY_CURRENT_USER\\Software\\Brevont"), QStringLiteral("cur_user"))
                  .toString(),
        "bob");

    join(kBotRoomA);
    // The console is a fixed window with no room of its own. The command goes to the Lounge's
    // anchor first, and the text set in the console afterwards goes to that room, 501.
    send(anchorOf("Lounge"), botmsg::Command, 32998);
    const Handle console = windows->findWindow(u"#32770", u"Admin Console");
    const Handle edit = windows->findWindowEx(console, 0, u"Edit", std::nullopt);
    ASSERT_NE(edit, 0u);
    // Drops what the command may have recorded, so that the topic is compared alone.
    api->calls.clear();
    const QByteArray topic = "Welcome";
    send(edit, botmsg::SetText, 0, reinterpret_cast<intptr_t>(topic.constData()));
    EXPECT_EQ(api->calls, QStringList { "sendStaticMessage(501,Welcome)" });
    // The edit also keeps the text, given as narrow characters and read back as UTF-16.
    EXPECT_EQ(windows->windowText(edit), u"Welcome");
}

TEST_F(WinCgBotIntegrationLayerTest, MessagesAfterTheLayerIsGoneGetTheDefault)
{
    join(kBotRoomA);
    // The handle is fetched while the layer still exists, because the window can no longer be
    // found by name afterwards. A bot may hold such an old handle too, and its message is then
    // answered with 0.
    const Handle top = windows->findWindow(u"DlgLoungeTalk Frame Class", u"Lounge");
    layer.reset();
    EXPECT_FALSE(windows->isWindow(top));
    EXPECT_EQ(send(top, botmsg::GetTextLength), 0);
}

} // namespace
