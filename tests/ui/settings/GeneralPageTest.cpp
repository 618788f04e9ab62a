/*
 * Tests the general settings page at two levels. The bare page is driven through its setters,
 * mouse clicks and keys, and watched through its signals; the controller tests then check that the
 * same widgets and a real settings store stay in step. Widgets are looked up by object name, so
 * those strings are a contract between the page and these tests. The usual path is user input,
 * page signal, controller, store, and the way back runs through the controller's reload(). Most
 * tests build their page in a known state first, because what a click or a Down key yields depends
 * on it.
 */
#include "tests/ui/settings/SettingsFixture.h"

#include "core/languages/Languages.h"
#include "core/router/Router.h"
#include "core/rooms/RoomMicHotkey.h"
#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/PlainText.h"
#include "domain/config/LocalConfigSource.h"
#include "diduda/RadioButton.h"
#include "duzi/display/DisplayScale.h"
#include "ui/settings/GeneralPage.h"
#include "ui/settings/GeneralPageController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using brevont::domain::StartPageType;
using brevont::domain::UserDefaultOnlineStatus;
using ui::settings::GeneralPage;

// The type parameter filters as well as the name: asking for QWidget accepts a widget of any class
// with that name, while a wrong concrete type yields null just as an unknown name does. The search
// goes through the whole child tree, so a widget may sit in nested layouts or containers.
template <typename T>
T* generalChild(QWidget* page, const char* name)
{
    return page->findChild<T*>(QString::fromLatin1(name));
}

diduda::ComboBox* statusCombo(QWidget* page)
{
    return generalChild<diduda::ComboBox>(page, "Settings_General_DefaultStatusComboBox");
}

diduda::ComboBox* hotkeyCombo(QWidget* page)
{
    return generalChild<diduda::ComboBox>(page, "Settings_General_MicHotkeysComboBox");
}

diduda::ComboBox* languageCombo(QWidget* page)
{
    return generalChild<diduda::ComboBox>(page, "Settings_General_LanguageComboBox");
}

