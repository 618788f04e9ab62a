// The appearance page inside the settings window, signed in against the simulated service: a
// burst of font-size steps shows at once and is stored once, half a second later; the layout
// tiles move the settings into a window of their own and back.

#include "tests/sim/e2e/EndToEndFixture.h"

#include "core/Core.h"
#include "core/helpers/WordHighlighter.h"
#include "core/events/Bus.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/WorldIds.h"
#include "ui/chatlog/TextMessageWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/AppearanceControls.h"
#include "ui/settings/AppearancePage.h"
#include "ui/settings/ChatRoomPage.h"
#include "ui/settings/ChatlogPreview.h"
#include "ui/settings/SettingsWidgetController.h"
#include "ui/widgets/FixedPointsSlider.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace e2etest {
namespace {

// Drives the real settings window with keys and mouse and compares four places after each step:
// the page, its preview, the settings store and, for highlight words, the settings file. SetUp
// starts with that file deleted, builds the store over it and publishes both to Core; each test
// then signs alice in and calls openAppearance, which builds the window. Core is handed plain
// pointers to the store and the user info, so TearDown takes the window down first, then Core, and
// those two after it. Font sizes reach the store after a delay, while the window mode is expected
// there as soon as the click returns.
class AppearanceSettingsEndToEnd : public EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        // A fatal assertion leaves just the function it stands in, so a failed base set-up still
        // comes back here; going on would build on a client that was not set up.
        if (HasFatalFailure())
            return;
        // The path comes from a gateway of the same type as the store's, so the deleted file is
        // the one the store opens. It has to go before the store is built: the tests count on
        // starting values such as font size 15 and the single-window tile.
        const QString path = brevont::data::SettingsGatewayQt().fileName();
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".lock"));
        store_ = std::make_unique<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>());
        store_->setCurrentUserId(world::alice);
        me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        // startCore gives back the services to be completed; the store and the highlighter reading
        // it are added before publish, so that the window built later finds them in Core.
        core::Core::Services services = startCore(nullptr, me_.get());
        services.applicationSettingsRepository = store_.get();
        services.wordHighlighter = std::make_shared<core::helpers::WordHighlighter>(store_.get());
        core::Core::instance()->publish(std::move(services));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // The window goes while Core and the store still exist, since its pages work with both.
        settings.reset();
        core::Core::destroy();
        // No event loop runs at this point, so objects handed to deleteLater are deleted here by
        // hand, before the user info and the store are freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (ownsBus_)
            core::events::Bus::teardown();
        me_.reset();
        store_.reset();
        EndToEndClient::TearDown();
    }

    // The settings window shown in a host at the Appearance category.
    ui::settings::AppearancePage* openAppearance()
    {
        settings = std::make_unique<ui::settings::SettingsWidgetController>(nullptr);
        QWidget* host = settings->widget();
        host->resize(1300, 800);
        // The host is shown before the wait below because a child widget counts as visible just
        // when its window is shown too.
        host->show();
        settings->selectCategory(ui::settings::SettingsCategory::Appearance);
        settings->showSettings();
        auto* page = host->findChild<ui::settings::AppearancePage*>();
        // Null stands for both a page that was not built and one that did not show within kWaitMs,
        // so callers assert on the result. The page belongs to the window and is gone after
        // TearDown resets it.
        if (!page || !QTest::qWaitFor([page] { return page->isVisible(); }, kWaitMs))
            return nullptr;
        return page;
    }

    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // Declared first so that it is destroyed last even without TearDown: members go in reverse
    // order, the window, then the user info, then the store.
    std::unique_ptr<brevont::data::SettingsRepositoryImpl> store_;
    std::unique_ptr<core::MyUserInfo> me_;
    // Not the inherited settings_, which SetUp passes to MyUserInfo: this one controls the window
    // and stays null until openAppearance.
    std::unique_ptr<ui::settings::SettingsWidgetController> settings;
};

