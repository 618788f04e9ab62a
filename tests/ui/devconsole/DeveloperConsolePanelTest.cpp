// The developer panel: the repository's status text and file path, a click on the bar opening the
// console and the gear opening only the menu, the menu's entries (file names as they stand), its
// commands, a cancelled file choice, and a panel that goes while its menu is open.

#include "ui/devconsole/DeveloperConsolePanelWidget.h"

#include "core/Core.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/base/Reply.h"
#include "support/FakeDeveloperRepository.h"
#include "support/MnemonicText.h"
#include "ui/devconsole/DeveloperConsoleWidget.h"
#include "ui/widgets/OpenFileDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The fake with the status and the file lists of the panel's repository.
class PanelDeveloperRepository : public testsupport::FakeDeveloperRepository
{
public:
    QString status = QStringLiteral("Developer Console");
    // Tests change these lists between two openings of the same panel's menu, so the menu has to
    // read them anew each time it opens.
    QStringList recent;
    QStringList found;

    QString configurationStatusText() const override { return status; }
    QStringList recentConfigFiles() const override { return recent; }
    QStringList foundConfigFiles() const override { return found; }
};

class DeveloperConsolePanelTest : public ::testing::Test
{
protected:
    // Shared with the published services; the fixture's own reference lets a test change the
    // answers and read the recorded calls.
    std::shared_ptr<PanelDeveloperRepository> repository_ = std::make_shared<PanelDeveloperRepository>();

    void SetUp() override
    {
        // The core must exist before anything is published to it, and the repository must be
        // published before a test builds a panel, since the panel is not handed one.
        core::Core::init();
        core::Core::Services services;
        services.developerRepository = repository_;
        core::Core::instance()->publish(services);
    }

    void TearDown() override
    {
        // The askers that tests install capture their local variables by reference. Those are gone
        // once the test body returns, so the asker is removed before anything else here.
        ui::widgets::setOpenFileNameAsker({});
        // A test that stops early can leave its menu open, and the next openMenu() could then pick
        // up that old popup.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // Closed while the services are still published. The next test also needs a start without
        // a console window, as the bar test expects none before its click.
        ui::widgets::closeDeveloperConsoleWindow();
        core::Core::destroy();
    }

    static diduda::IconedButton* gear(ui::widgets::DeveloperConsolePanelWidget& panel)
    {
        return panel.findChild<diduda::IconedButton*>();
    }

    // The open menu's entries: texts, "-" for a separator, "[x] " before a checked entry.
    static QStringList menuEntries(QMenu* menu)
    {
        // The texts are taken raw, so an escaped ampersand would show up doubled here; the tests
        // that use this list have none in their paths.
        QStringList entries;
        for (QAction* action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("-")
                                              : (action->isChecked() ? QStringLiteral("[x] ") : QString()) + action->text());
        return entries;
    }

    // Relies on the menu being popped up without blocking: the click returns while the menu is
    // open, and the active popup is then that menu. The result is null when no menu opened, so
    // tests that go on to inspect the menu assert on it first.
    static QMenu* openMenu(ui::widgets::DeveloperConsolePanelWidget& panel)
    {
        QTest::mouseClick(gear(panel), Qt::LeftButton);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Picks an entry the way the keyboard does, so the menu closes and triggers as it would for a
    // user. The text must match the raw action text in full.
    static void choose(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                // Return triggers the active entry, so it has to be set before the key is sent.
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // Marks the test as failed but does not stop it, as a fatal assertion would.
        ADD_FAILURE() << "no entry " << qPrintable(text);
    }
};

struct PanelStatusCase
{
    const char* status;
    const char* path;
    const char* tooltip;
};

class DeveloperConsolePanelStatus
    : public DeveloperConsolePanelTest
    , public ::testing::WithParamInterface<PanelStatusCase>
{
};

TEST_P(DeveloperConsolePanelStatus, TextAndToolTipAsTheRepositorySays)
{
    repository_->status = QString::fromUtf8(GetParam().status);
    // A null path leaves the fake's own default in place; the rows without a path expect an empty
    // tooltip.
    if (GetParam().path)
        repository_->configPath = QString::fromUtf8(GetParam().path);
    ui::widgets::DeveloperConsolePanelWidget panel(nullptr);
    panel.resize(400, 36);
    panel.show();
    auto* label = panel.findChild<diduda::PlainText*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), repository_->status);
    EXPECT_EQ(label->toolTip(), QString::fromUtf8(GetParam().tooltip));
    EXPECT_EQ(label->font().pointSize(), 8);
    EXPECT_EQ(panel.height(), 36);
    EXPECT_EQ(gear(panel)->size(), QSize(24, 24));
    EXPECT_EQ(panel.cursor().shape(), Qt::PointingHandCursor);
    // Midway along the 400 px bar and close to its top edge, to read the background and not the
    // text.
    EXPECT_EQ(panel.grab().toImage().pixelColor(200, 2), QColor("#ffdd5c"));
}

