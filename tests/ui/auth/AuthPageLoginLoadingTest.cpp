// The connecting page: the waiting messages' rotation, the trouble text, "Retry Now" and the painted
// background.

#include "ui/auth/AuthPageLoginLoading.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/animation/AnimationPlayer.h"
#include "diduda/animation/PngAnimation.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// The first text of a fresh or reset rotation. The tests use it as the marker of a new start, so
// it has to match the page's untranslated text to the letter.
const QString kLoadingConnecting = QStringLiteral("Connecting to Brevont...");

// Reads the first PlainText found below the page without checking for null, so the page must have
// that label from construction on, even before a message is shown.
QString loadingLine(ui::auth::AuthPageLoginLoading& page)
{
    return page.findChild<diduda::PlainText*>()->text();
}

// Steps the rotation first and reads the label afterwards, so the text shown before the call is
// not in the result. On a new page a count of 21 gives exactly one full pass.
QStringList loadingNext(ui::auth::AuthPageLoginLoading& page, int count)
{
    QStringList shown;
    for (int i = 0; i < count; ++i) {
        page.showNextMessage();
        shown << loadingLine(page);
    }
    return shown;
}

TEST(AuthPageLoginLoadingTest, EveryPassShowsAllTwentyOneTextsOnceStartingWithConnecting)
{
    ui::auth::AuthPageLoginLoading page;
    // A new page has an empty line: the first text comes with the first showNextMessage(), not
    // from the constructor.
    EXPECT_TRUE(loadingLine(page).isEmpty());
    const QStringList first = loadingNext(page, 21);
    EXPECT_EQ(first.first(), kLoadingConnecting);
    const QSet<QString> distinct(first.begin(), first.end());
    // 21 steps with 21 distinct texts mean that no text came twice and none was left out.
    EXPECT_EQ(distinct.size(), 21);
    EXPECT_TRUE(distinct.contains(QStringLiteral("Spinning the hamster\u2026")));
    EXPECT_TRUE(distinct.contains(QStringLiteral("Generating witty dialog...")));

    // After the 21st the list was reshuffled, the connecting text included: the next pass is again all
    // 21 texts, in any order.
    const QStringList second = loadingNext(page, 21);
    // Compared as sets because the order of the second pass is random. As 21 steps are needed to
    // cover 21 texts, equal sets also mean that no text was repeated.
    EXPECT_EQ(QSet<QString>(second.begin(), second.end()), distinct);
}

TEST(AuthPageLoginLoadingTest, ResetAndLanguageChangeStartOverWithConnecting)
{
    ui::auth::AuthPageLoginLoading page;
    // Stops in the middle of a pass. The connecting text has had its turn by then, so seeing it
    // next can only mean that the rotation started over.
    loadingNext(page, 5);
    page.resetMessages();
    EXPECT_EQ(loadingNext(page, 1), QStringList { kLoadingConnecting });

    loadingNext(page, 3);
    // sendEvent() delivers at once, so the page has handled the change before the next step. No
    // translator is installed, which is why the English text is still expected afterwards.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    EXPECT_EQ(loadingNext(page, 1), QStringList { kLoadingConnecting });
}

TEST(AuthPageLoginLoadingTest, TheTroubleTextLeavesTheRotationWhereItWas)
{
    ui::auth::AuthPageLoginLoading page;
    // Two steps before the trouble text and 19 after it make one pass: 2 + 19 = 21.
    const QStringList before = loadingNext(page, 2);
    page.showConnectionTrouble();
    EXPECT_EQ(loadingLine(page), QStringLiteral("Having trouble connecting to Brevont..."));
    const QStringList after = loadingNext(page, 19);
    QSet<QString> pass(before.begin(), before.end());
    pass.unite(QSet<QString>(after.begin(), after.end()));
    // A rotation restarted by the trouble text would bring the connecting text a second time, and
    // the union would hold at most 20 texts.
    EXPECT_EQ(pass.size(), 21);
}

TEST(AuthPageLoginLoadingTest, RetryNowIsShownUntilHiddenAndReportsClicks)
{
    ui::auth::AuthPageLoginLoading page;
    page.resize(710, 500);
    // isVisible() is true only while the parents are shown too. On a hidden page the first
    // visibility check would fail and the last one would pass without proving anything.
    page.show();
    auto* retry = page.findChild<diduda::FlatButton*>();
    ASSERT_TRUE(retry);
    EXPECT_TRUE(retry->isVisible());
    QSignalSpy retries(&page, &ui::auth::AuthPageLoginLoading::retryRequested);
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_EQ(retries.count(), 1);
    page.setRetryVisible(false);
    EXPECT_FALSE(retry->isVisible());
}

