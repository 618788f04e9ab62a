// The add-contact window alone, offscreen at 96 DPI: its parts' places, sizes and colours, the texts
// of its pages and their renewal on a language change, the nickname box's magnifier; and pictures of
// the window on each page and of the row menu.

#include "ui/addzul/AddZulWidget.h"

#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "diduda/List.h"
#include "diduda/PlainText.h"
#include "diduda/StandInTitleBar.h"
#include "diduda/base/WindowManager.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/UserGeneralInfo.h"
#include "duzi/base/Reply.h"
#include "support/FakeAchievementsManager.h"
#include "support/PseudoTranslator.h"
#include "support/QtPrinters.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"
#include "ui/addzul/AddZulContextMenu.h"
#include "ui/widgets/AddZulItemWidget.h"
#include "ui/widgets/AddZulSearchWidget.h"
#include "ui/widgets/NoResultsYetWidget.h"
#include "ui/widgets/ResultsNotFoundWidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

using brevont::domain::UserId;
using ui::widgets::AddZulItemWidget;
using ui::widgets::AddZulSearchReply;
using ui::widgets::AddZulWidget;

// Gives every user a fixed plain colour, so the saved pictures look alike on each run and
// neighbouring rows differ.
class AddZulWindowPictures : public brevont::domain::UserProfilePictureRepository
{
public:
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }
    brevont::domain::ProfilePicture profilePicture(UserId userId, const QString&, const QSize& size) override
    {
        static const QColor colours[] = { QColor("#9B51E0"), QColor("#2D9CDB"), QColor("#F2994A") };
        QPixmap pixmap(size);
        // User 5 gives 5 % 3 = 2 and the third colour, user 6 the first, user 7 the second.
        pixmap.fill(colours[userId % 3]);
        return { pixmap };
    }
};

