// The slider card: its two sizes, where its parts sit, the title only without a second picture,
// plain names, escaped messages, the "Incoming Sticker" text following the language, clicks and
// the close cross.

#include "ui/sliders/CustomSliderWidget.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EmojiImageHtml.h"
#include "duzi/parser/ParserFactory.h"
#include "ui/sliders/CustomSliderWidgetFactory.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

#include <memory>

namespace {

using ui::sliders::CustomSliderWidget;

// A solid square of a known side. Tests that need no picture pass a null QPixmap instead, so a
// result that differs between the two comes from the card seeing a picture.
QPixmap filledPicture(int side, const QColor& color)
{
    QPixmap picture(side, side);
    picture.fill(color);
    return picture;
}

// The small layout in numbers: the 44-pixel picture is centred in the height of 70, since (70 -
// 44) / 2 = 13. The title covers y 18 to 33 and the message begins at 36, so changing one of these
// values means moving its neighbours too.
TEST(CustomSliderWidget, WithoutPictureTitleAndOneLineMessage)
{
    // The null last argument, the sent picture, is what selects the 70-pixel card. The third one
    // is the user's own picture and does not change the size.
    CustomSliderWidget card(
        QStringLiteral("Ann"), QStringLiteral("Hello"), filledPicture(44, Qt::red), QPixmap());
    EXPECT_EQ(card.size(), QSize(382, 70));
    auto* title = card.findChild<QLabel*>("CustomSliderWidget_Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->pos(), QPoint(82, 18));
    EXPECT_EQ(title->height(), 16);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    auto* message = card.findChild<diduda::PlainText*>("CustomSliderWidget_Message");
    // The message column ends at 82 + 285 = 367, which leaves 15 pixels to the card's right edge
    // at 382.
    EXPECT_EQ(message->geometry(), QRect(82, 36, 285, 32));
    EXPECT_FALSE(message->wordWrap());
    EXPECT_EQ(card.findChild<QLabel*>("CustomSliderWidget_Picture")->geometry(), QRect(25, 13, 44, 44));
    EXPECT_EQ(card.findChild<QLabel*>("CustomSliderWidget_SentPicture"), nullptr);
}

TEST(CustomSliderWidget, EmptyTitleShowsNoTitleLabel)
{
    CustomSliderWidget card(QString(), QStringLiteral("Hello"), QPixmap(), QPixmap());
    // findChild also finds hidden children, so a null result means that no label was created, not
    // merely that it is invisible.
    EXPECT_EQ(card.findChild<QLabel*>("CustomSliderWidget_Title"), nullptr);
}

// The tall layout: the sent picture has 13 pixels above and below it, as 13 + 81 + 13 = 107, and
// the message column ends at 82 + 173 = 255, 13 pixels before the picture at 268. The user's
// picture moves down to (107 - 44) / 2 = 31, rounded down.
TEST(CustomSliderWidget, WithPictureNoTitleAndAWrappedColumn)
{
    // The title is given here on purpose: the missing label below then comes from the second
    // picture and not from an empty string.
    CustomSliderWidget card(QStringLiteral("Ann"), QStringLiteral("Ann sent you a Rose!"),
        filledPicture(44, Qt::red), filledPicture(200, Qt::blue));
    EXPECT_EQ(card.size(), QSize(382, 107));
    EXPECT_EQ(card.findChild<QLabel*>("CustomSliderWidget_Title"), nullptr);
    auto* message = card.findChild<diduda::PlainText*>("CustomSliderWidget_Message");
    EXPECT_EQ(message->geometry(), QRect(82, 37, 173, 32));
    EXPECT_TRUE(message->wordWrap());
    auto* sent = card.findChild<QLabel*>("CustomSliderWidget_SentPicture");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->geometry(), QRect(268, 13, 81, 81));
    // The source has a side of 200, so the pixmap itself must have been scaled to 81 and not just
    // cut off by the label.
    EXPECT_EQ(sent->pixmap(Qt::ReturnByValue).size(), QSize(81, 81));
    EXPECT_EQ(card.findChild<QLabel*>("CustomSliderWidget_Picture")->pos(), QPoint(25, 31));
}

// The two texts are protected in different ways. The title is held unchanged in a plain text
// label, while the message goes through HTML and so has to be escaped.
TEST(CustomSliderWidget, NamesStayTextAndMessagesAreEscaped)
{
    CustomSliderWidget card(
        QStringLiteral("<img src=x>"), QStringLiteral("a < b & <b>c</b>"), QPixmap(), QPixmap());
    EXPECT_EQ(card.findChild<QLabel*>("CustomSliderWidget_Title")->text(), QStringLiteral("<img src=x>"));
    const QString html = card.messageText();
    EXPECT_TRUE(html.contains(QStringLiteral("&lt; b &amp; &lt;b&gt;c&lt;/b&gt;"))) << qPrintable(html);
    auto* message = card.findChild<diduda::PlainText*>("CustomSliderWidget_Message");
    // The document undoes one level of escaping, so this is what the reader sees. A message
    // escaped twice would pass as HTML with entities but show "&lt;" here.
    EXPECT_TRUE(message->document()->toPlainText().contains(QStringLiteral("a < b & <b>c</b>")));
}

TEST(CustomSliderWidget, ClickReportsAndTheCrossClosesOnce)
{
    // The card has to be on the heap, because WA_DeleteOnClose makes Qt delete it; a card on the
    // stack would be destroyed a second time at the end of the scope.
    auto* card = new CustomSliderWidget(QStringLiteral("Ann"), QStringLiteral("Hi"), QPixmap(), QPixmap());
    card->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy clicked(card, &CustomSliderWidget::clicked);
    QSignalSpy dismissed(card, &CustomSliderWidget::dismissed);
    card->show();
    QTest::qWait(1);
    auto* cross = card->findChild<diduda::IconedButton*>("CustomSliderWidget_CloseButton");
    EXPECT_EQ(cross->geometry(), QRect(382 - 20 - 5, 5, 20, 20));
    // The point lies over the message area and well outside the cross, which covers x 357 to 376
    // and y 5 to 24.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(150, 60));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(cross, Qt::LeftButton);
    EXPECT_EQ(dismissed.count(), 1);
    // Deletion on close is only queued. It is delivered here so that the card does not live on
    // into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Translates one text in one context. For everything else it returns a null string, which makes Qt
// go on to other translators and finally to the source text.
class GermanSticker : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (QLatin1String(context) == QLatin1String("InstantMessage")
            && QLatin1String(source) == QLatin1String("Incoming Sticker"))
            return QStringLiteral("Eingehender Sticker");
        return QString();
    }
    // A QTranslator without loaded data counts as empty, and installTranslator sends no
    // LanguageChange for an empty one.
    bool isEmpty() const override { return false; }
};

