/*
 * Checks the settings body: the side panel's buttons, the centring of panel and pages, the sliding
 * page stack and retranslation. The fixture builds a panel and hands it to the SettingsWidget, and
 * the tests act on either one and read geometry, colours, texts and signals back. Many results
 * arrive through the event loop, from layouts, slides and language events, so the tests process
 * events or wait before they compare.
 */
#include "diduda/FlatButton.h"
#include "duzi/display/DisplayScale.h"
#include "ui/settings/SettingsSidePanel.h"
#include "ui/settings/SettingsWidget.h"

#include "support/PseudoTranslator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

using ui::settings::SettingsCategory;

// The order has to match the values of SettingsCategory from 0 to 6, because the tests cast an
// index into this table to a category.
const char* const kBodyCategoryObjectNames[] = {
    "Settings_General_Category",
    "Settings_Privacy_Category",
    "Settings_Messaging_Category",
    "Settings_ChatRoom_Category",
    "Settings_VideoAudio_Category",
    "Settings_SoundNotification_Category",
    "Settings_Appearance_Category",
};

diduda::FlatButton* sidePanelButton(QWidget* panel, const char* name)
{
    return panel->findChild<diduda::FlatButton*>(QLatin1String(name));
}

class SettingsBodyTest : public ::testing::Test
{
protected:
    SettingsBodyTest()
        : panel(new ui::settings::SettingsSidePanel())
        , body(panel)
    {
    }

    // Has to stay above body: members are initialised in the order of their declaration, and
    // body's constructor takes this pointer.
    ui::settings::SettingsSidePanel* panel;
    ui::settings::SettingsWidget body;
};

TEST_F(SettingsBodyTest, ACategoryClickReportsItsIdAndSettingOneReportsNothing)
{
    QSignalSpy clicked(panel, &ui::settings::SettingsSidePanel::categoryButtonClicked);
    body.resize(1000, 700);
    body.show();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(kBodyCategoryObjectNames[i]);
        diduda::FlatButton* button = sidePanelButton(panel, kBodyCategoryObjectNames[i]);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        ASSERT_EQ(clicked.count(), 1);
        // takeFirst also empties the spy, so the count starts from zero for the next button.
        EXPECT_EQ(clicked.takeFirst().at(0).value<SettingsCategory>(), static_cast<SettingsCategory>(i));
        EXPECT_TRUE(button->isChecked());
    }
    // Goes backwards, so the first step already leaves the last clicked button, 6, checked, and
    // later steps move the check. Exactly one button may be checked at a time.
    for (int i = 6; i >= 0; --i) {
        panel->setCurrentCategory(static_cast<SettingsCategory>(i));
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(sidePanelButton(panel, kBodyCategoryObjectNames[j])->isChecked(), i == j) << i << " " << j;
    }
    // The clicks' reports were taken out above, so anything left would come from
    // setCurrentCategory.
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(SettingsBodyTest, BackAndLogOutReportTheirClicks)
{
    QSignalSpy back(panel, &ui::settings::SettingsSidePanel::backButtonClicked);
    QSignalSpy logOut(panel, &ui::settings::SettingsSidePanel::logOutButtonClicked);
    body.resize(1000, 700);
    body.show();
    auto* backButton = sidePanelButton(panel, "Settings_CategoryBackButton");
    auto* logOutButton = sidePanelButton(panel, "Settings_LogOutButton");
    ASSERT_TRUE(backButton && logOutButton);
    EXPECT_EQ(backButton->text(), QStringLiteral("Back"));
    EXPECT_EQ(logOutButton->text(), QStringLiteral("Log Out"));
    EXPECT_EQ(logOutButton->accessibleName(), QStringLiteral("Log Out Button"));
    QTest::mouseClick(backButton, Qt::LeftButton, {}, backButton->rect().center());
    QTest::mouseClick(logOutButton, Qt::LeftButton, {}, logOutButton->rect().center());
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(logOut.count(), 1);
    EXPECT_FALSE(logOutButton->isChecked()) << "Log Out is no category";
}

TEST_F(SettingsBodyTest, HidingBackKeepsTheCategoriesWhereTheyWere)
{
    body.resize(1000, 700);
    body.show();
    QWidget* general = sidePanelButton(panel, "Settings_General_Category");
    // Until the layout has run, y is 0 and the comparisons below would prove nothing.
    QTRY_VERIFY(general->y() > 0);
    const int y = general->y();
    panel->setBackButtonVisible(false);
    QApplication::processEvents();
    // Lays the panel out now instead of at the next layout event, so the position read next is the
    // new one.
    panel->layout()->activate();
    EXPECT_FALSE(sidePanelButton(panel, "Settings_CategoryBackButton")->isVisible());
    // The same y means that the hidden Back button keeps its room.
    EXPECT_EQ(general->y(), y);
    panel->setBackButtonVisible(true);
    panel->layout()->activate();
    EXPECT_TRUE(sidePanelButton(panel, "Settings_CategoryBackButton")->isVisible());
    EXPECT_EQ(general->y(), y);
}

