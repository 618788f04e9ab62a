// The room top panel: header rows, silent setters, counts and follow text, colours, signals from
// clicks, anchors and the status line with its hover pop-up.

#include "diduda/BaseButton.h"
#include "diduda/FlatButton.h"
#include "diduda/FocusFrame.h"
#include "diduda/PlainText.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/ParserFactory.h"
#include "ui/rooms/devices/ToggleDeviceButton.h"
#include "ui/rooms/top_panel/RoomHeaderLayout.h"
#include "ui/rooms/top_panel/RoomTopPanelWidget.h"
#include "ui/rooms/top_panel/StatusMessageToolTip.h"

#include "support/OthersText.h"
#include "support/ShownToolTip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

using ui::rooms::RoomHeaderLayout;
using ui::rooms::RoomTopPanelWidget;
using ui::rooms::StatusMessageToolTip;

// A row whose size hint is a fixed height.
QHBoxLayout* topPanelTestRow(QWidget* parent, int height)
{
    // The row starts without a parent and belongs to the layout it is added to. The filler belongs
    // to the given widget, so deleting the row leaves the filler to that widget.
    auto* row = new QHBoxLayout;
    auto* filler = new QWidget(parent);
    filler->setFixedSize(30, height);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(filler);
    return row;
}

TEST(RoomHeaderLayout, RowsStandAtFixedStepsAndArePulledUpAtTheBottom)
{
    // Each row stands at its fixed step, 5 or 25, unless its 18 pixels would pass bottom(); then
    // it moves up to bottom() - 18. For a height of 36, bottom() is 35, so the title stays at 5
    // and the second row goes from 25 to 17. For 20, both land on 19 - 18 = 1 and overlap.
    const struct
    {
        int areaHeight;
        int titleY;
        int infoY;
    } rows[] = { // bottom() is top + height - 1
        { 48, 5, 25 }, { 36, 5, 17 }, { 20, 1, 1 }
    };
    for (const auto& row : rows) {
        QWidget host;
        auto* header = new RoomHeaderLayout;
        QHBoxLayout* title = topPanelTestRow(&host, 18);
        QHBoxLayout* info = topPanelTestRow(&host, 18);
        header->addItem(title);
        header->addItem(info);
        // The left edge of 7 is not zero, so the checks below also catch rows that ignore the
        // area's origin. Both rows are to take its full width.
        header->setGeometry(QRect(7, 0, 300, row.areaHeight));
        EXPECT_EQ(title->geometry(), QRect(7, row.titleY, 300, 18)) << row.areaHeight;
        EXPECT_EQ(info->geometry(), QRect(7, row.infoY, 300, 18)) << row.areaHeight;
        EXPECT_EQ(header->count(), 2);
        // One past the end and a negative index must both give null, and neither call may disturb
        // the two rows, since the delete below still has to find them.
        EXPECT_EQ(header->itemAt(2), nullptr);
        EXPECT_EQ(header->takeAt(-1), nullptr);
        delete header; // deletes both rows; the leak checker sees any left behind
    }
}

TEST(RoomHeaderLayout, EmptyLayoutHintsParentWidthBy36)
{
    QWidget host;
    host.resize(420, 80);
    auto* header = new RoomHeaderLayout(&host);
    // With no rows to measure, the hint takes its width from the parent, 420, and a height of 36,
    // not the parent's 80. Setting a geometry on the empty layout must also be harmless.
    EXPECT_EQ(header->sizeHint(), QSize(420, 36));
    header->setGeometry(QRect(0, 0, 420, 80));
    EXPECT_EQ(header->count(), 0);
}

class RoomTopPanelTest : public ::testing::Test
{
protected:
    // The parser factory is created once for the whole suite, before the first panel, and shared
    // by its tests. Teardown runs in reverse: the factory holds a raw pointer to the storage, so
    // the storage is deleted after it.
    static void SetUpTestSuite()
    {
        storage_ = new duzi::emojione::EmojiStorage(QStringLiteral(":/test/myuser/emoji/"));
        // Each emoji becomes a bare img tag carrying the requested size, so no image files are
        // needed to build the markup.
        duzi::parser::createParserFactory(storage_, [](duzi::emojione::Emoji*, const QSize& size, bool) {
            return QStringLiteral("<img width=%1 height=%2>").arg(size.width()).arg(size.height());
        });
    }
    static void TearDownTestSuite()
    {
        duzi::parser::destroyParserFactory();
        delete storage_;
        storage_ = nullptr;
    }

