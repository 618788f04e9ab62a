// Pictures of the layer's cards over a 1000 × 700 window, the About window and the slider cards,
// to compare with their design (./dev shots lists them), with the few numbers checked here.

#include "diduda/AnimationClock.h"
#include "diduda/FlatButton.h"
#include "support/Shots.h"
#include "ui/sliders/CustomSliderWidget.h"
#include "ui/widgets/AboutWidget.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/MessageBoxes.h"
#include "ui/zez/ZezInfoMessage.h"
#include "ui/zez/ZezWidgetWrapper.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Puts cards and windows on screen, lets their animations finish on a hand-driven clock, then
// saves a picture and checks a few positions, texts and pixel colours. The fixture gives each test
// a fresh host window, and most tests open their card over it, call settle() and only then
// measure, because sizes and tint are final only after the clock has moved and layouts have run.
// The slider test shows its cards as windows of their own and waits for exposure instead. Layered
// widgets left at the end are rejected while the host still exists.
class NotificationShots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_ = std::make_unique<QWidget>();
        host_->setAutoFillBackground(true);
        QPalette palette = host_->palette();
        // White is part of the expected numbers: the tint colours checked in the tests are the
        // layer's colour blended over this background, so another colour here changes them.
        palette.setColor(QPalette::Window, Qt::white);
        host_->setPalette(palette);
        auto* label = new QLabel(QStringLiteral("Main window"), host_.get());
        label->move(20, 20);
        host_->resize(1000, 700);
        host_->show();
    }
    void TearDown() override
    {
        // Runs while host_ is still alive, also after a failed assertion has ended a test with its
        // box open, so that no box is carried into the next test.
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            w->reject();
        settle();
    }

    void settle()
    {
        // Moves the clock by 400 in four steps rather than one, with the event loop run after
        // each, so that work posted by one step is done before the next. Layouts are flushed last,
        // so the geometry read by the caller is final.
        for (int i = 0; i < 4; ++i) {
            clock_.advance(100);
            QCoreApplication::processEvents();
        }
        testsupport::flushLayouts();
    }

    // Declared before host_, so it exists before the first widget is made and is destroyed after
    // the host and its children.
    testdiduda::ManualAnimationClock clock_;
    std::unique_ptr<QWidget> host_;
};

struct BoxShot
{
    // Serves both as the trace label of a failure and as the end of the picture's name: "exit" is
    // saved as "box_exit". Two rows with one name would ask for the same picture.
    const char* file;
    // Must return while the box is still open, since the loop settles, takes the picture and
    // rejects the box after this call.
    std::function<void(QWidget*)> open;
};

