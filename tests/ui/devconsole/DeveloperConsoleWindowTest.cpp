// The console window: one at a time, fresh pages after a close, the tab orders, the one editable
// view and what its "Apply changes" hands the repository, and the repository's changes reloading
// every view.

#include "ui/devconsole/DeveloperConsoleWidget.h"

#include "core/Core.h"
#include "support/FakeDeveloperRepository.h"
#include "ui/devconsole/DeveloperConsoleJsonViewWidget.h"
#include "ui/devconsole/DeveloperConsoleLottieWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::widgets::DeveloperConsoleJsonViewWidget;
using ui::widgets::DeveloperConsoleWidget;

// Checks the console window through the free functions that show, find and close it, and through
// the texts and buttons of its pages. The fixture publishes a repository double whose four
// configuration sources each hold a different key, so a page can be told by the key in its text.
// The static helpers walk from the console to its outer tabs, to the Configuration page's inner
// tabs and on to one page. Reloads triggered by the repository's signals arrive later through the
// event loop, so the tests wait for the first sign of one with QTRY_VERIFY.
class DeveloperConsoleWindowTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::FakeDeveloperRepository> repository_
        = std::make_shared<testsupport::FakeDeveloperRepository>();

    void SetUp() override
    {
        repository_->bootstrap = QStringLiteral(R"({"aup_check_interval_minutes": 60})");
        repository_->defaults = QStringLiteral(R"({"client": {"room_chatlog_max_messages_count": 220}})");
        repository_->configFile = QStringLiteral(R"({"client": {"from_file": true}})");
        repository_->runtimeOverride = QJsonObject { { "client", QJsonObject { { "incomplete_features_enabled", true } } } };
        core::Core::init();
        core::Core::Services services;
        services.developerRepository = repository_;
        core::Core::instance()->publish(services);
    }

    void TearDown() override
    {
        ui::widgets::closeDeveloperConsoleWindow();
        core::Core::destroy();
    }

    static QTabWidget* outerTabs(QWidget* console)
    {
        // The search is recursive and would also find inner tab widgets; only a direct child of
        // the console counts.
        for (QTabWidget* tabs : console->findChildren<QTabWidget*>()) {
            if (tabs->parentWidget() == console)
                return tabs;
        }
        return nullptr;
    }

    static QStringList tabTexts(QTabWidget* tabs)
    {
        QStringList texts;
        // Without a tab widget the list stays empty, so a caller's comparison fails instead of
        // crashing.
        for (int i = 0; tabs && i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    }

    static QTabWidget* innerTabs(QWidget* console)
    {
        // Index 2 is Configuration in the tab order that the tests check; moving that tab makes
        // this return null or another page's tabs.
        QTabWidget* outer = outerTabs(console);
        return outer ? qobject_cast<QTabWidget*>(outer->widget(2)) : nullptr;
    }

    // The inner tab's view by its text.
    static DeveloperConsoleJsonViewWidget* view(QWidget* console, const QString& text)
    {
        QTabWidget* inner = innerTabs(console);
        for (int i = 0; inner && i < inner->count(); ++i) {
            if (inner->tabText(i) == text)
                return qobject_cast<DeveloperConsoleJsonViewWidget*>(inner->widget(i));
        }
        return nullptr;
    }

    static QString viewText(DeveloperConsoleJsonViewWidget* page)
    {
        // A missing page and an empty one both read as an empty string. A check that some text is
        // absent therefore proves little unless another one finds text on the same page.
        auto* text = page ? page->findChild<QPlainTextEdit*>(QStringLiteral("jsonText")) : nullptr;
        return text ? text->toPlainText() : QString();
    }

    static QPushButton* viewButton(DeveloperConsoleJsonViewWidget* page, const QString& text)
    {
        // Finds hidden buttons too, which lets the tests ask whether a button is visible. The page
        // itself must not be null.
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
};

TEST_F(DeveloperConsoleWindowTest, OneWindowBroughtToTheFrontAndFreshPagesAfterAClose)
{
    ui::widgets::showDeveloperConsoleWindow();
    QPointer<DeveloperConsoleWidget> first = ui::widgets::developerConsoleWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->parentWidget(), nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Developer console"));
    EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(first->minimumSize(), QSize(740, 480));
    // QRect::center() rounds down: an available area of 1920 by 1080 at the origin has its centre
    // at (959, 539), so a window 1000 wide would start at x = 459.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(first->x(), available.center().x() - first->width() / 2);
    EXPECT_EQ(first->y(), available.center().y() - first->height() / 2);

    // Showing again has to restore the same minimised window, not build another; the count of
    // top-level consoles below confirms it.
    first->showMinimized();
    ui::widgets::showDeveloperConsoleWindow();
    EXPECT_EQ(ui::widgets::developerConsoleWindow(), first.data());
    EXPECT_FALSE(first->isMinimized());
    int consoles = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        consoles += qobject_cast<DeveloperConsoleWidget*>(widget) ? 1 : 0;
    EXPECT_EQ(consoles, 1);

    // Loaded animations are the window's: a new window starts without them.
    first->findChild<ui::widgets::DeveloperConsoleLottieWidget*>()->loadFiles({ QStringLiteral("/nowhere.json") });
    EXPECT_EQ(first->findChildren<ui::widgets::StickerItem*>().size(), 1);
    first->close();
    // close() on a window with WA_DeleteOnClose deletes it only when the event loop runs, hence
    // the wait.
    QTRY_VERIFY(first.isNull());
    EXPECT_EQ(ui::widgets::developerConsoleWindow(), nullptr);
    ui::widgets::showDeveloperConsoleWindow();
    DeveloperConsoleWidget* second = ui::widgets::developerConsoleWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->findChildren<ui::widgets::StickerItem*>().isEmpty());

    // The shutdown's close deletes at once.
    QPointer<DeveloperConsoleWidget> watched = second;
    ui::widgets::closeDeveloperConsoleWindow();
    // No event loop runs in between. The raw pointer second is dangling by now, so only the
    // QPointer may be asked.
    EXPECT_TRUE(watched.isNull());
}