    // A missing child is recorded as a failure under its name, but the test goes on and gets null
    // back.
    template <typename T = QWidget> static T* named(RoomTopPanelWidget* panel, const char* name)
    {
        T* child = panel->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // grab() renders the widget into a pixmap, so this also works for a panel that was never
    // shown. The point is in the widget's own coordinates.
    static QColor pixelAt(QWidget* widget, const QPoint& point)
    {
        return widget->grab().toImage().pixelColor(point);
    }

    static inline duzi::emojione::EmojiStorage* storage_ = nullptr;
};

// Every signal of the panel, recorded in one list.
class TopPanelSignals : public QObject
{
public:
    explicit TopPanelSignals(RoomTopPanelWidget* panel)
    {
        // Starting at methodOffset() leaves out inherited signals such as destroyed(), so only
        // those declared by the panel's own class are counted.
        const QMetaObject* meta = panel->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies.emplace_back(std::make_unique<QSignalSpy>(panel, method));
        }
    }

    int total() const
    {
        int sum = 0;
        for (const auto& spy : spies)
            sum += spy->count();
        return sum;
    }

    // Names come in the order the meta-object lists the signals, not the order they fired in, and
    // a signal that fired twice appears once. A signature such as "micButtonClicked()" is cut at
    // the bracket.
    QStringList fired() const
    {
        QStringList names;
        for (const auto& spy : spies)
            if (spy->count() > 0)
                names << QString::fromLatin1(spy->signal()).section('(', 0, 0);
        return names;
    }

    // Held through pointers because a QSignalSpy is a QObject and cannot be copied or moved when
    // the vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

TEST_F(RoomTopPanelTest, StartsEmptyAndSettersEmitNothing)
{
    RoomTopPanelWidget panel(false, false);
    TopPanelSignals recorded(&panel);
    // Ties the test to the panel's list of signals: adding or removing one changes this number. It
    // also shows that the recorder found signals at all, without which the zero total below would
    // prove nothing.
    EXPECT_EQ(recorded.spies.size(), 14u);
    EXPECT_EQ(panel.height(), 53);

    auto* members = named<diduda::FlatButton>(&panel, "Room_Top_OwnerName");
    // isHidden() is used because the panel is not shown yet: isVisible() would be false for every
    // child, whether or not it was hidden on purpose.
    EXPECT_TRUE(members->isHidden());

    panel.setRoomName(QStringLiteral("Lounge"));
    panel.setOwnerName(QStringLiteral("<b>carol</b>"));
    panel.setStatusMessage(QStringLiteral("hi"));
    panel.setMemberCount(123456);
    panel.setPublisherCount(0);
    panel.setFollowed(true);
    panel.setSkin(1);
    panel.setAchievement(0);
    panel.setSpeakerOff();
    panel.setWebcamOn();
    panel.setMicOn();
    panel.setMicLevel(0.5);
    panel.setMultiWindowMode(true);
    // Setters bring state in from outside, so a signal from one of them would look to its receiver
    // like a user's action.
    EXPECT_EQ(recorded.total(), 0);
    EXPECT_EQ(panel.height(), 58);
    panel.setMultiWindowMode(false);
    EXPECT_EQ(panel.height(), 53);

    auto* owner = named<diduda::FlatButton>(&panel, "Room_Top_OwnerName");
    EXPECT_FALSE(owner->isHidden());
    EXPECT_EQ(owner->text(), QStringLiteral("<b>carol</b>"));
    // The button draws its tip as plain text: a nickname in it shows as typed.
    panel.show();
    EXPECT_EQ(testsupport::shownToolTip(owner), "<b>carol</b> created and owns this chat room");
    // A null name hides the button again, as before the first name was set.
    panel.setOwnerName(QString());
    EXPECT_TRUE(owner->isHidden());
}

TEST_F(RoomTopPanelTest, TheOwnersToolTipKeepsControlsAndOverridesOutOfItsWords)
{
    RoomTopPanelWidget panel(false, false);
    panel.resize(900, 53);
    panel.show();
    auto* owner = named<diduda::FlatButton>(&panel, "Room_Top_OwnerName");
    // One panel takes all the texts in turn, so each new name must fully replace the tip of the
    // one before. The sentence around the name is fixed; only the part at %1 may differ, and it
    // must read as hostile.visible.
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        panel.setOwnerName(hostile.text);
        EXPECT_TRUE(testsupport::shownAsOthersText(QString::fromStdString(testsupport::shownToolTip(owner)),
            QStringLiteral("%1 created and owns this chat room"), hostile.visible));
    }
}

