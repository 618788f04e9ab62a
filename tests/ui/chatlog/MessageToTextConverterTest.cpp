// Copying entries as text: one table of entry -> text, the gift sentence and the time texts.

#include "ui/chatlog/MessageToTextConverter.h"

#include "core/languages/Languages.h"
#include "ui/chatlog/ChatlogMessageTexts.h"

#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/messages/Messages.h"

#include "support/LocalPipe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace msg = core::chatlog::messages;

// Feeds chat entries to the text converter and the related text functions and compares the exact
// strings that come back. A template helper makes an entry of a given type, stamps it with a fixed
// time and lets a callback fill the fields that matter; a table pairs such builders with their
// expected text. Further tests check the gift sentence, the time texts, the cleared-history line
// and the call length. Some of them switch the program-wide current language and must put it back,
// because the English texts expected elsewhere depend on it.
const QDateTime converterMorning(QDate(2025, 2, 7), QTime(9, 5), Qt::LocalTime);
// Twelve hours after the morning time, so a clock that lost the half of the day would write both
// alike.
const QDateTime converterEvening(QDate(2025, 2, 7), QTime(21, 5), Qt::LocalTime);

std::shared_ptr<core::chatlog::ChatlogUserInfo> converterUser(const QString& name)
{
    // Only the name is filled in; the other fields keep their defaults.
    auto info = std::make_shared<core::chatlog::ChatlogUserInfo>();
    info->name = name;
    return info;
}

template <typename T>
msg::MessagePtr converterEntry(std::function<void(T&)> fill, const QDateTime& time = converterMorning)
{
    // The time is set before the callback runs, so a callback could still replace it. T has to be
    // named by the caller, as it cannot be deduced from a generic lambda.
    auto entry = QSharedPointer<T>::create();
    entry->time = time;
    fill(*entry);
    return entry;
}

struct ConverterRow
{
    const char* what;
    // A builder and not a finished entry, so each entry is made right before it is converted. The
    // "today" row reads the clock at that moment.
    std::function<msg::MessagePtr()> make;
    QString expected;
};