TEST_F(DeveloperConsoleWindowTest, TabsInTheirOrderAndOnlyTheOverrideEditable)
{
    ui::widgets::showDeveloperConsoleWindow();
    DeveloperConsoleWidget* console = ui::widgets::developerConsoleWindow();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(tabTexts(outerTabs(console)), QStringList({ "DevTools", "Rooms", "Configuration", "Web Views", "Lottie" }));
    EXPECT_EQ(tabTexts(innerTabs(console)),
        QStringList({ "What is actually in use", "Runtime override", "Config file", "Server Bootstrap", "Client defaults" }));
    // isVisible() is false for a widget on a page that is not current, so both the outer and the
    // inner tab are selected before the buttons are checked.
    outerTabs(console)->setCurrentIndex(2);
    for (const QString& text : tabTexts(innerTabs(console))) {
        innerTabs(console)->setCurrentWidget(view(console, text));
        DeveloperConsoleJsonViewWidget* page = view(console, text);
        const bool editable = text == QLatin1String("Runtime override");
        EXPECT_EQ(viewButton(page, "Apply changes")->isVisible(), editable) << qPrintable(text);
        EXPECT_EQ(viewButton(page, "Switch view")->isVisible(), !editable) << qPrintable(text);
    }
    EXPECT_TRUE(viewText(view(console, "Server Bootstrap")).contains("aup_check_interval_minutes"));
    EXPECT_TRUE(viewText(view(console, "Client defaults")).contains("room_chatlog_max_messages_count"));
    EXPECT_TRUE(viewText(view(console, "Config file")).contains("from_file"));
    EXPECT_TRUE(viewText(view(console, "Runtime override")).contains("incomplete_features_enabled"));
    EXPECT_TRUE(viewText(view(console, "What is actually in use")).contains("incomplete_features_enabled"));
}

