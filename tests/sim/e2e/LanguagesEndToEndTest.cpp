// Each offered language against the simulated service: the program started in it shows the sign-in
// window, the main window, a room, a conversation and every settings page, and what they show is
// read from the widgets and judged against the language's catalogue. Per language the counts of
// texts translated, left in English, built outside the translation and cut are reported; a language
// whose catalogue is marked complete (resources/languages/complete.txt) must leave none in English,
// and no language may show English built outside the catalogue.

#include "MainWindowClient.h"
#include "ShownTexts.h"

#include "core/events/Bus.h"
#include "diduda/PlainText.h"
#include "diduda/Scroll.h"
#include "diduda/ScrollArea.h"
#include "core/events/MainWindowEvents.h"
#include "core/im/Manager.h"
#include "core/languages/Languages.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "sim/core/World.h"
#include "tests/support/TestNames.h"
#include "tests/support/WorldIds.h"
#include "tests/ui/shell/ShellSettings.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/helpers/MainViewState.h"
#include "ui/im/ImEditMessageWidget.h"
#include "ui/im/ImWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/microphone/TalkingNowWidget.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidgetController.h"
#include "ui/settings/SettingsCategory.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QDir>
#include <QMap>
#include <QScrollBar>
#include <QStackedWidget>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

QString languagesDir()
{
    return QStringLiteral(BREVONT_LANGUAGES_DIR);
}

// The Linguist source the build compiles into the language's catalogue.
QString sourceOfCatalogue(int language)
{
    QString name = QFileInfo(core::languageFilePath(language)).completeBaseName();
    return QDir(languagesDir()).filePath(name + QStringLiteral(".ts"));
}

// The catalogues their translators have marked complete, by file name without suffix.
QStringList completeCatalogues()
{
    QFile file(QDir(languagesDir()).filePath(QStringLiteral("complete.txt")));
    QStringList names;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')))
            names << name;
    }
    return names;
}

// The pseudo translation the tests build from the German catalogue: every text marked.
QString pseudoCatalogue()
{
    return QStringLiteral(":/tests/languages/pseudo_de.qm");
}

struct LanguageRow
{
    const char* label;
    int language;
    // German read from the pseudo translation: every text marked and a third longer.
    bool pseudo = false;
};

class LanguagesEndToEnd : public e2etest::MainWindowClient, public ::testing::WithParamInterface<LanguageRow>
{
protected:
    void SetUp() override
    {
        MainWindowClient::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(makeRouterAndMe());
        rooms_ = std::make_shared<core::rooms::Manager>(state_.get(), gateway_,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr),
            e2etest::roomManagerServices(media_, me_.get()));
        makeWebAndDirectory();
        makeContacts();
        im_ = std::make_shared<core::im::Manager>(zuls_.get(), me_.get(), state_.get(), nullptr, nullptr,
            nullptr, nullptr, recents_, unread_, gateway_);
        settingsRepository_.storedLanguage = GetParam().language;
        languageOfTheRun_ = false;
        if (GetParam().pseudo) {
            languageFile_ = [](int language) {
                return language == core::German ? pseudoCatalogue() : core::languageFilePath(language);
            };
        }
        openMainWindow(mainWindowServices(&settingsRepository_));
    }

    void TearDown() override
    {
        // The program's one translator outlives its application: later tests read English.
        if (app_)
            app_->setLanguage(core::English);
        quitAsTheProgramDoes();
        closeMainWindow();
        im_.reset();
        zuls_.reset();
        recents_.reset();
        rooms_.reset();
        MainWindowClient::TearDown();
        core::setCurrentLanguage(core::English);
    }

    // The users' and the service's own texts: names, addresses, rooms, categories and lines.
    QStringList worldTexts()
    {
        // The balance's unit is shown as written in every language.
        QStringList data { QStringLiteral("Brevont KV"), QStringLiteral("Brevont"), QStringLiteral("Credit(s)") };
        // Each language offers itself by its own name.
        for (int language : core::supportedLanguages())
            data << core::languageNativeName(language);
        const sim::World& world = sim().world();
        for (const sim::WorldUser& user : world.users()) {
            data << user.nickname << user.email << user.statusMessage << user.serviceTierName
                 << user.secretQuestion << user.bot.roomLines;
            data << user.bot.imReply.split(QStringLiteral("%1"));
        }
        for (const sim::WorldRoom& room : world.rooms()) {
            data << room.name << room.topic;
            for (const sim::WorldLine& line : room.history)
                data << line.text;
        }
        for (const sim::WorldCategory& category : world.categories()) {
            data << category.name;
            for (const sim::WorldSubcategory& sub : category.subcategories)
                data << sub.name;
        }
        for (const sim::WorldConversation& conversation : world.conversationsOf(world::alice)) {
            for (const sim::WorldLine& line : conversation.messages)
                data << line.text;
        }
        return data;
    }

    void look(const QString& where)
    {
        QCoreApplication::processEvents();
        for (e2etest::ShownText& text : e2etest::shownTexts()) {
            text.where = where + QStringLiteral(": ") + text.where;
            shown_.append(text);
        }
    }

    QVector<e2etest::ShownText> shown_;
    shelltest::ShellSettings settingsRepository_;
};

