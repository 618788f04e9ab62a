// Mention markup: reading tags out of received texts, writing them, finding typed mentions.

#include "core/chatlog/MentionMarkup.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace mentionmarkuptest {

using brevont::domain::ExtractedMention;
using brevont::domain::Mention;
using brevont::domain::MentionCandidate;
using brevont::domain::MentionType;
using core::chatlog::findMentions;
using core::chatlog::mentionMarkup;
using core::chatlog::mentionPrefixAtCursor;
using core::chatlog::parseMentionMarkup;

// One input for parseMentionMarkup() and what must come back. The offsets in mentions index
// display, not text, and end is one past the last character: in "hi @Bob!" the mention is 3 to 7.
struct ParseRow
{
    // Becomes the suffix of the test's name, so gtest needs it unique among the rows and made of
    // letters, digits and underscores.
    const char* name;
    QString text;
    // Changes the outcome for an admins mention: addressesOthers is false when the reader is an
    // admin and true otherwise.
    bool ownIsAdmin;
    int ownUid;
    QString display;
    // start, end, type, uid (0 = none), addressesOthers
    std::vector<std::tuple<int, int, MentionType, int, bool>> mentions;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ParseRow.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const ParseRow& row, std::ostream* os)
{
    *os << row.name;
}

class ParseMentionMarkup : public ::testing::TestWithParam<ParseRow>
{
};

TEST_P(ParseMentionMarkup, GivesDisplayTextAndMentions)
{
    const ParseRow& row = GetParam();
    const auto result = parseMentionMarkup(row.text, row.ownIsAdmin, row.ownUid);
    EXPECT_EQ(result.text, row.display);
    // Has to stop the test on a mismatch, because the loop below runs over the result's size and
    // row.mentions.at() throws past its end.
    ASSERT_EQ(result.mentions.size(), int(row.mentions.size()));
    for (int i = 0; i < result.mentions.size(); ++i) {
        const ExtractedMention& m = result.mentions.at(i);
        const auto& [start, end, type, uid, others] = row.mentions.at(size_t(i));
        EXPECT_EQ(m.start, start) << i;
        EXPECT_EQ(m.end, end) << i;
        EXPECT_EQ(m.mention.type, type) << i;
        // A mention without a uid compares as 0, which is how the rows write "none".
        EXPECT_EQ(m.mention.uid.value_or(0), uid) << i;
        EXPECT_EQ(m.mention.addressesOthers, others) << i;
        // Ties start to the display text on its own, so an offset that still counts characters of
        // the removed tag is caught even if the row were written to match it.
        EXPECT_EQ(result.text.mid(m.start, 1), QStringLiteral("@")) << i;
    }
}

// A well-formed tag that shrinks to the four characters "@Bob" in the display text, so whatever
// follows it moves to the left.
const QString bobTag = QStringLiteral("<pmention type=\"user\" uid=\"42\" text=\"Bob\"/>");

