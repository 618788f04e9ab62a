// The navigation row: its buttons in order with their names, icons and tool tips, the two icon sets,
// the rewards button's own flag, language changes and the home button's coach anchor.

#include "ui/leftpanel/NavigationButtonsPanel.h"
#include "diduda/FlatButton.h"
#include "diduda/MultiStateImageWidget.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Marks every "General" text, as a loaded language file would.
class NavigationMarkingTranslator : public QTranslator
{
public:
    // QTranslator calls itself empty until a file is loaded, and installing an empty translator
    // sends no LanguageChange event. Without this override the panel would never be told to fetch
    // its texts again.
    bool isEmpty() const override { return false; }
    // The null string for any other context makes Qt go on to the next translator and at last to
    // the source text, so only "General" texts get the "~" prefix.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return qstrcmp(context, "General") == 0 ? QStringLiteral("~") + QString::fromUtf8(sourceText)
                                                : QString();
    }
};

// One row per button, read by several tests. The index of a row in the table is also the position
// expected in the panel's layout.
struct NavigationRowExpectation
{
    const char* objectName;
    // A pointer to the signal itself, so that one loop can spy on a different signal for each
    // button.
    void (ui::NavigationButtonsPanel::*signal)();
    // Path of the normal icon set. The multi-window test appends "_with_hover_state" to it for the
    // other set.
    const char* icon;
    const char* toolTip;
};

// The order matters: the first test compares entry i with layout item i. The rewards button comes
// last, so hiding it leaves the places of the other three unchanged.
const NavigationRowExpectation navigationRowExpectations[] = {
    { "ContactList_RoomsButton", &ui::NavigationButtonsPanel::discoverButtonClicked,
        ":/resources/images/common/left_button_discover", "Browse and discover fun new chat rooms" },
    { "ContactList_HomeButton", &ui::NavigationButtonsPanel::homeButtonClicked,
        ":/resources/images/common/left_button_home",
        "View/edit your account info or add a display picture" },
    { "ContactList_LeaderboardButton", &ui::NavigationButtonsPanel::leaderboardButtonClicked,
        ":/resources/images/common/left_button_leaderboard",
        "Check your current position and view Brevont leaderboards" },
    { "ContactList_RewardsButton", &ui::NavigationButtonsPanel::rewardsButtonClicked,
        ":/resources/images/common/left_button_brevont_rewards",
        "Earn Points and unlock special rewards on Brevont!" },
};

class NavigationButtonsPanelTest : public ::testing::Test
{
protected:
    ui::NavigationButtonsPanel panel;

    void SetUp() override
    {
        // The fixed width gives the geometry checks a known right edge: 245 pixels starting at 0
        // end at pixel 244.
        panel.setFixedWidth(245);
        panel.show();
        // Sizes, grabs and mouse clicks need a laid-out window on screen. ASSERT ends the set-up
        // here if the window never gets exposed, and the test body is then not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }

    // Finds a button by object name, also while it is hidden. The result is null when no such
    // button exists. Only the first test asserts on that, the others use the pointer directly.
    diduda::FlatButton* button(const char* name) const
    {
        return panel.findChild<diduda::FlatButton*>(QString::fromLatin1(name));
    }

    // The button's icon as drawn, against the icon file drawn alone.
    static bool showsIcon(diduda::FlatButton* button, const QString& path)
    {
        auto* shown = button->findChild<diduda::MultiStateImageWidget*>();
        if (!shown)
            return false;
        diduda::MultiStateImageWidget expected(path);
        expected.setFixedSize(expected.sizeHint());
        // Both sizes have to agree and hold at least one pixel. Otherwise two icons that failed to
        // load would compare as equal empty pictures.
        if (expected.size() != shown->size() || expected.size().isEmpty())
            return false;
        QPixmap a(shown->size());
        // A new pixmap has undefined contents, so both are cleared first. DrawChildren without
        // DrawWindowBackground then keeps the button's own background out of the comparison, which
        // is exact to the pixel.
        a.fill(Qt::transparent);
        shown->render(&a, QPoint(), QRegion(), QWidget::DrawChildren);
        QPixmap b(expected.size());
        b.fill(Qt::transparent);
        expected.render(&b, QPoint(), QRegion(), QWidget::DrawChildren);
        return a.toImage() == b.toImage();
    }
};

TEST_F(NavigationButtonsPanelTest, FourButtonsInOrderWithTheirLooksAndSignals)
{
    // The rewards button starts hidden. It has to be shown here for its click in the last round of
    // the loop.
    panel.setRewardsButtonVisible(true);
    QSignalSpy addZul(&panel, &ui::NavigationButtonsPanel::addZulButtonClicked);
    for (int i = 0; i < 4; ++i) {
        const NavigationRowExpectation& row = navigationRowExpectations[i];
        SCOPED_TRACE(row.objectName);
        diduda::FlatButton* b = button(row.objectName);
        ASSERT_NE(b, nullptr);
        // Looking the button up by name and then by layout index ties the name to the position. A
        // swap of two buttons would fail here although both exist.
        EXPECT_EQ(panel.layout()->itemAt(i)->widget(), b);
        EXPECT_EQ(b->height(), 48);
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(row.toolTip));
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(b->animationDuration(), 0);
        EXPECT_TRUE(showsIcon(b, QString::fromLatin1(row.icon)));
        // Pixel (1, 1) lies by the corner, so it stands for the button's background rather than
        // its icon.
        const QImage picture = b->grab().toImage();
        EXPECT_EQ(QColor(picture.pixel(1, 1)), QColor("#ffffff"));

        // A fresh spy in each round counts the clicks of this round alone, while addZul lives
        // across the loop and has to stay at 0 for all four buttons.
        QSignalSpy clicked(&panel, row.signal);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), 1);
    }
    EXPECT_EQ(addZul.count(), 0) << "no button of the row asks to add a contact";
    EXPECT_EQ(panel.height(), 48);
}