// The tooltip follows the path and not the wording: the two-line status still shows just the path,
// and the override without a file shows nothing.
INSTANTIATE_TEST_SUITE_P(Table, DeveloperConsolePanelStatus,
    ::testing::Values(PanelStatusCase { "Developer Console", nullptr, "" },
        PanelStatusCase { "Using config file: sim.brevontkv", "/home/a/sim.brevontkv", "/home/a/sim.brevontkv" },
        PanelStatusCase { "Using config file: sim.brevontkv\nAlso using custom runtime override",
            "/home/a/sim.brevontkv", "/home/a/sim.brevontkv" },
        PanelStatusCase { "Using custom runtime override", nullptr, "" }));

TEST_F(DeveloperConsolePanelTest, TheBarOpensTheConsoleAndTheGearOnlyTheMenu)
{
    ui::widgets::DeveloperConsolePanelWidget panel(nullptr);
    panel.resize(400, 36);
    panel.show();

    // The gear is a child of the bar, so its click must stop there; if it climbed to the panel, it
    // would open the console as well.
    QMenu* menu = openMenu(panel);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ui::widgets::developerConsoleWindow(), nullptr);
    EXPECT_EQ(menu->font().pointSize(), 18);
    menu->close();

    QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(300, 18));
    // The console opens on a later turn of the event loop, hence the wait.
    QTRY_VERIFY(ui::widgets::developerConsoleWindow() != nullptr);
    EXPECT_TRUE(ui::widgets::developerConsoleWindow()->isVisible());
}

TEST_F(DeveloperConsolePanelTest, MenuListsTheFilesAndRunsItsCommands)
{
    // This path is in both lists below. It appears in both groups of the menu, but only the entry
    // among the recent files is checked.
    repository_->configPath = QStringLiteral("/cfg/b.brevontkv");
    repository_->recent = QStringList { "/cfg/a.brevontkv", "/cfg/b.brevontkv" };
    repository_->found = QStringList { "/cfg/b.brevontkv", "/dl/c.brevontkv" };
    ui::widgets::DeveloperConsolePanelWidget panel(nullptr);
    panel.show();

    QMenu* menu = openMenu(panel);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menuEntries(menu),
        QStringList({ "Show DevTools", "-", "Open file...", "/cfg/a.brevontkv", "[x] /cfg/b.brevontkv", "-",
            "/cfg/b.brevontkv", "/dl/c.brevontkv", "-", "Restart with default configuration" }));

    choose(menu, "/dl/c.brevontkv");
    // Commands run on a later turn, after the menu has closed, so the recorded call has to be
    // waited for. The fake notes the command's name, a space and the path.
    QTRY_COMPARE(repository_->calls, QStringList { "restartWithConfigFile /dl/c.brevontkv" });
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    choose(openMenu(panel), "Restart with default configuration");
    QTRY_COMPARE(repository_->calls.size(), 2);
    EXPECT_EQ(repository_->calls.last(), "restartWithDefaultConfiguration");

    choose(openMenu(panel), "Show DevTools");
    // This entry leads to the same window as a click on the bar.
    QTRY_VERIFY(ui::widgets::developerConsoleWindow() != nullptr);
}

