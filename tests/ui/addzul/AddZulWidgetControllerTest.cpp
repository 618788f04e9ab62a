// The add-contact controller and its window and menu: one window on demand, closed with the
// session, the six requests from the window and the menu, the menu's entries per user, the search
// pages and the row highlight while the menu runs.

#include "ui/addzul/AddZulWidgetController.h"
#include "core/session/SessionState.h"
#include "ui/addzul/AddZulContextMenu.h"
#include "ui/addzul/AddZulWidget.h"
#include "ui/system_menu/MenuEvent.h"
#include "ui/widgets/AddZulItemWidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using brevont::domain::UserId;

struct AddZulRequestLog
{
    QStringList calls;

    void watch(ui::AddZulWidgetController* c)
    {
        using C = ui::AddZulWidgetController;
        const auto record = [this](const char* name) {
            return [this, name](
                       UserId id) { calls << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(id); };
        };
        QObject::connect(c, &C::openImRequested, record("openIm"));
        QObject::connect(c, &C::addZulRequested, record("addZul"));
        QObject::connect(c, &C::removeZulRequested, record("removeZul"));
        QObject::connect(c, &C::blockZulRequested, record("blockZul"));
        QObject::connect(c, &C::unblockZulRequested, record("unblockZul"));
        QObject::connect(c, &C::viewProfileRequested, record("viewProfile"));
    }
};

// Runs `inMenu` with the menu as soon as it runs, then closes it.
void whileAddZulMenuRuns(ui::AddZulContextMenu* menu, std::function<void(QMenu*)> inMenu)
{
    auto* poll = new QTimer();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, menu, inMenu] {
        QMenu* running = menu->runningMenu();
        if (!running || !running->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        inMenu(running);
        if (menu->runningMenu())
            menu->runningMenu()->close();
    });
    poll->start();
}

QStringList visibleEntries(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions()) {
        if (a->isVisible())
            texts << a->text();
    }
    return texts;
}

class AddZulWidgetControllerTest : public ::testing::Test
{
protected:
    core::SessionState sessionState { nullptr };
    QVector<ui::widgets::FoundZul> found { { 5, QStringLiteral("bob") }, { 6, QStringLiteral("carol") } };
    bool searchFails = false;
    ui::AddZulContextMenu* menu = nullptr;
    int ownUid = 1;
    QSet<int> blocked;
    std::unique_ptr<ui::AddZulWidgetController> controller;
    AddZulRequestLog log;

    void SetUp() override
    {
        ui::AddZulControllerServices s;
        s.sessionState = &sessionState;
        s.createWindow = [this] {
            ui::widgets::AddZulSearchServices search;
            search.searchByNickname = [this](const QString&) {
                auto* reply = new ui::widgets::FoundZulsReply;
                if (!searchFails)
                    reply->setValue(found);
                reply->finishLater();
                return reply;
            };
            search.isZul = [](UserId id) { return id == 6; };
            return new ui::widgets::AddZulWidget(nullptr, search);
        };
        s.createMenu = [this](QObject* parent) {
            ui::AddZulMenuServices m;
            m.ownUserId = [this] { return ownUid; };
            m.isBlocked = [this](UserId id) { return blocked.contains(id); };
            menu = new ui::AddZulContextMenu(parent, m);
            return menu;
        };
        controller = std::make_unique<ui::AddZulWidgetController>(s);
        log.watch(controller.get());
    }