// The point is in the widget's own coordinates, so the widget needs its final size before the
// call. That is why the tests that click resize and show their page first.
void clickGeneralCentre(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

class GeneralPageTest : public ::testing::Test
{
protected:
    // The language ids 0 and 8 differ from the row numbers 0 and 1 on purpose for the checks
    // below: a page that reported or selected by row instead of by id would fail on Deutsch. The
    // gap between them also leaves ids such as 3 free to stand for an unknown language.
    GeneralPageTest()
    {
        page.addLanguage(QStringLiteral("English"), QStringLiteral("English"), 0);
        page.addLanguage(QStringLiteral("Deutsch"), QStringLiteral("Deutsch"), 8);
        page.resize(876, 1400);
        page.show();
    }

    GeneralPage page { nullptr };
};

TEST_F(GeneralPageTest, ListsStartEmptyAndHoldTheirRows)
{
    // The fixture's page already has two languages, so the empty state needs a page of its own.
    GeneralPage fresh(nullptr);
    for (const char* name : { "Settings_General_DefaultStatusComboBox", "Settings_General_MicHotkeysComboBox",
             "Settings_General_LanguageComboBox" })
        EXPECT_EQ(generalChild<diduda::ComboBox>(&fresh, name)->currentIndex(), -1) << name;
    EXPECT_EQ(languageCombo(&fresh)->count(), 0);
    // Id 0 is a real language in the fixture, but with no rows there is nothing to match, and the
    // index has to stay at -1.
    fresh.setLanguage(0);
    EXPECT_EQ(languageCombo(&fresh)->currentIndex(), -1) << "no language before the controller adds them";

    diduda::ComboBox* status = statusCombo(&fresh);
    ASSERT_EQ(status->count(), 5);
    EXPECT_EQ(status->itemText(0), QStringLiteral("Last used status"));
    EXPECT_EQ(status->itemText(3), QStringLiteral("Do-Not-Disturb"));
    EXPECT_EQ(status->itemData(4).value<UserDefaultOnlineStatus>(), UserDefaultOnlineStatus::Invisible);

    diduda::ComboBox* hotkey = hotkeyCombo(&fresh);
    // One row for Ctrl alone plus 26 for the letters A to Z, so the letter rows start at index 1
    // and Ctrl+Z sits at index 26.
    ASSERT_EQ(hotkey->count(), 27);
    EXPECT_EQ(hotkey->itemText(0), QStringLiteral("Ctrl"));
    // The row data is modifier and key combined in one integer: Qt::CTRL is 0x04000000 and
    // Qt::Key_Control is 0x01000021, which together give 0x05000021.
    EXPECT_EQ(hotkey->itemData(0).toInt(), 0x5000021);
    EXPECT_EQ(hotkey->itemText(1), QStringLiteral("Ctrl+A"));
    EXPECT_EQ(hotkey->itemText(26), QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(hotkey->itemData(26).toInt(), int(Qt::CTRL | Qt::Key_Z));
}

TEST_F(GeneralPageTest, UserActionsAreReportedWithTheirValue)
{
    // One row per user action: which widget to act on, how, and the single signal with its first
    // argument that must follow.
    struct Case
    {
        const char* objectName;
        std::function<void(QWidget*)> act;
        const char* signal;
        QVariant argument;
    };
    // With nothing selected, the first Down goes from index -1 to row 0 and the second to row 1.
    // The status list therefore reports 0 then 1, and the language list reports the ids 0 then 8.
    const auto keyDown = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); };
    // The hotkey list takes a key once Return started recording.
    const auto recordCtrl = [](QWidget* w) {
        // Ctrl alone is a valid hotkey, so the press and the release are sent separately with no
        // letter between them. Both together must produce exactly one report, CTRL combined with
        // Key_Control.
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyRelease(w, Qt::Key_Control);
    };
    // The A is sent without a modifier and the expected value is still Ctrl+A, since the list
    // offers letters only in combination with Ctrl.
    const auto recordA = [](QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_A);
    };
    // The order matters because all rows act on the same page and its state carries over. The
    // second Down relies on the first, and the second click on the auto login box reports false
    // only because the first one turned it on.
    const Case cases[] = {
        { "Settings_General_DefaultStatusComboBox", keyDown, SIGNAL(defaultOnlineStatusChanged(int)), 0 },
        { "Settings_General_DefaultStatusComboBox", keyDown, SIGNAL(defaultOnlineStatusChanged(int)), 1 },
        { "Settings_General_LanguageComboBox", keyDown, SIGNAL(languageChanged(int)), 0 },
        { "Settings_General_LanguageComboBox", keyDown, SIGNAL(languageChanged(int)), 8 },
        { "Settings_General_MicHotkeysComboBox", recordCtrl, SIGNAL(micHotkeyChanged(Qt::Modifier)),
            int(Qt::CTRL | Qt::Key_Control) },
        { "Settings_General_MicHotkeysComboBox", recordA, SIGNAL(micHotkeyChanged(Qt::Modifier)),
            int(Qt::CTRL | Qt::Key_A) },
        { "Settings_General_HomeRadioButton", clickGeneralCentre,
            SIGNAL(startPageTypeChanged(brevont::domain::StartPageType)), 3 },
        { "Settings_General_AllRoomsRadioButton", clickGeneralCentre,
            SIGNAL(startPageTypeChanged(brevont::domain::StartPageType)), 1 },
        { "Settings_General_AutoLoginCheckBox", clickGeneralCentre, SIGNAL(autologinChanged(bool)), true },
        { "Settings_General_AutoLoginCheckBox", clickGeneralCentre, SIGNAL(autologinChanged(bool)), false },
        { "Settings_General_AutoAwayCheckBox", clickGeneralCentre,
            SIGNAL(myStatusAwayAfterInactivityChanged(bool)), true },
        { "Settings_General_StartWithSystemCheckBox", clickGeneralCentre, SIGNAL(autostartChanged(bool)), true },
    };
    for (const Case& c : cases) {
        auto* target = generalChild<QWidget>(&page, c.objectName);
        ASSERT_NE(target, nullptr) << c.objectName;
        // A new spy for each row starts at zero, so the count covers just this action. The signals
        // are given as strings, which the compiler doesn't check; isValid() catches a signature
        // that doesn't exist on the page.
        QSignalSpy spy(&page, c.signal);
        ASSERT_TRUE(spy.isValid()) << c.signal;
        c.act(target);
        ASSERT_EQ(spy.count(), 1) << c.objectName << " " << c.signal;
        const QVariant got = spy.at(0).at(0);
        // The expected value's type picks the comparison. Enum and modifier arguments are compared
        // as integers, which lets one table hold them all.
        if (c.argument.type() == QVariant::Bool)
            EXPECT_EQ(got.toBool(), c.argument.toBool()) << c.objectName;
        else
            EXPECT_EQ(got.toInt(), c.argument.toInt()) << c.objectName;
    }
}

