// The welcome cards of a new private conversation and their gift tiles: sizes, the pictures'
// overlap, texts and their direction, the card colours and the gift requests.

#include "ui/im/WelcomeGiftWidget.h"
#include "ui/im/WelcomeToNonPrivateUserWidget.h"
#include "ui/im/WelcomeToPrivateUserWidget.h"

#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"

#include "support/OthersText.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

namespace {

// Gives null when the card has no text of that name, so a wrong name shows up at the caller's
// assert or as a crash on first use.
diduda::PlainText* welcomeText(QWidget* card, const char* name)
{
    return card->findChild<diduda::PlainText*>(QString::fromLatin1(name));
}

TEST(WelcomeGiftTile, AsksForItsOwnGiftAndKeepsItsSize)
{
    ui::im::WelcomeGiftWidget tile(42);
    // Both texts are far too long for the tile on purpose: a tile that sized itself to its
    // contents would grow past 120 x 127.
    tile.setText(QStringLiteral("a caption far longer than the tile is wide, and then some more"));
    tile.setButtonText(QStringLiteral("Send this gift to them right now please"));
    tile.show();
    EXPECT_EQ(tile.size(), QSize(120, 127));
    EXPECT_EQ(tile.player()->size(), QSize(81, 81));
    QSignalSpy asked(&tile, &ui::im::WelcomeGiftWidget::sendGiftRequested);
    auto* button = tile.findChild<diduda::FlatButton*>(QStringLiteral("WelcomeGiftWidget_Button"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(asked.count(), 1);
    // The tile reports the id it was constructed with. 42 is arbitrary and shows that the number
    // is passed through and not looked up.
    EXPECT_EQ(asked.at(0).at(0).toInt(), 42);
    // Checked a second time because the click has put the button through its pressed state, which
    // must not resize the tile either.
    EXPECT_EQ(tile.size(), QSize(120, 127));
    // The button is an outline until hovered: no fill of its own at rest or disabled.
    const diduda::StateColors fill = button->backgroundColors();
    EXPECT_EQ(fill.color(diduda::ButtonState(0, diduda::base::VisualState::Normal)).alpha(), 0);
    EXPECT_EQ(fill.color(diduda::ButtonState(0, diduda::base::VisualState::Disabled)).alpha(), 0);
    EXPECT_EQ(fill.color(diduda::ButtonState(0, diduda::base::VisualState::Hover)), QColor(0x71, 0xC5, 0xFF));
}

TEST(WelcomeNonPrivateCard, PicturesOverlapByFourteenAcrossTheMiddle)
{
    ui::im::WelcomeToNonPrivateUserWidget card;
    card.show();
    EXPECT_EQ(card.size(), QSize(408, 318));
    auto* mine = card.findChild<QLabel*>(QStringLiteral("WelcomeToNonPrivateUserWidget_MyPicture"));
    auto* peer = card.findChild<QLabel*>(QStringLiteral("WelcomeToNonPrivateUserWidget_PeerPicture"));
    ASSERT_TRUE(mine && peer);
    // The card is 408 wide, so its middle is 204. My picture ends 7 px right of it, at 211, and
    // starts at 211 - 54 = 157. The peer's starts 7 px left of it, at 197. The shared strip is 211
    // - 197 = 14 px.
    EXPECT_EQ(mine->geometry(), QRect(204 + 7 - 54, 87, 54, 54));
    EXPECT_EQ(peer->geometry(), QRect(204 - 7, 87, 54, 54));
    EXPECT_EQ(mine->geometry().intersected(peer->geometry()).width(), 14);
    QPixmap picture(54, 54);
    picture.fill(Qt::red);
    card.setMyPicture(picture);
    card.setPeerPicture(picture);
    // ReturnByValue picks the overload that returns a QPixmap and not a pointer. It is null for a
    // label without a picture, so this shows that each setter reached its own label.
    EXPECT_FALSE(mine->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(peer->pixmap(Qt::ReturnByValue).isNull());
}

TEST(WelcomeNonPrivateCard, TheNameGoesInOnceAndTheButtonAsksForAGift)
{
    ui::im::WelcomeToNonPrivateUserWidget card;
    card.show();
    diduda::PlainText* text = welcomeText(&card, "WelcomeToNonPrivateUserWidget_Text");
    ASSERT_NE(text, nullptr);
    card.setPeerName(QStringLiteral("bob"));
    // The sentence names the peer twice, and both places must be filled from the one call.
    EXPECT_EQ(text->text(),
        QStringLiteral("This is the start of your IM with bob. IMs are private between the two of you. Why "
                       "not start this friendship by sending bob a Virtual Gift."));
    // The same name again leaves the text alone.
    text->setText(QStringLiteral("kept"));
    card.setPeerName(QStringLiteral("bob"));
    // "kept" is a marker put in behind the card's back. Had the second call rebuilt the sentence,
    // the marker would be gone.
    EXPECT_EQ(text->text(), QStringLiteral("kept"));
    EXPECT_LE(text->height(), 75);

    QSignalSpy asked(&card, &ui::im::WelcomeToNonPrivateUserWidget::sendGiftRequested);
    auto* button = card.findChild<diduda::FlatButton*>(QStringLiteral("WelcomeToNonPrivateUserWidget_SendGift"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Send Gift"));
    EXPECT_EQ(button->height(), 37);
    // The accessible name adds the kind of control to the caption, for screen readers.
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Send Gift (Button)"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
}

TEST(WelcomePrivateCard, OffersTheTwoGiftsInOrderAndForwardsTheirRequests)
{
    ui::im::WelcomeToPrivateUserWidget card;
    card.show();
    EXPECT_EQ(card.size(), QSize(408, 386));
    // findChildren() lists the tiles in the order they were added to their parent, not by
    // position. That is why the order on screen is compared separately through x().
    const QList<ui::im::WelcomeGiftWidget*> gifts = card.findChildren<ui::im::WelcomeGiftWidget*>();
    ASSERT_EQ(gifts.size(), 2);
    EXPECT_EQ(gifts.at(0)->giftId(), 1664);
    EXPECT_EQ(gifts.at(1)->giftId(), 1663);
    EXPECT_LT(gifts.at(0)->x(), gifts.at(1)->x());
    // QRect::right() is the last pixel inside the tile, hence the extra - 1. A 120 px tile at x 0
    // has right() 119, and with the next tile at 146 the gap is 146 - 119 - 1 = 26.
    EXPECT_EQ(gifts.at(1)->x() - gifts.at(0)->geometry().right() - 1, 26);
    QSignalSpy asked(&card, &ui::im::WelcomeToPrivateUserWidget::sendGiftRequested);
    for (ui::im::WelcomeGiftWidget* gift : gifts) {
        EXPECT_EQ(gift->findChild<diduda::PlainText*>(QStringLiteral("WelcomeGiftWidget_Caption"))->text(),
            QStringLiteral("24 Credits"));
        auto* button = gift->findChild<diduda::FlatButton*>(QStringLiteral("WelcomeGiftWidget_Button"));
        EXPECT_EQ(button->text(), QStringLiteral("Send"));
        // Each tile's own button is clicked in turn. The card has to pass the request on with that
        // tile's id, so the spy holds the ids in click order.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    ASSERT_EQ(asked.count(), 2);
    EXPECT_EQ(asked.at(0).at(0).toInt(), 1664);
    EXPECT_EQ(asked.at(1).at(0).toInt(), 1663);
    EXPECT_EQ(welcomeText(&card, "WelcomeToPrivateUserWidget_Title")->text(), QStringLiteral("Private Account"));
}

TEST(WelcomePrivateCard, TheNameStaysTextAndTheTextNeverGrowsPastSeventyFive)
{
    ui::im::WelcomeToPrivateUserWidget card;
    card.show();
    diduda::PlainText* text = welcomeText(&card, "WelcomeToPrivateUserWidget_Text");
    ASSERT_NE(text, nullptr);
    // The name looks like markup. Set unescaped into rich text it would show as an italic "x&", so
    // the plain text of the document tells whether the tags and the entity survived as typed.
    card.setPeerName(QStringLiteral("<i>x</i>&amp;"));
    EXPECT_TRUE(text->document()->toPlainText().startsWith(
        QStringLiteral("<i>x</i>&amp; is only accepting messages from members on their Zul List. Let <i>x</i>&amp; know")))
        << text->document()->toPlainText().toStdString();
    const int shortHeight = text->height();
    EXPECT_LE(shortHeight, 75);
    // Two words of 200 letters with a single space between them: far more than the text area
    // holds, and with hardly a place to break the line.
    card.setPeerName(QString(200, QLatin1Char('w')) + QStringLiteral(" ") + QString(200, QLatin1Char('m')));
    // Exactly 75, not merely at most: the long name has to reach the limit and stop there.
    EXPECT_EQ(text->height(), 75);
    EXPECT_GE(text->height(), shortHeight);
}

// The peer's name in both welcome texts: no control shown, an override kept inside the name.
TEST(WelcomeCards, ThePeersNameShowsNoControlsAndKeepsItsOverrideInside)
{
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        // Adds the case's label to every failure in this round, which would otherwise not say
        // which name was at fault.
        SCOPED_TRACE(hostile.label);
        ui::im::WelcomeToNonPrivateUserWidget open;
        open.setPeerName(hostile.text);
        // Reads the document's plain text, so the comparison is with what is displayed and not
        // with the markup behind it. The expected sentence keeps its %1 places, and the visible
        // form of the name is handed over separately.
        EXPECT_TRUE(testsupport::shownAsOthersText(
            welcomeText(&open, "WelcomeToNonPrivateUserWidget_Text")->document()->toPlainText(),
            QStringLiteral(
                "This is the start of your IM with %1. IMs are private between the two of you. Why "
                "not start this friendship by sending %1 a Virtual Gift."),
            hostile.visible));
        ui::im::WelcomeToPrivateUserWidget closed;
        closed.setPeerName(hostile.text);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            welcomeText(&closed, "WelcomeToPrivateUserWidget_Text")->document()->toPlainText(),
            QStringLiteral(
                "%1 is only accepting messages from members on their Zul List. Let %1 know you would "
                "like to chat by sending them a Virtual Gift."),
            hostile.visible));
    }
}

// Both welcome texts run right to left while the UI language is Arabic.
TEST(WelcomeCards, ArabicTextsRunRightToLeft)
{
    // English goes first as the counter-check: a text fixed to run right to left would pass the
    // Arabic round alone.
    for (const int language : { int(core::English), int(core::Arabic) }) {
        core::setCurrentLanguage(language);
        ui::im::WelcomeToNonPrivateUserWidget open;
        ui::im::WelcomeToPrivateUserWidget closed;
        const Qt::LayoutDirection expected = language == core::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_EQ(welcomeText(&open, "WelcomeToNonPrivateUserWidget_Text")->textDirection(), expected);
        EXPECT_EQ(welcomeText(&closed, "WelcomeToPrivateUserWidget_Text")->textDirection(), expected);
    }
    // Back to English, since the language outlives this test.
    core::setCurrentLanguage(core::English);
}

// The card's fixed colours under the header, over a white window: #EAF4FF and #FFFFFF.
TEST(WelcomeCards, CardsPaintTheirColourUnderTheHeader)
{
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    // Magenta occurs in neither card, so wherever it appears in the picture the window is showing
    // through.
    palette.setColor(QPalette::Window, QColor(255, 0, 255));
    window.setPalette(palette);
    window.resize(900, 420);
    new ui::im::WelcomeToNonPrivateUserWidget(&window);
    auto* closed = new ui::im::WelcomeToPrivateUserWidget(&window);
    // The first card covers x 0 to 407, so a card at 440 leaves a gap of 32 px and the sampled
    // points cannot fall on the wrong card.
    closed->move(440, 0);
    window.show();
    const QImage image = window.grab().toImage();
    // Sampled near the lower edge, below the header: y 300 in the card that is 318 high, and y 370
    // in the one that is 386 high.
    EXPECT_EQ(QColor(image.pixel(20, 300)), QColor(QStringLiteral("#EAF4FF")));
    EXPECT_EQ(QColor(image.pixel(440 + 20, 370)), QColor(QStringLiteral("#FFFFFF")));
    // Outside the rounded corner the window shows through.
    EXPECT_EQ(QColor(image.pixel(0, 317)), QColor(255, 0, 255));
}

// At 192 dpi the card's corners are rounded twice as wide: 3 px in from its lower left corner the
// window still shows.
TEST(WelcomeCards, CornersScaleWithTheScreen)
{
    // Twice the usual 96 dpi. The override is set before the window and the card exist, so they
    // are built at the doubled scale from the start.
    overrideDisplayMetrics(192, 192, 1.0);
    {
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(255, 0, 255));
        window.setPalette(palette);
        window.resize(900, 840);
        auto* card = new ui::im::WelcomeToNonPrivateUserWidget(&window);
        window.show();
        const QImage image = window.grab().toImage();
        // The bottom row is taken from the card itself, because the 318 px of the normal scale do
        // not hold here.
        const int bottom = card->height() - 1;
        EXPECT_EQ(QColor(image.pixel(20, bottom - 20)), QColor(QStringLiteral("#EAF4FF"))) << "the card";
        // The pixel's middle is 3.5 px in from both edges. For a 12 px corner that is 8.5 px from
        // the arc's centre each way, about 12.02 px in a straight line and so just outside. With a
        // 6 px corner it would be 2.5 px each way, about 3.5 px, and the card's colour would show.
        EXPECT_EQ(QColor(image.pixel(3, bottom - 3)), QColor(255, 0, 255)) << "outside a 12 px corner";
    }
    // Runs after the inner block has destroyed the window, so no widget made at the doubled scale
    // sees the metrics change back.
    resetDisplayMetrics();
}

} // namespace

