// Pictures of the message-cast and update banners (strip and card) and of the daily check-in card
// over a window and alone, to compare with their design (./dev shots lists them).

#include "diduda/IconedButton.h"
#include "diduda/base/WindowManager.h"
#include "domain/gateway/NoticeRecords.h"
#include "support/FakePageViews.h"
#include "support/Shots.h"
#include "ui/update/UpdateNotificationWidget.h"
#include "ui/widgets/DailyCheckinStreakWidget.h"
#include "ui/widgets/MessageCastWidget.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace {

// There are four captions, so buttons must not exceed 4; a fifth would read past the array. The
// last is called "Fourth" so that a test can see whether it was left out.
std::shared_ptr<brevont::domain::MessageCastData> shotCast(const QString& text, int buttons)
{
    auto cast = std::make_shared<brevont::domain::MessageCastData>();
    cast->primaryText = text;
    const char* const captions[] = { "Get Credits", "Learn More", "Later", "Fourth" };
    for (int i = 0; i < buttons; ++i) {
        brevont::domain::MessageCastButton button;
        button.caption = QString::fromLatin1(captions[i]);
        button.url = QUrl(QStringLiteral("https://service.test/p?ref=home"));
        cast->buttons << button;
    }
    return cast;
}

// The arrays shots and looks run in parallel: entry i of one describes entry i of the other, so a
// new banner must be added at the same place in both.
TEST(BannerShots, StripsAndCards)
{
    const QString castText = QStringLiteral("Double credits this weekend <b>only</b>!");
    // Four buttons are given to the strip, one more than it shows, so that "Fourth" can be checked
    // as absent.
    ui::widgets::MessageCastWidget castStrip(shotCast(castText, 4));
    castStrip.resize(1000, 39);
    ui::widgets::MessageCastMultiwindowWidget castCard(
        shotCast(castText + QStringLiteral(" Buy any pack and get the same again."), 3));
    castCard.resize(300, 230);
    ui::widgets::UpdateNotificationWidget updateStrip;
    updateStrip.resize(1000, 39);
    ui::widgets::UpdateNotificationMultiWindowWidget updateCard;
    updateCard.resize(300, 160);
    struct
    {
        QWidget* widget;
        const char* file;
    } const shots[] = { { &castStrip, "message_cast_strip" }, { &castCard, "message_cast_card" },
        { &updateStrip, "update_strip" }, { &updateCard, "update_card" } };
    // Strips 39 high in #6ccbbf, cards in #5fdb90; the text in white as typed; only the first three
    // of the cast's buttons; the update strip's "Restart", the card's "Restart Now".
    const struct
    {
        QColor background;
        QStringList texts;
        QStringList absent;
    } looks[] = {
        { QColor("#6ccbbf"), { castText, "Get Credits", "Learn More", "Later" }, { "Fourth" } },
        { QColor("#5fdb90"), { "Get Credits", "Learn More", "Later" }, { "Fourth" } },
        { QColor("#6ccbbf"), { "Restart" }, { "Restart Now" } },
        { QColor("#5fdb90"), { "Restart Now" }, {} },
    };
    // Steps through looks beside the range loop over shots. A failed ASSERT leaves the whole test,
    // so the two cannot get out of step.
    int i = 0;
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.file);
        shot.widget->show();
        QCoreApplication::processEvents();
        const QImage picture = testsupport::loadShot(testsupport::saveShot(shot.widget, QString::fromLatin1(shot.file)));
        ASSERT_FALSE(picture.isNull());
        // A point in the lower left corner, away from texts and buttons, shows the plain
        // background.
        EXPECT_TRUE(testsupport::sameColour(picture.pixelColor(2, picture.height() - 3), looks[i].background));
        // All texts go into one string, so a search also hits parts of longer texts: "Restart"
        // would be found in "Restart Now". That is why the update strip lists "Restart Now" as
        // absent.
        const QString shown = testsupport::shownTexts(shot.widget).join(QLatin1Char('|'));
        for (const QString& text : looks[i].texts)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " in " << shown.toStdString();
        for (const QString& text : looks[i].absent)
            EXPECT_FALSE(shown.contains(text)) << text.toStdString();
        // The texts above are read from the widgets; counting white pixels shows that something
        // white was really painted into the picture.
        int white = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                white += testsupport::sameColour(picture.pixelColor(x, y), Qt::white, 10);
        EXPECT_GT(white, 50) << "white text and lines";
        ++i;
    }
    EXPECT_EQ(castStrip.height(), 39);
    EXPECT_EQ(updateStrip.height(), 39);
    // simplified() turns line breaks and runs of blanks into single blanks, so the sentence
    // matches even if the card holds it in several pieces.
    EXPECT_TRUE(testsupport::shownTexts(&updateCard).join(' ').simplified().contains(
        QStringLiteral("An update for Brevont is now available. Please restart Brevont for update.")))
        << testsupport::shownTexts(&updateCard).join('|').toStdString();
}

TEST(BannerShots, CheckinCardOverWindowAndAlone)
{
    testsupport::FakePageViews views;
    struct Shot
    {
        QSize host;
        const char* file;
        QSize card;
        bool closeButton;
    };
    // Alone, the frame a window manager gives it has the close control; without one it keeps its own.
    const bool framed = diduda::base::windowManagerRunning();
    // The first host leaves room for a card of 375 x 375, the second, 300 x 300, does not, so
    // there the card stands alone. With a frame it is 27 pixels narrower, 348, and hides its close
    // button, which is also 27 wide.
    const Shot shots[] = { { QSize(1000, 700), "checkin_overlay", QSize(375, 375), true },
        { QSize(300, 300), "checkin_window", framed ? QSize(348, 375) : QSize(375, 375), !framed } };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.file);
        QWidget host;
        host.resize(shot.host);
        host.show();
        auto* card = new ui::widgets::DailyCheckinStreakWidget(true);
        card->load(QUrl(QStringLiteral("https://service.test/pages/checkin")));
        card->showOver(&host);
        // The size and the picture are only read once the card has come to rest.
        EXPECT_TRUE(testsupport::waitUntilStill(card));
        EXPECT_FALSE(testsupport::saveShot(card, QString::fromLatin1(shot.file)).isEmpty());
        // Over a window it fits into: 375 x 375 with the close cross; alone and framed: 348 x 375 without it.
        EXPECT_EQ(card->size(), shot.card);
        auto* close = card->findChild<diduda::IconedButton*>();
        // The button exists in both cases; only its visibility differs.
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->isVisible(), shot.closeButton);
        EXPECT_EQ(close->size(), QSize(27, 27));
        card->reject();
        // Qt keeps posted deletions back from an ordinary processEvents() outside an event loop,
        // so they are asked for by type. This runs them before the host goes out of scope and the
        // next card is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