TEST_F(RoomTopPanelTest, CountsShowEveryDigit)
{
    RoomTopPanelWidget panel(false, false);
    // Collected once and reused for every row, which relies on the setters changing the texts of
    // these buttons and not replacing the buttons.
    const QList<diduda::FlatButton*> labels = panel.findChildren<diduda::FlatButton*>();
    const auto labelWithText = [&labels](const QString& text) {
        for (diduda::FlatButton* label : labels)
            if (label->text() == text)
                return label;
        return static_cast<diduda::FlatButton*>(nullptr);
    };
    ASSERT_NE(labelWithText(QStringLiteral("0")), nullptr);
    const std::pair<int, QString> rows[]
        = { { 0, "0" }, { 999, "999" }, { 1000, "1000" }, { 1234567, "1234567" } };
    for (const auto& [count, text] : rows) {
        panel.setMemberCount(count);
        // One more than the member count, so the two counters never show the same text and a
        // lookup by text cannot pick the wrong one: for 1000, members read "1000" and videos
        // "1001". No grouping separators are expected in either.
        panel.setPublisherCount(count + 1);
        diduda::FlatButton* members = labelWithText(text);
        ASSERT_NE(members, nullptr) << text.toStdString();
        EXPECT_EQ(members->toolTip(), QStringLiteral("%1 members chatting in this room").arg(text));
        diduda::FlatButton* cams = labelWithText(QString::number(count + 1));
        ASSERT_NE(cams, nullptr);
        EXPECT_EQ(cams->toolTip(), QStringLiteral("%1 live videos in this room").arg(count + 1));
    }
}