TEST_F(NavigationButtonsPanelTest, TheRewardsButtonHasItsOwnFlag)
{
    diduda::FlatButton* rewards = button("ContactList_RewardsButton");
    EXPECT_TRUE(rewards->isHidden()) << "hidden until the controller says otherwise";
    // The repeated values check that setting the same state twice changes nothing, and the last
    // one that the button comes back after being hidden.
    const bool steps[] = { true, true, false, false, true };
    for (bool visible : steps) {
        SCOPED_TRACE(visible);
        panel.setRewardsButtonVisible(visible);
        EXPECT_EQ(rewards->isHidden(), !visible);
    }
    // Three buttons share the row while it is hidden.
    panel.setRewardsButtonVisible(false);
    // The layout reacts to a hidden child through a posted event, so the geometry is up to date
    // only after the event loop has run.
    QCoreApplication::processEvents();
    // QRect::right() is left + width - 1, so 244 means that the last visible button reaches the
    // edge of the 245 pixel panel with no gap left for the hidden one.
    EXPECT_EQ(button("ContactList_LeaderboardButton")->geometry().right(), 244);
}

TEST_F(NavigationButtonsPanelTest, MultiWindowModeSwapsEveryIconAndAddsARightMargin)
{
    struct Step
    {
        bool multiWindow;
        bool rewardsVisible;
    };
    // The steps switch the mode with the rewards button hidden and shown, and repeat { true, true
    // } to check that setting the same state again keeps icons and margins.
    const Step steps[] = { { true, false }, { false, false }, { false, true }, { true, true }, { true, true },
        { false, true } };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.multiWindow << " " << s.rewardsVisible);
        panel.setRewardsButtonVisible(s.rewardsVisible);
        panel.setMultiWindowMode(s.multiWindow);
        EXPECT_EQ(panel.isMultiWindowMode(), s.multiWindow);
        EXPECT_EQ(panel.layout()->contentsMargins(), s.multiWindow ? QMargins(0, 0, 3, 0) : QMargins());
        // Read after the mode switch, so a switch that showed or hid the rewards button by itself
        // would fail.
        EXPECT_EQ(button("ContactList_RewardsButton")->isHidden(), !s.rewardsVisible);
        // Covers the rewards button while it is hidden too: its icon has to follow the mode even
        // then, or it would appear later with the wrong set.
        for (const NavigationRowExpectation& row : navigationRowExpectations) {
            SCOPED_TRACE(row.objectName);
            const QString icon = QString::fromLatin1(row.icon);
            EXPECT_TRUE(showsIcon(
                button(row.objectName), s.multiWindow ? icon + QStringLiteral("_with_hover_state") : icon));
        }
    }
}

TEST_F(NavigationButtonsPanelTest, ALanguageChangeReappliesEveryToolTip)
{
    NavigationMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The application passes LanguageChange on to its windows as posted events. The tool tips
    // change only once these are delivered, here and after the removal below.
    QCoreApplication::processEvents();
    for (const NavigationRowExpectation& row : navigationRowExpectations)
        EXPECT_EQ(button(row.objectName)->toolTip(), QStringLiteral("~") + QString::fromUtf8(row.toolTip));
    // Removing the translator sends LanguageChange again, so the way back to the source texts runs
    // through the same code as the way there.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    for (const NavigationRowExpectation& row : navigationRowExpectations)
        EXPECT_EQ(button(row.objectName)->toolTip(), QString::fromUtf8(row.toolTip));
}

TEST_F(NavigationButtonsPanelTest, TheHomeAnchorUsesTheButtonsSizeAtTheCall)
{
    diduda::FlatButton* home = button("ContactList_HomeButton");
    for (bool rewards : { false, true }) {
        SCOPED_TRACE(rewards);
        panel.setRewardsButtonVisible(rewards);
        QCoreApplication::processEvents();
        const ui::CoachPopupAnchor anchor = panel.homeButtonCoachAnchor();
        EXPECT_EQ(anchor.type, core::CoachPopupType::HomeButton);
        EXPECT_EQ(anchor.widget, home);
        // The anchor sits 13 pixels left of the button's right edge, at half of its 48 pixel
        // height. A button 81 pixels wide would give x = 68 and y = 24.
        EXPECT_EQ(anchor.x, home->width() - 13);
        EXPECT_EQ(anchor.y, 24);
    }
    // Four buttons are narrower than three.
    panel.setRewardsButtonVisible(false);
    QCoreApplication::processEvents();
    // Kept as a number, because the anchor is worked out at the call and the next one reflects the
    // narrower button.
    const int wide = panel.homeButtonCoachAnchor().x;
    panel.setRewardsButtonVisible(true);
    QCoreApplication::processEvents();
    EXPECT_LT(panel.homeButtonCoachAnchor().x, wide);
}

} // namespace
