/*
 * Checks link detection in plain text: which stretches count as links, given as inclusive first
 * and last UTF-16 positions, and which schemes are recognised. Fixed tables state the expected
 * texts or ranges. Random and hand-picked texts go both through findLinks and through
 * referenceFindLinks, a slow procedure built on regular expressions, and the two answers must be
 * equal. A change to the detection rules therefore has to be made in the reference as well, or the
 * comparisons fail. The final test measures CPU time on short and long inputs and bounds how it
 * may grow.
 */
#include "duzi/parser/LinkDetection.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <algorithm>
#include <ctime>
#include <limits>
#include <random>

using duzi::parser::findLinks;
using duzi::parser::hasKnownScheme;
using duzi::parser::LinkRange;

namespace {

// Gives a braced list a type, so that it can stand as an argument of EXPECT_EQ. The parentheses of
// the call also keep its commas from splitting the macro's arguments.
std::vector<LinkRange> ranges(std::initializer_list<LinkRange> list)
{
    return std::vector<LinkRange>(list);
}

// The texts the ranges cover, for readable failures.
QStringList covered(const QString& text, const std::vector<LinkRange>& found)
{
    QStringList parts;
    // Both ends of a range are inclusive, hence the + 1: { 4, 14 } covers 11 units.
    for (const auto& range : found)
        parts << text.mid(range.first, range.second - range.first + 1);
    return parts;
}

struct LinkCase
{
    const char* name;
    QString text;
    // The links in the order they occur in the text; an empty list means that nothing may be
    // found.
    QStringList expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// a byte dump of the struct.
void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class FindLinksCases : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(FindLinksCases, findsExactlyTheExpectedTexts)
{
    const LinkCase& c = GetParam();
    const auto found = findLinks(c.text);
    // Joined with "|", which occurs in no row, so one comparison covers number, order and text of
    // the links.
    EXPECT_EQ(covered(c.text, found).join(QLatin1Char('|')).toStdString(),
        c.expected.join(QLatin1Char('|')).toStdString())
        << c.name;
    // The texts alone would not show a bad range: first one above second also gives an empty text,
    // and two ranges in the wrong order could still cover the right words.
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_LE(found[i].first, found[i].second);
        if (i > 0) {
            EXPECT_GT(found[i].first, found[i - 1].second) << "ranges must ascend without overlap";
        }
    }
}

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

const LinkCase linkCases[] = {
    { "final full stop outside", u("see example.com."), { u("example.com") } },
    { "path and query", u("example.com/path?x=1"), { u("example.com/path?x=1") } },
    { "port", u("example.com:8080"), { u("example.com:8080") } },
    { "closing bracket without opening", u("(see example.com)"), { u("example.com") } },
    { "balanced brackets kept", u("example.com/wiki/Foo_(bar)"), { u("example.com/wiki/Foo_(bar)") } },
    { "mismatched bracket ends", u("example.com/(a]"), { u("example.com/(a") } },
    { "comma then space", u("example.com, and"), { u("example.com") } },
    { "comma inside path", u("example.com/a,b"), { u("example.com/a,b") } },
    { "unlisted top-level domain", u("hello.world"), {} },
    { "scheme with one label", u("http://localhost"), { u("http://localhost") } },
    { "scheme with one short label", u("https://a-1 more"), { u("https://a-1") } },
    { "unlisted scheme discards match", u("foo://example.com"), {} },
    { "unlisted scheme, later link found", u("foo://example.com example.org"), { u("example.org") } },
    { "upper-case scheme and domain", u("HTTP://EXAMPLE.COM/X"), { u("HTTP://EXAMPLE.COM/X") } },
    { "upper-case domain", u("Visit EXAMPLE.COM"), { u("EXAMPLE.COM") } },
    { "own scheme", u("brevont://room/123"), { u("brevont://room/123") } },
    { "cyrillic domain", u("пример.рф"), { u("пример.рф") } },
    { "cyrillic domain in a sentence", u("сайт пример.рф, да"), { u("пример.рф") } },
    { "e-mail", u("write to john.doe@example.com now"), { u("john.doe@example.com") } },
    { "e-mail with unlisted domain", u("a_b-c@host.zz"), { u("a_b-c@host.zz") } },
    // The name's end anchor also matches before a final line feed, as "$" does.
    { "name before a line feed", u("abc\n@example.com"), { u("abc\n@example.com") } },
    { "at sign at the very start", u("@example.com"), { u("example.com") } },
    { "after equals sign", u("a=example.com"), {} },
    { "after word character", u("aexample.com"), { u("aexample.com") } },
    { "after dollar", u("$example.com"), {} },
    { "trailing letters after dot", u("example.com.x"), {} },
    { "trailing dots then letter", u("example.com...x"), {} },
    { "trailing punctuation run at end", u("example.com?!"), { u("example.com") } },
    { "question then query", u("example.com?a=b"), { u("example.com?a=b") } },
    { "underscore after match", u("example.com_x y"), { u("example.com_x") } },
    { "nigeria", u("shop.example.ng"), { u("shop.example.ng") } },
    { "portugal", u("shop.example.pt"), { u("shop.example.pt") } },
    { "two links", u("a.com b.org/x"), { u("a.com"), u("b.org/x") } },
    { "link before emoji", u("example.com/a\xF0\x9F\x98\x80"), { u("example.com/a") } },
    { "domain before emoji", u("example.com\xF0\x9F\x98\x80 tail"), { u("example.com") } },
    { "variation selector breaks", u("example.com/a\xEF\xB8\x8E"), { u("example.com/a") } },
    { "variation selector 16 does not break", u("example.com/a\xEF\xB8\x8F"),
        { u("example.com/a\xEF\xB8\x8F") } },
    { "line separator breaks", u("example.com/a\xE2\x80\xA8z"), { u("example.com/a") } },
    { "many labels with a scheme", u("http://a.b.c.d.e.f.zz"), { u("http://a.b.c.d.e.f.zz") } },
    { "e-mail then link", u("x@a.com http://b.org"), { u("x@a.com"), u("http://b.org") } },
    { "empty", QString(), {} },
};

INSTANTIATE_TEST_SUITE_P(
    LinkDetection, FindLinksCases, ::testing::ValuesIn(linkCases), testsupport::rowNamedBy(&LinkCase::name));

TEST(LinkDetection, e_mail_name_longer_than_256_keeps_its_last_256)
{
    // 301 characters, 45 more than a name may have.
    const QString name = QString(300, QLatin1Char('a')) + QStringLiteral("b");
    const QString text = QStringLiteral("x ") + name + QStringLiteral("@example.com");
    const auto found = findLinks(text);
    ASSERT_EQ(found.size(), 1u);
    const int at = text.indexOf(QLatin1Char('@'));
    // "@" is at 303, so the range starts at 47 and ends at 314, the last unit of the text.
    EXPECT_EQ(found[0], LinkRange(at - 256, text.size() - 1));
}

TEST(LinkDetection, e_mail_name_stops_at_previous_link)
{
    // The name may not reach back into text already taken by a link.
    const QString text = QStringLiteral("a.com/x@b.com");
    // The link begins at "a.com", and its path runs on through "@", which is neither punctuation
    // nor a break. The whole text is taken before "b.com" could be looked at as an e-mail domain.
    EXPECT_EQ(covered(text, findLinks(text)), QStringList({ QStringLiteral("a.com/x@b.com") }));
    const QString spaced = QStringLiteral("a.com x@b.com");
    // The space ends the first link at 4. The name is then looked for from 5 up to the "@" at 7,
    // which gives "x" at 6.
    EXPECT_EQ(findLinks(spaced), ranges({ { 0, 4 }, { 6, 12 } }));
}

TEST(LinkDetection, positions_count_utf16_units_after_a_surrogate_pair)
{
    const QString text = QString::fromUtf8("\xF0\x9F\x98\x80 example.com");
    // The emoji takes units 0 and 1 and the space unit 2. Counting code points would give 2 here.
    ASSERT_EQ(text.indexOf(QLatin1Char('e')), 3);
    EXPECT_EQ(findLinks(text), ranges({ { 3, 13 } }));
}

TEST(LinkDetection, lone_surrogates_do_not_hide_links)
{
    // The unpaired halves make the text invalid UTF-16, on which QRegularExpression reports no
    // match by default. The expected range is therefore written out rather than taken from the
    // reference procedure.
    QString text = QStringLiteral("x example.com/a");
    text[0] = QChar(0xD800);
    text.append(QChar(0xDC00));
    // The low surrogate at 15 ends the link just as an emoji would.
    EXPECT_EQ(findLinks(text), ranges({ { 2, 14 } }));
}

TEST(LinkDetection, every_listed_top_level_domain_is_found)
{
    const QStringList& domains = duzi::parser::knownTopLevelDomains();
    EXPECT_EQ(domains.size(), 317);
    // Putting the list into a set drops duplicates, so an equal count shows that each entry occurs
    // once. Adding a domain means raising both numbers.
    EXPECT_EQ(QSet<QString>(domains.begin(), domains.end()).size(), 317);
    EXPECT_TRUE(domains.contains(QStringLiteral("ng")));
    EXPECT_TRUE(domains.contains(QStringLiteral("pt")));
    EXPECT_EQ(domains.last(), QString::fromUtf8("рф"));
    for (const QString& domain : domains) {
        const QString text = QStringLiteral("see host.") + domain + QStringLiteral(" now");
        // "host." fills 4 to 8 and the domain starts at 9, so its last unit is at 8 + size: for
        // "com" the range is { 4, 11 }.
        EXPECT_EQ(findLinks(text), ranges({ { 4, 8 + domain.size() } })) << domain.toStdString();
    }
    // Not listed: the lookup must not accept everything.
    for (const char* other : { "zz", "ab", "comm", "xn--zzz" })
        EXPECT_TRUE(findLinks(QStringLiteral("host.") + QLatin1String(other)).empty()) << other;
}

class KnownSchemes : public ::testing::TestWithParam<std::pair<const char*, bool>>
{
};

// The scheme has to stand at the very start, in any letter case, with the full "://" directly
// after it. A leading space or a missing slash is enough for a refusal.
TEST_P(KnownSchemes, are_recognised)
{
    EXPECT_EQ(hasKnownScheme(QString::fromLatin1(GetParam().first)), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Texts, KnownSchemes,
    ::testing::Values(std::pair { "http://x", true }, std::pair { "HTTPS://x", true },
        std::pair { "ftp://x", true }, std::pair { "itmss://x", true }, std::pair { "Brevont://room", true },
        std::pair { "http:/x", false }, std::pair { "https:x", false }, std::pair { "mailto:a@b.c", false },
        std::pair { "javascript://x", false }, std::pair { " http://x", false }, std::pair { "", false }),
    [](const ::testing::TestParamInfo<std::pair<const char*, bool>>& info) {
        return testsupport::verbatimName(info.param.first);
    });

TEST(LinkDetection, lowered_scheme_gives_the_answer_of_lowering_the_whole_text)
{
    // Texts whose lowered form differs in length or turns other characters into letters: the same answer as
    // lowering the whole text and comparing.
    const QStringList schemes = { QStringLiteral("itmss"), QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("ftp"), QStringLiteral("brevont") };
    for (const QString& text : { u("\xC4\xB0tmss://x"), u("\xE2\x84\xAAttp://x"), u("H\xC5\xBFtp://x"),
             u("BREVONT://x"), u("\xC3\x9F://x"), u("ftp:/"), u("ftp"), u("Ftp://") }) {
        const QString lower = text.toLower();
        // Worked out from the lowered text rather than listed per row, so the expectation follows
        // whatever toLower makes of these characters.
        bool expected = false;
        for (const QString& scheme : schemes)
            expected = expected
                || (lower.startsWith(scheme) && lower.midRef(scheme.size()).startsWith(QLatin1String("://")));
        EXPECT_EQ(hasKnownScheme(text), expected) << text.toStdString();
    }
}

// Straight from the description of the procedure, with the e-mail name expression applied to the whole text
// in front of each "@" and the end scan always run: slow, but the reference for the fast version.
std::vector<LinkRange> referenceFindLinks(const QString& text)
{
    // Group 1 is the scheme, if there is one, group 3 the last label and group 4 the port. The
    // lookbehind refuses a start right after a word character, "$", "-", "%", "=" or ".", so
    // "a=example.com" gives nothing: "e" follows "=", and each later letter follows another
    // letter. With Unicode properties on, Cyrillic letters count as word characters too.
    static const QRegularExpression domainRe(
        QString::fromUtf8(
            R"((?<![\w\$\-\_%=\.])(?:([a-zA-Z]+)://)?((?:[A-Za-zА-Яа-яёЁ0-9\-\_]+\.){1,10}([A-Za-zрф\-\d]{2,22})(\:\d+)?))"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression explicitRe(
        QString::fromUtf8(
            R"((?<![\w\$\-\_%=\.])(?:([a-zA-Z]+)://)((?:[A-Za-zА-ЯЁа-яё0-9\-\_]+\.){0,5}([A-Za-zрф\-\d]{2,22})(\:\d+)?))"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Anchored at the end, so it finds the longest run of name characters, up to 256, that reaches
    // the "@". Any other character directly in front of the "@" means no match.
    static const QRegularExpression mailRe(QStringLiteral(R"([a-zA-Z\-_\.0-9]{1,256}$)"));
    const QStringList schemes = { QStringLiteral("itmss"), QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("ftp"), QStringLiteral("brevont") };
    const QStringList& tlds = duzi::parser::knownTopLevelDomains();
    // Characters that end a link wherever they stand. The variation selector range stops at
    // U+FE0E, one short of U+FE0F, which may stay inside a link. Surrogates are included, so a
    // link ends in front of an emoji outside the BMP.
    auto breaking = [](QChar c) {
        const ushort v = c.unicode();
        return v == 0 || (v >= 0x7F && v <= 0x9F) || (v >= 0x2028 && v <= 0x202C)
            || (v >= 0xFE00 && v <= 0xFE0E) || c.isSpace() || v == 0xFFFC || c.isSurrogate();
    };
    auto punct = [](QChar c) { return QStringLiteral("!\"',.:?").contains(c); };
    // Partners share the same index in both strings; the mismatch check further down compares
    // these indexes.
    const QString open = QStringLiteral("([{<");
    const QString close = QStringLiteral(")]}>");

    std::vector<LinkRange> result;
    const int n = text.size();
    int a = 0;
    int f = 0;
    while (n > 0) {
        // The offset is passed instead of a shortened text, so the lookbehind still sees the
        // character in front of `f`.
        const auto dm = domainRe.match(text, f);
        const auto em = explicitRe.match(text, f);
        if (!dm.hasMatch() && !em.hasMatch())
            break;
        // INT_MAX stands for no match and loses to any real position. The explicit expression wins
        // only when it starts strictly earlier; on a tie the domain expression, which allows more
        // labels, is used.
        const int es = em.hasMatch() ? em.capturedStart() : INT_MAX;
        const int ds = dm.hasMatch() ? dm.capturedStart() : INT_MAX;
        const auto& m = es < ds ? em : dm;
        const int s = m.capturedStart();
        const int e = m.capturedEnd();
        const QString scheme = m.captured(1).toLower();
        const bool schemeKnown = scheme.isEmpty() || schemes.contains(scheme);
        const bool domainKnown = !scheme.isEmpty() || tlds.contains(m.captured(3).toLower());
        if (scheme.isEmpty() && s > a + 1 && text.at(s - 1) == QLatin1Char('@')) {
            const auto nm = mailRe.match(text.mid(a, s - 1 - a));
            if (nm.hasMatch()) {
                // The name's position is relative to the cut text, so `a` is added back. An e-mail
                // address ends with its domain or port; no path is looked for.
                result.emplace_back(a + nm.capturedStart(), e - 1);
                a = f = e;
                if (a >= n)
                    break;
                continue;
            }
        }
        if (!schemeKnown || !domainKnown) {
            // Skips past the rejected match but leaves `a` alone, since the skipped text may yet
            // be part of an e-mail name.
            f = e;
            continue;
        }
        std::vector<QChar> stack;
        // One past the last unit of the link, starting behind the domain or port and moving on
        // over path and query.
        int p = e;
        while (p < n) {
            QChar c = text.at(p);
            if (breaking(c))
                break;
            if (punct(c)) {
                int q = p + 1;
                // A run of punctuation is judged as a whole. In "example.com/a,b" a letter follows
                // and the comma stays in the link; in "example.com, and" a space follows, and p
                // remains on the comma, which leaves the run out.
                while (q < n && punct(text.at(q)))
                    ++q;
                if (q >= n || breaking(text.at(q)))
                    break;
                p = q;
                // The character after the run may be a bracket, so it has to go through the checks
                // below as well.
                c = text.at(p);
            }
            if (open.contains(c))
                stack.push_back(c);
            else if (close.contains(c)) {
                // An unopened closing bracket in a path ends the link unless the address goes on
                // after it.
                if (stack.empty()) {
                    // With p == e the bracket directly follows the domain, as in "(see
                    // example.com)", and ends the link there. In "example.com/a)b" a letter
                    // follows the bracket, so the link runs on to "b".
                    if (p == e || p + 1 >= n || breaking(text.at(p + 1)) || punct(text.at(p + 1))
                        || close.contains(text.at(p + 1)))
                        break;
                    ++p;
                    continue;
                }
                const QChar o = stack.back();
                stack.pop_back();
                // In "example.com/(a]" the open bracket has index 0 and the closing one index 1,
                // so the link ends in front of "]".
                if (open.indexOf(o) != close.indexOf(c))
                    break;
            }
            ++p;
        }
        // Text beyond the domain must begin with "/", "?" or "_"; otherwise the whole candidate is
        // dropped, not just shortened. p > e is tested first because e may equal n, where there is
        // no character to read.
        if (p > e && !QStringLiteral("/?_").contains(text.at(e))) {
            f = e;
            continue;
        }
        result.emplace_back(s, p - 1);
        // Both positions move behind the link, so no later name or search can reach back into it.
        a = f = p;
        if (a >= n)
            break;
    }
    return result;
}

// 20000 texts of 1 to `maxPieces` pieces drawn from `pieces` with `seed`: each must give what the
// reference procedure gives; the first that does not ends the run.
void expectRandomTextsMatchTheReference(const QStringList& pieces, unsigned seed, int maxPieces)
{
    // With a fixed seed the same standard library builds the same texts on each run, so a failure
    // can be repeated.
    std::mt19937 random(seed);
    // Both bounds are inclusive, hence size() - 1.
    std::uniform_int_distribution<int> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, maxPieces);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int count = length(random);
        for (int i = 0; i < count; ++i)
            text += pieces.at(pick(random));
        // A failed ASSERT returns from this helper only, not from the test that called it. Both
        // callers make this call their last statement.
        ASSERT_EQ(findLinks(text), referenceFindLinks(text)) << text.toStdString();
    }
}

TEST(LinkDetection, matches_the_reference_procedure_on_random_text)
{
    // Fragments that exercise every rule: names, "@", schemes, listed and unlisted domains, brackets,
    // punctuation, breaks, line feeds, surrogate pairs, names longer than 256.
    const QStringList pieces = {
        u("a"),
        u("Zx"),
        u("."),
        u("@"),
        u("com"),
        u("ng"),
        u("zz"),
        u("рф"),
        u("пример"),
        u("http://"),
        u("foo://"),
        u("/"),
        u("?"),
        u("_"),
        u("("),
        u(")"),
        u("["),
        u("]"),
        u("{"),
        u("<"),
        u(">"),
        u(","),
        u("!"),
        u("'"),
        u(":80"),
        u(" "),
        u("\n"),
        u("\t"),
        u("="),
        u("-"),
        u("%"),
        u("$"),
        u("\xF0\x9F\x98\x80"),
        u("\xE2\x80\xA8"),
        u("example"),
        u("x.com"),
        u("b-c_d"),
        u("1"),
        u("\n@"),
        u("a@"),
        u("@x.com"),
        QString(64, QLatin1Char('n')),
    };
    // Four of the 64-letter pieces make exactly 256 characters, so it takes further name
    // characters next to them to pass the limit; texts of up to 60 pieces leave room for that.
    expectRandomTextsMatchTheReference(pieces, 12345, 60);
}

// The search skips texts without "." or "://" and starts each expression at the run of characters in front
// of the next such mark: texts built around those marks must give what the reference procedure gives.
TEST(LinkDetection, skipping_to_the_marks_matches_the_reference)
{
    const QStringList table = {
        u("no marks at all"),
        u("smiley :) and :P here"),
        u("colon: then http:/x and https:x"),
        u("a:/b c://d"),
        u("http://localhost"),
        u("x http://a.b"),
        u("foo://x.com http://y"),
        u("::// :// ://a"),
        u("a.b.c.d"),
        u("1.2.3.4:80"),
        u("name.surname@host.com"),
        u("пример.рф"),
        u("ёлка.рф/путь"),
        u("Ё.рф"),
        u("я-я_я.com"),
        u("a.com.b.org"),
        u("=a.com"),
        u("%a.com"),
        u("a..com"),
        u(".com"),
        u("com."),
        u("http://a.com://b.org"),
        u("hTTp://X.Y.Z.COM:8080/p"),
        u("www.example.com/a.b?c=d.e"),
        u("x@y.zz@w.com"),
        u("a@b"),
        u("@."),
        u("\xF0\x9F\x98\x80.com"),
        u("a\xF0\x9F\x98\x80"
          "b.com"),
        u("a&lt;b.com&gt;"),
        u("x\n.com y.com"),
        u("http:///a.com"),
        u("a://b://c.com"),
        QString(300, QLatin1Char('a')) + u(".com"),
        QString(300, QLatin1Char('a')) + u("://x"),
    };
    for (const QString& text : table)
        EXPECT_EQ(findLinks(text), referenceFindLinks(text)) << text.toStdString();

    // Random texts of pieces around the marks, with many texts that hold none.
    const QStringList pieces = {
        u("a"),
        u("Q"),
        u("9"),
        u("-"),
        u("_"),
        u("ж"),
        u("Ё"),
        u(":"),
        u("/"),
        u("//"),
        u("."),
        u(" "),
        u("@"),
        u("com"),
        u("http"),
        u("ftp"),
        u("zz"),
        u("рф"),
        u(")"),
        u("="),
        u("\xF0\x9F\x98\x80"),
        u(":)"),
    };
    expectRandomTextsMatchTheReference(pieces, 777, 40);
}

TEST(LinkDetection, adversarial_inputs_take_linear_time)
{
    // Each text grows 16 times; a quadratic procedure would take about 256 times as long, a linear one
    // about 16.
    auto build = [](int kind, int size) {
        QString text;
        switch (kind) {
        // Nothing is accepted here, so the place where a name may begin stays at 0. Looking
        // through everything in front of each "@" again would make the cost quadratic.
        case 0: // a long name that fails, followed by many "@domain" candidates
            text = QString(size / 2, QLatin1Char('a')) + QLatin1Char('!');
            while (text.size() < size)
                text += QStringLiteral(" !@x.zz");
            break;
        case 1: // unlisted domains
            while (text.size() < size)
                text += QStringLiteral("x.zz ");
            break;
        // After each "a.com" the text runs on without a break up to the space near the end, so an
        // end scan repeated for each candidate is quadratic. So is a search for the explicit link
        // that is repeated each time.
        case 2: // bare domains that fail the end check, one explicit link at the end
            while (text.size() < size)
                text += QStringLiteral("(a.com.x");
            text += QStringLiteral(" http://end.org");
            break;
        // The label after each dot has a single character, so there are many marks but no domain
        // match.
        default: // "@" everywhere
            while (text.size() < size)
                text += QStringLiteral("a@b.c@");
            break;
        }
        return text;
    };
    // Thread CPU time, not wall time: on a loaded machine the waits for a core do not count. The
    // minimum over interleaved rounds drops what load remains (cache and frequency effects); a
    // quadratic procedure never gets below its real cost, so it still fails.
    auto cpuNanos = [] {
        timespec ts {};
        // Counts the calling thread only; work moved to another thread would not show up here.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + qint64(ts.tv_nsec);
    };
    // The text is built before the clock starts, and the result is freed after the second reading,
    // so neither is counted.
    auto timeOf = [&](const QString& text) {
        const qint64 begin = cpuNanos();
        const auto found = findLinks(text);
        return cpuNanos() - begin;
    };
    for (int kind = 0; kind < 4; ++kind) {
        const QString smallText = build(kind, 2000);
        const QString largeText = build(kind, 32000);
        qint64 small = std::numeric_limits<qint64>::max();
        qint64 large = std::numeric_limits<qint64>::max();
        // A lambda, because `small` can still drop between rounds. The factor 64 lies between the
        // 16 of linear and the 256 of quadratic growth. The floor of 200000 ns keeps timer noise
        // on very fast runs from setting the bound, which is thus at least 12.8 ms.
        auto limit = [&] { return std::max<qint64>(small, 200000) * 64; };
        // At least three rounds; more only while the bound is missed (up to twelve).
        for (int round = 0; round < 12 && (round < 3 || large >= limit()); ++round) {
            small = std::min(small, timeOf(smallText));
            large = std::min(large, timeOf(largeText));
        }
        EXPECT_LT(large, limit()) << "input kind " << kind;
    }
    // Being fast must not come from giving up early: the link behind thousands of failed
    // candidates still has to be found.
    const QString last = build(2, 32000);
    const auto found = findLinks(last);
    // Stops here on an empty result, since back() on an empty vector is undefined.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(covered(last, { found.back() }), QStringList({ QStringLiteral("http://end.org") }));
}

} // namespace