TEST_F(NotificationShots, EveryBoxKindOverTheWindow)
{
    // Some functions have two rows, one for each form of their text: a message or a private
    // message to delete, and a chat history to clear with or without a name.
    const BoxShot shots[] = {
        { "exit", [](QWidget* p) { ui::askExitConfirmation(p); } },
        { "block", [](QWidget* p) { ui::askBlockConfirmation(QStringLiteral("carol"), p); } },
        { "unblock", [](QWidget* p) { ui::askUnblockConfirmation(QStringLiteral("carol"), p); } },
        { "remove_zul", [](QWidget* p) { ui::askRemoveZulConfirmation(QStringLiteral("carol"), p); } },
        { "follow_room", [](QWidget* p) { ui::askFollowRoomConfirmation(p); } },
        { "video_settings",
            [](QWidget* p) { ui::zez::confirmOpenVideoSettings(QStringLiteral("Your camera is off."), p); } },
        { "something_went_wrong",
            [](QWidget* p) {
                ui::zez::showSomethingWentWrong(QStringLiteral("The gift could not be sent."), p);
            } },
        { "delete_message", [](QWidget* p) { ui::zez::confirmDeleteMessage(p); } },
        { "delete_private_message",
            [](QWidget* p) { ui::zez::confirmDeleteMessage(p, ui::zez::DeleteMessageKind::Private); } },
        { "report_content", [](QWidget* p) { ui::zez::confirmReportContent(p); } },
        { "ignore_user", [](QWidget* p) { ui::zez::confirmIgnoreUser(QStringLiteral("dave"), p); } },
        { "delete_all_from_user",
            [](QWidget* p) { ui::zez::confirmDeleteAllMessagesFromUser(QStringLiteral("dave"), p); } },
        { "clear_mic_queue", [](QWidget* p) { ui::zez::confirmClearMicQueue(p); } },
        { "discard_edit", [](QWidget* p) { ui::zez::confirmDiscardMessageEdit(p); } },
        { "clear_chat_history_with_zul",
            [](QWidget* p) { ui::zez::confirmClearChatHistory(QStringLiteral("bob"), true, p); } },
        { "clear_chat_history", [](QWidget* p) { ui::zez::confirmClearChatHistory(p); } },
        { "adult_content", [](QWidget* p) { ui::zez::showAdultContentWarning(p); } },
        { "delete_room", [](QWidget* p) { ui::zez::confirmDeleteRoom(p); } },
        { "notification_level_error",
            [](QWidget* p) { ui::zez::showRoomNotificationLevelError(std::nullopt, p); } },
        { "clear_history", [](QWidget* p) { ui::zez::confirmClearHistory(p); } },
        { "leaving", [](QWidget* p) { ui::zez::showLeavingConfirmation(p); } },
        { "unsafe_link", [](QWidget* p) { ui::zez::showUnsafeLinkWarning(p); } },
        { "delete_pictures", [](QWidget* p) { ui::zez::confirmDeletePictures(p); } },
        { "regenerate_link", [](QWidget* p) { ui::zez::confirmRegenerateRoomLink(p); } },
        { "save_changes", [](QWidget* p) { ui::zez::confirmSaveChanges(p); } },
        { "two_step", [](QWidget* p) { ui::zez::confirmTwoStepVerificationDisable(p); } },
        { "block_contact", [](QWidget* p) { ui::zez::confirmBlockContact(p); } },
    };
    for (const BoxShot& shot : shots) {
        SCOPED_TRACE(shot.file);
        shot.open(host_.get());
        settle();
        // The pixels checked below are read back from the saved picture, so the checks cover what
        // a person will compare with the design.
        const QImage picture = testsupport::loadShot(
            testsupport::saveShot(host_.get(), QStringLiteral("box_") + QLatin1String(shot.file)));
        // An ASSERT ends the whole test, not just this row, so the rows after a failed one are not
        // run.
        ASSERT_FALSE(picture.isNull());
        // One box, centred over the window, white, with a title or text and at least one button; the
        // window tinted around it.
        QVector<ui::zez::LayeredWidget*> shown;
        // Hidden layered widgets may still be listed, so only the visible ones are counted.
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            if (w->isVisible())
                shown << w;
        ASSERT_EQ(shown.size(), 1);
        ui::zez::LayeredWidget* box = shown.first();
        ASSERT_TRUE(host_->isAncestorOf(box));
        // mapTo() needs the host to be an ancestor of the box, which the assertion above makes
        // sure of. The result is used directly as picture coordinates, so one picture pixel must
        // stand for one widget unit.
        const QRect area(box->mapTo(host_.get(), QPoint()), box->size());
        // One pixel of slack is left for rounding, as a box with an odd size cannot sit exactly in
        // the middle of an even 1000 × 700 window.
        EXPECT_LE(std::abs(area.center().x() - host_->rect().center().x()), 1);
        EXPECT_LE(std::abs(area.center().y() - host_->rect().center().y()), 1);
        EXPECT_TRUE(testsupport::sameColour(picture.pixelColor(area.left() + 6, area.top() + 6), Qt::white));
        // Lies 20 pixels from the right and bottom edges: a centred box would have to be about 960
        // wide and 660 high to cover it.
        const QColor tinted = picture.pixelColor(980, 680);
        // The tint has alpha 100 of 255, so white keeps 155 of its 255. Red is 24 × 100 / 255 +
        // 155 = 164, green 148 × 100 / 255 + 155 = 213 and blue 210 × 100 / 255 + 155 = 237.
        EXPECT_TRUE(testsupport::sameColour(tinted, QColor(164, 213, 237), 2));
        const QStringList texts = testsupport::shownTexts(box);
        EXPECT_GE(texts.size(), 2) << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(box->findChildren<diduda::FlatButton*>().isEmpty());
        // The next row expects exactly one visible box, so this one has to be closed and its
        // closing settled before the loop goes on.
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            w->reject();
        settle();
    }
}

TEST_F(NotificationShots, InfoMessageOverTheWindow)
{
    auto* message = new ui::zez::ZezInfoMessage;
    message->setTitle(QStringLiteral("Scheduled maintenance"));
    // The bold tags show that the text is read as markup: the expected text below has the word
    // without them.
    message->setText(QStringLiteral("The service restarts in 5 minutes. <b>Rooms</b> reopen at once."));
    message->showOver(host_.get());
    settle();
    EXPECT_EQ(message->height(), message->heightForWidth(400)) << "wrapped text gets its lines";
    EXPECT_FALSE(testsupport::saveShot(host_.get(), QStringLiteral("info_message")).isEmpty());
    EXPECT_TRUE(testsupport::showsInOrder(message,
        { QStringLiteral("Scheduled maintenance"),
            QStringLiteral("The service restarts in 5 minutes. Rooms reopen at once.") }));
    // geometry() is in the parent's coordinates, so comparing it with the host's rect also needs a
    // parent whose origin is the host's. The centre is compared without slack here.
    const QRect card = message->geometry();
    EXPECT_EQ(card.width(), 400);
    EXPECT_EQ(card.center(), host_->rect().center());
}