TEST_F(GeneralPageTest, ListAndRadioSettersShowValuesSilently)
{
    QSignalSpy status(&page, &GeneralPage::defaultOnlineStatusChanged);
    QSignalSpy language(&page, &GeneralPage::languageChanged);
    QSignalSpy hotkey(&page, &GeneralPage::micHotkeyChanged);
    QSignalSpy start(&page, &GeneralPage::startPageTypeChanged);
    // The setter and the readout are both stored as closures, so the value is read after the
    // setter has run and not while the table is built.
    struct Case
    {
        std::function<void()> set;
        std::function<QString()> shown;
        QString expected;
    };
    const auto text = [this](diduda::ComboBox* (*combo)(QWidget*)) {
        return [this, combo] {
            diduda::ComboBox* box = combo(&page);
            return box->currentIndex() < 0 ? QStringLiteral("<none>") : box->currentText();
        };
    };
    const auto checkedRadio = [this] {
        for (auto* radio : page.findChildren<diduda::RadioButton*>()) {
            if (radio->isChecked())
                return radio->objectName();
        }
        return QStringLiteral("<none>");
    };
    const Case cases[] = {
        { [this] { page.setDefaultOnlineStatus(UserDefaultOnlineStatus::DoNotDisturb); }, text(statusCombo),
            QStringLiteral("Do-Not-Disturb") },
        { [this] { page.setDefaultOnlineStatus(static_cast<UserDefaultOnlineStatus>(9)); }, text(statusCombo),
            QStringLiteral("<none>") },
        { [this] { page.setLanguage(8); }, text(languageCombo), QStringLiteral("Deutsch") },
        { [this] { page.setLanguage(3); }, text(languageCombo), QStringLiteral("<none>") },
        { [this] { page.setMicHotkey(Qt::CTRL | Qt::Key_K); }, text(hotkeyCombo), QStringLiteral("Ctrl+K") },
        { [this] { page.setMicHotkey(Qt::ALT | Qt::Key_K); }, text(hotkeyCombo), QStringLiteral("<none>") },
        { [this] { page.setMicHotkey(Qt::CTRL | Qt::Key_Control); }, text(hotkeyCombo), QStringLiteral("Ctrl") },
        { [this] { page.setStartPageType(StartPageType::Home); }, checkedRadio,
            QStringLiteral("Settings_General_HomeRadioButton") },
        { [this] { page.setStartPageType(static_cast<StartPageType>(4)); }, checkedRadio,
            QStringLiteral("Settings_General_HomeRadioButton") },
        { [this] { page.setStartPageType(StartPageType::Featured); }, checkedRadio,
            QStringLiteral("Settings_General_FeaturedRadioButton") },
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(c.shown(), c.expected);
    }
    // Counts can't be negative, so a sum of zero means that none of the four signals fired.
    EXPECT_EQ(status.count() + language.count() + hotkey.count() + start.count(), 0);
}

// Unlike the list and radio setters, the switch setters do emit. The sequence false, false, true
// must give one report, none, and one report: the first call counts even though the box already
// shows off, and after that only a change does.
TEST_F(GeneralPageTest, SwitchSettersReportTheFirstStateAndEveryChange)
{
    struct Case
    {
        const char* objectName;
        void (GeneralPage::*set)(bool);
        void (GeneralPage::*signal)(bool);
    };
    const Case cases[] = {
        { "Settings_General_AutoLoginCheckBox", &GeneralPage::setAutologin, &GeneralPage::autologinChanged },
        { "Settings_General_AutoAwayCheckBox", &GeneralPage::setMyStatusAwayAfterInactivity,
            &GeneralPage::myStatusAwayAfterInactivityChanged },
        { "Settings_General_StartWithSystemCheckBox", &GeneralPage::setAutostart, &GeneralPage::autostartChanged },
    };
    for (const Case& c : cases) {
        // The first-state rule is per page, so each switch gets a page on which no setter has run
        // yet.
        GeneralPage fresh(nullptr);
        auto* box = generalChild<diduda::CheckBox>(&fresh, c.objectName);
        QSignalSpy spy(&fresh, c.signal);
        (fresh.*c.set)(false);
        ASSERT_EQ(spy.count(), 1) << c.objectName << ": the first state is reported even when unchanged";
        // takeFirst() also empties the spy, so the next count starts from zero again.
        EXPECT_FALSE(spy.takeFirst().at(0).toBool());
        (fresh.*c.set)(false);
        EXPECT_EQ(spy.count(), 0) << c.objectName;
        (fresh.*c.set)(true);
        ASSERT_EQ(spy.count(), 1) << c.objectName;
        EXPECT_TRUE(spy.takeFirst().at(0).toBool());
        EXPECT_TRUE(box->isChecked());
        EXPECT_GT(box->animationDuration(), 0) << "the jump leaves the transition as it was";
    }
}

