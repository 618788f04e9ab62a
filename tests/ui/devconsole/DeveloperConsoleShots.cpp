// The developer panel and console, for comparing with their designs: the panel's three status
// texts and its menu, and the console on each tab.

#include "core/Core.h"
#include "diduda/IconedButton.h"
#include "support/FakeDeveloperRepository.h"
#include "support/FakeWebEngine.h"
#include "support/Shots.h"
#include "tests/support/Files.h"
#include "ui/devconsole/DeveloperConsoleLottieWidget.h"
#include "ui/devconsole/DeveloperConsolePanelWidget.h"
#include "ui/devconsole/DeveloperConsoleWidget.h"
#include "ui/web/WebView.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Takes pictures of the developer panel with three status texts and of the console on each outer
// tab, and expects each save to return something non-empty. The fixture fills a repository double
// with fixed data and publishes it through Core before a test builds a widget. A test then changes
// what the panel reads by assigning the double's fields first and building the widget after.
// Teardown closes the console before Core goes, since the window outlives the test body.
class ShotDeveloperRepository : public testsupport::FakeDeveloperRepository
{
public:
    QString status = QStringLiteral("Developer Console");
    QStringList recent;
    QStringList found;
    QString configurationStatusText() const override { return status; }
    QStringList recentConfigFiles() const override { return recent; }
    QStringList foundConfigFiles() const override { return found; }
};