TEST_F(RoomTopPanelTest, FollowTextFollowsTheSetterNotTheClick)
{
    RoomTopPanelWidget panel(false, false);
    panel.resize(900, 53);
    panel.show();
    auto* follow = named<diduda::FlatButton>(&panel, "Room_Top_FollowButton");
    // The width for "Follow", kept to show that the button grows for the longer text and later
    // returns to exactly this size.
    const int followWidth = follow->width();
    EXPECT_EQ(follow->text(), QStringLiteral("Follow"));
    EXPECT_EQ(follow->accessibleName(), QStringLiteral("Follow"));

    QSignalSpy clicked(&panel, &RoomTopPanelWidget::roomFollowButtonClicked);
    // The click checks the button and reports true, but the text must not change until
    // setFollowed() confirms it.
    QTest::mouseClick(follow, Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_TRUE(clicked.at(0).at(0).toBool());
    EXPECT_TRUE(follow->isChecked());
    EXPECT_EQ(follow->text(), QStringLiteral("Follow")) << "the text waits for the controller";

    // The button is already checked by the click, so the setter has to update the text, the
    // description and the variant even though the checked state does not change.
    panel.setFollowed(true);
    EXPECT_EQ(follow->text(), QStringLiteral("Unfollow"));
    EXPECT_EQ(follow->accessibleDescription(), QStringLiteral("Unfollow"));
    EXPECT_EQ(follow->variant(), 1);
    EXPECT_GT(follow->width(), followWidth);
    // The width must fit exactly: the margins, a fixed 3 + 14 pixels, and the advance of
    // "Unfollow" in the button's own font. A wrong font or a width left over from "Follow" would
    // fail here.
    const QMargins m = follow->contentsMargins();
    EXPECT_EQ(follow->width(),
        m.left() + m.right() + 3 + 14 + QFontMetrics(follow->font()).horizontalAdvance("Unfollow"));
    panel.setFollowed(false);
    EXPECT_EQ(follow->text(), QStringLiteral("Follow"));
    EXPECT_EQ(follow->width(), followWidth);
}

TEST_F(RoomTopPanelTest, ClicksLeaveAsTheirSignals)
{
    RoomTopPanelWidget panel(false, false);
    panel.resize(1000, 53);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto* webcam = named<ui::rooms::ToggleDeviceButton>(&panel, "Room_Top_WebcamButton");
    auto* speaker = named<ui::rooms::ToggleDeviceButton>(&panel, "Room_Top_AudioButton");
    // Found by its type, so the test relies on the panel having a single microphone button.
    auto* mic = panel.findChild<ui::rooms::ToggleMicButton*>();
    ASSERT_NE(mic, nullptr);

    const struct
    {
        QWidget* target;
        const char* signal;
    } rows[] = {
        { named(&panel, "Room_Top_AvatarIcon"), "roomAvatarClicked" },
        { named(&panel, "Room_Top_RoomName"), "roomNameClicked" },
        { named(&panel, "Room_Top_ShareButton"), "inviteButtonClicked" },
        { named(&panel, "Room_Top_GiftButton"), "giftButtonClicked" },
        { named(&panel, "Room_Top_MenuButton"), "menuButtonClicked" },
        { webcam->leftPart(), "camButtonClicked" },
        { webcam->rightPart(), "cameraMenuRequested" },
        { speaker->leftPart(), "speakerButtonClicked" },
        { speaker->rightPart(), "speakerMenuRequested" },
        { mic->leftPart(), "micButtonClicked" },
        { mic->rightPart(), "micMenuRequested" },
    };
    // A new recorder for each row starts every count at zero. The name list shows that no other
    // signal fired, and the total that this one fired just once.
    for (const auto& row : rows) {
        TopPanelSignals recorded(&panel);
        QTest::mouseClick(
            row.target, Qt::LeftButton, {}, QPoint(row.target->width() / 2, row.target->height() / 2));
        EXPECT_EQ(recorded.fired(), QStringList { QString::fromLatin1(row.signal) }) << row.signal;
        EXPECT_EQ(recorded.total(), 1) << row.signal;
    }

    // A context menu request on a split button must lead to the same signal as a click on its
    // right part. The expected list is in the meta-object's order, which here is also the order of
    // the loop. The explicit list type is needed because the buttons have different classes.
    TopPanelSignals recorded(&panel);
    for (QWidget* toggle : std::initializer_list<QWidget*> { webcam, speaker, mic })
        emit toggle->customContextMenuRequested(QPoint(1, 1));
    EXPECT_EQ(recorded.fired(),
        (QStringList { "cameraMenuRequested", "speakerMenuRequested", "micMenuRequested" }));
}

TEST_F(RoomTopPanelTest, PanelColourBySkinAndInvisibility)
{
    const struct
    {
        bool invisible;
        const char* colour;
    } rows[] = { { false, "#1795d2" }, { true, "#eb5757" } };
    for (const auto& row : rows) {
        RoomTopPanelWidget panel(false, row.invisible);
        panel.resize(900, 53);
        // A skin id other than the default must leave the background alone; only invisibility
        // changes it here.
        panel.setSkin(1);
        // QColor::name() gives lower-case hex, so the expected strings are lower case too.
        EXPECT_EQ(panel.panelColor().name(), row.colour);
        // One point near the bottom left corner and one near the top edge, both expected to be
        // plain background, so a partly painted panel would show up.
        EXPECT_EQ(pixelAt(&panel, QPoint(2, 50)).name(), row.colour);
        EXPECT_EQ(pixelAt(&panel, QPoint(300, 2)).name(), row.colour);
    }
}

TEST_F(RoomTopPanelTest, PrivateRoomShowsTheBadgeAndNeverTheStatusLine)
{
    RoomTopPanelWidget panel(true, false);
    panel.resize(900, 53);
    panel.show();
    // The status line is found as the first QLabel below the panel; it has to exist in a private
    // room as well, only hidden.
    auto* status = panel.findChild<QLabel*>();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isHidden());
    diduda::FlatButton* badge = nullptr;
    for (auto* button : panel.findChildren<diduda::FlatButton*>())
        if (button->text() == QStringLiteral("Private Room"))
            badge = button;
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->size(), QSize(94, 16));
    // A message that arrives later must not bring the line back.
    panel.setStatusMessage(QStringLiteral("welcome"));
    EXPECT_TRUE(status->isHidden());

    // findChildren() returns hidden children too, so an open room must not contain the badge at
    // all, not even an invisible one.
    RoomTopPanelWidget open(false, false);
    for (auto* button : open.findChildren<diduda::FlatButton*>())
        EXPECT_NE(button->text(), QStringLiteral("Private Room"));
}

