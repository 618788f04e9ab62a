/*
 * Checks the list's rows other than contacts as real widgets: titles, room rows in both sizes, the
 * no-results row and the search button. A test creates one row, sets its state through the setters
 * or through sent events, and then looks at child widgets, colours, pixels, signals or paint
 * counts. Children are found by type or object name, so those names are part of what is tested.
 * Tests that depend on painting wait for the window to be exposed first.
 */
#include "diduda/FlatButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "ui/contact_list/RoomItemWidget.h"
#include "ui/contact_list/TitleWidget.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/ResultsNotFoundWidget.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace ui::contact_list;

namespace {

// Delivers Enter or Leave at once, without a real pointer. sendEvent returns after the event is
// handled and does not take ownership, so the event can live on the stack.
void sendRowEvent(QWidget& widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(&widget, &event);
}

TEST(ContactListOtherRowsTest, RowHeightsFollowTheScreen)
{
    struct Row
    {
        int dpi;
        QVector<int> heights;
    };
    // 144 dpi is 1.5 times 96, and halves are rounded down: 36 becomes 54, while 45 gives 67.5 and
    // becomes 67, and 29 gives 43.5 and becomes 43.
    for (const Row& row :
        { Row { 96, { 36, 46, 170, 45, 29, 34, 38 } }, Row { 144, { 54, 69, 255, 67, 43, 51, 57 } } }) {
        overrideDisplayMetrics(row.dpi, row.dpi, 1.0);
        EXPECT_EQ(QVector<int>({ TitleWidget::itemHeight(), LoadingItemWidget::itemHeight(),
                      NoResultsFoundItemWidget::itemHeight(), RoomItemWidget::itemHeight(),
                      RoomCompactItemWidget::itemHeight(), SearchButtonItemWidget::itemHeight(),
                      TextItemWidget::itemHeight() }),
            row.heights)
            << row.dpi;
    }
    // The override is global, so it is taken back for the tests that follow.
    resetDisplayMetrics();
}

TEST(ContactListOtherRowsTest, TitleArrowColourAndCursorFollowClickability)
{
    TitleWidget title;
    title.resize(250, 36);
    title.show();
    auto* label = title.findChild<diduda::PlainText*>();
    auto* arrow = title.findChild<diduda::MultiStateImageWidget*>();
    // The pointer enters while the title is not clickable, so there is no arrow. The row has to
    // remember the hover, because setClickable(true) must then show the arrow without a second
    // Enter.
    sendRowEvent(title, QEvent::Enter);
    EXPECT_FALSE(arrow->isVisible());
    // The alpha of 153 is 60 percent of 255; the 204 of a clickable title under the pointer is 80
    // percent.
    EXPECT_EQ(label->textColor().alpha(), 153);
    EXPECT_EQ(title.cursor().shape(), Qt::ArrowCursor);
    title.setClickable(true);
    EXPECT_EQ(label->textColor().alpha(), 204);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(title.cursor().shape(), Qt::PointingHandCursor);
    title.setClickable(false);
    EXPECT_EQ(label->textColor().alpha(), 153);
    EXPECT_FALSE(arrow->isVisible());

    QSignalSpy clicks(&title, &TitleWidget::clicked);
    QTest::mouseClick(&title, Qt::LeftButton);
    QTest::mouseClick(&title, Qt::RightButton);
    // Only the left click counts, and it is reported even though the title is not clickable at
    // this point.
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ContactListOtherRowsTest, ATitleThatLooksLikeRichTextIsShownAsRichText)
{
    TitleWidget title;
    auto* label = title.findChild<diduda::PlainText*>();
    title.setText(QStringLiteral("<b>Online</b> (3)"));
    EXPECT_EQ(label->document()->toPlainText(), QStringLiteral("Online (3)"));
    // A lone ampersand does not make a text rich, so it has to come through unchanged.
    title.setText(QStringLiteral("Recent & new"));
    EXPECT_EQ(label->document()->toPlainText(), QStringLiteral("Recent & new"));
}

TEST(ContactListOtherRowsTest, NoResultsRowShowsTheTypedTextAsIs)
{
    NoResultsFoundItemWidget row;
    EXPECT_EQ(row.objectName(), QStringLiteral("ContactListWidget_NoSearchResultsText"));
    row.setSearchText(QStringLiteral("<b>al</b>"));
    EXPECT_EQ(
        row.findChild<ui::widgets::ResultsNotFoundWidget*>()->searchText(), QStringLiteral("<b>al</b>"));
    // No resize was made, so the row sets this height itself.
    EXPECT_EQ(row.height(), 170);
}

TEST(ContactListOtherRowsTest, RoomRowLooksAndNames)
{
    RoomItemWidget row;
    row.resize(250, 45);
    row.show();
    // The first state image in the row is the unread dot, which stays hidden until there is
    // something unread.
    auto* dot = row.findChildren<diduda::MultiStateImageWidget*>().value(0);
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot->isVisible());
    EXPECT_FALSE(row.findChild<ui::widgets::AchievementWidget*>()->isVisible());
    row.setName(QStringLiteral("Lounge"));
    EXPECT_EQ(row.objectName(), QStringLiteral("RoomItem_Lounge"));
    // The close button's object name is built from the room name, so it can be found under this
    // name only after setName().
    EXPECT_TRUE(row.findChild<QWidget*>(QStringLiteral("RoomItem_Lounge_CloseButton")));
    row.setAchievement(3);
    EXPECT_TRUE(row.findChild<ui::widgets::AchievementWidget*>()->isVisible());
    row.setAchievement(0);
    EXPECT_FALSE(row.findChild<ui::widgets::AchievementWidget*>()->isVisible());