// Holds the window without its controller. The contact manager and the information query are real;
// the gateway, the achievements, the pictures and the search replies are in the test's hands.
class AddZulWindowTest : public ::testing::Test
{
protected:
    // `core_` is built from `achievements_`, so that member must stay declared first. The window
    // comes last, in the body, when everything it points to exists.
    AddZulWindowTest()
        : achievements_(std::make_shared<testsupport::ScriptedAchievementsManager>())
        , core_(servicesWith(achievements_))
    {
        // Must come before the window is built, as its texts are measured with these fonts and the
        // tests compare exact pixels.
        testsupport::registerBundledFonts();
        ui::widgets::AddZulSearchServices services;
        services.zulManager = &zuls_;
        services.userInfoQuery = &userInfo_;
        services.pictures = &pictures_;
        services.searchByNickname = [this](const QString&) {
            // Only the newest reply is kept, which is enough because find() answers each search
            // before it starts another.
            reply_ = new AddZulSearchReply;
            return reply_.data();
        };
        window_ = new AddZulWidget(nullptr, services);
    }
    ~AddZulWindowTest() override
    {
        // A test may have closed the window, which deletes it; the pointer is then null and this
        // does nothing. Otherwise the window goes here, ahead of the members it uses.
        delete window_.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static core::Core::Services servicesWith(const std::shared_ptr<core::achvs::Manager>& manager)
    {
        core::Core::Services services;
        services.achievementsManager = manager;
        return services;
    }

    QLineEdit* edit() const
    {
        return window_->findChild<QLineEdit*>(QStringLiteral("AddZulSearchWidget_Edit"));
    }
    ui::widgets::AddZulSearchWidget* box() const
    {
        return window_->findChild<ui::widgets::AddZulSearchWidget*>();
    }
    diduda::List* list() const
    {
        return window_->findChild<diduda::List*>(QStringLiteral("AddZulWidget_Results"));
    }
    // The widget's top left corner in the window's coordinates. The window's own title bar, where
    // shown, counts in y.
    QPoint at(QWidget* w) const { return w->mapTo(window_, QPoint(0, 0)); }
    // Renders the whole window on each call and returns the colour as "#rrggbb" in lower case, the
    // form in which the expected values must be written.
    QString pixel(int x, int y) const { return window_->grab().toImage().pixelColor(x, y).name(); }

    // Searches `text` and answers with the users.
    void find(const QString& text, const QVector<QPair<int, QString>>& users)
    {
        edit()->clear();
        QTest::keyClicks(edit(), text);
        // Enter calls searchByNickname before it returns, so `reply_` is already the new reply in
        // the lines below.
        QTest::keyClick(edit(), Qt::Key_Return);
        ui::widgets::AddZulSearchHits hits;
        for (const auto& [id, nickname] : users)
            hits.append(std::make_tuple(id, nickname, brevont::domain::UserOnlineStatus::Online));
        // An empty list is a valid answer too; it leads to the not-found page.
        reply_->setValue(hits);
        reply_->finishLater();
        QCoreApplication::processEvents();
    }

    std::shared_ptr<testsupport::ScriptedAchievementsManager> achievements_;
    testsupport::PublishedCore core_;
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::helpers::UserInfoQuery userInfo_ { nullptr, gateway_ };
    core::managers::ZulManager zuls_ { gateway_, &userInfo_ };
    AddZulWindowPictures pictures_;
    QPointer<AddZulSearchReply> reply_;
    QPointer<AddZulWidget> window_;
};

TEST_F(AddZulWindowTest, PartsSitWhereTheyBelong)
{
    window_->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window_->size(), QSize(420, 527));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Add a Zul"));
    EXPECT_TRUE(window_->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The box: under a 1 px line, 24 from the left, 19 into a 76 px white panel, 25 from the right.
    EXPECT_EQ(QRect(at(box()), box()->size()), QRect(24, 20, 371, 37));
    EXPECT_EQ(box()->accessibleName(), QStringLiteral("Search Button"));
    EXPECT_EQ(edit()->accessibleName(), QStringLiteral("Search Text Box"));
    EXPECT_EQ(edit()->placeholderText(), QStringLiteral("Enter your zul's nickname here"));
    EXPECT_EQ(edit()->maxLength(), 30);
    // Two grey lines enclose the search panel: one at y 0, white from 1 to 76, the other at 77.
    // The page below starts at 78, the base of all the offsets that follow.
    EXPECT_EQ(pixel(200, 0), QStringLiteral("#e5e5e5"));
    EXPECT_EQ(pixel(5, 10), QStringLiteral("#ffffff"));
    EXPECT_EQ(pixel(200, 77), QStringLiteral("#e5e5e5"));
    EXPECT_EQ(pixel(5, 100), QStringLiteral("#fafafa"));

    // Waiting page: the placeholder 61 below the panel's line.
    auto* waiting = window_->findChild<ui::widgets::NoResultsYetWidget*>();
    EXPECT_TRUE(waiting->isVisible());
    EXPECT_EQ(at(waiting).y(), 78 + 61);
    EXPECT_EQ(
        waiting->text(), QStringLiteral("Enter your zul's nickname in the field above to start searching."));

    find(QStringLiteral("zz"), {});
    auto* notFound = window_->findChild<ui::widgets::ResultsNotFoundWidget*>();
    EXPECT_TRUE(notFound->isVisible());
    // The offset is counted from the same 78, but this page leaves 120 above its content, not 61.
    EXPECT_EQ(at(notFound).y(), 78 + 120);
    EXPECT_EQ(notFound->searchText(), QStringLiteral("zz"));

    find(QStringLiteral("o"), { { 5, QStringLiteral("bob") }, { 6, QStringLiteral("carol") } });
    // The caption is found by its text among all plain texts of the window, and stays null if none
    // has it.
    diduda::PlainText* caption = nullptr;
    for (auto* text : window_->findChildren<diduda::PlainText*>()) {
        if (text->text() == QLatin1String("Search Result"))
            caption = text;
    }
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(at(caption), QPoint(25, 78 + 15));
    EXPECT_EQ(caption->height(), 18);
    // The caption ends at 93 + 18 = 111 and the list starts at 126, which leaves 15 pixels between
    // them, as many as above the caption.
    EXPECT_EQ(at(list()), QPoint(0, 78 + 48));
    EXPECT_EQ(list()->width(), 420);
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(1)->height(), 45);
}

