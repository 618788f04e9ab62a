// The find-contacts row: widths by achievement level, the highlight states, its signals and texts.

#include "ui/widgets/AddZulItemWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/SvgImage.h"

#include "support/FakeAchievementsManager.h"
#include "support/OthersText.h"
#include "support/Shots.h"
#include "support/ShownToolTip.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

using ui::widgets::AddZulItemWidget;

// Knows "Add" only in the row's own context.
class AddZulOnlyTranslator : public QTranslator
{
public:
    // Qt takes a null string from a translator as "not found" and falls back to the source text.
    // If the row asked for "Add" under another context, it would get null here and keep showing
    // "Add", so the language test would fail.
    QString translate(
        const char* context, const char* sourceText, const char* /*disambiguation*/, int /*n*/) const override
    {
        if (QByteArray(context) == "AddZul" && QByteArray(sourceText) == "Add")
            return QStringLiteral("Hinzufügen");
        return QString();
    }
    // A QTranslator with no loaded file counts as empty, and Qt sends no LanguageChange when an
    // empty one is installed. Returning false makes the installation reach the widgets.
    bool isEmpty() const override { return false; }
};

// Searches the whole tree below the row and gives the first match by type, or null. It suits types
// the row has once; the buttons and the name label need the more exact helpers below.
template <typename T> T* addZulChild(const AddZulItemWidget& row)
{
    return row.findChild<T*>();
}

// Matches the accessible name, not the shown text: the add button shows "Add" but is found as "+
// Add". The lookup therefore still works while a translator has changed the label. Without a match
// the result is null, so callers that don't check it rely on the button being there.
diduda::FlatButton* addZulButtonWithText(const AddZulItemWidget& row, const QString& accessible)
{
    for (diduda::FlatButton* button : row.findChildren<diduda::FlatButton*>())
        if (button->accessibleName() == accessible)
            return button;
    return nullptr;
}

diduda::PlainText* addZulNameLabel(const AddZulItemWidget& row)
{
    // The buttons' own labels are grandchildren; the name is the row's direct child.
    return row.findChild<diduda::PlainText*>(QString(), Qt::FindDirectChildrenOnly);
}

// Gives each test a fresh manager inside a core that is already in place when the test body builds
// its rows. The rows are locals of the body, so they are gone before the core is taken down.
class AddZulItemWidgetTest : public ::testing::Test
{
protected:
    AddZulItemWidgetTest()
        : manager_(std::make_shared<testsupport::ScriptedAchievementsManager>())
        , core_(servicesWith(manager_))
    {
    }

    // Static, because it runs in the constructor's initialiser list, before the fixture is
    // complete. Only the achievements manager is filled in; the other services keep their
    // defaults.
    static core::Core::Services servicesWith(const std::shared_ptr<core::achvs::Manager>& manager)
    {
        core::Core::Services services;
        services.achievementsManager = manager;
        return services;
    }

    // Held by its concrete type, so a test can script the answers of the same object that the core
    // hands out as a plain manager.
    std::shared_ptr<testsupport::ScriptedAchievementsManager> manager_;
    // Must stay declared after manager_: members are initialised in declaration order, and this
    // one is built from manager_.
    testsupport::PublishedCore core_;
};