    row.setHasUnread(true);
    row.setSelected(true);
    row.setContextMenuShown(true);
    sendRowEvent(row, QEvent::Enter);
    // Selected, hovered and menu open are all set; selected wins, both for the dot and for the
    // background.
    EXPECT_EQ(dot->state().mode(), diduda::base::VisualState::Pressed);
    // A pixel close to the corner shows the row's background, away from the text and icons.
    EXPECT_EQ(row.grab().toImage().pixelColor(2, 2).name(), QStringLiteral("#d0ecfa"));
    row.setSelected(false);
    EXPECT_EQ(dot->state().mode(), diduda::base::VisualState::Hover);
    EXPECT_EQ(row.grab().toImage().pixelColor(2, 2).name(), QStringLiteral("#edf9ff"));
    sendRowEvent(row, QEvent::Leave);
    // The open menu keeps the row lit after the pointer has left it.
    EXPECT_EQ(dot->state().mode(), diduda::base::VisualState::Hover);
    EXPECT_EQ(row.grab().toImage().pixelColor(2, 2).name(), QStringLiteral("#edf9ff"));
    row.setContextMenuShown(false);
    EXPECT_EQ(dot->state().mode(), diduda::base::VisualState::Normal);
    EXPECT_NE(row.grab().toImage().pixelColor(2, 2).name(), QStringLiteral("#edf9ff"));

    QSignalSpy closes(&row, &RoomItemWidgetInterface::closeRoomButtonClicked);
    QTest::mouseClick(row.findChild<QWidget*>(QStringLiteral("RoomItem_Lounge_CloseButton")), Qt::LeftButton);
    EXPECT_EQ(closes.count(), 1);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // The counter only has to be alive while it counts: Qt drops an event filter when the filter
    // object is destroyed.
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, so counting does not stop it from painting.
        return false;
    }
};

