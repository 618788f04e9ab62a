// The private room's button bar at its edges: right clicks on device and icon buttons, hidden
// buttons closing their gaps, the unread dot placed each time it is shown, language changes.
#include "ui/rooms/video/PrivateRoomButtonsPanel.h"

#include "diduda/FlatButton.h"
#include "support/PseudoTranslator.h"
#include "ui/rooms/devices/ToggleDeviceButton.h"
#include "ui/widgets/PixmapWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLayout>
#include <QMenu>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ui::rooms::PrivateRoomButtonsPanel;
using ui::rooms::ToggleDeviceButton;

// Finds a button by accessible name, null when there is none. A device button is matched through
// its left part but returned whole, so callers can cast it to reach both parts or read its place
// in the row.
QWidget* panelButton(PrivateRoomButtonsPanel& panel, const QString& accessibleName)
{
    // The device buttons' parts are buttons too: the panel's own children first.
    for (auto* device : panel.findChildren<ToggleDeviceButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (device->leftPart()->accessibleName() == accessibleName)
            return device;
    for (auto* button : panel.findChildren<diduda::FlatButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->accessibleName() == accessibleName)
            return button;
    return nullptr;
}

// Every signal of the panel, counted.
class PanelSignals
{
public:
    // Starting at methodOffset() leaves out the signals inherited from QWidget and QObject, so
    // showing or resizing the panel adds no noise to the counts.
    explicit PanelSignals(PrivateRoomButtonsPanel* panel)
    {
        const QMetaObject* meta = panel->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies_.emplace_back(method.name(), std::make_unique<QSignalSpy>(panel, method));
        }
    }

    // "name xN" for each signal emitted.
    QStringList emitted() const
    {
        // The list follows the order in which the signals are declared, not emitted, and silent
        // signals are left out. Comparing it with a one-entry list therefore also proves that none
        // of the panel's other signals fired.
        QStringList out;
        for (const auto& [name, spy] : spies_)
            if (spy->count())
                out << QStringLiteral("%1 x%2").arg(QString::fromLatin1(name)).arg(spy->count());
        return out;
    }

    void clear()
    {
        for (auto& entry : spies_)
            entry.second->clear();
    }

private:
    // A QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers
    // to be able to grow.
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> spies_;
};

// A context-menu request as a right click on the widget's centre makes it, through the usual
// propagation to the parent that handles it.
void rightClick(QWidget* w)
{
    // Sends both halves of a right click, the context-menu request and then the button press and
    // release. A count of x1 afterwards means the two together raised the signal once, not once
    // each.
    const QPoint at = w->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &event);
    QTest::mouseClick(w, Qt::RightButton, {}, at);
}

// An open QMenu is a top-level popup window, so looking through the top-level widgets finds it
// whoever its parent is.
int visibleMenus()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<QMenu*>(w) && w->isVisible() ? 1 : 0;
    return n;
}

class PrivateRoomButtonsPanelEdges : public ::testing::Test
{
protected:
    // The panel is shown and the events are processed here so that the layout has placed the
    // buttons before a test reads positions. GoogleTest builds a new fixture for each test, so
    // hidden buttons or a shown dot don't carry over.
    PrivateRoomButtonsPanelEdges()
    {
        panel.resize(700, 62);
        panel.show();
        QApplication::processEvents();
    }

    PrivateRoomButtonsPanel panel;
};