TEST_F(DeveloperConsolePanelTest, FileNamesShowAsTheyStandAndMakeNoShortcut)
{
    struct Row
    {
        const char* path;
        Qt::Key shortcut; // the key that the name's "&" would make a shortcut of
    };
    // Unescaped, the first name would be drawn as "ab.brevontkv" with B as its shortcut, the
    // second with X. In the third, "&&" would be drawn as one "&" and make no shortcut, so there
    // is no key to press.
    const Row rows[] = { { "/cfg/a&b.brevontkv", Qt::Key_B }, { "/cfg/&x.brevontkv", Qt::Key_X },
        { "/cfg/Tom && Jerry.brevontkv", Qt::Key_unknown } };
    ui::widgets::DeveloperConsolePanelWidget panel(nullptr);
    panel.show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const QString path = QString::fromUtf8(row.path);
        repository_->recent = QStringList { path };
        // The name's key alone: a key that two entries share would only move between them.
        repository_->found = QStringList { QStringLiteral("/dl/c.brevontkv") };
        // Making the recent file the current one gets its entry checked, so the test also shows
        // that an escaped text does not break the comparison of paths.
        repository_->configPath = path;
        // Cleared on each pass, so the exact comparison at the end sees this row's call alone.
        repository_->calls.clear();
        // Guarded, because a key that did choose an entry could close and delete the menu before
        // the check below looks at it.
        QPointer<QMenu> menu = openMenu(panel);
        ASSERT_TRUE(menu);
        // Entries: Show DevTools, -, Open file..., the recent file, -, the found file, -, Restart.
        const QList<QAction*> entries = menu->actions();
        ASSERT_EQ(entries.size(), 8);
        QAction* recent = entries.at(3);
        QAction* found = entries.at(5);
        EXPECT_EQ(testsupport::drawnMnemonicText(recent->text()).toStdString(), row.path);
        EXPECT_EQ(found->text().toStdString(), "/dl/c.brevontkv");
        EXPECT_TRUE(recent->isChecked());
        // A shortcut that belongs to one entry triggers it at once and closes the menu, so a menu
        // still open after the key shows that the name made none.
        if (row.shortcut != Qt::Key_unknown)
            QTest::keyClick(menu, row.shortcut);
        ASSERT_TRUE(menu && menu->isVisible()) << "the key chose an entry";
        menu->setActiveAction(recent);
        QTest::keyClick(menu, Qt::Key_Return);
        // The escaping is for display only: the command must carry the path as it is on disk, with
        // its ampersands neither doubled nor dropped.
        QTRY_COMPARE(repository_->calls, QStringList { QStringLiteral("restartWithConfigFile ") + path });
    }
}

TEST_F(DeveloperConsolePanelTest, OpenFileRestartsWithTheChosenPathAndACancelChangesNothing)
{
    QString caption;
    QString filter;
    // The asker is installed once and calls whatever this holds at that moment, so the test can
    // switch from a cancel to a picked file without replacing it.
    std::function<void(duzi::base::Reply<QString>*)> answer;
    ui::widgets::setOpenFileNameAsker([&](QWidget*, const QString& c, const QString&, const QString& f,
                                          duzi::base::Reply<QString>* reply) {
        caption = c;
        filter = f;
        answer(reply);
    });
    ui::widgets::DeveloperConsolePanelWidget panel(nullptr);
    panel.show();

    // Finishing the reply without setting a value stands for a cancelled dialog.
    answer = [](duzi::base::Reply<QString>* reply) { reply->finishLater(); };
    choose(openMenu(panel), "Open file...");
    QTRY_COMPARE(caption, QStringLiteral("Open File"));
    EXPECT_EQ(filter, QStringLiteral("Config files (*.brevontkv)"));
    // The cancel's answer comes on a later turn and asks nothing.
    QObject done;
    bool answered = false;
    // Two nested zero timers give the event loop one turn to deliver the answer and another for
    // anything it sets off. With "done" as their context they are dropped if the test leaves
    // early.
    QTimer::singleShot(0, &done, [&] { QTimer::singleShot(0, &done, [&] { answered = true; }); });
    QTRY_VERIFY(answered);
    EXPECT_TRUE(repository_->calls.isEmpty());

    caption.clear();
    answer = [](duzi::base::Reply<QString>* reply) {
        // The value goes in before the reply finishes, since whoever waits for it reads it then.
        reply->setValue(QStringLiteral("/home/a/picked.brevontkv"));
        reply->finishLater();
    };
    choose(openMenu(panel), "Open file...");
    QTRY_COMPARE(repository_->calls, QStringList { "restartWithConfigFile /home/a/picked.brevontkv" });
}