TEST_F(NotificationShots, FullTintOverWhite)
{
    // The web-page card (a wrapper of 420 × 590): away from it the window shows the tint alone.
    auto* card = new ui::zez::ZezWidgetWrapper;
    // Centred in the host, this card covers x 290 to 709 and y 55 to 644, well away from the pixel
    // sampled at (980, 680).
    card->setFixedSize(420, 590);
    card->showOver(host_.get());
    settle();
    const QString file = testsupport::saveShot(host_.get(), QStringLiteral("tint"));
    const QColor tinted = host_->grab().toImage().pixelColor(980, 680);
    // rgba(24, 148, 210, 100) over white.
    EXPECT_NEAR(tinted.red(), 164, 2);
    EXPECT_NEAR(tinted.green(), 213, 2);
    EXPECT_NEAR(tinted.blue(), 237, 2);
    // Goes into the test's XML report, which then shows the exact colour even when it is within
    // the tolerance.
    RecordProperty("tint", tinted.name().toStdString());
}

TEST_F(NotificationShots, AboutWindow)
{
    // A fixed version keeps the picture the same from build to build. The old one is put back
    // before the first assertion, so that a failure cannot leave the changed version to later
    // tests.
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0.0"));
    ui::showAboutWidget(host_.get());
    QCoreApplication::setApplicationVersion(version);
    ui::widgets::AboutWidget* about = ui::aboutWidget();
    ASSERT_NE(about, nullptr);
    settle();
    EXPECT_TRUE(about->isWindow());
    EXPECT_TRUE(about->licenceText().contains(QStringLiteral("Roboto")));
    // The notices are written for the README: its code marks stay out of the window.
    EXPECT_TRUE(about->licenceText().contains(QStringLiteral("fonts-roboto-unhinted")));
    EXPECT_FALSE(about->licenceText().contains(QLatin1Char('`')));
    EXPECT_TRUE(about->buildDateText().startsWith(QStringLiteral("Built on 2")));
    EXPECT_FALSE(testsupport::saveShot(about, QStringLiteral("about")).isEmpty());
    EXPECT_TRUE(testsupport::showsInOrder(about, { about->buildDateText() }));
    // A second request while the window is open has to come back to the same object, hence the
    // comparison of pointers.
    ui::showAboutWidget(host_.get());
    EXPECT_EQ(ui::aboutWidget(), about) << "one About window";
}

QPixmap avatarPicture(const QColor& colour)
{
    QPixmap picture(44, 44);
    // A new QPixmap has undefined content, so it is cleared first and the corners outside the
    // circle stay transparent. Smoothing alters just the circle's edge; its inside keeps the exact
    // colour that the slider test looks for.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(0, 0, 44, 44);
    return picture;
}

TEST_F(NotificationShots, SliderCards)
{
    // The two cards cover opposite cases: a name and no picture here, an empty name and a picture
    // below.
    ui::sliders::CustomSliderWidget plain(QStringLiteral("bob"),
        QStringLiteral("Are you coming to the jam tonight?"), avatarPicture(QColor(0x7e57c2)), QPixmap());
    QPixmap rose(120, 120);
    // QColor ignores the alpha byte of a plain number, so a six-digit value is opaque. A solid
    // fill also keeps its colour when the card scales the picture.
    rose.fill(QColor(0xe91e63));
    ui::sliders::CustomSliderWidget gift(QString(),
        QStringLiteral("bob sent you a Rose! It comes with a long note that wraps."),
        avatarPicture(QColor(0x26a69a)), rose);
    for (ui::sliders::CustomSliderWidget* card : { &plain, &gift }) {
        card->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(card));
        testsupport::flushLayouts();
        const QImage picture = card->grab().toImage();
        // These three samples fix the blue strip's width: x 11 is still blue and x 12 is already
        // white, so the strip is 12 pixels wide.
        EXPECT_EQ(picture.pixelColor(5, card->height() / 2), QColor(QStringLiteral("#5ebaf9")));
        EXPECT_EQ(picture.pixelColor(11, 2), QColor(QStringLiteral("#5ebaf9")));
        EXPECT_EQ(picture.pixelColor(12, 2), QColor(Qt::white));
    }
    EXPECT_EQ(plain.size(), QSize(382, 70));
    EXPECT_EQ(gift.size(), QSize(382, 107));
    const QImage plainShot = testsupport::loadShot(testsupport::saveShot(&plain, QStringLiteral("slider_382x70")));
    const QImage giftShot = testsupport::loadShot(testsupport::saveShot(&gift, QStringLiteral("slider_382x107")));
    ASSERT_FALSE(plainShot.isNull());
    ASSERT_FALSE(giftShot.isNull());
    EXPECT_TRUE(testsupport::showsInOrder(
        &plain, { QStringLiteral("bob"), QStringLiteral("Are you coming to the jam tonight?") }));
    EXPECT_TRUE(testsupport::showsInOrder(
        &gift, { QStringLiteral("bob sent you a Rose! It comes with a long note that wraps.") }));
    // The avatars and the gift's picture drawn in their colours.
    const auto contains = [](const QImage& picture, const QColor& colour) {
        // Stops at the first match, so it proves that the colour is somewhere in the picture, not
        // where or how large it is.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (testsupport::sameColour(picture.pixelColor(x, y), colour, 1))
                    return true;
        return false;
    };
    EXPECT_TRUE(contains(plainShot, QColor(0x7e57c2)));
    EXPECT_TRUE(contains(giftShot, QColor(0x26a69a)));
    EXPECT_TRUE(contains(giftShot, QColor(0xe91e63)));
}

} // namespace