TEST_F(AddZulItemWidgetTest, GeometryOfTheRow)
{
    QWidget list;
    // The list owns the row, so tests that create rows this way never delete them.
    auto* row = new AddZulItemWidget(42, &list);
    row->setGeometry(0, 0, 380, 45);
    list.show();
    EXPECT_EQ(row->height(), 45);
    EXPECT_EQ(row->userId(), 42);
    EXPECT_EQ(row->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(addZulChild<ui::widgets::Avatar>(*row)->pos(), QPoint(22, 4));
    auto* arrow = addZulChild<diduda::IconedButton>(*row);
    // The arrow lies over nearly the same spot as the avatar, which is why only one of the two is
    // shown at a time; it starts hidden.
    EXPECT_EQ(arrow->geometry(), QRect(25, 4, 35, 35));
    EXPECT_TRUE(arrow->isHidden());
    EXPECT_EQ(arrow->toolTip(), QStringLiteral("More options"));
    diduda::PlainText* name = addZulNameLabel(*row);
    EXPECT_EQ(name->x(), 25 + 45);
    EXPECT_EQ(name->height(), 20);
    auto* add = addZulButtonWithText(*row, QStringLiteral("+ Add"));
    auto* profile = addZulButtonWithText(*row, QStringLiteral("Profile"));
    ASSERT_NE(add, nullptr);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(add->text(), QStringLiteral("Add"));
    EXPECT_EQ(profile->text(), QStringLiteral("Profile"));
    // QRect::right() is the last column inside the rectangle, so a margin of 25 in a row 380 wide
    // ends at 354, not 355. The gap on the next line needs the same correction by one.
    EXPECT_EQ(profile->geometry().right(), 380 - 25 - 1);
    EXPECT_EQ(profile->x() - add->geometry().right() - 1, 8);
    EXPECT_EQ(add->height(), 20);
}

// The level goes 0, 3, 0, so the last step proves that the badge's room is given back: the name
// may take 177 pixels, loses 33 of them to the badge, then gets them again.
TEST_F(AddZulItemWidgetTest, AchievementLevelDecidesBadgeAndNameWidth)
{
    AddZulItemWidget row(1);
    const struct
    {
        int level;
        bool boxShown;
        int nameWidth;
    } rows[] = { { 0, false, 177 }, { 3, true, 144 }, { 0, false, 177 } };
    for (const auto& r : rows) {
        row.setAchievementLevel(r.level);
        // The row is never shown here, so isVisible() would be false for everything in it.
        // isHidden() reads the box's own flag and works without a shown parent.
        EXPECT_EQ(!addZulChild<ui::widgets::AchievementWidget>(row)->parentWidget()->isHidden(), r.boxShown)
            << r.level;
        EXPECT_EQ(addZulNameLabel(row)->maximumWidth(), r.nameWidth) << r.level;
    }
}

TEST_F(AddZulItemWidgetTest, BadgeToolTipShowsANameWithoutControlsOrAnOpenOverride)
{
    AddZulItemWidget row(1);
    auto* badge = addZulChild<ui::widgets::AchievementWidget>(row);
    row.show();
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        row.setNickname(hostile.text);
        // A new nickname leaves the old tooltip in place; only setting the level writes it anew.
        // Going through 0 makes the 5 a real change of level on every pass, not just on the first.
        row.setAchievementLevel(0);
        row.setAchievementLevel(5);
        EXPECT_TRUE(testsupport::shownAsOthersText(QString::fromStdString(testsupport::shownToolTip(badge)),
            QStringLiteral("%1 has reached achievement level 5!"), hostile.visible));
    }
    // A "%2" in the name stays as typed: the level fills only the sentence's own place.
    row.setNickname(QStringLiteral("x%2"));
    row.setAchievementLevel(4);
    // Filling the places one after the other would break this: once "x%2" stood in the place of
    // "%1", the level would replace both "%2" and give "x4 has reached achievement level 4!".
    EXPECT_EQ(badge->toolTip(), QStringLiteral("x%2 has reached achievement level 4!"));
}

TEST_F(AddZulItemWidgetTest, BadgeToolTipNeedsANameAndShowsItAsText)
{
    AddZulItemWidget row(1);
    auto* badge = addZulChild<ui::widgets::AchievementWidget>(row);
    // With no nickname set there is nobody to name, so the tooltip stays empty even though the
    // level is above 0.
    row.setAchievementLevel(4);
    EXPECT_TRUE(badge->toolTip().isEmpty());
    row.setNickname(QStringLiteral("<b>mallory</b>"));
    EXPECT_TRUE(badge->toolTip().isEmpty()) << "the nickname alone does not refresh it";
    // The change from 4 to 5 builds the tooltip again, now with the nickname that was set in
    // between.
    row.setAchievementLevel(5);
    EXPECT_EQ(badge->toolTip(), QStringLiteral("<b>mallory</b> has reached achievement level 5!"));
    // The label keeps the tags as typed characters. The format is checked too, since the text
    // alone would read the same if the label rendered it as rich text.
    EXPECT_EQ(addZulNameLabel(row)->text(), QStringLiteral("<b>mallory</b>"));
    EXPECT_EQ(addZulNameLabel(row)->textFormat(), Qt::PlainText);
    EXPECT_EQ(row.accessibleName(), QStringLiteral("<b>mallory</b>"));
}