TEST_P(LanguagesEndToEnd, EveryWindowShowsTheLanguageAndNothingCut)
{
    const int language = GetParam().language;
    ASSERT_EQ(core::currentLanguage(), language);
    const QString sourcePath
        = GetParam().pseudo ? QStringLiteral(BREVONT_PSEUDO_CATALOGUE_TS) : sourceOfCatalogue(language);
    const e2etest::Catalogue catalogue = e2etest::Catalogue::fromFile(sourcePath);
    ASSERT_TRUE(catalogue.read) << qPrintable(sourcePath);
    const e2etest::Catalogue sources = e2etest::Catalogue::fromFile(sourceOfCatalogue(core::German));
    ASSERT_TRUE(sources.read && !sources.entries.isEmpty());

    // The catalogue sets the way the language reads.
    const Qt::LayoutDirection reads = language == core::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
    EXPECT_EQ(QGuiApplication::layoutDirection(), reads);
    // Which texts the program looks up from here on.
    e2etest::LookupRecorder recorder;
    // The sign-in window, before signing in.
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->currentWindow() && app_->currentWindow()->isVisible(); }, kWaitMs));
    look(QStringLiteral("sign-in"));

    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    app_->mainWindow()->resize(1200, 900);
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
    look(QStringLiteral("main"));
    EXPECT_EQ(app_->mainWindow()->layoutDirection(), reads);
    {
        // The whole window reads the language's way: the left panel leads, on the right in Arabic.
        auto* panel = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("LeftPanelWidget"));
        auto* pages = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("MainWidget_Pages"));
        ASSERT_TRUE(panel && pages);
        QWidget* content = panel->parentWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible() && panel->width() > 0; }, kWaitMs));
        if (reads == Qt::RightToLeft) {
            EXPECT_EQ(panel->geometry().right(), content->rect().right());
            EXPECT_LT(pages->geometry().right(), panel->geometry().left());
        } else {
            EXPECT_EQ(panel->geometry().left(), 0);
            EXPECT_GT(pages->geometry().left(), panel->geometry().right());
        }
        EXPECT_EQ(pages->width() + panel->width() + 1, content->width()) << "one separator between them";
    }
    // The directory's categories, on its All Rooms tab: names marked to start left to right lay
    // themselves out the way their own text reads, in every language.
    auto* allRooms = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("RoomsBrowser_AllRoomsTab"));
    ASSERT_TRUE(allRooms);
    QTest::mouseClick(allRooms, Qt::LeftButton, {}, allRooms->rect().center());
    int rightToLeftNames = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            rightToLeftNames = 0;
            for (auto* name : app_->mainWindow()->findChildren<diduda::PlainText*>()) {
                const QString text = name->text();
                if (!name->isVisible() || !text.startsWith(QChar(0x200E)))
                    continue;
                const bool rightToLeft = text.mid(1).isRightToLeft();
                EXPECT_EQ(name->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight) << qPrintable(text);
                rightToLeftNames += rightToLeft;
            }
            return rightToLeftNames > 0;
        },
        kWaitMs))
        << "the directory shows its Arabic category";
    look(QStringLiteral("all rooms"));

    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    core::events::Bus::send(new core::events::JoinRoom(lounge, 7));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto session = rooms_->findSession(lounge);
            return main_->mainViewStateController()->isCurrentRoom(lounge) && session && session->isFullyJoined()
                && session->isMemberListCompleted();
        },
        kWaitMs));
    look(QStringLiteral("room"));
    {
        // The member column at its least width, with the room's sound connected and nobody
        // talking: the microphone's prompt above the members reads whole there.
        emit media_->audioConnected(brevont::domain::RoomId::fromGroupId(world::loungeGroup));
        auto* room = app_->mainWindow()->findChild<ui::rooms::RoomWidget*>();
        auto* strip = app_->mainWindow()->findChild<ui::rooms::TalkingNowWidget*>();
        ASSERT_TRUE(room && strip);
        room->setRightSplitterSeparatorPosFromRight(1);
        const int least = ui::helpers::dpiScaledX(190);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return strip->nobodyTalksWidget()->isVisible() && strip->width() == least; }, kWaitMs))
            << "the strip is " << strip->width() << " wide";
        // Each line of the prompt has its room, inside the strip, once the layout settles.
        const auto lines = strip->nobodyTalksWidget()->findChildren<diduda::PlainText*>();
        ASSERT_EQ(lines.size(), 2);
        const auto roomFor = [&](diduda::PlainText* text) {
            return text->height() >= (text->wordWrap() ? text->heightForWidth(text->width()) : text->sizeHint().height());
        };
        const auto inside = [&](QWidget* w) { return strip->rect().contains(QRect(w->mapTo(strip, QPoint()), w->size())); };
        (void)QTest::qWaitFor([&] { return std::all_of(lines.begin(), lines.end(), roomFor); }, kWaitMs);
        for (diduda::PlainText* text : lines) {
            EXPECT_TRUE(roomFor(text)) << qPrintable(text->text()) << " has " << text->height() << " px for its lines";
            EXPECT_TRUE(inside(text)) << qPrintable(text->text()) << " is outside its strip";
        }
        // The members below keep a room of their own.
        auto* members = app_->mainWindow()->findChild<ui::rooms::member_list::RoomMemberListWidget*>();
        ASSERT_TRUE(members);
        EXPECT_TRUE(members->isVisible() && members->height() > strip->height()) << members->height();
        look(QStringLiteral("room, member column at its least"));
    }
    {
        // As narrow as a full-screen window at scale 2 on a 1920 screen: the room stays inside the
        // window, its member list never cut at the window's edge however long the texts beside it.
        QWidget* window = app_->mainWindow();
        auto* members = window->findChild<ui::rooms::member_list::RoomMemberListWidget*>();
        ASSERT_TRUE(members);
        window->resize(960, 540);
        const auto membersInside = [&] {
            const QRect shown(members->mapTo(window, QPoint()), members->size());
            return members->isVisible() && window->rect().contains(shown);
        };
        EXPECT_TRUE(QTest::qWaitFor(membersInside, kWaitMs))
            << "member list at " << members->mapTo(window, QPoint()).x() << " wide " << members->width()
            << " in a window " << window->width() << " wide";
        window->resize(1200, 900);
        QCoreApplication::processEvents();
    }

    ASSERT_NO_FATAL_FAILURE(openShownConversation(world::echobot));
    look(QStringLiteral("conversation"));
    ASSERT_NO_FATAL_FAILURE(walkSettingsPages([&](int page) { look(QStringLiteral("settings %1").arg(page)); }));

    // Every text looked up is one the catalogues hold, in the context it is looked up in.
    QSet<e2etest::LookupRecorder::Lookup> known;
    for (const e2etest::Catalogue::Entry& e : sources.entries)
        known.insert({ e.context, e.source, e.comment });
    QStringList unknownLookups;
    for (const e2etest::LookupRecorder::Lookup& l : recorder.lookups) {
        // The toolkit's own texts (its error strings) are not ours to list.
        const bool toolkits = l.context.startsWith(QLatin1Char('Q')) && l.context.size() > 1 && l.context.at(1).isUpper()
            && l.context != QLatin1String("QObject") && l.context != QLatin1String("QTextEdit")
            && l.context != QLatin1String("QGuiApplication");
        if (!known.contains(l) && !toolkits)
            unknownLookups << l.context + QStringLiteral(" / ") + l.source + QStringLiteral(" / ") + l.disambiguation;
    }
    unknownLookups.sort();
    EXPECT_TRUE(unknownLookups.isEmpty()) << "looked up outside the catalogue:\n"
                                          << qPrintable(unknownLookups.join(QLatin1Char('\n')));

    e2etest::TextCounts counts;
    e2etest::TextJudge judge(catalogue, sources, worldTexts());
    // The ad slot's button and the settings' side panel keep their sizes whatever the language.
    judge.setFixedSizeControls({ QStringLiteral("ui::ads::ViewWidget"), QStringLiteral("ui::settings::SettingsSidePanel") });
    judge.judge(shown_, &counts);
    counts.translated.removeDuplicates();
    counts.leftInEnglish.removeDuplicates();
    counts.outsideCatalogue.removeDuplicates();
    counts.cut.removeDuplicates();
    counts.cutInFixedSize.removeDuplicates();
    const QString name = QFileInfo(sourcePath).completeBaseName();
    const bool complete = language == core::English || GetParam().pseudo || completeCatalogues().contains(name);
    std::printf("LANGUAGE %s: %d translated, %d left in English, %d outside the catalogue, %d cut, %d cut in a "
                "fixed size%s\n",
        qPrintable(name), int(counts.translated.size()), int(counts.leftInEnglish.size()),
        int(counts.outsideCatalogue.size()), int(counts.cut.size()), int(counts.cutInFixedSize.size()),
        complete ? " (catalogue complete)" : "");
    RecordProperty("translated", int(counts.translated.size()));
    RecordProperty("left_in_english", int(counts.leftInEnglish.size()));
    RecordProperty("outside_catalogue", int(counts.outsideCatalogue.size()));
    RecordProperty("cut", int(counts.cut.size()));

    if (language != core::English && complete) {
        EXPECT_TRUE(counts.leftInEnglish.isEmpty()) << qPrintable(counts.leftInEnglish.join(QLatin1Char('\n')));
    } else if (language != core::English) {
        for (const QString& line : counts.leftInEnglish)
            std::printf("  left: %s\n", qPrintable(line));
    }
    EXPECT_TRUE(counts.outsideCatalogue.isEmpty()) << qPrintable(counts.outsideCatalogue.join(QLatin1Char('\n')));
    EXPECT_TRUE(counts.cut.isEmpty()) << qPrintable(counts.cut.join(QLatin1Char('\n')));
    for (const QString& line : counts.cutInFixedSize)
        std::printf("  cut in a fixed size: %s\n", qPrintable(line));
    // A real catalogue chooses texts that fit; the pseudo translation only shows where they must.
    if (!GetParam().pseudo)
        EXPECT_TRUE(counts.cutInFixedSize.isEmpty()) << qPrintable(counts.cutInFixedSize.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagesEndToEnd,
    ::testing::Values(LanguageRow { "English", core::English }, LanguageRow { "Arabic", core::Arabic },
        LanguageRow { "Dutch", core::Dutch }, LanguageRow { "German", core::German },
        LanguageRow { "Italian", core::Italian }, LanguageRow { "French", core::French },
        LanguageRow { "Spanish", core::Spanish }, LanguageRow { "Vietnamese", core::Vietnamese },
        LanguageRow { "Swedish", core::Swedish }, LanguageRow { "Portuguese", core::Portuguese },
        LanguageRow { "PseudoLong", core::German, true }),
    testsupport::rowNamedBy(&LanguageRow::label));