TEST_F(DeveloperConsoleWindowTest, ApplyHandsTheObjectOnAndNothingElse)
{
    ui::widgets::showDeveloperConsoleWindow();
    DeveloperConsoleWidget* console = ui::widgets::developerConsoleWindow();
    outerTabs(console)->setCurrentIndex(2);
    DeveloperConsoleJsonViewWidget* page = view(console, "Runtime override");
    innerTabs(console)->setCurrentWidget(page);
    auto* text = page->findChild<QPlainTextEdit*>(QStringLiteral("jsonText"));

    // Not an object: nothing is applied, the text stays for mending.
    text->setPlainText(QStringLiteral("[1, 2"));
    QTest::mouseClick(viewButton(page, "Apply changes"), Qt::LeftButton);
    EXPECT_FALSE(repository_->calls.contains("setRuntimeOverride"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("[1, 2"));

    text->setPlainText(QStringLiteral(R"({"client": {"randomize_pro_status": true}})"));
    QTest::mouseClick(viewButton(page, "Apply changes"), Qt::LeftButton);
    // Compares the whole list, so a second recorded call would fail here as well as a missing one.
    EXPECT_EQ(repository_->calls, QStringList { "setRuntimeOverride" });
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(repository_->runtimeOverride,
        (QJsonObject { { "client", QJsonObject { { "randomize_pro_status", true } } } }));
    // The stored override comes back into every view.
    QTRY_VERIFY(viewText(view(console, "What is actually in use")).contains("randomize_pro_status"));
    EXPECT_TRUE(viewText(page).contains("randomize_pro_status"));
}

// Adds a parameter to the fixture above, so the same setup and helpers serve one run per signal.
class DeveloperConsoleReloads
    : public DeveloperConsoleWindowTest
    , public ::testing::WithParamInterface<int>
{
};

TEST_P(DeveloperConsoleReloads, EachChangeSignalRefreshesAllFiveViewsAndDropsEdits)
{
    ui::widgets::showDeveloperConsoleWindow();
    DeveloperConsoleWidget* console = ui::widgets::developerConsoleWindow();
    DeveloperConsoleJsonViewWidget* override = view(console, "Runtime override");
    override->findChild<QPlainTextEdit*>(QStringLiteral("jsonText"))->setPlainText(QStringLiteral("unapplied"));

    // All four sources change before a single signal goes out. A reload limited to the source that
    // the signal names would leave the other pages with their old keys and fail below.
    repository_->bootstrap = QStringLiteral(R"({"b2": 1})");
    repository_->defaults = QStringLiteral(R"({"d2": 1})");
    repository_->configFile = QStringLiteral(R"({"f2": 1})");
    repository_->runtimeOverride = QJsonObject { { "o2", 1 } };
    switch (GetParam()) {
    case 0:
        emit repository_->serverBootstrapContentsChanged();
        break;
    case 1:
        emit repository_->runtimeOverrideContentsChanged();
        break;
    default:
        emit repository_->resultedConfigContentsChanged();
        break;
    }
    // Only this check waits. The bootstrap page is the first sign of the deferred reload, and the
    // rest are read at once, so one reload has to fill all five.
    QTRY_VERIFY(viewText(view(console, "Server Bootstrap")).contains("b2"));
    EXPECT_TRUE(viewText(view(console, "Client defaults")).contains("d2"));
    EXPECT_TRUE(viewText(view(console, "Config file")).contains("f2"));
    EXPECT_TRUE(viewText(override).contains("o2"));
    EXPECT_FALSE(viewText(override).contains("unapplied"));
    EXPECT_TRUE(viewText(view(console, "What is actually in use")).contains("o2"));
}

INSTANTIATE_TEST_SUITE_P(Signals, DeveloperConsoleReloads, ::testing::Values(0, 1, 2));

// A sign-out reports all three: one reload, and a view whose text did not change keeps its tree.
TEST_F(DeveloperConsoleWindowTest, ASignOutsThreeChangesReloadOnceAndKeepUnchangedTrees)
{
    ui::widgets::showDeveloperConsoleWindow();
    DeveloperConsoleWidget* console = ui::widgets::developerConsoleWindow();
    DeveloperConsoleJsonViewWidget* defaults = view(console, "Client defaults");
    auto* tree = defaults->findChild<QAbstractItemView*>();
    ASSERT_NE(tree, nullptr);
    QPointer<QAbstractItemModel> model = tree->model();
    // The index is a plain one and the test compares against it at the end; a reset of the model
    // would clear the tree's current index and fail that comparison.
    QModelIndex first = model->index(0, 0);
    tree->setCurrentIndex(first);

    // Just one source changes, so the Client defaults page gets the same document as before.
    repository_->bootstrap = QStringLiteral(R"({"after": 1})");
    emit repository_->serverBootstrapContentsChanged();
    emit repository_->runtimeOverrideContentsChanged();
    emit repository_->resultedConfigContentsChanged();
    // Nothing may have changed yet: the reload waits for the event loop, which is what lets three
    // signals in a row end in one reload.
    EXPECT_FALSE(viewText(view(console, "Server Bootstrap")).contains("after"));
    QTRY_VERIFY(viewText(view(console, "Server Bootstrap")).contains("after"));
    EXPECT_EQ(tree->currentIndex(), first);
}

} // namespace