// The room's status fills the line and its hover pop-up on its own: no control characters shown.
// Its direction marks stay as they are (it is all of the line), so only the rows without one.
TEST_F(RoomTopPanelTest, StatusLineAndItsPopUpShowNoControls)
{
    RoomTopPanelWidget panel(false, false);
    auto* status = panel.findChild<QLabel*>();
    ASSERT_NE(status, nullptr);
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        // U+202E is the right-to-left override, the direction mark that the comment above leaves
        // out.
        if (hostile.text.contains(QChar(0x202e)))
            continue;
        SCOPED_TRACE(hostile.label);
        panel.setStatusMessage(hostile.text + QStringLiteral(" is our status"));
        EXPECT_TRUE(testsupport::shownAsOthersText(
            testsupport::shownLabelText(status), QStringLiteral("%1 is our status"), hostile.visible));
        // Created anew for each text and destroyed at the end of the round, before the panel that
        // is its parent, so no tip stays behind for the next round.
        StatusMessageToolTip tip(&panel);
        tip.setText(hostile.text + QStringLiteral("\nsecond line"));
        // The document's plain text is what a reader sees after the markup is interpreted. The
        // line break must survive here, while the one-line status turns it into a space.
        EXPECT_TRUE(testsupport::shownAsOthersText(tip.content()->label()->document()->toPlainText(),
            QStringLiteral("%1\nsecond line"), hostile.visible));
    }
}

TEST_F(RoomTopPanelTest, StatusLineIsEscapedSimplifiedAndLinked)
{
    RoomTopPanelWidget panel(false, false);
    auto* status = panel.findChild<QLabel*>();
    ASSERT_NE(status, nullptr);
    // Covers three things at once: typed markup, a line break and a run of three spaces. The break
    // and the run must each shrink to one space, which matters because the paragraph's pre-wrap
    // style would otherwise display them.
    panel.setStatusMessage(QStringLiteral("<b>bold</b>\nsee   www.example.com"));
    const QString html = status->text();
    EXPECT_TRUE(html.startsWith(QStringLiteral("<style> p { white-space: pre-wrap; } </style><p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt; is our status"))
        || html.contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt; see <img")))
        << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"http://www.example.com\""))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("data:image/pixmap;base64,")))
        << "the link icon stands before it";
    // Qt writes this colour as #AARRGGBB: white at alpha a3, which is 163 of 255.
    EXPECT_TRUE(html.contains(QStringLiteral("#a3ffffff"))) << html.toStdString();

    QSignalSpy links(&panel, &RoomTopPanelWidget::roomStatusLinkActivated);
    // Emitted on the label directly, so no link has to be hit with the mouse; the panel must pass
    // it on exactly once.
    emit status->linkActivated(QStringLiteral("http://www.example.com"));
    EXPECT_EQ(links.count(), 1);
}

// The status line is a Tab stop only while it holds a link to reach with the keys.
TEST_F(RoomTopPanelTest, TabStopsAtTheStatusLineOnlyForALink)
{
    RoomTopPanelWidget panel(false, false);
    auto* status = panel.findChild<QLabel*>();
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->focusPolicy() & Qt::TabFocus) << "an empty line";
    // The order matters: the row with the link turns the Tab stop on, and the next must turn it
    // off again. Its anchor is typed text, which is escaped and so gives the keys nothing to
    // reach.
    const std::pair<QString, bool> rows[] = { { "open mic", false }, { "see www.example.com", true },
        { "<a href=\"x\">not a link</a>", false }, { "", false } };
    for (const auto& [text, stop] : rows) {
        panel.setStatusMessage(text);
        EXPECT_EQ(bool(status->focusPolicy() & Qt::TabFocus), stop) << text.toStdString();
    }
}

// Reached by Tab or Shift+Tab, the status line's link is ringed at once, and the next key in the
// same direction goes on: one key per stop.
TEST_F(RoomTopPanelTest, TheStatusLinkIsOneStopReachedEitherWay)
{
    RoomTopPanelWidget panel(false, false);
    panel.resize(900, 53);
    panel.show();
    // A widget only becomes QApplication::focusWidget() in the active window, so the focus checks
    // below need activation, not just a visible panel.
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    auto* status = panel.findChild<QLabel*>();
    ASSERT_NE(status, nullptr);
    panel.setStatusMessage(QStringLiteral("see www.example.com"));
    ASSERT_TRUE(status->focusPolicy() & Qt::TabFocus);
    for (const Qt::FocusReason reason : { Qt::TabFocusReason, Qt::BacktabFocusReason }) {
        SCOPED_TRACE(reason == Qt::TabFocusReason ? "Tab" : "Shift+Tab");
        // The reason tells the label which way focus arrived. The link must already be selected at
        // this point, before any further key.
        status->setFocus(reason);
        ASSERT_EQ(QApplication::focusWidget(), status);
        EXPECT_EQ(status->selectedText(), QStringLiteral("www.example.com"));
        if (reason == Qt::TabFocusReason)
            QTest::keyClick(status, Qt::Key_Tab);
        else
            QTest::keyClick(status, Qt::Key_Backtab, Qt::ShiftModifier);
        // If the first key merely moved on to the link, focus would still be here and the link
        // would cost two stops.
        EXPECT_NE(QApplication::focusWidget(), status);
    }
}