// A room, a conversation and the settings open at once in the main window, with a line typed in each
// box and every list scrolled: the language switched from the settings turns every text at once, in
// the settings and in the room and the conversation shown again, and leaves the lines and the
// scrolling as they were.
class LanguageSwitchEndToEnd : public LanguagesEndToEnd
{
protected:
    void SetUp() override
    {
        languageFile_ = [](int language) {
            return language == core::German ? pseudoCatalogue() : core::languageFilePath(language);
        };
        LanguagesEndToEnd::SetUp();
    }

    ui::rooms::RoomEditMessageWidget* roomBox() const
    {
        for (auto* b : app_->mainWindow()->findChildren<ui::rooms::RoomEditMessageWidget*>()) {
            if (b->isVisible() && b->editField()->isEnabled())
                return b;
        }
        return nullptr;
    }

    ui::im::ImEditMessageWidget* imBox() const
    {
        for (auto* b : app_->mainWindow()->findChildren<ui::im::ImEditMessageWidget*>()) {
            if (b->isVisible())
                return b;
        }
        return nullptr;
    }

    // Every visible list and page that can scroll goes half way; their positions.
    static QMap<QString, int> scrollHalfWay()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
                if (area->isVisible())
                    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
            }
            for (diduda::Scroll* scroll : window->findChildren<diduda::Scroll*>()) {
                if (scroll->isVisible())
                    scroll->setPosition((scroll->minimum() + scroll->maximum()) / 2);
            }
        }
        return scrollPositions();
    }

    // The visible scrolled lists and pages, by where they are, with their positions.
    static QMap<QString, int> scrollPositions()
    {
        QMap<QString, int> positions;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
                if (area->isVisible() && area->verticalScrollBar()->maximum() > 0)
                    positions.insert(e2etest::widgetName(window) + QLatin1Char('>') + e2etest::widgetName(area),
                        area->verticalScrollBar()->value());
            }
            for (diduda::Scroll* scroll : window->findChildren<diduda::Scroll*>()) {
                if (scroll->isVisible() && scroll->maximum() > scroll->minimum())
                    positions.insert(e2etest::widgetName(window) + QLatin1Char('>')
                            + e2etest::widgetName(scroll->parentWidget()) + QLatin1Char('>') + e2etest::widgetName(scroll),
                        scroll->position());
            }
        }
        return positions;
    }
};