// Walks through the three values of highlight(): 0 is the plain row, 1 the hovered one, 2 a row
// the pointer has left while its menu is open. In 1 and 2 the arrow replaces the avatar and the
// background turns blue; only 0 brings the avatar back.
TEST_F(AddZulItemWidgetTest, HighlightStates)
{
    AddZulItemWidget row(1);
    row.resize(380, 45);
    row.show();
    auto* avatar = addZulChild<ui::widgets::Avatar>(row);
    auto* arrow = addZulChild<diduda::IconedButton>(row);
    // Hover is played with events sent straight to the row, so the result doesn't depend on where
    // the real pointer is. The two events are reused, as sendEvent does not take ownership.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    QCoreApplication::sendEvent(&row, &enter);
    EXPECT_EQ(row.highlight(), 1);
    EXPECT_TRUE(avatar->isHidden());
    EXPECT_FALSE(arrow->isHidden());
    // The point (2, 2) lies left of the avatar and the arrow, so it shows the row's own
    // background.
    EXPECT_EQ(row.grab().toImage().pixelColor(2, 2), QColor("#EDF9FF"));

    row.setMenuOpen(true);
    QCoreApplication::sendEvent(&row, &leave);
    EXPECT_EQ(row.highlight(), 2) << "the open menu keeps the row highlighted";
    EXPECT_FALSE(arrow->isHidden());
    EXPECT_EQ(row.grab().toImage().pixelColor(2, 2), QColor("#EDF9FF"));

    // Coming back turns 2 into 1 although the menu was not closed. The menu is then opened once
    // more and closed, which drops the row to 0 at once, with no leave event in between.
    QCoreApplication::sendEvent(&row, &enter);
    EXPECT_EQ(row.highlight(), 1);
    row.setMenuOpen(true);
    row.setMenuOpen(false);
    EXPECT_EQ(row.highlight(), 0);
    EXPECT_FALSE(avatar->isHidden());
    EXPECT_TRUE(arrow->isHidden());
    EXPECT_NE(row.grab().toImage().pixelColor(2, 2), QColor("#EDF9FF"));

    // Without a menu, leaving alone is enough to end the highlight.
    QCoreApplication::sendEvent(&row, &enter);
    QCoreApplication::sendEvent(&row, &leave);
    EXPECT_EQ(row.highlight(), 0);
}