TEST(CustomSliderWidget, IncomingStickerFollowsTheLanguageOtherMessagesDoNot)
{
    CustomSliderWidget sticker(QString(), QStringLiteral("Incoming Sticker"), QPixmap(), QPixmap());
    CustomSliderWidget other(QString(), QStringLiteral("Hello"), QPixmap(), QPixmap());
    GermanSticker german;
    QCoreApplication::installTranslator(&german);
    // QApplication passes a language change on to top-level widgets as posted events. Those are
    // delivered first, then each card gets one directly.
    QCoreApplication::sendPostedEvents();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&sticker, &change);
    QCoreApplication::sendEvent(&other, &change);
    // Removing the translator announces another language change, but no posted events are
    // processed before the checks, so the card still holds the German text.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(sticker.findChild<diduda::PlainText*>("CustomSliderWidget_Message")->text(),
        QStringLiteral("Eingehender Sticker"));
    EXPECT_EQ(other.messageText(), QStringLiteral("Hello"));
}

TEST(CustomSliderWidget, SetMessageReplacesTheShownText)
{
    CustomSliderWidget card(QString(), QStringLiteral("one"), QPixmap(), QPixmap());
    card.setMessage(QStringLiteral("two & three"));
    // messageText() gives the HTML form, hence the entity. It can be read straight after
    // setMessage() because reading brings up a message that is still waiting.
    EXPECT_EQ(card.messageText(), QStringLiteral("two &amp; three"));
}

// Messages quicker than a reader follows: the card shows the first at once, then only the latest.
TEST(CustomSliderWidget, QuickMessagesShowTheLatestSoonAfter)
{
    CustomSliderWidget card(QString(), QStringLiteral("one"), QPixmap(), QPixmap());
    auto* label = card.findChild<diduda::PlainText*>(QStringLiteral("CustomSliderWidget_Message"));
    ASSERT_TRUE(label);
    card.setMessage(QStringLiteral("two"));
    card.setMessage(QStringLiteral("three <b>"));
    EXPECT_EQ(label->text(), QStringLiteral("one")) << "shown a moment ago";
    // Runs the event loop until the waiting text appears. The label holds HTML, so the expected
    // text is the escaped form.
    QTRY_COMPARE(label->text(), QStringLiteral("three &lt;b&gt;"));
    card.setMessage(QStringLiteral("four"));
    // The order of these two checks matters: messageText() is what puts "four" on the label, which
    // might otherwise still show the earlier message.
    EXPECT_EQ(card.messageText(), QStringLiteral("four")) << "reading it shows what is waiting";
    EXPECT_EQ(label->text(), QStringLiteral("four"));
}

// Other people's names and messages on the card: controls dropped, an override kept inside its own
// isolate, and the emoji written as text found only outside links.
class CustomSliderWidgetWithEmoji : public ::testing::Test
{
protected:
    // The cards are not handed a parser; they reach it through the factory created here, so it
    // must exist before a card is built. The catalogue is a member and therefore already
    // constructed when this body runs.
    CustomSliderWidgetWithEmoji()
    {
        duzi::parser::createParserFactory(&catalogue, duzi::parser::emojiImageHtml);
    }
    // The destructor body runs before members are destroyed, so the factory is gone before the
    // catalogue it was given.
    ~CustomSliderWidgetWithEmoji() override { duzi::parser::destroyParserFactory(); }

