// The cards with a field over a conversation, with the keyboard in their field and what was typed
// there, the message box beneath untouched; the walkthrough over a room with detached videos; on a
// display the whole screen, which also shows a scaled one.

#include "support/Shots.h"
#include "ui/report/TellMoreWidget.h"
#include "ui/rooms/howto/HowToWidget.h"
#include "ui/settings/TwoStepVerificationPages.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace {

TEST(CardFocusShots, ReportDetailsAndTwoStepCardsWithTheKeyboard)
{
    testsupport::registerBundledFonts();
    QWidget window;
    window.setGeometry(0, 0, 1000, 700);
    auto* layout = new QVBoxLayout(&window);
    layout->addStretch();
    auto* messageBox = new QLineEdit(&window);
    layout->addWidget(messageBox);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    messageBox->setFocus();
    for (const char c : QByteArray("hi bob"))
        QTest::keyClick(window.windowHandle(), c);

    struct Row
    {
        const char* name;
        std::function<ui::zez::LayeredWidget*()> make;
        QByteArray typed;
    } rows[] = {
        { "report-details", [] { return new ui::report::TellMoreWidget(true); }, "He keeps sending links" },
        { "two-step-phone", [] { return new ui::settings::SetupPhone(); }, "2025550123" },
        { "two-step-code", [] { return new ui::settings::SetupOtp(); }, "123" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui::zez::LayeredWidget* card = row.make();
        card->showOver(&window);
        ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(&window);
        ASSERT_TRUE(layer);
        QTRY_VERIFY(layer->presenter()->isIdle() && card->isArmed());
        for (const char c : row.typed)
            QTest::keyClick(window.windowHandle(), c);
        ASSERT_TRUE(card->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(messageBox->text(), QStringLiteral("hi bob"));
        testsupport::flushLayouts();
        const QString name = QString::fromLatin1(row.name);
        QScreen* screen = QGuiApplication::primaryScreen();
        if (testsupport::screenShotsAvailable() && screen->devicePixelRatio() > 1.0) {
            // Scaled (QT_SCALE_FACTOR=2): the screen as it is, pixel for pixel.
            QTest::qWait(50);
            QDir().mkpath(testsupport::shotsFolder());
            const QString path = testsupport::shotsFolder() + QLatin1Char('/') + name + QStringLiteral("-scaled.png");
            EXPECT_TRUE(screen->grabWindow(0).save(path)) << path.toStdString();
        } else if (testsupport::screenShotsAvailable()) {
            QTest::qWait(50);
            EXPECT_FALSE(testsupport::saveScreenShot(name).isEmpty());
        } else {
            EXPECT_FALSE(testsupport::saveShot(&window, name).isEmpty());
        }
        card->reject();
        QTRY_VERIFY(!ui::zez::LayeredBackground::existingFor(&window));
        EXPECT_EQ(QApplication::focusWidget(), messageBox);
    }
}

// The room walkthrough over a window whose videos are detached into windows of their own: on a
// display the whole screen, with the walkthrough up and after it went; the video windows stay in
// front of the window both times.
TEST(CardFocusShots, TheWalkthroughBuriesNoneOfTheDetachedVideos)
{
    // A picture of the window alone would not show the windows over it.
    if (!testsupport::screenShotsAvailable())
        GTEST_SKIP() << "needs a display";
    testsupport::registerBundledFonts();
    QWidget room;
    room.setGeometry(0, 0, 1000, 700);
    room.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&room));
    const QColor colours[] = { QColor(0x2e, 0x7d, 0x32), QColor(0x15, 0x65, 0xc0), QColor(0xc6, 0x28, 0x28) };
    std::vector<std::unique_ptr<QWidget>> videos;
    for (int i = 0; i < 3; ++i) {
        videos.push_back(std::make_unique<QWidget>(&room, Qt::Dialog | Qt::FramelessWindowHint));
        QWidget* video = videos.back().get();
        QPalette palette = video->palette();
        palette.setColor(QPalette::Window, colours[i]);
        video->setPalette(palette);
        video->setAutoFillBackground(true);
        video->setGeometry(20 + i * 330, 480, 300, 200);
        video->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(video));
    }
    const auto shoot = [&](const QString& name) {
        testsupport::flushLayouts();
        QTest::qWait(50);
        QDir().mkpath(testsupport::shotsFolder());
        const QString path = testsupport::shotsFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(path)) << path.toStdString();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(QApplication::topLevelAt(videos[size_t(i)]->geometry().center()), videos[size_t(i)].get())
                << "video " << i << " in " << name.toStdString();
    };
    QPointer<ui::rooms::HowToWidget> walkthrough = new ui::rooms::HowToWidget;
    walkthrough->showOver(&room);
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(&room);
    ASSERT_TRUE(layer);
    QTRY_VERIFY(layer->presenter()->isIdle() && walkthrough->isArmed());
    shoot(QStringLiteral("walkthrough-over-detached-videos"));
    walkthrough->close();
    QTRY_VERIFY(!ui::zez::LayeredBackground::existingFor(&room) && !walkthrough);
    shoot(QStringLiteral("after-the-walkthrough"));
}

} // namespace