// Tab walks the buttons' row as it reads, both halves of the speaker's and the webcam's split
// buttons included, each ringed when reached.
TEST_F(RoomTopPanelTest, TabWalksTheButtonsRowAsItReadsSplitButtonsIncluded)
{
    RoomTopPanelWidget panel(false, false);
    panel.resize(900, 53);
    panel.show();
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QWidget* gift = named(&panel, "Room_Top_GiftButton");
    ASSERT_TRUE(gift);
    gift->setFocus(Qt::TabFocusReason);
    QStringList reached;
    QVector<int> lefts;
    // Expected to end at the menu button after seven steps. The limit of ten stops the loop if the
    // focus runs in a circle and never gets there.
    for (int i = 0;
         i < 10 && QApplication::focusWidget()->objectName() != QLatin1String("Room_Top_MenuButton"); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        reached << (focused->accessibleName().isEmpty() ? focused->objectName() : focused->accessibleName());
        // Mapped to the panel because the halves of a split button have positions relative to
        // their own parent, which could not be compared with the other buttons'.
        lefts << focused->mapTo(&panel, QPoint()).x();
        // The ring is looked for among the focused widget's descendants, and must be visible, not
        // merely exist.
        bool ringed = false;
        for (auto* ring : focused->findChildren<diduda::FocusFrame*>())
            ringed = ringed || ring->isVisible();
        EXPECT_TRUE(ringed) << reached.last().toStdString();
    }
    EXPECT_EQ(reached,
        QStringList({ "Toggle Microphone", "Show Microphone Menu", "Toggle Speaker", "Show Speaker Menu",
            "Toggle Webcam", "Show Webcam Menu", "Menu button" }));
    // With the left edges in ascending order, the focus never jumps back towards the left on its
    // way along the row.
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end())) << reached.join(QLatin1Char(' ')).toStdString();
}

TEST_F(RoomTopPanelTest, StatusIconFollowsNonBlankMessages)
{
    RoomTopPanelWidget panel(false, false);
    panel.resize(900, 53);
    panel.show();
    // The status icon is the panel's one pixmap widget without an object name.
    QWidget* icon = nullptr;
    // The class name may carry a namespace, so only its ending is compared.
    for (QWidget* child : panel.findChildren<QWidget*>())
        if (child->objectName().isEmpty()
            && QString(child->metaObject()->className()).endsWith("PixmapWidget"))
            icon = child;
    ASSERT_NE(icon, nullptr);
    // Whitespace alone counts as no message. The null text comes after a real one, so it also
    // shows that the icon goes away again.
    const std::pair<QString, bool> rows[]
        = { { "", false }, { "   \n ", false }, { "open mic", true }, { QString(), false } };
    for (const auto& [text, shown] : rows) {
        panel.setStatusMessage(text);
        EXPECT_EQ(icon->isVisible(), shown) << text.toStdString();
    }
}

