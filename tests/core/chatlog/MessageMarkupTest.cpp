// The readers of the chat protocol's message markup.

#include "core/chatlog/MessageMarkup.h"
#include "core/helpers/UrlQueryItems.h"

#include <gtest/gtest.h>

namespace messagemarkuptest {

using namespace core::chatlog;

TEST(StripMessageMarkup, RemovesTheFormattingMarkupOnly)
{
    // The element has 10 + 600 + 2 = 612 characters. The short link in the rows is removed, this
    // one has to stay whole.
    const QString far
        = QStringLiteral("<pa href=\"") + QString(600, QLatin1Char('x')) + QStringLiteral("\">");
    // Markup goes without a replacement, so "a<pbr>b" becomes "ab" and not two words. The trpar
    // word is removed behind one backslash as well as behind two, and one space remains in its
    // place. In the unclosed embed the extra character is the opening quote, which leaves "a q".
    const struct
    {
        QString text;
        QString expected;
    } rows[] = {
        { QStringLiteral("plain"), QStringLiteral("plain") },
        { QStringLiteral("<pb>bold</pb> <pi>it</pi> <pu>u</pu>"), QStringLiteral("bold it u") },
        { QStringLiteral("a<pbr>b"), QStringLiteral("ab") },
        { QStringLiteral("<pa href=\"http://x.test\">link</pa>"), QStringLiteral("link") },
        { QStringLiteral("<pfont color=\"#ff0000\">red</pfont>"), QStringLiteral("red") },
        { QStringLiteral("<pfont-size=12>big</pfont>"), QStringLiteral("big") },
        { QStringLiteral("x\\trpar y\\\\trpar z"), QStringLiteral("x y z") },
        // Without a ">" only the opening word goes (and one more character for an embed).
        { QStringLiteral("a <pa href=xyz"), QStringLiteral("a xyz") },
        { QStringLiteral("a <pembed id=\"q"), QStringLiteral("a q") },
        // An element too long to be ours stays.
        { QStringLiteral("a ") + far + QStringLiteral("b"),
            QStringLiteral("a ") + far + QStringLiteral("b") },
        // Case matters and other tags stay.
        { QStringLiteral("<PB>x</PB> <pmention type=\"all\" text=\"all\"/>"),
            QStringLiteral("<PB>x</PB> <pmention type=\"all\" text=\"all\"/>") },
        { QStringLiteral("1 < 2 > 0"), QStringLiteral("1 < 2 > 0") },
    };
    // Cuts the text in the failure message, as one row is 615 characters long.
    for (const auto& row : rows)
        EXPECT_EQ(stripMessageMarkup(row.text), row.expected) << row.text.left(60).toStdString();
}

TEST(EmbedAndImageMarkup, ReadsTheirValuesQuotedOrNot)
{
    const QString sticker = QStringLiteral("<pembed id=\"77\" name=\"wave\"/>");
    EXPECT_TRUE(isEmbedMarkup(sticker));
    // The markup has to begin at the first character; a single space in front is enough to make it
    // ordinary text.
    EXPECT_FALSE(isEmbedMarkup(QStringLiteral(" <pembed id=\"77\"/>")));
    EXPECT_EQ(embedMarkupName(sticker), QStringLiteral("wave"));
    EXPECT_EQ(embedMarkupName(QStringLiteral("<pembed id=1 name='p/q'/>")), QStringLiteral("p/q"));

    // Mixes quoted and unquoted values: the thumbnail has no quotes and ends at the next space,
    // the slashes inside it do not end it.
    const QString image = QStringLiteral("<pimage uid=\"3\" src=\"http://cdn.test/a/\" "
                                         "thumbnail=http://cdn.test/a/-/preview/ uuid=\"../../escape\"/>");
    EXPECT_TRUE(isImageMarkup(image));
    // A tag that carries nothing but a src is not taken for an image.
    EXPECT_FALSE(isImageMarkup(QStringLiteral("<pimage src=\"x\"/>")));
    EXPECT_EQ(imageMarkupSource(image), QUrl(QStringLiteral("http://cdn.test/a/")));
    EXPECT_EQ(imageMarkupThumbnail(image), QUrl(QStringLiteral("http://cdn.test/a/-/preview/")));
    // The id is the sender's text, kept as it is: it is a key, never a path.
    EXPECT_EQ(imageMarkupUuid(image), QStringLiteral("../../escape"));
    // The uid must not be mistaken for the uuid; a missing uuid gives an empty string.
    EXPECT_TRUE(imageMarkupUuid(QStringLiteral("<pimage uid=\"3\"/>")).isEmpty());
}

// The suffix goes to the end of the value, so "mail" becomes "mailchatlog", and a later item of
// the same name is left alone.
TEST(AppendToUrlQueryItem, SuffixesTheFirstItemOfThatName)
{
    using core::helpers::appendToUrlQueryItem;
    EXPECT_EQ(appendToUrlQueryItem(QUrl("https://a.test/p?ref=mail&x=1&ref=two"), "ref", "chatlog"),
        QUrl("https://a.test/p?ref=mailchatlog&x=1&ref=two"));
    // Without such an item the URL comes back unchanged and none is added; the escaped "&" and the
    // fragment survive.
    const QUrl without("https://a.test/p?x=a%26b#frag");
    EXPECT_EQ(appendToUrlQueryItem(without, "ref", "chatlog"), without);
    // Compared as a string to see the escapes themselves. If "%26" were decoded on the way, its
    // "&" would split the value into two items.
    EXPECT_EQ(appendToUrlQueryItem(QUrl("https://a.test/?ref=a%26b&y=%3D"), "ref", "c").toString(),
        QStringLiteral("https://a.test/?ref=a%26bc&y=%3D"));
}

} // namespace messagemarkuptest