TEST_F(AddZulWindowTest, ALanguageChangeRenewsTheTexts)
{
    testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
    QCoreApplication::installTranslator(&translator);
    // The change reaches windows as a posted event, so it is delivered by hand before the texts
    // are read. The window is not even shown here, yet its texts must follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The texts are copied while the translator is installed and compared after it has been
    // removed, so the checks themselves run in the original language.
    const QString title = window_->windowTitle();
    const QString placeholder = edit()->placeholderText();
    const QString waiting = window_->findChild<ui::widgets::NoResultsYetWidget*>()->text();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    using P = testsupport::PseudoTranslator;
    EXPECT_EQ(title, P::pseudo(P::Long, QStringLiteral("Add a Zul")));
    EXPECT_EQ(placeholder, P::pseudo(P::Long, QStringLiteral("Enter your zul's nickname here")));
    EXPECT_EQ(waiting,
        P::pseudo(
            P::Long, QStringLiteral("Enter your zul's nickname in the field above to start searching.")));
    // The second delivery must have brought the original title back.
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Add a Zul"));
}

TEST_F(AddZulWindowTest, TheMagnifierSearchesAndTheRestOfTheBoxDoesNot)
{
    window_->show();
    QSignalSpy searched(box(), &ui::widgets::AddZulSearchWidget::returnPressed);
    const QRect icon = box()->iconRect();
    // right() is the last column inside the icon. In a box 371 wide that is 371 - 1 - 13 = 357,
    // which leaves the 13 columns 358 to 370 free.
    EXPECT_EQ(icon.right(), box()->width() - 1 - 13);
    QTest::mouseClick(box(), Qt::LeftButton, {}, icon.center());
    EXPECT_EQ(searched.count(), 1);
    // A point inside the box but away from the icon: the count must stay at 1.
    QTest::mouseClick(box(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(searched.count(), 1);
    // Sends 40 characters; the box must stop at its limit of 30.
    QTest::keyClicks(edit(), QString(40, QLatin1Char('x')));
    EXPECT_EQ(edit()->text().size(), 30);
}

// Its title bar may be the only other way to close it, and a bare X server draws none.
TEST_F(AddZulWindowTest, EscapeClosesTheWindowFromTheNicknameBox)
{
    window_->show();
    window_->activateWindow();
    // The window is made active and the box focused, as they are when a user types; a shortcut
    // would need the active window as well.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    edit()->setFocus();
    // The box holds a half-typed nickname, so Escape must close the window even then.
    QTest::keyClicks(edit(), QStringLiteral("ann"));
    QTest::keyClick(edit(), Qt::Key_Escape);
    QTRY_VERIFY(window_.isNull());
}

// Where no window manager runs, nothing else draws the window's title bar: it draws its own.
class AddZulWindowTitleBar : public AddZulWindowTest
{
protected:
    // Takes the override back even when an assertion ended the test early. It runs before the base
    // class deletes the window.
    ~AddZulWindowTitleBar() override { diduda::base::overrideWindowManagerRunning(std::nullopt); }

    void showWith(bool windowManager)
    {
        // Set before show(), because the window settles whether it needs its own bar when it is
        // shown. The position is a known start for the dragging test.
        diduda::base::overrideWindowManagerRunning(windowManager);
        window_->move(300, 200);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }
    QWidget* bar() const { return window_->findChild<diduda::StandInTitleBar*>(); }
    QWidget* closeButton() const
    {
        return window_->findChild<QWidget*>(QStringLiteral("StandInTitleBar_Close"));
    }
    QLabel* title() const { return window_->findChild<QLabel*>(QStringLiteral("StandInTitleBar_Title")); }
};

TEST_F(AddZulWindowTitleBar, ShowsOnlyWhereNoWindowManagerRunsAboveContentOfTheSameSize)
{
    // `top` is the height of the bar, and thus how far the content moves down: 0 with a window
    // manager, 34 without.
    struct Row
    {
        bool windowManager;
        int top;
        const char* topPixel;
    };
    // The bar is the program's header blue over the window's first line; without it the white search
    // panel is at the top. The same window each time: a window manager may have started or gone.
    for (const Row& row :
        { Row { true, 0, "#ffffff" }, Row { false, 34, "#1895d2" }, Row { true, 0, "#ffffff" } }) {
        SCOPED_TRACE(row.windowManager ? "with a window manager" : "without one");
        showWith(row.windowManager);
        ASSERT_TRUE(bar());
        // The bar exists in every row; only its visibility changes.
        EXPECT_EQ(bar()->isVisible(), row.top > 0);
        // The window grows by the bar and the content keeps its 527 pixels, so without a window
        // manager the height is 34 + 527 = 561.
        EXPECT_EQ(window_->size(), QSize(420, row.top + 527));
        EXPECT_EQ(pixel(5, 5), QString::fromLatin1(row.topPixel));
        EXPECT_EQ(pixel(200, row.top), QStringLiteral("#e5e5e5"));
        EXPECT_EQ(QRect(at(box()), box()->size()), QRect(24, row.top + 20, 371, 37));
        // Hidden, so that the next row shows the window anew and it has to decide about its bar
        // again.
        window_->hide();
    }
}

TEST_F(AddZulWindowTitleBar, ItsCloseButtonClosesTheWindow)
{
    showWith(false);
    ASSERT_TRUE(title());
    EXPECT_TRUE(title()->isVisible());
    EXPECT_EQ(title()->text(), QStringLiteral("Add a Zul"));
    ASSERT_TRUE(closeButton());
    ASSERT_TRUE(closeButton()->isVisible());
    // The button's left edge plus its width gives the window's full width, so no gap remains on
    // its right.
    EXPECT_EQ(closeButton()->mapTo(window_, QPoint()).x() + closeButton()->width(), 420);
    QTest::mouseClick(closeButton(), Qt::LeftButton);
    QTRY_VERIFY(window_.isNull());
}

TEST_F(AddZulWindowTitleBar, DraggingItsTitleMovesTheWindow)
{
    showWith(false);
    QWindow* handle = window_->windowHandle();
    // Sent to the native window, not to a widget, so Qt itself has to find what lies under the
    // point. 17 is half the height of the 34 pixel bar.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(60, 17));
    // Moves by 180 - 60 = 120 and 97 - 17 = 80, which takes the window from 300,200 to 420,280.
    QTest::mouseMove(handle, QPoint(180, 97));
    // The window has followed the pointer, so the same place on the screen is 60,17 again in the
    // window's coordinates.
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(60, 17));
    EXPECT_EQ(window_->pos(), QPoint(420, 280));
    // A click in the content is no drag.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(60, 300));
    QTest::mouseMove(handle, QPoint(180, 380));
    // The window has not moved this time, so the release comes at the same point as the last move.
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(180, 380));
    EXPECT_EQ(window_->pos(), QPoint(420, 280));
}