// A message longer than its line fades into the panel at the line's end: the letters go on into
// the fade and the last pixels are the panel's colour, with no solid bar and no ghost letters after.
TEST_F(RoomTopPanelTest, ACutStatusLineFadesOutAtItsEnd)
{
    RoomTopPanelWidget panel(false, false);
    panel.resize(900, 53);
    panel.show();
    auto* status = panel.findChild<QLabel*>();
    ASSERT_NE(status, nullptr);
    // Four hundred wide letters are far more than a 900 pixel panel can hold, so the line is
    // certain to be cut.
    panel.setStatusMessage(QString(400, QLatin1Char('M')));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const QImage line = status->grab().toImage();
    const QColor panelColour = panel.panelColor();
    // How far the brightest pixel of columns [from, to) stands from the panel's colour.
    const auto contrast = [&](int from, int to) {
        // The differences of the three channels are summed. On #1795d2, pure white would give 232
        // + 106 + 45 = 383, and an untouched pixel gives 0.
        int most = 0;
        for (int x = from; x < to; ++x) {
            for (int y = 0; y < line.height(); ++y) {
                const QColor c = line.pixelColor(x, y);
                most = std::max(most,
                    std::abs(c.red() - panelColour.red()) + std::abs(c.green() - panelColour.green())
                        + std::abs(c.blue() - panelColour.blue()));
            }
        }
        return most;
    };
    const int end = line.width();
    // The reference is taken 60 to 30 pixels before the end, ahead of the fade. It must exceed
    // 100, or a blank line would pass the checks that follow.
    const int letters = contrast(end - 60, end - 30);
    ASSERT_GT(letters, 100) << "the line shows its letters";
    // At the start of the fade the letters must keep more than 70 per cent of that contrast: a
    // reference of 240 asks for more than 168. A solid bar over the end would fail here, and
    // letters that do not fade would fail at the last column.
    EXPECT_GT(contrast(end - 16, end - 13), letters * 7 / 10)
        << "the letters are hidden where the fade starts";
    EXPECT_LE(contrast(end - 1, end), 6) << "letters show at the very end of the line";
}

TEST_F(RoomTopPanelTest, CoachAnchorsPointUnderTheirButtons)
{
    RoomTopPanelWidget panel(false, false);
    panel.resize(1000, 53);
    panel.show();
    // The anchors are read after the panel is shown, since they depend on the sizes of the
    // laid-out buttons. Each is half the width plus dx, and the height plus dy, in the button's
    // own coordinates: a widget 36 by 30 with 1 and -1 gives (19, 29).
    const struct
    {
        ui::CoachPopupAnchor anchor;
        core::CoachPopupType type;
        const char* name;
        int dx;
        int dy;
    } rows[] = {
        { panel.speakerButtonCoachAnchor(), core::CoachPopupType::RoomToggleAudioButton,
            "Room_Top_AudioButton", 1, -1 },
        { panel.webcamButtonCoachAnchor(), core::CoachPopupType::RoomToggleVideoButton,
            "Room_Top_WebcamButton", 1, -1 },
        { panel.followButtonCoachAnchor(), core::CoachPopupType::FollowRoomButton, "Room_Top_FollowButton", 0,
            2 },
        { panel.menuButtonCoachAnchor(), core::CoachPopupType::RoomMenuButton, "Room_Top_MenuButton", 1, -1 },
    };
    for (const auto& row : rows) {
        QWidget* widget = named(&panel, row.name);
        EXPECT_EQ(row.anchor.type, row.type) << row.name;
        EXPECT_EQ(row.anchor.widget, widget) << row.name;
        EXPECT_EQ(row.anchor.x, widget->width() / 2 + row.dx) << row.name;
        EXPECT_EQ(row.anchor.y, widget->height() + row.dy) << row.name;
    }
    QWidget* menu = named(&panel, "Room_Top_MenuButton");
    EXPECT_EQ(panel.menuButtonGlobalRect(), QRect(menu->mapToGlobal(QPoint()), menu->size()));
}

TEST_F(RoomTopPanelTest, LanguageChangeKeepsTheValues)
{
    RoomTopPanelWidget panel(false, false);
    panel.setMemberCount(42);
    panel.setOwnerName(QStringLiteral("carol"));
    panel.setFollowed(true);
    panel.setSpeakerOff();
    // Sent directly, so the handler has run by the next line. Every text that was put together
    // from a value must be built again from the stored name or state, not fall back to its initial
    // wording.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&panel, &change);
    auto* follow = named<diduda::FlatButton>(&panel, "Room_Top_FollowButton");
    EXPECT_EQ(follow->text(), QStringLiteral("Unfollow"));
    EXPECT_EQ(named(&panel, "Room_Top_OwnerName")->toolTip(),
        QStringLiteral("carol created and owns this chat room"));
    EXPECT_EQ(named(&panel, "Room_Top_AudioButton")->toolTip(),
        QStringLiteral("Audio is currently muted.\nClick to unmute"));
    // After the language change the setters must still swap the tip, so both wordings are checked.
    panel.setSpeakerOn();
    EXPECT_EQ(named(&panel, "Room_Top_AudioButton")->toolTip(),
        QStringLiteral("Audio is currently on.\nClick to mute audio"));
}