TEST_P(LanguageSwitchEndToEnd, EveryOpenWindowTurnsAtOnceKeepingLinesAndScrolling)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
    app_->mainWindow()->resize(900, 480);

    const auto lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    const auto showRoom = [&] {
        core::events::Bus::send(new core::events::JoinRoom(lounge, 7));
        return QTest::qWaitFor([&] { return roomBox() != nullptr; }, kWaitMs);
    };
    const auto showConversation = [&] {
        core::events::Bus::send(new core::events::OpenImUid(world::echobot));
        return QTest::qWaitFor([&] { return imBox() != nullptr; }, kWaitMs);
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            core::events::Bus::send(new core::events::JoinRoom(lounge, 7));
            const auto session = rooms_->findSession(lounge);
            return session && session->isFullyJoined() && session->isMemberListCompleted() && roomBox();
        },
        kWaitMs));
    QTest::keyClicks(roomBox()->editField(), QStringLiteral("a line for the room"));
    const QMap<QString, int> roomScrolled = scrollHalfWay();

    ASSERT_TRUE(showConversation());
    QTest::keyClicks(imBox()->editField(), QStringLiteral("a line for echobot"));
    const QMap<QString, int> conversationScrolled = scrollHalfWay();

    main_->interactor()->openSettings(int(ui::settings::SettingsCategory::General), true, true);
    diduda::ComboBox* languages = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            languages = app_->mainWindow()->findChild<diduda::ComboBox*>(
                QStringLiteral("Settings_General_LanguageComboBox"));
            return languages && languages->isVisible();
        },
        kWaitMs));
    // The page scrolled so the list of languages, which takes the keys, is the first thing in view.
    languages->setFocus();
    diduda::ScrollArea* page = nullptr;
    for (QWidget* up = languages->parentWidget(); up && !page; up = up->parentWidget())
        page = dynamic_cast<diduda::ScrollArea*>(up);
    ASSERT_TRUE(page);
    page->verticalScroll()->setPosition(languages->mapTo(page->widget(), QPoint()).y() - 8);
    ASSERT_GT(page->verticalScroll()->position(), 0);
    QMap<QString, int> settingsScrolled = scrollPositions();
    // Texts above the list may grow in another language: the page keeps the list where it was in
    // view, not its offset.
    const QString pageKey = e2etest::widgetName(page->window()) + QLatin1Char('>')
        + e2etest::widgetName(page->verticalScroll()->parentWidget()) + QLatin1Char('>')
        + e2etest::widgetName(page->verticalScroll());
    ASSERT_TRUE(settingsScrolled.contains(pageKey));
    settingsScrolled.remove(pageKey);
    const auto listInView = [&] { return languages->mapTo(page->widget(), QPoint()).y() - page->verticalScroll()->position(); };
    const int listWasInView = listInView();
    const auto othersScrolled = [&] {
        QMap<QString, int> now = scrollPositions();
        now.remove(pageKey);
        return now;
    };

    const e2etest::Catalogue pseudo = e2etest::Catalogue::fromFile(QStringLiteral(BREVONT_PSEUDO_CATALOGUE_TS));
    ASSERT_TRUE(pseudo.read && !pseudo.entries.isEmpty());
    const e2etest::Catalogue sources = e2etest::Catalogue::fromFile(sourceOfCatalogue(core::German));
    const e2etest::TextJudge judge(pseudo, sources, worldTexts());
    const auto judged = [&] {
        e2etest::TextCounts now;
        judge.judge(e2etest::shownTexts(), &now);
        now.leftInEnglish.removeDuplicates();
        return now;
    };
    // The turn reaches every window within the event loop's next rounds.
    const auto turned = [&](const char* where) {
        QTest::qWaitFor([&] { return judged().leftInEnglish.isEmpty(); }, 5000);
        const e2etest::TextCounts counts = judged();
        std::printf("SWITCH %s: %d translated, %d left in English\n", where, int(counts.translated.size()),
            int(counts.leftInEnglish.size()));
        EXPECT_FALSE(counts.translated.isEmpty()) << where;
        EXPECT_TRUE(counts.leftInEnglish.isEmpty()) << where << ":\n"
                                                   << qPrintable(counts.leftInEnglish.join(QLatin1Char('\n')));
    };

    // English, Arabic, Dutch, Deutsch: three steps down the list, each one chosen as it is reached.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(languages, Qt::Key_Down);
    EXPECT_EQ(core::currentLanguage(), core::German);
    EXPECT_EQ(settingsRepository_.storedLanguage, int(core::German)) << "the choice holds after a restart";
    turned("settings");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(othersScrolled(), settingsScrolled);
    // Within a line of the page's text: a wrapped line above may add or take one.
    EXPECT_NEAR(listInView(), listWasInView, languages->fontMetrics().height());

    // A page built before the switch and shown after it: its units and its colour's name too.
    main_->interactor()->openSettings(int(ui::settings::SettingsCategory::Appearance), true, true);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto* slider = app_->mainWindow()->findChild<QWidget*>(QStringLiteral("Settings_Appearance_FontSizeSlider"));
            return slider && slider->isVisible();
        },
        kWaitMs));
    turned("appearance");

    ASSERT_TRUE(showRoom());
    turned("room");
    EXPECT_EQ(static_cast<QTextEdit*>(roomBox()->editField())->toPlainText(), QStringLiteral("a line for the room"));
    EXPECT_EQ(scrollPositions(), roomScrolled);

    ASSERT_TRUE(showConversation());
    turned("conversation");
    EXPECT_EQ(static_cast<QTextEdit*>(imBox()->editField())->toPlainText(), QStringLiteral("a line for echobot"));
    EXPECT_EQ(scrollPositions(), conversationScrolled);
}

INSTANTIATE_TEST_SUITE_P(FromEnglish, LanguageSwitchEndToEnd,
    ::testing::Values(LanguageRow { "ToPseudoGerman", core::English }), testsupport::rowNamedBy(&LanguageRow::label));

} // namespace