TEST_F(AddZulItemWidgetTest, SignalsCarryTheUserId)
{
    QWidget list;
    auto* row = new AddZulItemWidget(77, &list);
    row->setGeometry(10, 90, 380, 45);
    list.resize(400, 200);
    list.show();
    QSignalSpy vButton(row, &AddZulItemWidget::vButtonClicked);
    QSignalSpy add(row, &AddZulItemWidget::addZulButtonClicked);
    QSignalSpy profile(row, &AddZulItemWidget::viewProfileClicked);
    QSignalSpy openIm(row, &AddZulItemWidget::openIMRequested);

    // The arrow is hidden until the row is hovered, so the enter event has to come before the
    // clicks on it.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(row, &enter);
    auto* arrow = addZulChild<diduda::IconedButton>(*row);
    // Two clicks at different places of the arrow must report the same point. It is counted from
    // the row's corner in its parent, (10, 90) plus 27 each way, so both give (37, 117) wherever
    // the arrow was hit.
    QTest::mouseClick(arrow, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(arrow, Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_EQ(vButton.count(), 2);
    // A QSignalSpy is itself a list; qAsConst keeps the range loop from detaching it.
    for (const QList<QVariant>& call : qAsConst(vButton)) {
        EXPECT_EQ(call.at(0).toInt(), 77);
        EXPECT_EQ(call.at(1).toPoint(), QPoint(10 + 27, 90 + 27));
    }

    QTest::mouseClick(addZulButtonWithText(*row, QStringLiteral("+ Add")), Qt::LeftButton);
    QTest::mouseClick(addZulButtonWithText(*row, QStringLiteral("Profile")), Qt::LeftButton);
    // The double click goes to the row itself and not to one of its buttons, and is what asks for
    // the conversation.
    QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(200, 40));
    ASSERT_EQ(add.count(), 1);
    EXPECT_EQ(add.at(0).at(0).toInt(), 77);
    ASSERT_EQ(profile.count(), 1);
    EXPECT_EQ(profile.at(0).at(0).toInt(), 77);
    ASSERT_EQ(openIm.count(), 1);
    EXPECT_EQ(openIm.at(0).at(0).toInt(), 77);
}

TEST_F(AddZulItemWidgetTest, ZulSwapsAddForTheCheckAndColourNeedsToBeValid)
{
    AddZulItemWidget row(1);
    auto* add = addZulButtonWithText(row, QStringLiteral("+ Add"));
    auto* check = addZulChild<ui::widgets::SvgImage>(row);
    EXPECT_FALSE(add->isHidden());
    EXPECT_TRUE(check->isHidden());
    row.setZul(true);
    EXPECT_TRUE(row.isZul());
    EXPECT_TRUE(add->isHidden());
    EXPECT_FALSE(check->isHidden());
    EXPECT_EQ(check->size(), QSize(14, 14));

    row.setNicknameColor(QColor("#112233"));
    // An invalid colour is ignored rather than applied, so the label keeps #112233.
    row.setNicknameColor(QColor());
    EXPECT_EQ(addZulNameLabel(row)->textColor(), QColor("#112233"));
}

TEST_F(AddZulItemWidgetTest, AddStaysInItsContextAfterALanguageChange)
{
    AddZulItemWidget row(1);
    AddZulOnlyTranslator translator;
    // Installing a translator makes Qt post a LanguageChange to the top-level widgets. The row has
    // no parent and so gets one, but it waits in the queue until the next line delivers it.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(&row, QEvent::LanguageChange);
    // The text is copied while the translator is still installed; after the removal and the second
    // LanguageChange the label reads "Add" again.
    const QString translated = addZulButtonWithText(row, QStringLiteral("+ Add"))->text();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(&row, QEvent::LanguageChange);
    EXPECT_EQ(translated, QStringLiteral("Hinzufügen"));
    EXPECT_EQ(addZulButtonWithText(row, QStringLiteral("+ Add"))->text(), QStringLiteral("Add"));
}

// Adds nothing to the fixture; its own name puts the picture test in a separate suite that a test
// filter can pick.
class AddZulItemWidgetShots : public AddZulItemWidgetTest
{
};

TEST_F(AddZulItemWidgetShots, FindContactsRows)
{
    QWidget list;
    // The list paints itself white, so rows without a highlight show white and not the platform's
    // window colour.
    list.setAutoFillBackground(true);
    QPalette palette = list.palette();
    palette.setColor(QPalette::Window, Qt::white);
    list.setPalette(palette);
    auto* column = new QVBoxLayout(&list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QPixmap picture(70, 70);
    // This purple serves as a marker: the pixel count further down tells by it whether a row shows
    // the picture.
    picture.fill(QColor("#9B51E0"));
    const char* names[]
        = { "normal_user", "hovered_user", "menu_open_user", "already_a_zul", "crowned_user" };
    QVector<AddZulItemWidget*> rows;
    for (int i = 0; i < 5; ++i) {
        auto* row = new AddZulItemWidget(100 + i, &list);
        row->setNickname(QLatin1String(names[i]));
        row->setAvatar(picture);
        column->addWidget(row);
        rows << row;
    }
    QEvent enter(QEvent::Enter);
    // No leave event follows, so rows 1 and 2 stay highlighted until the picture is taken.
    QCoreApplication::sendEvent(rows[1], &enter);
    QCoreApplication::sendEvent(rows[2], &enter);
    rows[2]->setMenuOpen(true);
    rows[3]->setZul(true);
    rows[4]->setAchievementLevel(3);
    // The answer comes after the level is set on the last row, the only one with a level, and
    // before the picture is taken.
    manager_->answer(0, testsupport::crownSvg(24, 15));
    QCoreApplication::processEvents();
    list.resize(380, 5 * 45);
    list.show();
    // Delivers the layout requests still waiting for any widget, so that the rows have their final
    // places in the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&list, QStringLiteral("find_contacts_rows")));
    ASSERT_FALSE(shot.isNull());

    // Hovered and menu-open rows: #EDF9FF with the arrow in the avatar's place; the others white
    // with the picture. "+ Add" for everybody but the Zul, who has the check; the crown on the last.
    const bool highlighted[] = { false, true, true, false, false };
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(names[i]);
        AddZulItemWidget* row = rows[i];
        // Three pixels from the right edge is inside the row's 25-pixel margin, where only the
        // background is drawn.
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &list, row, { row->width() - 3, 3 }),
            highlighted[i] ? QColor("#EDF9FF") : QColor(Qt::white)));
        // Counts over the first 70 columns, which end where the name begins. Demanding more than
        // 100 pixels keeps a few stray matches from passing as the picture.
        int purple = 0;
        for (int y = 0; y < row->height(); ++y)
            for (int x = 0; x < 70; ++x)
                purple += testsupport::sameColour(testsupport::shotPixel(shot, &list, row, { x, y }), QColor("#9B51E0"), 3);
        EXPECT_EQ(purple > 100, !highlighted[i]) << "the picture, or the arrow in its place";
        auto* add = addZulButtonWithText(*row, QStringLiteral("+ Add"));
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->isVisible(), i != 3);
        ASSERT_NE(addZulNameLabel(*row), nullptr);
        EXPECT_EQ(addZulNameLabel(*row)->text(), QLatin1String(names[i]));
    }
    int crown = 0;
    for (int y = 0; y < rows[4]->height(); ++y)
        for (int x = 0; x < rows[4]->width(); ++x)
            crown += testsupport::sameColour(testsupport::shotPixel(shot, &list, rows[4], { x, y }), QColor("#F2C94C"), 6);
    EXPECT_GT(crown, 20) << "the badge";
}

} // namespace
