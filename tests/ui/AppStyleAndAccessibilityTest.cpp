// The application style (no focus rectangles, layout by widget rectangles) and the accessible
// interfaces of the custom rows: found through the installed factory, pressed and asked for their
// menu as a screen reader would.

#include "support/TestNames.h"
#include "ui/AccessibilityFactory.h"
#include "ui/contact_list/ZulCompactItemWidget.h"
#include "ui/contact_list/ZulItemWidget.h"
#include "ui/rooms/browser/CategoriesView.h"
#include "ui/rooms/tiles/RoomTiles.h"
#include "ui/settings/AppearanceControls.h"
#include "ui/style/AppCustomStyle.h"
#include "ui/widgets/AddZulItemWidget.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QMetaMethod>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class AppStyleTest : public ::testing::Test
{
protected:
    ui::AppCustomStyle style_;
};

// Draws one primitive on a white image, so that comparing the result with a blank image of the
// same size and format tells whether the style painted anything.
QImage paintedPrimitive(QStyle& style, QStyle::PrimitiveElement element)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionFocusRect option;
    option.rect = QRect(2, 2, 36, 16);
    // Qt's own styles may leave the focus rectangle out unless the focus came from the keyboard,
    // so the option claims both. Without the second flag a blank image would say nothing about the
    // style under test.
    option.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Enabled;
    option.palette.setColor(QPalette::Window, Qt::white);
    option.backgroundColor = Qt::white;
    style.drawPrimitive(element, &option, &painter, nullptr);
    return image;
}

TEST_F(AppStyleTest, DrawsNoFocusRectangleButOtherPrimitives)
{
    QImage blank(40, 20, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    // The control: a plain proxy passes the drawing on to the platform's style. If that painted
    // nothing with this option, the blank result expected from style_ would prove nothing, so the
    // test stops there.
    QProxyStyle platform;
    ASSERT_NE(paintedPrimitive(platform, QStyle::PE_FrameFocusRect), blank) << "the platform draws one";
    EXPECT_EQ(paintedPrimitive(style_, QStyle::PE_FrameFocusRect), blank);
    EXPECT_NE(paintedPrimitive(style_, QStyle::PE_Frame), blank) << "everything else is the platform's";
}

TEST_F(AppStyleTest, LaysOutButtonsAndBoxesByTheirOwnRectangles)
{
    QStyleOptionButton option;
    // The origin is away from zero, so a rectangle with the right size but moved to (0, 0), or one
    // shrunk by the platform's layout margins, differs from it.
    option.rect = QRect(3, 4, 90, 30);
    for (QStyle::SubElement element : { QStyle::SE_CheckBoxLayoutItem, QStyle::SE_ComboBoxLayoutItem,
             QStyle::SE_PushButtonLayoutItem, QStyle::SE_RadioButtonLayoutItem })
        EXPECT_EQ(style_.subElementRect(element, &option, nullptr), option.rect) << element;
}

// The list of accessibility factories belongs to the whole process. It is changed once for the
// suite and put back afterwards, so other suites in the program run without this factory.
class AccessibleRowsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { QAccessible::installFactory(ui::accessibilityFactory); }
    static void TearDownTestSuite() { QAccessible::removeFactory(ui::accessibilityFactory); }
};

// Calls the factory directly, with three requests it must decline: a class it does not serve, a
// served class name with an object of another type, and a served name with no object. A null
// answer lets Qt go on to its other factories.
TEST_F(AccessibleRowsTest, TheFactoryServesOnlyTheRowsItKnows)
{
    QPushButton button;
    QObject plain;
    ui::widgets::AddZulItemWidget row(7);
    EXPECT_EQ(ui::accessibilityFactory(QStringLiteral("QPushButton"), &button), nullptr);
    EXPECT_EQ(ui::accessibilityFactory(QStringLiteral("ui::widgets::AddZulItemWidget"), &plain), nullptr);
    EXPECT_EQ(ui::accessibilityFactory(QStringLiteral("ui::widgets::AddZulItemWidget"), nullptr), nullptr);
    QAccessibleInterface* fromFactory
        = ui::accessibilityFactory(QStringLiteral("ui::widgets::AddZulItemWidget"), &row);
    ASSERT_NE(fromFactory, nullptr);
    EXPECT_EQ(fromFactory->role(), QAccessible::Button);
    // An interface obtained straight from the factory is in nobody's cache. Registering it gives
    // Qt the ownership and an id, and deleting by that id frees it while the row still exists.
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(fromFactory));
}