// The rows show three outcomes. A readable tag becomes "@" plus its text and is listed. With a
// missing, zero or non-numeric uid, or an unknown type, it still becomes "@" plus its text but is
// not listed. Without a readable type or text it stays as written. The tag ends at the first ">",
// so the name "a>b" leaves its value without a closing quote and the tag unreadable. In the row
// with two mentions "@Bob" covers 0 to 4, " and " takes five characters, and "@Carol" covers 9 to
// 15.
INSTANTIATE_TEST_SUITE_P(Rows, ParseMentionMarkup,
    ::testing::Values(ParseRow { "UserMentionOfSomeoneElse", "hi " + bobTag + "!", false, 7, "hi @Bob!",
                          { { 3, 7, MentionType::User, 42, true } } },
        ParseRow { "UserMentionOfMe", "hi " + bobTag + "!", false, 42, "hi @Bob!",
            { { 3, 7, MentionType::User, 42, false } } },
        ParseRow { "UidZeroIsShownButNotListed", "<pmention type=\"user\" uid=\"0\" text=\"Bob\"/>", false, 1,
            "@Bob", {} },
        ParseRow { "NoUid", "<pmention type=\"user\" text=\"Bob\"/>", false, 1, "@Bob", {} },
        ParseRow {
            "UidNotANumber", "<pmention type=\"user\" uid=\"x1\" text=\"Bob\"/>", false, 1, "@Bob", {} },
        ParseRow { "UnknownType", "<pmention type=\"bot\" text=\"x\"/>", false, 1, "@x", {} },
        ParseRow { "AllUsesItsOwnTextAndConcernsEveryone", "<pmention type=\"all\" text=\"everyone\"/>",
            false, 1, "@everyone", { { 0, 9, MentionType::All, 0, false } } },
        ParseRow { "AdminsForAnAdmin", "<pmention type=\"admins\" text=\"admins\"/>", true, 1, "@admins",
            { { 0, 7, MentionType::Admins, 0, false } } },
        ParseRow { "AdminsForOthers", "<pmention type=\"admins\" text=\"admins\"/>", false, 1, "@admins",
            { { 0, 7, MentionType::Admins, 0, true } } },
        ParseRow { "HereConcernsEveryone", "<pmention type=\"here\" text=\"here\"/>", false, 1, "@here",
            { { 0, 5, MentionType::Here, 0, false } } },
        ParseRow { "NoTypeStays", "<pmention text=\"Bob\"/>", false, 1, "<pmention text=\"Bob\"/>", {} },
        ParseRow { "NoTextStays", "<pmention type=\"all\"/>", false, 1, "<pmention type=\"all\"/>", {} },
        ParseRow { "EmptyValueStays", "<pmention type=\"all\" text=\"\"/>", false, 1,
            "<pmention type=\"all\" text=\"\"/>", {} },
        ParseRow { "UnquotedValueStays", "<pmention type=all text=all/>", false, 1,
            "<pmention type=all text=all/>", {} },
        ParseRow { "OtherOrderSingleQuotesSpaces", "<pmention text= 'Bob' uid= \"42\" type='user'/>", false,
            1, "@Bob", { { 0, 4, MentionType::User, 42, true } } },
        ParseRow { "SpaceBeforeEqualsIsUnreadable", "<pmention type =\"all\" text=\"all\"/>", false, 1,
            "<pmention type =\"all\" text=\"all\"/>", {} },
        ParseRow { "OtherTagsStay", "<pb>x</pb> <pimage uid=\"1\"/>", false, 1,
            "<pb>x</pb> <pimage uid=\"1\"/>", {} },
        ParseRow { "UpperCaseTagIsNoTag", "<PMENTION type=\"all\" text=\"all\"/>", false, 1,
            "<PMENTION type=\"all\" text=\"all\"/>", {} },
        ParseRow { "LongerNameStillCounts", "<pmentionx type=\"all\" text=\"all\"/>", false, 1, "@all",
            { { 0, 4, MentionType::All, 0, false } } },
        ParseRow { "GreaterThanInNameEndsTheTag", "<pmention type=\"user\" uid=\"4\" text=\"a>b\"/>", false,
            1, "<pmention type=\"user\" uid=\"4\" text=\"a>b\"/>", {} },
        ParseRow { "QuoteInNameCutsIt", "<pmention type=\"user\" uid=\"4\" text=\"a\"b\"/>", false, 1, "@a",
            { { 0, 2, MentionType::User, 4, true } } },
        ParseRow { "SecondMentionShifted",
            bobTag + " and <pmention type=\"user\" uid=\"5\" text=\"Carol\"/>.", false, 1, "@Bob and @Carol.",
            { { 0, 4, MentionType::User, 42, true }, { 9, 15, MentionType::User, 5, true } } },
        ParseRow { "ClosingTagFormTakesItsContent",
            "a <pmention type=\"user\" uid=\"42\" text=\"Bob\">Bobby</pmention> b", false, 1, "a @Bob b",
            { { 2, 6, MentionType::User, 42, true } } },
        // A self-closing tag must not swallow the text up to a later closing tag.
        ParseRow { "SelfClosingDoesNotHideText", "a " + bobTag + " secret text </pmention> tail", false, 1,
            "a @Bob secret text </pmention> tail", { { 2, 6, MentionType::User, 42, true } } },
        ParseRow { "NoMarkupAtAll", "plain <b> text", false, 1, "plain <b> text", {} }),
    [](const ::testing::TestParamInfo<ParseRow>& info) { return std::string(info.param.name); });