TEST_F(GeneralPageTest, RetranslationKeepsTheChoicesSilently)
{
    page.setDefaultOnlineStatus(UserDefaultOnlineStatus::Away);
    page.setMicHotkey(Qt::CTRL | Qt::Key_M);
    page.setLanguage(8);
    // The spies are created after the setters and before the event, so they see only what the
    // retranslation itself emits.
    QSignalSpy status(&page, &GeneralPage::defaultOnlineStatusChanged);
    QSignalSpy hotkey(&page, &GeneralPage::micHotkeyChanged);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers synchronously, so the checks can follow at once. No translator is
    // installed and the texts stay English; what is tested is that rows don't double or vanish (5
    // and 27 again) and that the selection survives.
    QApplication::sendEvent(&page, &change);
    EXPECT_EQ(statusCombo(&page)->count(), 5);
    EXPECT_EQ(statusCombo(&page)->currentText(), QStringLiteral("Away"));
    EXPECT_EQ(hotkeyCombo(&page)->count(), 27);
    EXPECT_EQ(hotkeyCombo(&page)->currentText(), QStringLiteral("Ctrl+M"));
    EXPECT_EQ(languageCombo(&page)->count(), 2) << "the languages are the controller's";
    EXPECT_EQ(languageCombo(&page)->currentText(), QStringLiteral("Deutsch"));
    EXPECT_EQ(status.count() + hotkey.count(), 0);
}

// On Linux the row adds a desktop autostart entry: it says when that entry runs.
TEST_F(GeneralPageTest, TheAutostartRowSaysWhenTheEntryRuns)
{
    auto* row = generalChild<diduda::CheckBox>(&page, "Settings_General_StartWithSystemCheckBox");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), QStringLiteral("Start Brevont when I log in"));
}

TEST_F(GeneralPageTest, TheSectionGoesIntoThePage)
{
    // Created without a parent and never deleted here: once the page has it as a descendant, Qt's
    // parent-child ownership destroys it together with the page.
    auto* section = new QWidget();
    section->setObjectName(QStringLiteral("section"));
    GeneralPage withSection(section);
    EXPECT_TRUE(withSection.isAncestorOf(section));
}

// The row height scales with the dpi relative to 96: 44 at 96 dpi, and 44 * 144 / 96 = 66 at 144
// dpi.
TEST(GeneralPageDpi, SizesFollowTheScreensDpi)
{
    struct Case
    {
        int dpi;
        int switchRowHeight;
    };
    for (const Case& c : { Case { 96, 44 }, Case { 144, 66 } }) {
        // The override must be in place before the page is built, since the height is read without
        // showing or resizing the page. EXPECT rather than ASSERT is used after it, so a wrong
        // height doesn't return early and leave the override on for later tests.
        overrideDisplayMetrics(c.dpi, c.dpi, 1.0);
        GeneralPage page(nullptr);
        EXPECT_EQ(generalChild<QWidget>(&page, "Settings_General_HomeRadioButton")->height(), c.switchRowHeight)
            << c.dpi;
        resetDisplayMetrics();
    }
}

class GeneralPageControllerTest : public ::testing::Test
{
protected:
    GeneralPageControllerTest()
        : hotkey(std::make_shared<core::rooms::RoomMicHotkey>(settings.store.get(), nullptr))
    {
    }

    // Must be declared before hotkey: the constructor passes the store's raw pointer on, and
    // reverse destruction releases the fixture's hotkey reference before the store goes.
    settingsuitest::RealSettingsStore settings;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey;
};