TEST_F(AccessibleRowsTest, AFindContactsRowOpensAConversationAndItsMenu)
{
    ui::widgets::AddZulItemWidget row(42);
    row.setObjectName(QStringLiteral("AddZulRow"));
    // Qt caches this interface and deletes it with the row, so the test must not delete it.
    // Further queries for the same row give the same interface.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&row);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    // The object name is an id for tools: a reader never says it.
    EXPECT_NE(iface->text(QAccessible::Name), QStringLiteral("AddZulRow"));
    row.setAccessibleName(QStringLiteral("bob"));
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("bob"));
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Only the first two names are compared, in order, because the actions of a plain widget may
    // follow them.
    EXPECT_EQ(actions->actionNames().mid(0, 2),
        (QStringList {
            QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction() }));
    EXPECT_TRUE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());

    // Both spies are in place before the first action. Each action must reach its own signal
    // exactly once, and the id 42 given to the constructor must come back as the argument of the
    // press.
    QSignalSpy open(&row, &ui::widgets::AddZulItemWidget::openIMRequested);
    QSignalSpy menu(&row, &QWidget::customContextMenuRequested);
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open.at(0).at(0).toInt(), 42);
    ASSERT_EQ(menu.count(), 1);
    // The signal carries a position in the row's own coordinates, so a menu asked for without a
    // mouse opens at the row's top left corner.
    EXPECT_EQ(menu.at(0).at(0).toPoint(), QPoint(0, 0));

    // Disabled: only the plain widget's actions, and a press does nothing.
    row.setEnabled(false);
    // The same action interface is asked again after the change: it has to follow the row's
    // present state, not the state at the time it was queried.
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(open.count(), 1);
}

// The room is set after construction, and both signals must carry it. Asking for the menu comes
// first and is checked before the press, so neither action can be mistaken for the other.
TEST_F(AccessibleRowsTest, ARoomRowIsPressedAndAskedForItsMenuWithItsRoom)
{
    ui::rooms::RoomTiles row;
    const auto room = brevont::domain::RoomId::fromTableId(31);
    row.setRoomId(room);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&row);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->actionInterface(), nullptr);
    QSignalSpy clicked(&row, &ui::rooms::RoomTiles::clicked);
    QSignalSpy menu(&row, &ui::rooms::RoomTiles::contextMenuRequested);
    iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).value<brevont::domain::RoomId>(), room);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<brevont::domain::RoomId>(), room);
}

// Every row the factory serves, pressed as a screen reader would: the press reaches the row's own
// signal, and a receiver of the controlling signal is named by the Controlled relation.
TEST_F(AccessibleRowsTest, EveryRowsPressAndControllingSignalReachTheRowsSignal)
{
    // One line of the table below. A widget cannot be copied, so the line holds a function that
    // makes it, and each widget lives for one pass of the loop only.
    struct Row
    {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        // Held as a QMetaMethod because the signals belong to different classes; the loop can then
        // connect to and spy on them all in the same way.
        QMetaMethod pressSignal;
        // Whether the Controlled relation is expected to name the object connected to the press
        // signal. It is false for the colour swatch, whose press is still checked.
        bool controls;
    };
    // A new kind of row served by the factory needs a line here to be covered. The two contact
    // rows name the same signal, since it is declared in the interface they share.
    const Row rows[] = {
        { "find-contacts row", [] { return std::make_unique<ui::widgets::AddZulItemWidget>(5); },
            QMetaMethod::fromSignal(&ui::widgets::AddZulItemWidget::openIMRequested), true },
        { "contact row", [] { return std::make_unique<ui::contact_list::ZulItemWidget>(); },
            QMetaMethod::fromSignal(&ui::contact_list::ZulItemWidgetInterface::clicked), true },
        { "compact contact row", [] { return std::make_unique<ui::contact_list::ZulCompactItemWidget>(); },
            QMetaMethod::fromSignal(&ui::contact_list::ZulItemWidgetInterface::clicked), true },
        { "room category", [] { return std::make_unique<ui::rooms::CategoryItem>(); },
            QMetaMethod::fromSignal(&ui::rooms::CategoryItem::triggered), true },
        { "room row", [] { return std::make_unique<ui::rooms::RoomTiles>(); },
            QMetaMethod::fromSignal(&ui::rooms::RoomTiles::clicked), true },
        { "text colour swatch", [] { return std::make_unique<ui::settings::MyTextColorClickableWidget>(); },
            QMetaMethod::fromSignal(&ui::settings::MyTextColorClickableWidget::clicked), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QWidget> widget = row.make();
        QLabel receiver;
        // QLabel's clear() takes no arguments, so it can be connected to a signal with any
        // argument list. The label only serves as an object that the relation can name.
        const QMetaMethod slot = receiver.metaObject()->method(receiver.metaObject()->indexOfSlot("clear()"));
        ASSERT_TRUE(QObject::connect(widget.get(), row.pressSignal, &receiver, slot));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget.get());
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);

        // The relations are read while the connection exists, because the receiver is found
        // through it.
        const auto controlled = iface->relations(QAccessible::Controlled);
        const bool namesReceiver = std::any_of(controlled.begin(), controlled.end(),
            [&](const auto& relation) { return relation.first->object() == &receiver; });
        // Compared for equality, so a row marked false fails if it does name the receiver.
        EXPECT_EQ(namesReceiver, row.controls);

        // The string form of QSignalSpy expects what the SIGNAL() macro produces, which is the
        // signature with the digit 2 in front; methodSignature() gives it without the digit.
        const QByteArray pressSignature = QByteArray("2") + row.pressSignal.methodSignature();
        QSignalSpy pressed(widget.get(), pressSignature.constData());
        // A spy that failed to connect would count nothing, and the failure would look like a
        // press that got lost.
        ASSERT_TRUE(pressed.isValid());
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(pressed.count(), 1);

        widget->setEnabled(false);
        EXPECT_FALSE(
            iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Pressed although the action is no longer listed: a caller may hold an older list of
        // names, and the count must stay at 1.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(pressed.count(), 1) << "a disabled row is not pressed";
    }
}

} // namespace