TEST_F(AppearanceSettingsEndToEnd, FontStepsAreStoredOnceAndTheTilesSwitchTheWindowMode)
{
    signInAsAlice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return me_->isLoaded(); }, kWaitMs));
    ui::settings::AppearancePage* page = openAppearance();
    ASSERT_NE(page, nullptr);
    QWidget* host = settings->widget();

    auto* slider = page->findChild<ui::widgets::FixedPointsSlider*>(QStringLiteral("Settings_Appearance_FontSizeSlider"));
    auto* preview = page->findChild<ui::settings::ChatlogPreview*>();
    // The order of the terms matters: rows() is called once preview is known not to be null.
    ASSERT_TRUE(slider && preview && !preview->rows().isEmpty());
    EXPECT_EQ(page->chatlogFontSize(), 15);
    const int rowHeight = preview->rows().first()->height();

    // Two steps in a burst: the preview follows at once, the store once with the last value.
    QSignalSpy stored(store_.get(), &brevont::domain::SettingsRepository::chatlogFontSizeInPixelsChanged);
    QElapsedTimer sinceFirstStep;
    slider->setFocus();
    // Started before the first key, so the measured time cannot come out shorter than the store's
    // real delay.
    sinceFirstStep.start();
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    // Read with no wait, so the page has to take the new size within the key press itself. The
    // value is kept as the one expected from the store later on.
    const int shown = page->chatlogFontSize();
    EXPECT_GT(shown, 15);
    EXPECT_EQ(store_->chatlogFontSizePx(), 15) << "not stored at once";
    // The new height needs a layout pass, hence the wait. The rows are fetched again at each poll,
    // so a preview that replaces its rows passes as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->rows().first()->height() > rowHeight; }, kWaitMs))
        << "the preview grows before the store";
    ASSERT_TRUE(stored.wait(kWaitMs));
    // The limit lies below the half second because Qt's coarse timers may fire 5% early: 500 ms
    // can end at 475.
    EXPECT_GE(sinceFirstStep.elapsed(), 450);
    EXPECT_EQ(store_->chatlogFontSizePx(), shown);
    // wait() reports just the signals that arrive while it waits. 800 ms outlasts the half-second
    // delay, so a second store started by the burst would show up here; count() then covers the
    // whole time since the spy was made.
    EXPECT_FALSE(stored.wait(800)) << "stored once";
    EXPECT_EQ(stored.count(), 1);

    // "Multi-Window": stored, and the settings move into "Brevont Settings".
    QSignalSpy reopen(settings.get(), &ui::settings::SettingsWidgetController::openSettingsRequested);
    auto* multi = page->findChild<ui::settings::PictureRadioButton*>(QStringLiteral("Settings_Appearance_MultiWindowTile"));
    auto* single = page->findChild<ui::settings::PictureRadioButton*>(QStringLiteral("Settings_Appearance_SingleWindowTile"));
    ASSERT_TRUE(multi && single);
    EXPECT_TRUE(single->isChecked());
    click(multi);
    // Unlike the font size, the mode is read back with no wait: the click has to store it before
    // it returns.
    EXPECT_TRUE(store_->multiWindowMode());
    EXPECT_FALSE(store_->multiWindowModeDefaultUsed());
    // The page object itself moves to another window, so page and both tile pointers stay valid
    // through the switch.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->window() != host->window(); }, kWaitMs));
    // A QPointer, because the window is deleted further down and the pointer then has to read as
    // null.
    QPointer<QWidget> window = page->window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brevont Settings"));
    EXPECT_EQ(reopen.count(), 1) << "the shell is asked to show the settings again";
    // No shell runs in this test, so it answers the signal itself by showing the settings again.
    settings->showSettings();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible() && page->isVisible(); }, kWaitMs));
    EXPECT_TRUE(multi->isChecked());

    // "Single Window" in that window: back into the host, and the window goes.
    click(single);
    EXPECT_FALSE(store_->multiWindowMode());
    EXPECT_EQ(reopen.count(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kWaitMs)) << "the own window is deleted";
    // The page has to be out of the window before that is deleted; otherwise it would go with it
    // as its child.
    EXPECT_EQ(page->window(), host->window());
    EXPECT_EQ(store_->chatlogFontSizePx(), shown) << "the mode change keeps the font size";
}