TEST(AuthPageLoginLoadingTest, StartPlaysTheAnimationFromItsFirstFrame)
{
    ui::auth::AuthPageLoginLoading page;
    page.setAnimation(std::make_shared<diduda::animation::PngAnimation>(
        QDir(QStringLiteral(":/resources/images/loading_animation")), 30));
    auto* player = page.findChild<diduda::animation::AnimationPlayer*>();
    // The player needs a loaded animation here, otherwise the frame numbers below would say
    // nothing about start().
    ASSERT_TRUE(player->hasValidAnimation());
    // Moves away from frame 0, so that the 0 read at the end can only come from start() rewinding
    // the player.
    player->setCurrentFrame(40);
    page.start();
    EXPECT_EQ(player->currentFrame(), 0);
}

TEST(AuthPageLoginLoadingTest, TheBackgroundDarkensDownwardsAtEverySize)
{
    ui::auth::AuthPageLoginLoading page;
    // One page takes both sizes in turn, so the second round also checks that the background is
    // painted anew after a resize.
    for (const QSize size : { QSize(710, 500), QSize(600, 420) }) {
        page.resize(size);
        const QImage picture = page.grab().toImage();
        // The picture is counted in device pixels, so this holds at a pixel ratio of 1. The pixel
        // positions below rely on it.
        ASSERT_EQ(picture.size(), size);
        // Confetti is sparse: the left column shows the gradient's ends on most rows.
        const QColor top = picture.pixelColor(0, 0);
        const QColor bottom = picture.pixelColor(0, size.height() - 1);
        // Each channel may be off by 12. The blue ranges stay apart: 0xD2 is 210 and allows 198 to
        // 222 at the top, 0x99 is 153 and allows 141 to 165 at the bottom, so a flat colour cannot
        // pass both.
        EXPECT_NEAR(top.red(), 0x18, 12);
        EXPECT_NEAR(top.blue(), 0xD2, 12);
        EXPECT_NEAR(bottom.green(), 0x6C, 12);
        EXPECT_NEAR(bottom.blue(), 0x99, 12);
    }
}

// Two connecting pages of one size share one painted picture; the last one hidden gives it back
// (1.4 MB at the window's size), and a page shown again paints it anew.
TEST(AuthPageLoginLoadingTest, HiddenPagesGiveBackTheirPaintedBackground)
{
    // Adds the bytes in use on the heap and the bytes in separately mapped blocks. The C library
    // may serve a block as large as the picture from either place, so one number alone could miss
    // it.
    const auto allocated = [] {
        const struct mallinfo2 info = mallinfo2();
        return static_cast<qint64>(info.uordblks + info.hblkhd);
    };
    // Four bytes a pixel: 710 * 500 * 4 = 1,420,000 bytes.
    const qint64 pictureBytes = 710 * 500 * 4;
    ui::auth::AuthPageLoginLoading first;
    ui::auth::AuthPageLoginLoading second;
    for (auto* page : { &first, &second }) {
        page->resize(710, 500);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
        // Grabbing forces a paint, so both pages have used their background before the first
        // measurement.
        page->grab();
    }
    const qint64 bothShown = allocated();
    first.hide();
    const qint64 oneShown = allocated();
    second.hide();
    const qint64 noneShown = allocated();
    // The sanitizers' allocator keeps its own books: the C library's counts stay at zero there.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(bothShown - oneShown, pictureBytes / 2);
    // Hiding the first page may free less than half a picture, 710,000 bytes, because the second
    // still uses it. Hiding the second must free more than nine tenths, 1,278,000 bytes. The slack
    // leaves room for the small allocations that come and go with a window.
    EXPECT_GT(oneShown - noneShown, pictureBytes * 9 / 10);
#else
    Q_UNUSED(bothShown)
    Q_UNUSED(oneShown)
    Q_UNUSED(noneShown)
    Q_UNUSED(pictureBytes)
#endif

    first.show();
    // The picture was given back above, so the right colours here show that it was painted again.
    // Row 499 is the last of the 500.
    const QImage picture = first.grab().toImage();
    EXPECT_NEAR(picture.pixelColor(0, 0).red(), 0x18, 12);
    EXPECT_NEAR(picture.pixelColor(0, 499).blue(), 0x99, 12);
}

} // namespace