// A user tag is written only for a uid other than 0 and a name the reader gets back unchanged;
// otherwise the result is "@" plus the name. The other types write their own fixed word, which is
// why "ignored" does not turn up in the output. The long name in the rows shows the danger: put
// into a tag as it is, it would close that tag and open a second one that addresses all.
TEST(MentionMarkupWriting, WritesTheTagsAndFallsBackToPlainText)
{
    const struct
    {
        // The rows fill it in the order uid, text, type, addressesOthers.
        Mention mention;
        QString expected;
    } rows[] = {
        { Mention { 42, QStringLiteral("Bob"), MentionType::User, true },
            QStringLiteral("<pmention type=\"user\" uid=\"42\" text=\"Bob\"/>") },
        // One substitution pass: a "%" in the name is not replaced again.
        { Mention { 42, QStringLiteral("B%1b"), MentionType::User, true },
            QStringLiteral("<pmention type=\"user\" uid=\"42\" text=\"B%1b\"/>") },
        { Mention { std::nullopt, QStringLiteral("ignored"), MentionType::All, false },
            QStringLiteral("<pmention type=\"all\" text=\"all\"/>") },
        { Mention { std::nullopt, std::nullopt, MentionType::Admins, false },
            QStringLiteral("<pmention type=\"admins\" text=\"admins\"/>") },
        { Mention { std::nullopt, std::nullopt, MentionType::Here, false },
            QStringLiteral("<pmention type=\"here\" text=\"here\"/>") },
        // Names the reader could not read back, or that would forge other tags, stay plain.
        { Mention { 7, QStringLiteral("a\"/><pmention type=\"all\" text=\"all"), MentionType::User, true },
            QStringLiteral("@a\"/><pmention type=\"all\" text=\"all") },
        { Mention { 7, QStringLiteral("a>b"), MentionType::User, true }, QStringLiteral("@a>b") },
        { Mention { 7, QStringLiteral(" Bob"), MentionType::User, true }, QStringLiteral("@ Bob") },
        { Mention { std::nullopt, QStringLiteral("Bob"), MentionType::User, true }, QStringLiteral("@Bob") },
        { Mention { 0, QStringLiteral("Bob"), MentionType::User, true }, QStringLiteral("@Bob") },
    };
    // Parsing the output again covers the plain-text fallbacks too: they may give no mention, but
    // a name must not add one of its own.
    for (const auto& row : rows) {
        const QString markup = mentionMarkup(row.mention);
        EXPECT_EQ(markup, row.expected);
        // Whatever is written parses to at most the one mention meant.
        EXPECT_LE(parseMentionMarkup(markup, false, 1).mentions.size(), 1);
    }
}

// Builds a name that the writer accepts for a tag. It draws UTF-16 units until 1 to 12 are
// reached; a surrogate pair added last can make it one longer, so 11 units plus an emoji give 13.
QString randomMentionName(QRandomGenerator& random)
{
    // Leaves out the double quote, at which the reader cuts a name, and ">", which ends the tag.
    // "%", "<", "&" and the single quote are in, since they have to survive the round trip.
    static const QString alphabet = QStringLiteral("abcXYZ09 _-.,'%<&éİßΣ\u4e2d😀");
    QString name;
    const int length = 1 + int(random.bounded(12));
    while (name.size() < length) {
        // Indexes UTF-16 units, not characters. The emoji fills the last two places: drawing its
        // second half adds nothing and draws again, drawing its first half takes both, so i + 1
        // stays inside the alphabet.
        const int i = int(random.bounded(alphabet.size()));
        // Keep surrogate pairs whole.
        if (alphabet.at(i).isLowSurrogate())
            continue;
        name += alphabet.at(i);
        if (alphabet.at(i).isHighSurrogate())
            name += alphabet.at(i + 1);
    }
    // A name with a space in front, like " Bob" above, is written as plain text and would not come
    // back as a mention, so outer spaces go. A name of nothing but spaces becomes "x", because an
    // empty value is not read as a tag.
    return name.trimmed().isEmpty() ? QStringLiteral("x") : name.trimmed();
}