TEST(MessageToTextConverterTest, EachKindBecomesItsTextBlock)
{
    // Entries with a sender start with "name, [hh:mm]" and a line break, those without one start
    // at the bracket, and dividers and notices have no header at all. The hour is padded here,
    // unlike in the rows of the chat log.
    const std::vector<ConverterRow> table = {
        { "text, simplified",
            [] {
                return converterEntry<msg::Text>([](auto& t) {
                    t.senderInfo = converterUser("bob");
                    // Runs of white space, line breaks included, shrink to one space and the ends
                    // are trimmed.
                    t.text = "line1\n  line2  ";
                });
            },
            "bob, [09:05]\nline1 line2" },
        { "evening hour",
            [] {
                // No text is set, yet the header and its line break remain.
                return converterEntry<msg::Text>(
                    [](auto& t) { t.senderInfo = converterUser("bob"); }, converterEvening);
            },
            "bob, [21:05]\n" },
        { "whisper keeps breaks",
            [] {
                return converterEntry<msg::Whisper>([](auto& w) {
                    // A whisper carries the sender's name as a plain string and not through
                    // senderInfo. Its line break and the space after it come out unchanged.
                    w.senderName = "bob";
                    w.text = "a\n b";
                });
            },
            "bob to You, [09:05]\na\n b" },
        { "deleted nobody", [] { return converterEntry<msg::Deleted>([](auto&) {}); },
            "DELETED USER, [09:05]\n<deleted message>" },
        { "image",
            [] { return converterEntry<msg::Image>([](auto& i) { i.senderInfo = converterUser("eve"); }); },
            "eve, [09:05]\n<image>" },
        { "sticker",
            [] { return converterEntry<msg::Sticker>([](auto& s) { s.senderInfo = converterUser("eve"); }); },
            "eve, [09:05]\n<sticker>" },
        { "an answered call with its length",
            [] {
                return converterEntry<msg::CallInfo>([](auto& c) {
                    c.callType = msg::CallInfo::Type::Answered;
                    // 3723 = 1 x 3600 + 2 x 60 + 3, so 1:02:03. The expected text wraps it in the
                    // direction isolates U+2068 and U+2069.
                    c.lengthSeconds = 3723;
                });
            },
            "[09:05]\nA call was started in this conversation and answered. It lasted \u20681:02:03\u2069." },
        { "a call of a kind unknown here",
            [] {
                // A value outside the named kinds yields an empty sentence after the header and no
                // failure.
                return converterEntry<msg::CallInfo>([](auto& c) { c.callType = msg::CallInfo::Type(99); });
            },
            "[09:05]\n" },
        { "loading", [] { return converterEntry<msg::Loading>([](auto&) {}); }, "" },
        { "divider", [] { return converterEntry<msg::NewDivider>([](auto&) {}); }, "--- new ---" },
        { "unsupported", [] { return converterEntry<msg::Unsupported>([](auto&) {}); },
            "Your version of Brevont doesn't support this content. Please update the app to view it." },
        { "today", [] { return converterEntry<msg::Timestamp>([](auto&) {}, QDateTime::currentDateTime()); },
            "--- Today ---" },
        { "another day", [] { return converterEntry<msg::Timestamp>([](auto&) {}); },
            "--- 7 February 2025 ---" },
        { "welcome",
            [] {
                return converterEntry<msg::RoomWelcome>([](auto& w) {
                    w.roomName = "Lobby";
                    // The text is simplified to "hi all", while the room's name stands on a line
                    // of its own above it.
                    w.text = " hi\n\nall ";
                });
            },
            "[09:05]\nLobby\nhi all" },
        { "server warning",
            [] { return converterEntry<msg::ServerWarning>([](auto& w) { w.text = "be\nnice"; }); },
            "[09:05]\nbe nice" },
        { "cast",
            [] {
                return converterEntry<msg::MsgCast>([](auto& c) {
                    c.senderName = "Team";
                    c.title = "News";
                    // The tags go, the entity becomes "<", and the break between the two
                    // paragraphs turns into a single space.
                    c.body = "<p>a &lt; b</p><p>c</p>";
                });
            },
            "Team, [09:05]\nNews\na < b c" },
        { "public invite",
            [] { return converterEntry<msg::PublicRoomInvite>([](auto& p) { p.roomName = "Lobby"; }); },
            "[09:05]\nYOU’VE BEEN INVITED TO JOIN A ROOM.\nLobby" },
        { "gift to user",
            [] {
                return converterEntry<msg::Gift>([](auto& g) {
                    g.senderInfo = converterUser("bob");
                    g.receiverInfo = converterUser("amy");
                    // The subtype picks the sentence. This one needs a receiver; the room gift
                    // below sets none and says "the room", and with no subtype set only the header
                    // is left.
                    g.subtype = msg::Gift::Subtype::ToUser;
                    g.giftName = "Rose";
                });
            },
            "bob, [09:05]\nbob sent amy a Rose!" },
        { "gift to room",
            [] {
                return converterEntry<msg::Gift>([](auto& g) {
                    g.senderInfo = converterUser("bob");
                    g.subtype = msg::Gift::Subtype::ToRoom;
                    g.giftName = "Rose";
                });
            },
            "bob, [09:05]\nbob sent the room a Rose!" },
        { "gift without subtype",
            [] { return converterEntry<msg::Gift>([](auto& g) { g.senderInfo = converterUser("bob"); }); },
            "bob, [09:05]\n" },
    };
    // One converter serves all the rows, so nothing from one entry may carry over into the next.
    ui::chatlog::MessageToTextConverter converter;
    for (const ConverterRow& row : table) {
        const msg::MessagePtr entry = row.make();
        // A mismatch is reported with the row's description and the loop goes on to the remaining
        // rows.
        EXPECT_EQ(converter.convert(*entry), row.expected) << row.what;
    }
}

// A cast's markup is the service's: copying it as text opens no file of this computer that its
// style sheet link names.
TEST(MessageToTextConverterTest, ACastsStyleSheetLinkOpensNoLocalFile)
{
    testsupport::LocalPipe pipe;
    // Without a working pipe the check that nobody opened it would pass for no reason.
    ASSERT_TRUE(pipe.isValid());
    // The callback runs inside this call, so capturing the pipe by reference is enough.
    const auto cast = converterEntry<msg::MsgCast>([&](auto& c) {
        c.senderName = "Team";
        c.title = "News";
        c.body = testsupport::castBodyLinkingStyleSheet(pipe.url());
    });
    ui::chatlog::MessageToTextConverter converter;
    const QString text = converter.convert(*cast);
    EXPECT_FALSE(pipe.openedForReading());
    // The visible text still has to arrive, so dropping the whole body would not satisfy the test.
    EXPECT_EQ(text, QStringLiteral("Team, [09:05]\nNews\na"));
}

// Filling the placeholders one after another in the growing text would turn a sender called
// "%%gift%%" into "Rose". Each is therefore filled in a single pass over the template.
TEST(MessageToTextConverterTest, GiftSentenceFillsPlaceholdersOnce)
{
    using ui::chatlog::giftLineText;
    // An empty gift name reads as "a gift".
    EXPECT_EQ(giftLineText(2, "bob", "", QString("amy")), "bob sent amy a gift!");
    // With no receiver given, the placeholder stays visible in the sentence.
    EXPECT_EQ(giftLineText(3, "bob", "Rose", std::nullopt), "bob sent %%user_to%% a Rose!");
    // A name that looks like a placeholder is put in as it stands.
    EXPECT_EQ(
        giftLineText(2, "%%gift%%", "Rose", QString("%%user_from%%")), "%%gift%% sent %%user_from%% a Rose!");
    // An unknown kind gives an empty text.
    EXPECT_EQ(giftLineText(7, "bob", "Rose", QString("amy")), "");
}

