// The cards with a field over a conversation, with the keyboard in their field and what was typed
// there, the message box beneath untouched; on a display the whole screen, which also shows a
// scaled one.

#include "support/Shots.h"
#include "ui/report/TellMoreWidget.h"
#include "ui/settings/TwoStepVerificationPages.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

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

} // namespace