TEST_F(PrivateRoomButtonsPanelEdges, ARightClickOpensADevicesMenuAndNothingOnAnIconButton)
{
    PanelSignals heard(&panel);
    const struct
    {
        const char* toggle;
        const char* menuSignal;
    } devices[] = {
        { "Toggle Webcam", "cameraMenuRequested x1" },
        { "Toggle Mic", "micMenuRequested x1" },
        { "Toggle Speaker", "speakerMenuRequested x1" },
    };
    for (const auto& device : devices) {
        SCOPED_TRACE(device.toggle);
        // The cast gives null both for a missing button and for one that is not a device button,
        // so the assertion below covers both.
        auto* button = qobject_cast<ToggleDeviceButton*>(panelButton(panel, QString::fromLatin1(device.toggle)));
        ASSERT_NE(button, nullptr);
        rightClick(button->leftPart());
        EXPECT_EQ(heard.emitted(), QStringList { device.menuSignal }) << "on the toggle part";
        // Counts add up until cleared; without this the next check would read x2.
        heard.clear();
        rightClick(button->rightPart());
        EXPECT_EQ(heard.emitted(), QStringList { device.menuSignal }) << "on the menu part";
        heard.clear();
        QTest::mouseClick(button->rightPart(), Qt::LeftButton, {}, button->rightPart()->rect().center());
        EXPECT_EQ(heard.emitted(), QStringList { device.menuSignal }) << "a left click on the menu part";
        heard.clear();
    }
    for (const char* name : { "Toggle Chat Visibility", "Send Gift", "Invite to Room", "Show Room Menu" }) {
        SCOPED_TRACE(name);
        QWidget* button = panelButton(panel, QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        rightClick(button);
        // The list was cleared at the end of the device loop, so an empty one also shows that a
        // right click doesn't set off the button's ordinary action.
        EXPECT_EQ(heard.emitted(), QStringList());
        EXPECT_EQ(visibleMenus(), 0);
    }
}

TEST_F(PrivateRoomButtonsPanelEdges, AHiddenButtonLeavesNoGapAndTheRowStaysCentred)
{
    // The row's widgets from left to right: buttons and the separator.
    const auto row = [this] {
        std::vector<QRect> shown;
        // The unread dot is a direct child too but floats over the row, so pixmap widgets are
        // skipped. Children come in no promised left-to-right order, hence the sort by x.
        for (QWidget* w : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden() && !qobject_cast<ui::widgets::PixmapWidget*>(w))
                shown.push_back(w->geometry());
        std::sort(shown.begin(), shown.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
        return shown;
    };
    const auto checkRow = [&](size_t count) {
        // Hiding or showing a widget only posts a layout request; activating the layout applies it
        // now, so the positions read below and after the call are current.
        panel.layout()->activate();
        const std::vector<QRect> shown = row();
        // A failed ASSERT leaves only this lambda, and the test goes on after the call. It also
        // keeps front() and back() off an empty row.
        ASSERT_EQ(shown.size(), count);
        // right() is the last pixel inside the widget: one at x 100 and 36 wide ends at 135, and
        // with the next at 144 the gap is 144 - 135 - 1 = 8.
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_EQ(shown[i].left() - shown[i - 1].right() - 1, 8) << "gap before widget " << i;
        const int left = shown.front().left();
        const int right = panel.width() - 1 - shown.back().right();
        // An odd number of spare pixels can't be split evenly, so the margins may differ by one.
        EXPECT_LE(std::abs(left - right), 1) << left << " " << right;
    };
    // Five icon or device buttons, the separator, two more device buttons.
    checkRow(8);
    QWidget* invite = panelButton(panel, QStringLiteral("Invite to Room"));
    QWidget* speaker = panelButton(panel, QStringLiteral("Toggle Speaker"));
    const int speakerBefore = speaker->x();
    panel.setInviteButtonVisible(false);
    checkRow(7);
    // The speaker takes the invite button's place, and the narrower row moves right by half
    // a button and a gap (36 + 8 px).
    EXPECT_EQ(speaker->x(), invite->x() + 22) << "the row closed up around the centre";
    // With the speaker at 400 and the invite button at 356, closing the gap moves the speaker left
    // by 44 and recentring moves it right by 22, to 378. The hidden invite button keeps its old x,
    // which is why the check above can still use it.
    EXPECT_EQ(speaker->x(), speakerBefore - 44 + 22);
    panel.setMenuButtonVisible(false);
    checkRow(6);
    panel.setInviteButtonVisible(true);
    checkRow(7);
    EXPECT_FALSE(invite->isHidden());
    panel.setMenuButtonVisible(true);
    checkRow(8);
    // With both buttons back the speaker is exactly where it began, so hiding and showing leaves
    // no drift.
    EXPECT_EQ(speaker->x(), speakerBefore);
}

TEST_F(PrivateRoomButtonsPanelEdges, TheUnreadDotIsPlacedEachTimeItIsShown)
{
    QWidget* chat = panelButton(panel, QStringLiteral("Toggle Chat Visibility"));
    ASSERT_NE(chat, nullptr);
    const auto dots = [this] {
        std::vector<QWidget*> shown;
        for (auto* dot : panel.findChildren<ui::widgets::PixmapWidget*>())
            if (!dot->isHidden())
                shown.push_back(dot);
        return shown;
    };
    EXPECT_TRUE(dots().empty()) << "hidden at start";
    panel.showChatUnreadDot();
    ASSERT_EQ(dots().size(), 1u);
    QWidget* dot = dots().front();
    EXPECT_EQ(dot->size(), QSize(13, 13));
    const QPoint first = dot->pos();
    // Over the chat button's top right corner.
    const QPoint offset = first - chat->geometry().topRight();
    // The rectangle spans -13 to -1 across and -3 to -1 down: the dot starts left of the button's
    // last column and one to three pixels above its top.
    EXPECT_TRUE(QRect(-13, -3, 13, 3).contains(offset)) << offset.x() << "," << offset.y();
    panel.showChatUnreadDot();
    ASSERT_EQ(dots().size(), 1u) << "one dot";
    EXPECT_EQ(dots().front(), dot);
    EXPECT_EQ(dot->pos(), first);

    const int chatBefore = chat->x();
    panel.resize(900, 62);
    panel.layout()->activate();
    // Had the chat button stayed put, the checks below would pass without proving anything, so
    // this one stops the test.
    ASSERT_NE(chat->x(), chatBefore) << "the centred row moved";
    EXPECT_EQ(dot->pos(), first) << "a resize leaves the dot";
    panel.showChatUnreadDot();
    // The same offset from the button's new corner shows that the position is worked out again on
    // showing, even when the dot is already visible.
    EXPECT_EQ(dot->pos(), chat->geometry().topRight() + offset);
    ASSERT_EQ(dots().size(), 1u);
    panel.hideChatUnreadDot();
    EXPECT_TRUE(dots().empty());
}

TEST_F(PrivateRoomButtonsPanelEdges, ALanguageChangeIsReportedOnceAndChangesNoText)
{
    // Joins the three texts of each descendant widget, so one list comparison catches a change in
    // any of them.
    const auto names = [this] {
        QStringList out;
        for (QWidget* w : panel.findChildren<QWidget*>())
            out << w->accessibleName() + QLatin1Char('|') + w->accessibleDescription() + QLatin1Char('|') + w->toolTip();
        return out;
    };
    panel.setChatButtonToolTip(QStringLiteral("Chat"));
    const QStringList before = names();
    ASSERT_TRUE(before.contains(QStringLiteral("Toggle Chat Visibility|Toggle Chat Visibility|Chat")));
    QSignalSpy changed(&panel, &PrivateRoomButtonsPanel::languageChanged);
    testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
    // Installing posts the change to every window.
    QCoreApplication::installTranslator(&translator);
    // The change arrives as a posted event, so the count rises only once the event loop runs; the
    // macro keeps it running while it waits.
    QTRY_COMPARE(changed.count(), 1);
    EXPECT_EQ(names(), before) << "the owner sets the tool tips again; the accessible names stay";
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers before it returns, so the count can be checked without waiting.
    QCoreApplication::sendEvent(&panel, &change);
    EXPECT_EQ(changed.count(), 2);
    // Removing the translator posts a language change as well, which makes the third. Processing
    // the events once more afterwards would bring out a duplicate report.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(changed.count(), 3);
    QApplication::processEvents();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(names(), before);
}

} // namespace