TEST_F(DeveloperConsolePanelTest, OpenFileStartsOnTheDesktopOrAtHomeWithoutOne)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Points HOME at the temporary folder for this test. The destructor puts the old value back
    // even when an assertion returns early, and since this object is declared after the folder,
    // that happens before the folder is deleted.
    struct HomeFolder
    {
        // The member initializer runs before the constructor's body, so the real value is saved
        // before it is overwritten.
        QByteArray real = qgetenv("HOME");
        explicit HomeFolder(const QString& path) { qputenv("HOME", QFile::encodeName(path)); }
        ~HomeFolder() { qputenv("HOME", real); }
    } homeFolder(home.path());
    QStringList folders;
    ui::widgets::setOpenFileNameAsker(
        [&](QWidget*, const QString&, const QString& folder, const QString&, duzi::base::Reply<QString>* reply) {
            folders << folder;
            reply->finishLater();
        });
    ui::widgets::DeveloperConsolePanelWidget panel(nullptr);
    panel.show();

    // The new home is empty, so the first choice must fall back to the home folder itself.
    choose(openMenu(panel), "Open file...");
    QTRY_COMPARE(folders.size(), 1);
    // Created while the same panel lives on: the start folder has to be worked out at each choice,
    // not once when the panel is built.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Desktop")));
    choose(openMenu(panel), "Open file...");
    QTRY_COMPARE(folders.size(), 2);
    EXPECT_EQ(folders, QStringList({ home.path(), home.filePath(QStringLiteral("Desktop")) }));
}

TEST_F(DeveloperConsolePanelTest, APanelThatGoesWhileItsMenuIsOpenTakesTheMenuAlong)
{
    QString caption;
    ui::widgets::setOpenFileNameAsker(
        [&](QWidget*, const QString& c, const QString&, const QString&, duzi::base::Reply<QString>* reply) {
            caption = c;
            reply->finishLater();
        });
    repository_->recent = QStringList { "/cfg/a.brevontkv" };
    // Held by pointer so that the test can destroy the panel midway, with a choice from its menu
    // still pending.
    auto panel = std::make_unique<ui::widgets::DeveloperConsolePanelWidget>(nullptr);
    panel->show();
    QPointer<QMenu> menu = openMenu(*panel);
    ASSERT_TRUE(menu);
    // A chosen command waits for the next turn; the sign-in window goes first.
    choose(menu, "Open file...");
    panel.reset();
    // The menu must be gone as soon as the panel is, not on a later turn.
    EXPECT_TRUE(menu.isNull());
    bool turned = false;
    // Queued after the choice, so by the time it fires a command that had outlived the panel would
    // have had its turn.
    QTimer::singleShot(0, qApp, [&] { turned = true; });
    QTRY_VERIFY(turned);
    EXPECT_TRUE(repository_->calls.isEmpty());
    // The asker would have stored a caption, so an empty one shows that no file dialog was asked
    // for on behalf of the destroyed panel.
    EXPECT_TRUE(caption.isEmpty());
}

} // namespace
