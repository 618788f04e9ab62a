/*
 * Tests the messaging settings page alone and then together with its controller and a real
 * settings store. The page reports user clicks through signals but keeps quiet when its setters
 * are called; the controller loads the store into the page with reload() and writes the user's
 * choices back. The blur policy is chosen by radio buttons, which are found by their visible text,
 * and the double click option by a check box with an object name.
 */
#include "tests/ui/settings/SettingsFixture.h"

#include "diduda/CheckBox.h"
#include "diduda/RadioButton.h"
#include "duzi/display/DisplayScale.h"
#include "ui/settings/MessagingPage.h"
#include "ui/settings/MessagingPageController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::ChatlogImageBlurPolicy;

// Compares the whole displayed text, so it depends on the English labels and returns null when no
// button matches.
diduda::RadioButton* blurRadio(QWidget* page, const QString& text)
{
    for (auto* radio : page->findChildren<diduda::RadioButton*>()) {
        if (radio->text() == text)
            return radio;
    }
    return nullptr;
}

diduda::CheckBox* doubleClickBox(QWidget* page)
{
    return page->findChild<diduda::CheckBox*>(QStringLiteral("Settings_Messaging_OpenIMsInNewWindow"));
}

void clickCentre(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

TEST(MessagingPage, UserClicksAreReportedWithTheirValue)
{
    ui::settings::MessagingPage page;
    page.resize(900, 700);
    page.show();
    QSignalSpy blur(&page, &ui::settings::MessagingPage::chatlogImageBlurPolicyChanged);
    QSignalSpy doubleClick(&page, &ui::settings::MessagingPage::openImInNewWindowByDoubleClickChanged);
    for (auto* radio : page.findChildren<diduda::RadioButton*>())
        EXPECT_FALSE(radio->isChecked()) << "nothing chosen before the controller fills the page";

    struct Case
    {
        QString text;
        ChatlogImageBlurPolicy policy;
    };
    // All appears twice on purpose: clicking the button that is already checked must still report
    // its policy once and leave it checked.
    const Case cases[] = { { QStringLiteral("Non-Zuls"), ChatlogImageBlurPolicy::NonContacts },
        { QStringLiteral("None"), ChatlogImageBlurPolicy::None }, { QStringLiteral("All"), ChatlogImageBlurPolicy::All },
        { QStringLiteral("All"), ChatlogImageBlurPolicy::All } };
    for (const Case& c : cases) {
        diduda::RadioButton* radio = blurRadio(&page, c.text);
        ASSERT_NE(radio, nullptr) << c.text.toStdString();
        clickCentre(radio);
        ASSERT_EQ(blur.count(), 1) << c.text.toStdString();
        EXPECT_EQ(blur.takeFirst().at(0).value<ChatlogImageBlurPolicy>(), c.policy);
        EXPECT_TRUE(radio->isChecked());
    }

    diduda::CheckBox* box = doubleClickBox(&page);
    ASSERT_NE(box, nullptr);
    // The box starts unchecked on a page no controller has filled, so two clicks report true and
    // then false.
    for (bool expected : { true, false }) {
        clickCentre(box);
        ASSERT_EQ(doubleClick.count(), 1);
        EXPECT_EQ(doubleClick.takeFirst().at(0).toBool(), expected);
    }
}

TEST(MessagingPage, SettersShowValuesSilently)
{
    ui::settings::MessagingPage page;
    QSignalSpy blur(&page, &ui::settings::MessagingPage::chatlogImageBlurPolicyChanged);
    QSignalSpy doubleClick(&page, &ui::settings::MessagingPage::openImInNewWindowByDoubleClickChanged);
    page.setChatlogImageBlurPolicy(ChatlogImageBlurPolicy::NonContacts);
    EXPECT_TRUE(blurRadio(&page, QStringLiteral("Non-Zuls"))->isChecked());
    // 7 is not a known policy. It comes right after NonContacts so that keeping the old button can
    // be told apart from clearing the group.
    page.setChatlogImageBlurPolicy(static_cast<ChatlogImageBlurPolicy>(7));
    EXPECT_TRUE(blurRadio(&page, QStringLiteral("Non-Zuls"))->isChecked()) << "an unknown value changes nothing";
    page.setOpenImInNewWindowByDoubleClick(true);
    EXPECT_TRUE(doubleClickBox(&page)->isChecked());
    EXPECT_GT(doubleClickBox(&page)->animationDuration(), 0) << "the jump leaves the transition as it was";
    page.setOpenImInNewWindowByDoubleClick(false);
    EXPECT_FALSE(doubleClickBox(&page)->isChecked());
    EXPECT_EQ(blur.count(), 0);
    EXPECT_EQ(doubleClick.count(), 0);
}

TEST(MessagingPage, SizesFollowTheScreensDpi)
{
    struct Case
    {
        int dpi;
        int radioHeight;
    };
    for (const Case& c : { Case { 96, 44 }, Case { 144, 66 } }) {
        // Set before the page is built, because the height is read straight after construction: 44
        // * 144 / 96 = 66 at 144 dpi. The reset at the end of each round keeps the override out of
        // other tests.
        overrideDisplayMetrics(c.dpi, c.dpi, 1.0);
        ui::settings::MessagingPage page;
        EXPECT_EQ(blurRadio(&page, QStringLiteral("All"))->height(), c.radioHeight) << c.dpi;
        resetDisplayMetrics();
    }
}

class MessagingPageControllerTest : public ::testing::Test
{
protected:
    settingsuitest::RealSettingsStore settings;
};

TEST_F(MessagingPageControllerTest, ReloadShowsTheStoreAndStoresNothing)
{
    ui::settings::MessagingPageController controller;
    QWidget* page = controller.page();
    ASSERT_NE(page, nullptr);
    // The spy listens to the store and not to the page, so it would catch reload() writing a
    // loaded value back.
    QSignalSpy stored(settings.store.get(), &brevont::domain::SettingsRepository::chatlogImageBlurPolicyChanged);
    controller.reload();
    EXPECT_TRUE(doubleClickBox(page)->isChecked()) << "double click on by default";
    EXPECT_TRUE(blurRadio(page, QStringLiteral("All"))->isChecked()) << "All by default";
    EXPECT_EQ(stored.count(), 0);

    // Changed directly in the store, so the second reload() has to replace what the page showed;
    // policy 2 is the None button.
    settings.store->setDoubleClickToDetachIm(false);
    settings.store->setChatlogBlurPolicy(2);
    controller.reload();
    EXPECT_FALSE(doubleClickBox(page)->isChecked());
    EXPECT_TRUE(blurRadio(page, QStringLiteral("None"))->isChecked());
}

TEST_F(MessagingPageControllerTest, UserChoicesAreStored)
{
    ui::settings::MessagingPageController controller;
    QWidget* page = controller.page();
    page->resize(900, 700);
    page->show();
    // Loads the defaults first, All and double click on. Non-Zuls is therefore a real change that
    // the store announces once as policy 1, and the first click on the box stores false, the
    // second true.
    controller.reload();
    QSignalSpy announced(settings.store.get(), &brevont::domain::SettingsRepository::chatlogImageBlurPolicyChanged);
    clickCentre(blurRadio(page, QStringLiteral("Non-Zuls")));
    EXPECT_EQ(settings.store->chatlogBlurPolicy(), 1);
    EXPECT_EQ(announced.count(), 1);
    clickCentre(doubleClickBox(page));
    EXPECT_FALSE(settings.store->doubleClickToDetachIm());
    clickCentre(doubleClickBox(page));
    EXPECT_TRUE(settings.store->doubleClickToDetachIm());
}

TEST_F(MessagingPageControllerTest, ThePageGoesWithItsControllerAndMayGoFirst)
{
    // Becomes null when the widget is destroyed, which shows that the controller takes its page
    // with it.
    QPointer<QWidget> page;
    {
        ui::settings::MessagingPageController controller;
        page = controller.page();
    }
    EXPECT_TRUE(page.isNull());
    ui::settings::MessagingPageController controller;
    // With the page deleted from outside, page() must return null, and reload() and the
    // controller's destructor must both manage without it.
    delete controller.page();
    EXPECT_EQ(controller.page(), nullptr);
    controller.reload();
}

} // namespace