// Adds nothing to the fixture, but gives the picture tests a name of their own by which they can
// be filtered.
class AddZulWindowShots : public AddZulWindowTest
{
};

TEST_F(AddZulWindowShots, Pages)
{
    // Makes carol a contact ahead of the search, so the results show a contact beside two
    // strangers.
    emit gateway_->zulsAdded({ { 6, QStringLiteral("carol") } });
    window_->show();
    QCoreApplication::processEvents();
    // Checks only that a picture was saved, not what it looks like.
    EXPECT_FALSE(testsupport::saveShot(window_, QStringLiteral("add_zul_waiting")).isEmpty());

    find(QStringLiteral("nobody_here"), {});
    EXPECT_FALSE(testsupport::saveShot(window_, QStringLiteral("add_zul_not_found")).isEmpty());

    find(QStringLiteral("o"),
        { { 5, QStringLiteral("bob") }, { 6, QStringLiteral("carol") },
            { 7, QStringLiteral("dora_the_explorer") } });
    brevont::domain::UserGeneralInfo bob;
    bob.userId = 5;
    bob.nickname = QStringLiteral("Bob");
    bob.color = QColor(QStringLiteral("#C2185B"));
    bob.value3 = 3;
    brevont::domain::UserGeneralInfo carol;
    carol.userId = 6;
    carol.nickname = QStringLiteral("carol");
    // Sends nothing for user 7, so the third row keeps the look it got from the search.
    emit gateway_->multiUsersGeneralInfoReceived({ bob, carol });
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // The size is read again on each turn, so a request that arrives while others are being
    // answered gets its crown too.
    for (int i = 0; i < achievements_->requests.size(); ++i)
        achievements_->answer(i, testsupport::crownSvg(24, 15));
    QCoreApplication::processEvents();
    EXPECT_EQ(qobject_cast<AddZulItemWidget*>(list()->item(0))->nickname(), QStringLiteral("Bob"));
    // No real pointer enters the row here, so the event is sent by hand to picture the third row
    // as hovered.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(list()->item(2), &enter);
    // The image is thrown away; what counts is that everything gets painted once, since painting
    // may ask for further pictures. The loop below then answers all requests again from the first.
    window_->grab();
    for (int i = 0; i < achievements_->requests.size(); ++i)
        achievements_->answer(i, testsupport::crownSvg(24, 15));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(window_, QStringLiteral("add_zul_results")).isEmpty());
}