// Writer and reader are checked against each other here: what mentionMarkup() writes between two
// pieces of plain text must come back from parseMentionMarkup() with the same type, uid and text.
TEST(MentionMarkupRoundTrip, ParsingTheWrittenTagGivesTheMentionBack)
{
    // The fixed seed gives the same 2000 mentions on each run, so a failure can be repeated.
    QRandomGenerator random(20240115);
    for (int i = 0; i < 2000; ++i) {
        Mention mention;
        // The cast relies on the enumerators having the values 0 to 3. A new type needs a larger
        // bound to be covered here.
        mention.type = MentionType(random.bounded(4));
        if (mention.type == MentionType::User) {
            // Starts at 1 because uid 0 is written as plain text and would give no mention.
            mention.uid = 1 + int(random.bounded(100000));
            mention.text = randomMentionName(random);
        }
        const QString before = QStringLiteral("x ");
        const auto parsed
            = parseMentionMarkup(before + mentionMarkup(mention) + QStringLiteral(" y"), false, 1);
        // The word shown after the "@": the name for a user, the type's own name for the others,
        // whose text is left unset.
        const QString word = mention.type == MentionType::User ? *mention.text
                                                               : core::chatlog::mentionTypeName(mention.type);
        ASSERT_EQ(parsed.text, before + '@' + word + QStringLiteral(" y")) << word.toStdString();
        // Guards the accesses to mentions[0] below.
        ASSERT_EQ(parsed.mentions.size(), 1);
        EXPECT_EQ(parsed.mentions[0].start, 2);
        // Two characters for "x ", one for the "@", then the word: "Bob" gives 3 + 3 = 6.
        EXPECT_EQ(parsed.mentions[0].end, 3 + word.size());
        EXPECT_EQ(parsed.mentions[0].mention.type, mention.type);
        EXPECT_EQ(parsed.mentions[0].mention.uid, mention.uid);
        // For the types other than User both sides must be unset: the word "all" appears in the
        // display text but is not stored in the mention.
        EXPECT_EQ(parsed.mentions[0].mention.text, mention.text);
    }
}

// Leaves mentionType at its default. The candidates for all and admins are built by hand in the
// test that needs them.
MentionCandidate userCandidate(int uid, const QString& name)
{
    MentionCandidate c;
    c.userId = uid;
    c.nickname = name;
    return c;
}

struct FindRow
{
    const char* name;
    QString text;
    // The order matters when two names of equal length fit: the earlier candidate is taken.
    QVector<MentionCandidate> candidates;
    // start, end, text of the candidate
    std::vector<std::tuple<int, int, QString>> found;
};

void PrintTo(const FindRow& row, std::ostream* os)
{
    *os << row.name;
}

class FindMentions : public ::testing::TestWithParam<FindRow>
{
};

// Runs as a non-admin with uid 1 and checks positions and names only; who is addressed is the
// subject of SpecialCandidatesAndWhoIsAddressed.
TEST_P(FindMentions, FindsTypedMentions)
{
    const FindRow& row = GetParam();
    const auto found = findMentions(row.text, row.candidates, false, 1);
    // Stops on a mismatch, since the loop indexes row.found with operator[], which does not check
    // its range.
    ASSERT_EQ(found.size(), int(row.found.size()));
    for (int i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].start, std::get<0>(row.found[size_t(i)])) << i;
        EXPECT_EQ(found[i].end, std::get<1>(row.found[size_t(i)])) << i;
        // Expects the candidate's spelling, not the typed one: "@bob" gives "Bob".
        EXPECT_EQ(found[i].mention.text.value_or(QString()), std::get<2>(row.found[size_t(i)])) << i;
        // The range is the "@" and the name as typed, in the caller's text.
        EXPECT_EQ(row.text.mid(found[i].start, found[i].end - found[i].start).toLower(),
            '@' + std::get<2>(row.found[size_t(i)]).toLower());
    }
}

// The shorter name is the beginning of the longer one and comes first, so a search that took the
// first fitting candidate would fail the row for the longest name.
const QVector<MentionCandidate> bobs { userCandidate(1, QStringLiteral("Bob")),
    userCandidate(2, QStringLiteral("Bob Smith")) };