// The sample chat log shows whole lines of whole messages at every font size: no message ends half
// way down the frame.
TEST_F(AppearanceSettingsEndToEnd, ThePreviewCutsNoMessageAtAnyFontSize)
{
    signInAsAlice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitFor([&] { return me_->isLoaded(); }, kWaitMs));
    ui::settings::AppearancePage* page = openAppearance();
    ASSERT_NE(page, nullptr);
    auto* slider = page->findChild<ui::widgets::FixedPointsSlider*>(
        QStringLiteral("Settings_Appearance_FontSizeSlider"));
    auto* preview = page->findChild<ui::settings::ChatlogPreview*>();
    ASSERT_TRUE(slider && preview);
    // Fetched once and measured at each size, so the preview has to restyle these widgets, not
    // replace them.
    const auto rows = preview->rows();
    ASSERT_EQ(rows.size(), 10);
    // The four messages: two, three, two and three lines.
    const int firstLines[] = { 0, 2, 5, 7, 10 };
    slider->setFocus();
    for (int step = 0; step < 8; ++step)
        QTest::keyClick(slider, Qt::Key_Left);
    // Pins the starting point: the loop below checks seven slider positions upwards from 12,
    // pressing Right after each check.
    ASSERT_EQ(page->chatlogFontSize(), 12);
    for (int step = 0; step < 7; ++step) {
        // Lets the layout for the last key press finish, so that the positions below belong to the
        // current size.
        QApplication::processEvents();
        const int fontSize = page->chatlogFontSize();
        // The frame's inside: 2 pixels in from each edge.
        const int inside = preview->height() - ui::helpers::dpiScaledY(2);
        for (int message = 0; message < 4; ++message) {
            const int top = rows.at(firstLines[message])->mapTo(preview, QPoint()).y();
            // The next message's first row less one: message 1 starts at row 2 and ends at row 5 -
            // 1 = 4. The closing 10 in the table does this for the last message.
            QWidget* last = rows.at(firstLines[message + 1] - 1);
            const int bottom = last->mapTo(preview, QPoint()).y() + last->height();
            // A message may lie wholly inside or wholly below the frame. With inside at 200,
            // 150..200 and 205..245 pass, while 190..230 is cut and fails.
            EXPECT_TRUE(top >= inside || bottom <= inside)
                << "message " << message << " at " << fontSize << " px: " << top << ".." << bottom << " in "
                << inside;
        }
        QTest::keyClick(slider, Qt::Key_Right);
    }
}

// The settings window's own controls against the service.
class SettingsWindowEndToEnd : public AppearanceSettingsEndToEnd
{
};

TEST_F(SettingsWindowEndToEnd, LogOutInTheSidePanelEndsTheSession)
{
    signInAsAlice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(openAppearance(), nullptr);
    auto* logOut = settings->widget()->findChild<diduda::FlatButton*>(QStringLiteral("Settings_LogOutButton"));
    ASSERT_NE(logOut, nullptr);
    ASSERT_TRUE(logOut->isVisible());
    QSignalSpy loggedOut(state_.get(), &core::SessionState::loggedOut);
    click(logOut);
    // The spy may already hold the signal if it came during the click, and wait() would then look
    // for another one; so the count is asked first.
    EXPECT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kWaitMs));
    EXPECT_FALSE(state_->isLoggedIn());
}

// The Chat room page opened and closed untouched leaves no highlight words in the settings file,
// nor the store's "@Invalid()" for an empty list; words typed are kept, and cleared words go again.
TEST_F(SettingsWindowEndToEnd, AnUntouchedHighlightListIsNotWritten)
{
    signInAsAlice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(openAppearance(), nullptr);
    const QString path = brevont::data::SettingsGatewayQt().fileName();
    // Reads the file anew at each call. A missing file gives an empty text, which passes the "does
    // not contain" checks; the check after typing shows that the file is really read.
    const auto fileText = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const auto chatRoomField = [&]() -> diduda::LineEdit* {
        settings->selectCategory(ui::settings::SettingsCategory::ChatRoom);
        settings->showSettings();
        auto* page = settings->widget()->findChild<ui::settings::ChatRoomPage*>();
        if (!page || !QTest::qWaitFor([page] { return page->isVisible(); }, kWaitMs))
            return nullptr;
        return page->findChild<diduda::LineEdit*>(QStringLiteral("Settings_ChatRoom_HighlightTextInput"));
    };
    diduda::LineEdit* field = chatRoomField();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->text().isEmpty());
    // The file is read straight after this call, so whatever closing the page writes has to be on
    // disk when it returns.
    settings->hideSettings();
    EXPECT_FALSE(fileText().contains(QLatin1String("words_to_highlight_in_room"))) << fileText().toStdString();
    EXPECT_FALSE(fileText().contains(QLatin1String("@Invalid"))) << fileText().toStdString();

    field = chatRoomField();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("cat, dog"));
    settings->hideSettings();
    EXPECT_EQ(store_->wordsToHighlightInRoom(), (QStringList { QStringLiteral("cat"), QStringLiteral("dog") }));
    EXPECT_TRUE(fileText().contains(QLatin1String("words_to_highlight_in_room"))) << fileText().toStdString();

    field = chatRoomField();
    ASSERT_NE(field, nullptr);
    // The field is filled from the stored list, not from what was typed: "cat, dog" became two
    // trimmed words and comes back joined without the space.
    EXPECT_EQ(field->text(), QStringLiteral("cat,dog"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    settings->hideSettings();
    EXPECT_TRUE(store_->wordsToHighlightInRoom().isEmpty());
    EXPECT_FALSE(fileText().contains(QLatin1String("@Invalid"))) << fileText().toStdString();
}

} // namespace
} // namespace e2etest