TEST_F(GeneralPageControllerTest, ReloadShowsTheDefaultsAndWritesNothing)
{
    ui::settings::GeneralPageController controller(hotkey);
    QWidget* page = controller.page();
    ASSERT_NE(page, nullptr);
    // The language rows are there before the first reload(), so the controller adds them while it
    // is being constructed.
    EXPECT_EQ(languageCombo(page)->count(), core::supportedLanguages().size());
    EXPECT_EQ(languageCombo(page)->itemText(0), core::languageNativeName(core::supportedLanguages().first()));
    // page is only known as a QWidget here, so the spies use string signatures. They are set up
    // before reload() because the page's switch setters report their first state on their own;
    // seen through the controller, loading must stay silent.
    QSignalSpy written(page, SIGNAL(autologinChanged(bool)));
    QSignalSpy autostart(page, SIGNAL(autostartChanged(bool)));
    controller.reload();
    EXPECT_EQ(statusCombo(page)->currentText(), QStringLiteral("Last used status"));
    EXPECT_EQ(languageCombo(page)->currentText(), core::languageNativeName(core::English));
    EXPECT_EQ(hotkeyCombo(page)->currentText(), QStringLiteral("Ctrl"));
    EXPECT_TRUE(generalChild<diduda::CheckBox>(page, "Settings_General_AutoAwayCheckBox")->isChecked());
    EXPECT_TRUE(generalChild<diduda::CheckBox>(page, "Settings_General_AutoLoginCheckBox")->isChecked());
    EXPECT_TRUE(generalChild<diduda::RadioButton>(page, "Settings_General_FeaturedRadioButton")->isChecked());
    EXPECT_FALSE(settings.store->startAppDefaultChanged()) << "opening the page is no choice of the user";
    EXPECT_FALSE(settings.store->isStartWithWindowsEnabled());
    EXPECT_EQ(written.count() + autostart.count(), 0) << "what was loaded is not written back";

    // The store is changed directly and then loaded a second time, which shows that reload() can
    // be repeated and replaces what the page showed. Status 4 is the Invisible row, start page 2
    // the My Rooms button.
    settings.store->setUserDefaultOnlineStatus(4);
    settings.store->setStartingPage(2);
    settings.store->setMicHotkey(Qt::CTRL | Qt::Key_Q);
    settings.store->setAutoLoginEnabled(false);
    controller.reload();
    EXPECT_EQ(statusCombo(page)->currentText(), QStringLiteral("Invisible"));
    EXPECT_EQ(hotkeyCombo(page)->currentText(), QStringLiteral("Ctrl+Q"));
    EXPECT_FALSE(generalChild<diduda::CheckBox>(page, "Settings_General_AutoLoginCheckBox")->isChecked());
    EXPECT_TRUE(generalChild<diduda::RadioButton>(page, "Settings_General_MyRoomsRadioButton")->isChecked());
}