TEST_F(AddZulWindowShots, RowMenus)
{
    window_->show();
    find(QStringLiteral("o"), { { 5, QStringLiteral("bob") } });
    // The menu's services refer to these two variables, so the loop changes what the menu offers
    // just by setting them.
    int ownUid = 1;
    bool bobBlocked = false;
    ui::AddZulMenuServices services;
    services.ownUserId = [&ownUid] { return ownUid; };
    services.isBlocked = [&bobBlocked](UserId) { return bobBlocked; };
    ui::AddZulContextMenu menu(nullptr, services);
    // Does the controller's part by passing the window's request on to the menu. Naming the menu
    // as receiver ends the connection when the menu goes.
    QObject::connect(window_, &AddZulWidget::zulContextMenuRequested, &menu,
        [this, &menu](UserId id, bool isBuddy, QPoint point) { menu.popup(id, isBuddy, point, window_); });
    struct Case
    {
        const char* shot;
        int ownUid;
        bool blocked;
    };
    // The row always shows user 5. The second case makes 5 the own user, and the third blocks him.
    for (const Case& c : { Case { "add_zul_row_menu", 1, false },
             Case { "add_zul_row_menu_own_user", 5, false }, Case { "add_zul_row_menu_blocked", 1, true } }) {
        SCOPED_TRACE(c.shot);
        ownUid = c.ownUid;
        bobBlocked = c.blocked;
        QString saved;
        bool done = false;
        // Started before the menu is opened, so that it can act from within the menu's event loop.
        auto* poll = new QTimer();
        poll->setInterval(5);
        const QString name = QLatin1String(c.shot);
        // `saved` and `done` are captured by reference, so this turn of the loop must not end
        // before the timer has finished with them.
        QObject::connect(poll, &QTimer::timeout, [poll, &saved, &done, name] {
            auto* running = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!running || !running->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            // Lets the menu finish painting. The timer is already stopped, so it cannot fire again
            // during this wait.
            QTest::qWait(50);
            saved = testsupport::saveShot(running, name);
            running->close();
            done = true;
        });
        poll->start();
        auto* row = qobject_cast<AddZulItemWidget*>(list()->item(0));
        emit row->vButtonClicked(5, QPoint(27, 27));
        // Covers both ways the menu may open, within the signal above or later from the event
        // loop, and gives up after 5 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        EXPECT_FALSE(saved.isEmpty());
    }
}

} // namespace
