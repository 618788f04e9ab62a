// The own camera's room chooser lists the joined rooms by name: a room's name is the service's text
// and must read as typed, never as a shortcut that starts the camera in that room at a key press.
#include "ui/video/SelfOverlayVideoWidget.h"

#include "core/Core.h"
#include "diduda/PlainText.h"
#include "diduda/menu/TextAction.h"
#include "support/FakeAchievementsManager.h"
#include "support/TestRoomsManager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

struct ChooserShown
{
    QStringList rows;
    int choices = 0;
};

// Opens the chooser, reads each row's drawn text, types the key given and closes what is left.
ChooserShown openRoomChooserTyping(QWidget* parent, Qt::Key key)
{
    ChooserShown shown;
    QTimer::singleShot(0, parent, [&shown, key] {
        auto* window = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!window)
            return;
        QObject::connect(window, &QMenu::triggered, [&shown] { ++shown.choices; });
        for (QAction* action : window->actions()) {
            if (!qobject_cast<diduda::menu::TextAction*>(action))
                continue;
            QWidget* frame = window->childAt(window->actionGeometry(action).center());
            auto* label = frame ? frame->findChild<diduda::PlainText*>() : nullptr;
            shown.rows << (label ? label->document()->toPlainText() : QStringLiteral("<no label>"));
        }
        if (key != Qt::Key_unknown)
            QTest::keyClick(window, key);
        if (QApplication::activePopupWidget() == window)
            window->close();
    });
    ui::video::startMyBroadcast(core::rooms::Id(), parent->mapToGlobal(QPoint(100, 100)), parent);
    return shown;
}

TEST(RoomChooserMenu, RoomNamesShowAsTypedAndMakeNoShortcut)
{
    testsupport::TestRoomsManager rooms;
    for (int table : { 5001, 5002 }) {
        ASSERT_TRUE(rooms.startJoin(table));
        rooms.answer(table, false);
    }
    QTRY_VERIFY(rooms.session(5001) && rooms.session(5002));
    testsupport::PublishedCore core([&rooms] {
        core::Core::Services services;
        services.roomManager
            = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](core::rooms::Manager*) {});
        return services;
    }());
    QWidget parent;
    parent.resize(200, 200);
    parent.show();
    struct Row
    {
        const char* name;
        Qt::Key shortcut; // the key that the name's "&" would make a shortcut of
    };
    const Row rows[] = { { "a&b", Qt::Key_B }, { "&x", Qt::Key_X }, { "Tom && Jerry", Qt::Key_unknown } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromUtf8(row.name);
        rooms.session(5001)->info()->setName(name);
        const ChooserShown shown = openRoomChooserTyping(&parent, row.shortcut);
        EXPECT_EQ(shown.rows.join(QLatin1Char('|')).toStdString(), name.toStdString() + "|Room 5002");
        EXPECT_EQ(shown.choices, 0);
    }
}

} // namespace