TEST_F(GeneralPageControllerTest, UserChoicesAreStored)
{
    ui::settings::GeneralPageController controller(hotkey);
    QWidget* page = controller.page();
    page->resize(876, 1400);
    page->show();
    // Loading the defaults first fixes the starting points: the status list stands on row 0, so
    // one Down stores 1, and auto away and auto login are on, so one click on each stores false.
    controller.reload();

    QTest::keyClick(statusCombo(page), Qt::Key_Down);
    EXPECT_EQ(settings.store->userDefaultOnlineStatus(), 1);
    clickGeneralCentre(generalChild<QWidget>(page, "Settings_General_HomeRadioButton"));
    EXPECT_EQ(settings.store->startingPage(), 3);
    clickGeneralCentre(generalChild<QWidget>(page, "Settings_General_AutoAwayCheckBox"));
    EXPECT_FALSE(settings.store->setStatusAwayAfterInactivity());
    clickGeneralCentre(generalChild<QWidget>(page, "Settings_General_AutoLoginCheckBox"));
    EXPECT_FALSE(settings.store->autoLoginEnabled());
    // One Down from English must store the second supported language, so this relies on English
    // being the first entry of the list.
    QTest::keyClick(languageCombo(page), Qt::Key_Down);
    EXPECT_EQ(settings.store->language(), core::supportedLanguages().at(1));

    // The rooms use the new hotkey at once.
    QTest::keyClick(hotkeyCombo(page), Qt::Key_Return);
    // Here the letter comes with Ctrl held, while the page test sends it bare; both ways must end
    // in Ctrl+A.
    QTest::keyClick(hotkeyCombo(page), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(settings.store->micHotkey(), int(Qt::CTRL | Qt::Key_A));
    // hotkey is the same object the controller was given, so it has to answer for the new
    // combination and no longer for the default Ctrl.
    EXPECT_TRUE(hotkey->isHotkey(Qt::CTRL | Qt::Key_A));
    EXPECT_FALSE(hotkey->isHotkey(Qt::CTRL | Qt::Key_Control));

    // Autostart is off by default, so the first click turns it on and the second off. The flag
    // that the user has made a choice is set by the first click and must still be set after
    // switching back.
    for (bool on : { true, false }) {
        clickGeneralCentre(generalChild<QWidget>(page, "Settings_General_StartWithSystemCheckBox"));
        EXPECT_EQ(settings.store->isStartWithWindowsEnabled(), on);
        EXPECT_TRUE(settings.store->startAppDefaultChanged());
    }
}

// A developer's local configuration file, as the program finds one.
class LocalConfigFile : public brevont::domain::LocalConfigSource
{
public:
    std::optional<QString> configFilePath() const override { return QStringLiteral("/tmp/local.brevontkv"); }
    // The client object is empty and carries no autologin entry, in contrast to the runtime
    // override given to the second router below.
    QJsonObject contents() const override { return { { QStringLiteral("client"), QJsonObject() } }; }
    bool hasConfig() const override { return true; }
};

// With a local configuration file the program never signs in by itself: the switch shows off and
// greyed with the reason, takes no click, and the stored choice stays for a start without one.
TEST_F(GeneralPageControllerTest, AutomaticLogInReadsOffWithALocalConfigurationFile)
{
    // Rebuilds Core from scratch with just the store and the given router, so nothing from an
    // earlier call remains. It can be called again while the controller lives, which is how the
    // test swaps routers under an open page.
    const auto publishRouter = [this](core::Router* router) {
        core::Core::destroy();
        core::Core::init();
        core::Core::Services services;
        services.applicationSettingsRepository = settings.store.get();
        services.router = router;
        core::Core::instance()->publish(services);
    };
    core::Router router(std::make_shared<LocalConfigFile>(), nullptr, nullptr, nullptr);
    ASSERT_FALSE(router.isAutoLoginAllowed());
    publishRouter(&router);
    // Stored as on, so that an unchecked box can only come from the router's answer and the final
    // check can tell whether the stored value was left alone.
    settings.store->setAutoLoginEnabled(true);

    ui::settings::GeneralPageController controller(hotkey);
    QWidget* page = controller.page();
    page->resize(876, 1400);
    page->show();
    controller.reload();
    auto* box = generalChild<diduda::CheckBox>(page, "Settings_General_AutoLoginCheckBox");
    auto* reason = generalChild<diduda::PlainText>(page, "Settings_General_AutoLoginReason");
    ASSERT_NE(reason, nullptr);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->text(), QStringLiteral("Off while a local configuration file is in use"));
    EXPECT_EQ(box->toolTip(), reason->text());
    // Below the switch, within the page's column.
    EXPECT_GE(reason->mapTo(page, QPoint()).y(), box->mapTo(page, QPoint(0, box->height())).y());
    // A click on the greyed switch must change neither the box nor the store.
    clickGeneralCentre(box);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(settings.store->autoLoginEnabled());

    // Without the file it is a choice again.
    core::Router plain(nullptr, nullptr, nullptr, nullptr);
    plain.setRuntimeOverride(
        { { QStringLiteral("client"), QJsonObject { { QStringLiteral("autologin"), true } } } });
    ASSERT_TRUE(plain.isAutoLoginAllowed());
    publishRouter(&plain);
    // The same controller and page are used again, so reload() has to undo everything it did
    // before: enable the box, show the stored value, hide the reason and clear the tooltip.
    controller.reload();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(reason->isVisible());
    EXPECT_TRUE(box->toolTip().isEmpty());
    // The routers are locals of this test, so Core must not keep a pointer to one after they are
    // destroyed.
    publishRouter(nullptr);
}

TEST_F(GeneralPageControllerTest, ThePageGoesWithItsControllerAndMayGoFirst)
{
    // QPointer turns null when its widget is destroyed, which makes the deletion by the controller
    // observable without touching freed memory.
    QPointer<QWidget> page;
    {
        ui::settings::GeneralPageController controller(hotkey);
        page = controller.page();
    }
    EXPECT_TRUE(page.isNull());
    ui::settings::GeneralPageController controller(hotkey);
    // The opposite order: the page is destroyed from outside while the controller lives. page()
    // must then return null, and both reload() and the controller's destructor have to cope with
    // the missing page.
    delete controller.page();
    EXPECT_EQ(controller.page(), nullptr);
    controller.reload();
}

} // namespace