// The arguments fill the lowest remaining marker in turn, so their order must follow %1 to %7 and
// not the order in the text. Half the size serves as both the centre and the square's sides: 512
// by 512 gives a 256 square centred at (256, 256). The end frame is also the last rotation key, so
// 120 frames at rate 60 make one full turn in two seconds. The colour is three comma-separated
// parts, completed by a fixed alpha of 1.
QByteArray shotLottie(int w, int h, int rate, int frames, const char* colour)
{
    return QStringLiteral(R"({"v":"5.7.4","fr":%3,"ip":0,"op":%4,"w":%1,"h":%2,"ddd":0,"assets":[],"layers":[
{"ddd":0,"ind":1,"ty":4,"nm":"sq","sr":1,"ao":0,"ip":0,"op":%4,"st":0,"bm":0,"ks":{"o":{"a":0,"k":100},
"r":{"a":1,"k":[{"t":0,"s":[0],"i":{"x":[0.5],"y":[0.5]},"o":{"x":[0.5],"y":[0.5]}},{"t":%4,"s":[360]}]},
"p":{"a":0,"k":[%5,%6,0]},"a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]}},
"shapes":[{"ty":"gr","it":[{"ty":"rc","d":1,"s":{"a":0,"k":[%5,%6]},"p":{"a":0,"k":[0,0]},"r":{"a":0,"k":8}},
{"ty":"fl","c":{"a":0,"k":[%7,1]},"o":{"a":0,"k":100},"r":1},{"ty":"tr","p":{"a":0,"k":[0,0]},
"a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},"r":{"a":0,"k":0},"o":{"a":0,"k":100}}]}]}]})")
        .arg(w)
        .arg(h)
        .arg(rate)
        .arg(frames)
        .arg(w / 2)
        .arg(h / 2)
        .arg(QString::fromLatin1(colour))
        .toUtf8();
}

class DeveloperConsoleShots : public ::testing::Test
{
protected:
    std::shared_ptr<ShotDeveloperRepository> repository_ = std::make_shared<ShotDeveloperRepository>();
    // The application font is global to the process, so it is kept here and put back in teardown
    // for the tests that follow.
    QFont savedFont_;

    void SetUp() override
    {
        testsupport::registerBundledFonts();
        // The program's own application font: the console's plain Qt controls are drawn in it.
        savedFont_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Roboto"), 10));
        repository_->bootstrap = QStringLiteral(
            R"({"aup_check_interval_minutes": 60, "colored_text_v1_enabled": false, "service_base": "http://127.0.0.1:56700/"})");
        repository_->defaults = QStringLiteral(R"({"client": {"room_chatlog_max_messages_count": 220}, "bootstrap": {}})");
        repository_->configFile = QStringLiteral(R"({"client": {"bootstrap_endpoints": {"current": "sim", "sim": ["http://127.0.0.1:56700/"]}}})");
        repository_->runtimeOverride = QJsonObject { { "client", QJsonObject { { "incomplete_features_enabled", true } } } };
        repository_->uid = 1001;
        repository_->lk = QStringLiteral("lk-1001");
        repository_->ua = QStringLiteral("BrevontKV/1.0 (Linux)");
        core::Core::init();
        core::Core::Services services;
        services.developerRepository = repository_;
        core::Core::instance()->publish(services);
    }

    void TearDown() override
    {
        // Also runs after the panel test, which opens no console, so the call has to cope with
        // there being no window.
        ui::widgets::closeDeveloperConsoleWindow();
        core::Core::destroy();
        QApplication::setFont(savedFont_);
    }
};

TEST_F(DeveloperConsoleShots, PanelStatusTextsAndMenu)
{
    const QStringList statuses { QStringLiteral("Developer Console"), QStringLiteral("Using config file: sim.brevontkv"),
        QStringLiteral("Using config file: sim.brevontkv\nAlso using custom runtime override") };
    repository_->configPath = QStringLiteral("/home/alice/Desktop/sim.brevontkv");
    repository_->recent = QStringList { QStringLiteral("/home/alice/Desktop/sim.brevontkv") };
    repository_->found = QStringList { QStringLiteral("/home/alice/Desktop/sim.brevontkv"),
        QStringLiteral("/home/alice/Downloads/staging.brevontkv") };
    for (int i = 0; i < statuses.size(); ++i) {
        repository_->status = statuses.at(i);
        // Built anew in each pass, after the status is set, because assigning the double's field
        // sends no signal to a living panel.
        ui::widgets::DeveloperConsolePanelWidget panel(nullptr);
        panel.resize(320, 36);
        panel.show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(testsupport::saveShot(&panel, QStringLiteral("panel-%1").arg(i + 1)).isEmpty());
        if (i + 1 == statuses.size()) {
            QTest::mouseClick(panel.findChild<diduda::IconedButton*>(), Qt::LeftButton);
            // The click must return with the menu still open: a menu run in its own blocking loop
            // would keep these lines waiting until it closed.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QCoreApplication::processEvents();
            EXPECT_FALSE(testsupport::saveShot(menu, QStringLiteral("panel-menu")).isEmpty());
            menu->close();
        }
    }
}

TEST_F(DeveloperConsoleShots, EveryTab)
{
    // Locals are destroyed in reverse, so the views go before their parent and the engine last.
    // Were the holder to go first, it would delete the views as its children although they live on
    // the stack.
    testsupport::FakeWebEngine engine;
    QWidget holder;
    ui::widgets::web::WebView home(&holder, 0, 3, QStringLiteral("HomePage"));
    home.load(QUrl(QStringLiteral("http://127.0.0.1:56700/home?uid=1001")));
    ui::widgets::web::WebView store(&holder, 0, 3, QStringLiteral("GiftStore"));
    store.load(QUrl(QStringLiteral("http://127.0.0.1:56700/store")));
    ui::widgets::web::WebView leaders(&holder, 1, 3, QStringLiteral("Leaderboard"));
    leaders.load(QUrl(QStringLiteral("http://127.0.0.1:56700/leaderboard")));
    ui::widgets::web::WebView ad(&holder, 8, 3, QStringLiteral("Room Browser Widget top view"));
    ad.load(QUrl(QStringLiteral("http://127.0.0.1:56700/ads/top")));

    ui::widgets::showDeveloperConsoleWindow();
    ui::widgets::DeveloperConsoleWidget* console = ui::widgets::developerConsoleWindow();
    ASSERT_NE(console, nullptr);
    console->resize(1000, 640);
    QTabWidget* outer = nullptr;
    // The search is recursive and also meets the tab widget inside the Configuration page; the
    // outer one is told apart by having the console itself as parent.
    for (QTabWidget* tabs : console->findChildren<QTabWidget*>()) {
        if (tabs->parentWidget() == console)
            outer = tabs;
    }
    ASSERT_NE(outer, nullptr);

    QTemporaryDir dir;
    const char* colours[] = { "0.2,0.5,0.9", "0.9,0.3,0.2", "0.2,0.7,0.3", "0.9,0.7,0.1", "0.6,0.3,0.8" };
    QStringList files;
    for (int i = 0; i < 5; ++i) {
        const QString path = dir.filePath(QStringLiteral("sticker-%1.json").arg(i + 1));
        testsupport::writeFile(path, shotLottie(512, 512, 60, 120, colours[i]));
        files << path;
    }
    // A lone brace does not parse, so the sixth path pictures the Lottie tab with a file that is
    // not valid JSON.
    files << dir.filePath(QStringLiteral("broken.json"));
    testsupport::writeFile(files.last(), "{");

    for (int i = 0; i < outer->count(); ++i) {
        outer->setCurrentIndex(i);
        if (outer->tabText(i) == QLatin1String("Lottie"))
            console->findChild<ui::widgets::DeveloperConsoleLottieWidget*>()->loadFiles(files);
        QTest::qWait(50);
        // File names come from the tab text: "Web Views" becomes "web-views".
        const QString name = outer->tabText(i).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
        EXPECT_FALSE(testsupport::saveShot(console, name).isEmpty());
        if (outer->tabText(i) == QLatin1String("Configuration")) {
            auto* inner = qobject_cast<QTabWidget*>(outer->widget(i));
            inner->setCurrentIndex(3);
            // Searches the current page alone, because sibling pages have a button with the same
            // text. Index 3 is a read-only page, where switching leads to the tree.
            for (QPushButton* button : inner->currentWidget()->findChildren<QPushButton*>()) {
                if (button->text() == QLatin1String("Switch view"))
                    button->click();
            }
            QTest::qWait(50);
            EXPECT_FALSE(testsupport::saveShot(console, QStringLiteral("configuration-tree")).isEmpty());
            inner->setCurrentIndex(0);
        }
    }
}

} // namespace