TEST_F(SettingsBodyTest, WideBodiesCentreTheirContent)
{
    struct Case
    {
        int width;
        int leftMargin;
    };
    // The content is at most 1112 px wide and the rest is shared by both sides: 1300 leaves 188,
    // so 94 on the left; 1114 leaves 2, so 1. Up to 1112 there is no margin.
    const Case cases[] = { { 1000, 0 }, { 1112, 0 }, { 1114, 1 }, { 1300, 94 }, { 1600, 244 } };
    body.show();
    for (const Case& c : cases) {
        body.resize(c.width, 700);
        QApplication::processEvents();
        EXPECT_EQ(body.layout()->contentsMargins().left(), c.leftMargin) << c.width;
        EXPECT_EQ(panel->x(), c.leftMargin) << c.width;
        EXPECT_EQ(panel->width(), 236);
    }
}

TEST_F(SettingsBodyTest, GreyReachesTheLeftEdgeAndWhiteTheRightOne)
{
    body.resize(1400, 600);
    body.show();
    QApplication::processEvents();
    // At 1400 px the side margins are (1400 - 1112) / 2 = 144 px, so x 2 and x 1396 both lie
    // outside the centred content. The row at 590 is near the bottom edge.
    const QImage image = body.grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 590), QColor(243, 245, 246)) << "left of the centred panel";
    EXPECT_EQ(image.pixelColor(1396, 590), QColor(Qt::white)) << "right of the pages";
}

TEST_F(SettingsBodyTest, PagesSwitchAtOnceWhileHiddenAndSlideWhileShown)
{
    QPointer<QLabel> general(new QLabel(QStringLiteral("general")));
    QPointer<QLabel> privacy(new QLabel(QStringLiteral("privacy")));
    body.addPages({ { SettingsCategory::General, general }, { SettingsCategory::Privacy, privacy } });
    body.setCurrentPage(SettingsCategory::Privacy);
    EXPECT_EQ(body.currentPage(), privacy.data()) << "hidden: no animation";

    body.resize(1000, 600);
    body.show();
    body.setCurrentPage(SettingsCategory::General);
    // currentPage() keeps naming the old page until the slide ends, so code that needs the new
    // page at once can't rely on it here.
    EXPECT_EQ(body.currentPage(), privacy.data()) << "the slide takes 140 ms";
    QTRY_COMPARE(body.currentPage(), general.data());
    // A choice made during a slide is where the stack ends.
    auto* stack = body.findChild<QStackedWidget*>(QStringLiteral("Settings_PageStack"));
    ASSERT_NE(stack, nullptr);
    QSignalSpy changes(stack, &QStackedWidget::currentChanged);
    body.setCurrentPage(SettingsCategory::Privacy);
    body.setCurrentPage(SettingsCategory::General);
    // The second choice doesn't cancel the running slide. The stack first arrives at Privacy and
    // then goes back to General, which makes two changes.
    QTRY_COMPARE(changes.count(), 2);
    EXPECT_EQ(changes.at(0).at(0).toInt(), stack->indexOf(privacy));
    EXPECT_EQ(body.currentPage(), general.data());
    // General slid out and in again, and must not be left hidden by the first of the two slides.
    EXPECT_FALSE(general->isHidden());
    body.setCurrentPage(SettingsCategory::Messaging); // no page: nothing changes
    EXPECT_EQ(body.currentPage(), general.data());
}

TEST_F(SettingsBodyTest, ALanguageChangeRetranslatesAndIsReportedOnce)
{
    // Reads the texts from top to bottom as Back, the seven categories and Log Out, the order of
    // the english list below.
    const auto buttonTexts = [this] {
        QStringList texts { sidePanelButton(panel, "Settings_CategoryBackButton")->text() };
        for (const char* name : kBodyCategoryObjectNames)
            texts << sidePanelButton(panel, name)->text();
        texts << sidePanelButton(panel, "Settings_LogOutButton")->text();
        return texts;
    };
    const QStringList english { "Back", "General", "Privacy", "Messaging", "Chat Room", "Video & Audio",
        "Sound & Notifications", "Appearance", "Log Out" };
    ASSERT_EQ(buttonTexts(), english);
    QStringList translated;
    // The expected texts come from the same function and style as the translator's, so no
    // translation has to be spelled out here.
    for (const QString& text : english)
        translated << testsupport::PseudoTranslator::pseudo(testsupport::PseudoTranslator::Long, text);

    QSignalSpy changed(&body, &ui::settings::SettingsWidget::languageChanged);
    body.show();
    testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
    // Installing posts the change to every window, and each widget passes it to its children.
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(buttonTexts(), translated);
    EXPECT_EQ(changed.count(), 1) << "one change, one report";
    // Removing the translator is a language change of its own: the texts return to English and the
    // report count goes from 1 to 2. It is done before the local translator is destroyed.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(buttonTexts(), english);
    QApplication::processEvents();
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
