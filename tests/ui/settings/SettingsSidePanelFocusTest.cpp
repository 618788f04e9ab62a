// The side panel's focus follows the page shown: settings opened on a page other than the first,
// or a page chosen while a page button has the focus, leave no ring on another page's button.

#include "tests/support/Shots.h"
#include "tests/ui/settings/SettingsFixture.h"

#include "diduda/FocusFrame.h"
#include "ui/settings/SettingsWidgetController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

using ui::settings::SettingsCategory;

bool ringShownOn(const QWidget* control)
{
    for (const auto* frame : control->findChildren<diduda::FocusFrame*>(QString(), Qt::FindDirectChildrenOnly))
        if (frame->isVisible())
            return true;
    return false;
}

class SettingsSidePanelFocus : public ::testing::Test
{
protected:
    void open(SettingsCategory category)
    {
        controller.selectCategory(category);
        host = controller.widget();
        host->resize(1100, 520);
        host->show();
        controller.showSettings();
        QApplication::setActiveWindow(host->window());
        host->window()->setFocus(Qt::OtherFocusReason);
        testsupport::flushLayouts();
        QApplication::processEvents();
    }

    QWidget* button(const char* name) const { return host->findChild<QWidget*>(QString::fromLatin1(name)); }

    void pressTab()
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Tab);
        QApplication::processEvents();
    }

    settingsuitest::RealSettingsStore settings;
    ui::settings::SettingsWidgetController controller { nullptr };
    QWidget* host = nullptr;
};

TEST_F(SettingsSidePanelFocus, OpenedOnAPageTheKeysStartAtItsButton)
{
    open(SettingsCategory::Privacy);
    QWidget* privacy = button("Settings_Privacy_Category");
    QWidget* general = button("Settings_General_Category");
    ASSERT_TRUE(privacy && general);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == privacy; }, 2000))
        << (QApplication::focusWidget() ? std::string(QApplication::focusWidget()->metaObject()->className()) + " " + QApplication::focusWidget()->objectName().toStdString() : "none");
    // The first Tab shows where the focus is.
    pressTab();
    EXPECT_TRUE(ringShownOn(privacy));
    EXPECT_FALSE(ringShownOn(general));
}

TEST_F(SettingsSidePanelFocus, APageChosenElsewhereTakesTheRingFromTheButtonBefore)
{
    open(SettingsCategory::General);
    QWidget* general = button("Settings_General_Category");
    QWidget* privacy = button("Settings_Privacy_Category");
    ASSERT_TRUE(privacy && general);
    // The keys bring the focus to the General button and show its ring.
    for (int step = 0; step < 4 && !(QApplication::focusWidget() == general && ringShownOn(general)); ++step)
        pressTab();
    ASSERT_EQ(QApplication::focusWidget(), general);
    ASSERT_TRUE(ringShownOn(general));

    // A link or a menu opens the Privacy page while the panel has the focus.
    controller.selectCategory(SettingsCategory::Privacy);
    QApplication::processEvents();
    EXPECT_FALSE(ringShownOn(general));
    EXPECT_EQ(QApplication::focusWidget(), privacy);
}

} // namespace