    duzi::emojione::EmojiStorage catalogue { QStringLiteral(":/test/sliders/emoji/") };
};

// The chat log's rule: an emoticon whose first occurrence stands alone becomes its emoji, every
// occurrence; one whose first occurrence touches a word (a link's "://") stays text.
TEST_F(CustomSliderWidgetWithEmoji, TextEmojiFollowsTheChatLogsRule)
{
    const struct
    {
        const char* message;
        int pictures;
    } rows[] = {
        { ":/", 1 },
        { "well :/ ok", 1 },
        { "open file:///tmp/a.txt or http://x.test/b :/", 0 },
        { "a:/", 0 },
    };
    for (const auto& row : rows) {
        CustomSliderWidget card(QStringLiteral("bob"), QString::fromUtf8(row.message), QPixmap(), QPixmap());
        const QString html = card.messageText();
        EXPECT_EQ(html.count(QStringLiteral("<img")), row.pictures)
            << row.message << ": " << qPrintable(html);
    }
    // Without a lone emoticon both addresses must come through as unbroken text, with no markup
    // inserted at their ":/".
    CustomSliderWidget links(QStringLiteral("bob"),
        QStringLiteral("open file:///tmp/a.txt or http://x.test/b"), QPixmap(), QPixmap());
    EXPECT_TRUE(links.messageText().contains(QStringLiteral("file:///tmp/a.txt")))
        << qPrintable(links.messageText());
    EXPECT_TRUE(links.messageText().contains(QStringLiteral("http://x.test/b")))
        << qPrintable(links.messageText());
}

// A lone ":/" turns the line's other ":/" into pictures, never those of its addresses.
TEST_F(CustomSliderWidgetWithEmoji, AnAddressIsNeverCutByAnEmoticon)
{
    // The third row traced: the leading ":/" stands alone, so replacing is on; it and the one in
    // "a:/b" become pictures, which makes 2. The two inside the https address, after the scheme
    // and in "c:/d", are left alone. In the last row the first ":/" belongs to an address, so
    // nothing is replaced.
    const struct
    {
        const char* message;
        int pictures;
        QStringList addresses;
    } rows[] = {
        { "x :/ y http://example.test/a z", 1, { "http://example.test/a" } },
        { "x :/ y file:///x", 1, { "file:///x" } },
        { ":/ a:/b https://example.test/c:/d", 2, { "https://example.test/c:/d" } },
        { "http://example.test/a and file:///x", 0, { "http://example.test/a", "file:///x" } },
    };
    for (const auto& row : rows) {
        CustomSliderWidget card(QStringLiteral("bob"), QString::fromUtf8(row.message), QPixmap(), QPixmap());
        const QString html = card.messageText();
        EXPECT_EQ(html.count(QStringLiteral("<img")), row.pictures)
            << row.message << ": " << qPrintable(html);
        for (const QString& address : row.addresses)
            EXPECT_TRUE(html.contains(address)) << row.message << ": " << qPrintable(html);
    }
}

TEST_F(CustomSliderWidgetWithEmoji, ControlsAndOverridesDroppedAndRightToLeftIsolated)
{
    CustomSliderWidget card(QString::fromUtf16(u"bob\u202E\u05e9evil mentioned you in Lounge"),
        QString::fromUtf16(u"a\u0001\u0002\u0007\u0008\u001b\uffffb \u202Eoverride"), QPixmap(), QPixmap());
    const QString title = card.findChild<QLabel*>("CustomSliderWidget_Title")->text();
    // The override U+202E is gone, but the Hebrew letter stays, and because of it the whole title
    // is enclosed in the isolate marks U+2068 and U+2069.
    EXPECT_EQ(title, QString::fromUtf16(u"\u2068bob\u05e9evil mentioned you in Lounge\u2069"));
    auto* message = card.findChild<diduda::PlainText*>("CustomSliderWidget_Message");
    // With the controls, U+FFFF and the override dropped, no right-to-left character is left, so
    // this text gets no isolate marks.
    EXPECT_EQ(message->document()->toPlainText(), QStringLiteral("ab override"));
}

TEST(CustomSliderWidgetFactory, EveryCallGivesANewParentlessCard)
{
    ui::sliders::CustomSliderWidgetFactory factory;
    // The caller owns each card. A parent would delete it as well, which is why parent() must be
    // null for a unique_ptr to hold it.
    std::unique_ptr<duzi::toasts::BaseCustomNotificationWidget> a(factory.create("t", "m", {}, {}));
    std::unique_ptr<duzi::toasts::BaseCustomNotificationWidget> b(factory.create("t", "m", {}, {}));
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_NE(qobject_cast<CustomSliderWidget*>(a.get()), nullptr);
}

} // namespace