TEST_F(RoomTopPanelTest, StatusToolTipOpensOnlyInTheActiveWindowAndSurvivesAShortLeave)
{
    RoomTopPanelWidget panel(false, false);
    panel.resize(900, 53);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto* status = panel.findChild<QLabel*>();
    panel.setStatusMessage(QStringLiteral("line one\nline two"));

    // Both events are handed straight to the label, so the result does not depend on where the
    // real mouse pointer is.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // Another window has the focus, so the check always runs.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(!panel.isActiveWindow());
    QApplication::sendEvent(status, &enter);
    EXPECT_EQ(panel.findChild<StatusMessageToolTip*>(), nullptr) << "inactive window: no pop-up";
    QApplication::sendEvent(status, &leave);
    panel.activateWindow();
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));

    QApplication::sendEvent(status, &enter);
    // A QPointer turns null when the pop-up is destroyed, which is how the end of the test sees
    // that it has gone.
    QPointer<StatusMessageToolTip> toolTip = panel.findChild<StatusMessageToolTip*>();
    ASSERT_FALSE(toolTip.isNull());
    EXPECT_TRUE(toolTip->isVisible());
    const QString popupText = toolTip->content()->label()->text();
    EXPECT_TRUE(popupText.contains(QStringLiteral("line one\nline two")) || popupText.contains("line one<br"))
        << "line breaks stay in the pop-up: " << popupText.toStdString();

    // Leaving only starts a timer. Entering again has to stop it and keep the same pop-up, so
    // there must still be just one afterwards.
    QApplication::sendEvent(status, &leave);
    EXPECT_TRUE(toolTip->isHideTimerActive());
    QApplication::sendEvent(status, &enter);
    EXPECT_FALSE(toolTip->isHideTimerActive()) << "coming back keeps it open";
    EXPECT_EQ(panel.findChildren<StatusMessageToolTip*>().size(), 1);

    QApplication::sendEvent(status, &leave);
    // This time nobody comes back: the timer runs out and the pop-up must be destroyed, not just
    // hidden.
    QTRY_VERIFY_WITH_TIMEOUT(toolTip.isNull(), 2000);
}

// In a layout the pop-up's content keeps the size its text asks for, whatever room it is given.
TEST_F(RoomTopPanelTest, StatusToolTipContentIsNeverSqueezedBelowItsText)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* content = new ui::rooms::StatusMessageToolTipContent(&host);
    content->label()->setText(QStringLiteral("a status message long enough to wrap ").repeated(8));
    layout->addWidget(content);
    // The layout's minimum also includes its margins, so it may be larger than the content's hint
    // but never smaller.
    EXPECT_GE(layout->minimumSize().width(), content->sizeHint().width());
    EXPECT_GE(layout->minimumSize().height(), content->sizeHint().height());
    host.resize(content->sizeHint() * 2);
    // Lays out the content at once; the host is never shown, so no show event would do it.
    layout->activate();
    EXPECT_GT(content->width(), content->sizeHint().width()) << "it may grow";
}

TEST_F(RoomTopPanelTest, StatusToolTipClosesOnDeactivationAndReportsLinks)
{
    QWidget parent;
    parent.show();
    QPointer<StatusMessageToolTip> toolTip = new StatusMessageToolTip(&parent);
    // The address stands right before the line break, so the link has to end there and not take in
    // what follows.
    toolTip->setText(QStringLiteral("www.example.com\n<i>x</i>"));
    const QString html = toolTip->content()->label()->text();
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"http://www.example.com\"")))
        << "a link before a line break keeps its anchor: " << html.toStdString();
    // Both spellings are the same opaque colour, with and without its alpha.
    EXPECT_TRUE(html.contains(QStringLiteral("#ff2abdff")) || html.contains(QStringLiteral("#2abdff")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;i&gt;x")));
    QSignalSpy links(toolTip.data(), &StatusMessageToolTip::linkActivated);
    // The content's signal must come out once as the tool tip's own, the one that outside code
    // connects to.
    emit toolTip->content()->linkActivated(QStringLiteral("http://www.example.com"));
    EXPECT_EQ(links.count(), 1);

    toolTip->showAt(QPoint(10, 10));
    EXPECT_TRUE(toolTip->isVisible());
    QEvent deactivate(QEvent::WindowDeactivate);
    // The event goes to the content, not to the tool tip, which therefore has to notice it there.
    // The wait lets the event loop run until the tool tip has been destroyed.
    QApplication::sendEvent(toolTip->content(), &deactivate);
    QTRY_VERIFY_WITH_TIMEOUT(toolTip.isNull(), 1000);
}

} // namespace