TEST(MessageToTextConverterTest, TimeTextsOfARow)
{
    EXPECT_EQ(ui::chatlog::messageTimeText(converterEvening), "21:05");
    // The hour has no leading zero here, although the copied header writes [09:05] for the same
    // time.
    EXPECT_EQ(ui::chatlog::messageTimeText(converterMorning), "9:05");
    // An invalid time gives empty texts, for the row as well as for its tool tip.
    EXPECT_EQ(ui::chatlog::messageTimeText(QDateTime()), "");
    EXPECT_EQ(ui::chatlog::messageTimeToolTip(QDateTime()), "");
    EXPECT_EQ(ui::chatlog::messageTimeToolTip(converterMorning), "9:05:00\nFriday, February 7, 2025");
}

} // namespace

namespace {

// One window reads one hour one way: the cleared-history line writes its time as the rows do, in
// every language (short formats of some put a leading zero on the hour), after the short date.
TEST(MessageToTextConverterTest, ClearedHistoryWritesTheHourAsTheRowsDo)
{
    // The language is shared by the whole process. The checks in the loop are EXPECTs, which do
    // not return early, so the restoring call at the end is reached even after a mismatch.
    const int before = core::currentLanguage();
    for (int language : { int(core::English), int(core::German), int(core::French), int(core::Arabic) }) {
        core::setCurrentLanguage(language);
        const QLocale locale = core::localeForLanguage(language);
        auto cleared = QSharedPointer<msg::HistoryCleared>::create();
        cleared->time = converterMorning;
        cleared->senderInfo = converterUser(QStringLiteral("alice"));
        const QString text = ui::chatlog::historyClearedText(*cleared);
        // Asked for under the language just set, so both texts are written with the same digits
        // and format.
        const QString rowTime = ui::chatlog::messageTimeText(converterMorning);
        // The date and time sit inside direction isolates of their own.
        EXPECT_TRUE(text.endsWith(QLatin1Char(' ') + rowTime + QChar(0x2069))) << language << " " << text.toStdString();
        // "9:05" is also the tail of "09:05", so the padded form is ruled out separately, in the
        // digits of the locale.
        EXPECT_FALSE(text.contains(locale.toString(QTime(9, 5), QStringLiteral("hh:mm")))) << text.toStdString();
        EXPECT_TRUE(text.contains(locale.toString(converterMorning.date(), QLocale::ShortFormat)))
            << text.toStdString();
    }
    core::setCurrentLanguage(before);
}

} // namespace

namespace {

// A call's length reads m:ss, and h:mm:ss from an hour on, in the digits of the language the rest
// of the program writes its numbers in.
TEST(MessageToTextConverterTest, ACallsLengthReadsAsMinutesAndSecondsInTheLanguagesDigits)
{
    // 3599 = 59 x 60 + 59 is the last length without an hour part and 3600 the first with one.
    // Hours run on past 24, as 360000 s gives 100, and a negative length counts as 0.
    const std::pair<int, const char*> rows[] = { { 0, "0:00" }, { 7, "0:07" }, { 65, "1:05" }, { 3599, "59:59" },
        { 3600, "1:00:00" }, { 3723, "1:02:03" }, { 360000, "100:00:00" }, { -5, "0:00" } };
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(ui::chatlog::callLengthText(seconds), QString::fromLatin1(text)) << seconds;

    const int before = core::currentLanguage();
    core::setCurrentLanguage(core::Arabic);
    const QString digits = ui::chatlog::callLengthText(3723);
    // Put together digit by digit, 1 : 0 2 : 0 3, so the padding zeros must be in the language's
    // digits too.
    EXPECT_EQ(digits,
        core::localNumberText(1) + QLatin1Char(':') + core::localNumberText(0) + core::localNumberText(2)
            + QLatin1Char(':') + core::localNumberText(0) + core::localNumberText(3));
    auto call = QSharedPointer<msg::CallInfo>::create();
    call->callType = msg::CallInfo::Type::Answered;
    call->lengthSeconds = 3723;
    // The sentence about the call has to contain the length exactly as the function alone writes
    // it.
    EXPECT_TRUE(ui::chatlog::callInfoText(*call).contains(digits));
    core::setCurrentLanguage(before);
}

} // namespace