    void TearDown() override
    {
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ui::widgets::AddZulWidget* window() const
    {
        return static_cast<ui::widgets::AddZulWidget*>(controller->widget());
    }

    void search(const QString& text)
    {
        auto* edit = window()->findChild<QLineEdit*>(QStringLiteral("AddZulWidget_Search"));
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QList<ui::widgets::AddZulItemWidget*> rows() const
    {
        return window()->findChildren<ui::widgets::AddZulItemWidget*>();
    }
};

TEST_F(AddZulWidgetControllerTest, CommandTwentySevenOpensOneWindowAndOtherCommandsAreIgnored)
{
    EXPECT_TRUE(ui::system_menu::listeners().contains(controller.get()));
    ui::system_menu::MenuEvent other(ui::system_menu::SetCustomMessage);
    controller->onMenuEvent(&other);
    EXPECT_EQ(controller->widget(), nullptr);
    EXPECT_FALSE(other.isAccepted());

    ui::system_menu::MenuEvent addZul(ui::system_menu::AddZul);
    controller->onMenuEvent(&addZul);
    QPointer<QWidget> first = controller->widget();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(first->size(), QSize(420, 527));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Add a Zul"));
    controller->onMenuEvent(&addZul);
    EXPECT_EQ(controller->widget(), first.data());
    EXPECT_FALSE(addZul.isAccepted());

    // A maximized window stays maximized when brought forward.
    first->showMaximized();
    controller->show();
    EXPECT_TRUE(first->isMaximized());
}

TEST_F(AddZulWidgetControllerTest, AClosedWindowIsForgottenAndTheNextShowMakesANewOne)
{
    controller->show();
    QPointer<QWidget> first = controller->widget();
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(controller->widget(), nullptr);
    controller->show();
    EXPECT_NE(controller->widget(), nullptr);
}

TEST_F(AddZulWidgetControllerTest, SigningOutOrLosingTheConnectionClosesTheWindowQuietly)
{
    for (bool signOut : { true, false }) {
        SCOPED_TRACE(signOut);
        controller->show();
        QPointer<QWidget> shown = controller->widget();
        if (signOut)
            emit sessionState.loggedOut(QString());
        else
            emit sessionState.connectionLost();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull());
        EXPECT_TRUE(log.calls.isEmpty());
    }
}

TEST_F(AddZulWidgetControllerTest, SearchPagesAndResultRows)
{
    controller->show();
    EXPECT_EQ(window()->currentPage(), 0);
    search(QString());
    EXPECT_EQ(window()->currentPage(), 0);
    search(QStringLiteral("o"));
    EXPECT_EQ(window()->currentPage(), 2);
    ASSERT_EQ(rows().size(), 2);
    EXPECT_FALSE(rows()[0]->isZul());
    EXPECT_TRUE(rows()[1]->isZul());
    found.clear();
    search(QStringLiteral("zz"));
    EXPECT_EQ(window()->currentPage(), 1);
    searchFails = true;
    search(QStringLiteral("zz"));
    EXPECT_EQ(window()->currentPage(), 1);
}

TEST_F(AddZulWidgetControllerTest, WindowAndMenuActionsBecomeRequests)
{
    controller->show();
    search(QStringLiteral("o"));
    ASSERT_EQ(rows().size(), 2);
    auto* bob = rows()[0];
    emit bob->openIMRequested(5);
    emit bob->addZulButtonClicked(5);
    emit bob->viewProfileClicked(5);
    EXPECT_EQ(log.calls, (QStringList { "openIm 5", "addZul 5", "viewProfile 5" }));

    struct Case
    {
        const char* entry;
        const char* request;
    };
    const Case cases[] = { { "Open IM", "openIm 5" }, { "View Profile", "viewProfile 5" },
        { "Add to Zul List", "addZul 5" }, { "Block this Member", "blockZul 5" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        log.calls.clear();
        bool highlightedMeanwhile = false;
        whileAddZulMenuRuns(menu, [&](QMenu* running) {
            highlightedMeanwhile = bob->highlight() != 0;
            for (QAction* a : running->actions()) {
                if (a->text() == QLatin1String(c.entry))
                    a->trigger();
            }
        });
        emit bob->vButtonClicked(5, QPoint(10, 10));
        EXPECT_EQ(log.calls, QStringList { c.request });
        EXPECT_TRUE(highlightedMeanwhile);
        EXPECT_EQ(bob->highlight(), 0);
    }
}

TEST_F(AddZulWidgetControllerTest, TheMenuOffersBlockOrUnblockOnlyForOthers)
{
    struct Case
    {
        const char* name;
        int userId;
        bool isBuddy;
        bool isBlocked;
        QStringList entries;
    };
    const Case cases[] = {
        { "stranger", 5, false, false,
            { "Open IM", "View Profile", "Add to Zul List", "Block this Member" } },
        { "Zul", 6, true, false, { "Open IM", "View Profile", "Remove from Zul List", "Block this Member" } },
        { "blocked", 5, false, true,
            { "Open IM", "View Profile", "Add to Zul List", "Unblock this Member" } },
        { "own user", 1, false, false, { "Open IM", "View Profile", "Add to Zul List" } },
    };
    QWidget parent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blocked.clear();
        if (c.isBlocked)
            blocked.insert(c.userId);
        QStringList shown;
        whileAddZulMenuRuns(menu, [&](QMenu* running) { shown = visibleEntries(running); });
        menu->popup(c.userId, c.isBuddy, QPoint(50, 50), &parent);
        EXPECT_EQ(shown, c.entries);
        EXPECT_EQ(menu->runningMenu(), nullptr);
    }
}

} // namespace