// In "hi @bob smith" the "@" is at 3 and the name has nine characters, so the range ends at 3 + 1
// + 9 = 13. In "hi @bob smithers" the longer name would end inside a word, so the search falls
// back to "Bob" and ends at 7. "@bobx" has no shorter name to fall back to and gives nothing.
INSTANTIATE_TEST_SUITE_P(Rows, FindMentions,
    ::testing::Values(FindRow { "LongestFittingNameWins", "hi @bob smith", bobs, { { 3, 13, "Bob Smith" } } },
        FindRow { "TypedWordLongerThanName", "hi @bobx", { userCandidate(1, "Bob") }, {} },
        FindRow { "NotAfterAWordCharacter", "x@bob", { userCandidate(1, "Bob") }, {} },
        FindRow { "AtTheStart", "@Bob", { userCandidate(1, "Bob") }, { { 0, 4, "Bob" } } },
        FindRow { "TwoMentions", "@bob and @carol!", { userCandidate(1, "Bob"), userCandidate(2, "Carol") },
            { { 0, 4, "Bob" }, { 9, 15, "Carol" } } },
        // A name must follow the "@" directly.
        FindRow { "NothingAfterTheAt", "hi @ bob", { userCandidate(1, "Bob") }, {} },
        // The name must end where the typed word ends.
        FindRow { "NameEndingInsideAWord", "hi @bob smithers", bobs, { { 3, 7, "Bob" } } },
        // U+0130 lower-cases to two units as a whole string; positions must stay those of the text.
        FindRow { "CaseFoldingKeepsPositions", "\u0130\u0130 @bob", { userCandidate(1, "Bob") },
            { { 3, 7, "Bob" } } },
        FindRow { "EqualLengthsKeepCandidateOrder", "@ann",
            { userCandidate(1, "Ann"), userCandidate(2, "ANN") }, { { 0, 4, "Ann" } } },
        FindRow { "NonAsciiNames", "hey @élise", { userCandidate(1, "Élise") }, { { 4, 10, "Élise" } } },
        FindRow { "NoAt", "hello bob", { userCandidate(1, "Bob") }, {} }),
    [](const ::testing::TestParamInfo<FindRow>& info) { return std::string(info.param.name); });

// Uid 5 is the user's own, so "@me" does not address others. "@admins" does for a member and no
// longer does once the same user is an admin, while "@all" includes the user in any case.
TEST(FindMentionsRules, SpecialCandidatesAndWhoIsAddressed)
{
    MentionCandidate all;
    all.nickname = QStringLiteral("all");
    all.mentionType = MentionType::All;
    MentionCandidate admins;
    admins.nickname = QStringLiteral("admins");
    admins.mentionType = MentionType::Admins;
    const QVector<MentionCandidate> candidates { all, admins, userCandidate(5, QStringLiteral("Me")) };
    const auto asMember = findMentions(QStringLiteral("@all @admins @me"), candidates, false, 5);
    // Guards the three indexed accesses below. The mentions come in the order of the text.
    ASSERT_EQ(asMember.size(), 3);
    EXPECT_EQ(asMember[0].mention.type, MentionType::All);
    EXPECT_FALSE(asMember[0].mention.addressesOthers);
    EXPECT_TRUE(asMember[1].mention.addressesOthers);
    EXPECT_FALSE(asMember[2].mention.addressesOthers);
    const auto asAdmin = findMentions(QStringLiteral("@admins"), candidates, true, 5);
    ASSERT_EQ(asAdmin.size(), 1);
    EXPECT_FALSE(asAdmin[0].mention.addressesOthers);
}

// The prefix runs from the "@" up to the cursor and ignores what follows it: with the cursor at 4
// in "a @bc" it is "@b". Spaces do not end it, so a nickname of several words can still be
// completed while it is typed.
TEST(MentionQueryBeforeCursor, TakesTheWordBeingTyped)
{
    const struct
    {
        QString text;
        int cursor;
        QString expected;
    } rows[] = {
        { QStringLiteral("hello @jo"), 9, QStringLiteral("@jo") },
        { QStringLiteral("@jo"), 3, QStringLiteral("@jo") },
        { QStringLiteral("hello"), 5, QString() },
        { QStringLiteral("a @b c"), 6, QStringLiteral("@b c") },
        { QStringLiteral("a @bc"), 4, QStringLiteral("@b") },
        // The cursor is clamped to the text.
        { QStringLiteral("a @bc"), 99, QStringLiteral("@bc") },
        { QStringLiteral("@bc"), -1, QString() },
    };
    // An empty and a null QString compare equal, so the rows that expect QString() accept either.
    for (const auto& row : rows)
        EXPECT_EQ(mentionPrefixAtCursor(row.text, row.cursor), row.expected) << row.text.toStdString();
}

} // namespace mentionmarkuptest