// Delivers the update requests posted so far: whatever was scheduled is painted now.
void flushPaints()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The cache hands out the same pixmap for the same picture, so its key cannot tell a redraw
// from none: the label's paints can.
// The member count reads as English does: one chatter, any other number chatters.
TEST(ContactListOtherRowsTest, RoomRowCountsOneChatterAndManyChatters)
{
    RoomItemWidget row;
    row.resize(250, 45);
    row.show();
    auto* count = row.findChild<diduda::PlainText*>(QStringLiteral("RoomItem_MemberCount"));
    ASSERT_TRUE(count);
    // 21 is there because it ends in one but still takes the plural.
    for (const auto& [members, text] : { std::pair<int, const char*> { 0, "0 chatters" }, { 1, "1 chatter" },
             { 2, "2 chatters" }, { 21, "21 chatters" } }) {
        row.setMemberCount(members);
        EXPECT_EQ(count->text(), QString::fromLatin1(text)) << members;
    }
}

TEST(ContactListOtherRowsTest, SpeakerIconRedrawsOnlyOnAChange)
{
    RoomCompactItemWidget row;
    row.resize(250, 29);
    row.show();
    // A window that is not exposed gets no paint events, and a count of zero would then prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    QLabel* sound = row.findChildren<QLabel*>().value(0);
    ASSERT_TRUE(sound);
    PaintCounter counter(sound);
    // Lets the first paints happen before the counter is set to zero, so that they are not taken
    // for redraws.
    flushPaints();
    counter.paints = 0;

    row.setSpeakerOn(false);
    flushPaints();
    EXPECT_EQ(counter.paints, 0) << "the icon it shows already";
    const qint64 off = sound->pixmap(Qt::ReturnByValue).cacheKey();

    row.setSpeakerOn(true);
    QTRY_VERIFY(counter.paints > 0);
    EXPECT_NE(sound->pixmap(Qt::ReturnByValue).cacheKey(), off);

    // Paints left over from the switch are delivered before the count starts again, so the
    // repeated true is measured alone.
    flushPaints();
    counter.paints = 0;
    row.setSpeakerOn(true);
    flushPaints();
    EXPECT_EQ(counter.paints, 0);
}

// Works for any row type with itemHeight() and setName(). The label is found by its text, which
// must equal the name with its tags; then each piece of its document is checked for link or bold
// formatting.
template <typename Row> void expectNameShownLiterally(const QString& name)
{
    Row row;
    row.resize(250, Row::itemHeight());
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    row.setName(name);
    diduda::PlainText* label = nullptr;
    for (auto* text : row.template findChildren<diduda::PlainText*>()) {
        if (text->text() == name)
            label = text;
    }
    ASSERT_TRUE(label);
    EXPECT_EQ(label->document()->toPlainText(), name) << "the tags stay characters";
    for (QTextBlock block = label->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            EXPECT_FALSE(fragment.fragment().charFormat().isAnchor()) << "no link in a room name";
            EXPECT_NE(fragment.fragment().charFormat().fontWeight(), QFont::Bold);
        }
    }
}

TEST(ContactListOtherRowsTest, RoomNamesWithMarkupShowLiterally)
{
    // Read as rich text this name would give a bold X and a clickable link, the two formats the
    // helper looks for.
    const QString name = QStringLiteral("<b>X</b><a href=\"brevont://exit\">y</a>");
    {
        SCOPED_TRACE("room row");
        expectNameShownLiterally<RoomItemWidget>(name);
    }
    {
        SCOPED_TRACE("compact room row");
        expectNameShownLiterally<RoomCompactItemWidget>(name);
    }
}

TEST(ContactListOtherRowsTest, AWideButtonTextIsLeftAligned)
{
    SearchButtonItemWidget row;
    QSignalSpy clicks(&row, &SearchButtonItemWidget::clicked);
    row.setButtonText(QStringLiteral("Search Brevont"));
    auto* button = row.findChild<diduda::FlatButton*>();
    ASSERT_TRUE(button);
    // A short text is centred in the button. Sixty wide letters need more than these 215 pixels,
    // and the text then starts at the left edge so that its beginning stays readable.
    EXPECT_EQ(button->maximumWidth(), 215);
    EXPECT_TRUE(button->contentAlignment() & Qt::AlignHCenter);
    row.setButtonText(QString(60, QLatin1Char('W')));
    EXPECT_TRUE(button->contentAlignment() & Qt::AlignLeft);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
