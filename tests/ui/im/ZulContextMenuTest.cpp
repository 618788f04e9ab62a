// The contact and message menus: which items each situation offers, the one signal a choice
// sends with its values, and the values cleared once the menu has closed.

#include "ui/im/ZulContextMenu.h"

#include "core/BlockedUsers.h"
#include "core/IZul.h"
#include "core/chatlog/messages/Image.h"
#include "core/chatlog/messages/Sticker.h"
#include "core/chatlog/messages/Text.h"
#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "support/FakeAchievementsManager.h"
#include "support/NullSessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/QtPrinters.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"
#include "ui/im/ImWidgetManager.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

using core::chatlog::messages::Message;
using ui::widgets::ZulContextMenu;

// The fixture announces this id as the signed-in user, so a contact or a sender with it stands for
// oneself.
constexpr int menuOwnId = 500;

// A contact with a fixed id and fixed roles. The nickname is derived from the id, so user 20 is
// "user20", the same form the blocking helper uses.
class MenuTestZul : public core::IZul
{
public:
    MenuTestZul(brevont::domain::UserId id, int roles)
        : id_(id)
        , roles_(roles)
    {
    }
    brevont::domain::UserId userId() const override { return id_; }
    QString nickname() const override { return QStringLiteral("user%1").arg(id_); }
    int roles() const override { return roles_; }

private:
    brevont::domain::UserId id_;
    int roles_;
};

// `multiWindow` is public so that a test can flip it between two menus, while the menu reads it
// through the repository's interface.
class MenuTestSettings : public testsupport::NullSettingsRepository
{
public:
    bool multiWindowMode() const override { return multiWindow; }
    bool multiWindow = false;
};

// Counts the focus hand-backs sent through the event bus.
class FocusUpdateCounter : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() == core::events::FocusUpdate::kType)
            ++count;
        // Every event still goes to the base class, so counting does not swallow anything QObject
        // handles itself.
        return QObject::event(event);
    }
    int count = 0;
};

// The items of the running menu as texts ("-" a separator, "(off)" when disabled); then `choose`
// is triggered (when given) and the menu closed.
QStringList runMenuAndDescribe(std::function<void()> show, const QString& choose = QString())
{
    QStringList items;
    // Showing the menu blocks until it is closed, so the inspection has to be queued before show()
    // is called. The timer then fires inside the menu's own event loop. `items` may be captured by
    // reference because this function is still waiting in show() at that moment.
    QTimer::singleShot(0, [&items, choose] {
        auto* window = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!window) {
            // Recorded as an item, so a menu that never opened shows up as a readable difference
            // in the caller's comparison.
            items << QStringLiteral("<no menu>");
            return;
        }
        QAction* chosen = nullptr;
        for (QAction* action : window->actions()) {
            // The same actions serve every menu, and those that do not fit the situation are
            // hidden, so only the visible ones belong in the description.
            if (!action->isVisible())
                continue;
            if (action->isSeparator()) {
                items << QStringLiteral("-");
                continue;
            }
            items << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
            if (action->text() == choose)
                chosen = action;
        }
        // Triggered only after the loop, so the list describes the menu as it was offered and not
        // as the choice left it. An empty `choose` matches no item, and the menu is then closed
        // without a choice.
        if (chosen)
            chosen->trigger();
        // Closing ends the menu's event loop and lets show() return. Without it the test would
        // hang here.
        window->close();
    });
    show();
    return items;
}

// Creates the concrete message type but returns it as the base type, which is what the menu takes.
// It then has to find out by itself whether it got a text, a sticker or an image.
template <typename T> QSharedPointer<Message> menuTestMessage(int sender, bool confirmed)
{
    auto message = QSharedPointer<T>::create();
    message->senderId = sender;
    if (confirmed)
        message->serverMessageId = 77;
    return message;
}

class ZulContextMenuTest : public ::testing::Test
{
protected:
    ZulContextMenuTest()
        : settings_(std::make_shared<MenuTestSettings>())
        , blocked_(std::make_shared<core::BlockedUsers>(gateway_))
        , core_(services())
    {
        // The own id arrives through the gateway's signal, which `myInfo_` was built to listen to,
        // and not through a setter. It has to be there before a menu is shown, because the items
        // depend on who is signed in.
        brevont::domain::MyUserInfoData data;
        data.uid = menuOwnId;
        emit gateway_->myInfoChanged(data);
        core::events::Bus::init();
        // The counter can only subscribe once the bus is running.
        core::events::Bus::subscribe(&focus_);
    }
    ~ZulContextMenuTest() override
    {
        // The reverse of the constructor: the counter leaves the bus first, then the bus goes
        // down. Both happen before the members, the counter among them, are destroyed.
        core::events::Bus::unsubscribe(&focus_);
        core::events::Bus::teardown();
    }

    core::Core::Services services()
    {
        core::Core::Services s;
        // Two of the services are plain pointers into the fixture, so the fixture has to keep
        // these objects alive for as long as the core is published.
        s.applicationSettingsRepository = settings_.get();
        s.myUserInfo = &myInfo_;
        s.blockedUsers = blocked_;
        return s;
    }

    // Blocked once the service confirms.
    void blockForMenuTest(int userId)
    {
        // block() is only the request. The user counts as blocked after the gateway's
        // confirmation, so the signal is emitted by hand and the result checked. The helper
        // returns void because the ASSERT macros need that.
        blocked_->block(userId, QStringLiteral("user%1").arg(userId));
        emit gateway_->userBlocked(userId);
        ASSERT_TRUE(blocked_->isBlocked(userId));
    }

    QStringList contactMenu(int userId, int roles, const QString& choose = QString())
    {
        auto zul = QSharedPointer<MenuTestZul>::create(userId, roles);
        // The lambda may hold `zul` by reference, since runMenuAndDescribe() calls it and returns
        // only when the menu has closed.
        return runMenuAndDescribe([&] { menu_.showForContact(zul, QPoint(100, 100), nullptr); }, choose);
    }

    // `partner` is the other side of the conversation, while the message carries its own sender.
    // The two differ for one's own messages, and the tests rely on being able to set them apart.
    QStringList messageMenu(int partner, const QSharedPointer<Message>& message, const QString& selected,
        const QString& choose = QString(), int roles = 0)
    {
        auto zul = QSharedPointer<MenuTestZul>::create(partner, roles);
        return runMenuAndDescribe([&] { menu_.showForMessage(zul, selected, message, nullptr); }, choose);
    }

    // The order of these members matters, since they are initialised as declared. The gateway
    // comes first because the user info and the blocked list are built on it, and `core_` follows
    // the settings, the user info and the blocked list because services() reads all three. Moving
    // `core_` up would hand it objects that do not exist yet.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo myInfo_ { gateway_, std::make_shared<testsupport::NullSessionSettings>() };
    std::shared_ptr<MenuTestSettings> settings_;
    std::shared_ptr<core::BlockedUsers> blocked_;
    testsupport::PublishedCore core_;
    FocusUpdateCounter focus_;
    ZulContextMenu menu_;
};

// The items (a row widget each) wait for the first menu shown, then serve every later one.
TEST_F(ZulContextMenuTest, ItemsAreMadeForTheFirstMenu)
{
    const int before = QApplication::allWidgets().size();
    // A menu of its own, because the fixture's was constructed before the widgets were counted.
    // The unchanged count afterwards shows that constructing a menu creates no widgets.
    ZulContextMenu fresh;
    EXPECT_EQ(QApplication::allWidgets().size(), before);
    const auto zul = QSharedPointer<MenuTestZul>::create(44, 0);
    runMenuAndDescribe([&] { fresh.showForContact(zul, QPoint(100, 100), nullptr); }, QString());
    const int withItems = QApplication::allWidgets().size();
    EXPECT_GT(withItems, before + 16);
    runMenuAndDescribe([&] { fresh.showForContact(zul, QPoint(100, 100), nullptr); }, QString());
    // The same total after a second showing means that the rows were reused. Rows made anew each
    // time would raise it.
    EXPECT_EQ(QApplication::allWidgets().size(), withItems);
}

TEST_F(ZulContextMenuTest, ContactMenuItemsPerUser)
{
    ui::ImWidgetManager ims(nullptr, nullptr, nullptr, nullptr);
    menu_.setImWidgetManager(&ims);
    // Blocked before the table runs, so the row for user 33 ends in "Unblock this Member" where
    // user 20 has "Block this Member".
    blockForMenuTest(33);
    const int recentZul = core::IZul::RecentRole | core::IZul::ZulRole;
    // The rows vary one condition against another. With multi-window mode on, "Open IM in New
    // Window" is missing: compare users 10 and 28. Users 1 and 2 get the console entry in place of
    // "Open IM". Being on the Zul List turns "Add to Zul List" into "Remove from Zul List". One's
    // own row has neither a call nor a block entry. No expected list starts or ends with a
    // separator.
    const struct
    {
        int userId;
        int roles;
        bool multiWindow;
        QStringList items;
    } rows[] = {
        { 1, core::IZul::RecentRole, false,
            { "Open Console", "Open IM in New Window", "Remove from Recent" } },
        { 2, 0, true, { "Open Console" } },
        { 10, 0, false, { "Open IM", "Open IM in New Window", "-", "Remove from Recent" } },
        { 28, 0, true, { "Open IM", "-", "Remove from Recent" } },
        { 20, recentZul, false,
            { "Open IM", "Open IM in New Window", "-", "Call", "-", "Send a Virtual Gift",
                "Buy a Gift Subscription", "-", "View Profile", "-", "Remove from Recent",
                "Remove from Zul List", "Block this Member" } },
        { 33, 0, true,
            { "Open IM", "-", "Call", "-", "Send a Virtual Gift", "Buy a Gift Subscription", "-",
                "View Profile", "-", "Add to Zul List", "Unblock this Member" } },
        { menuOwnId, 0, false,
            { "Open IM", "Open IM in New Window", "-", "Send a Virtual Gift", "Buy a Gift Subscription", "-",
                "View Profile", "-", "Add to Zul List" } },
    };
    for (const auto& row : rows) {
        // Set before the menu opens, because the items are chosen at that moment.
        settings_->multiWindow = row.multiWindow;
        EXPECT_EQ(testsupport::lines(contactMenu(row.userId, row.roles)), testsupport::lines(row.items))
            << "user " << row.userId;
    }
}

TEST_F(ZulContextMenuTest, ChoiceSendsOneSignalWithTheUser)
{
    QSignalSpy conversation(&menu_, &ZulContextMenu::startConversationActionTriggered);
    QSignalSpy block(&menu_, &ZulContextMenu::blockZulActionTriggered);
    QSignalSpy subscription(&menu_, &ZulContextMenu::buyGiftSubscriptionActionTriggered);
    // Choosing the console entry starts a conversation like any other, with the console's user id
    // as the value.
    contactMenu(2, 0, QStringLiteral("Open Console"));
    ASSERT_EQ(conversation.count(), 1);
    EXPECT_EQ(conversation.at(0).at(0).toInt(), 2);
    contactMenu(44, 0, QStringLiteral("Block this Member"));
    ASSERT_EQ(block.count(), 1);
    EXPECT_EQ(block.at(0).at(0).toInt(), 44);
    contactMenu(44, 0, QStringLiteral("Buy a Gift Subscription"));
    EXPECT_EQ(subscription.count(), 1);

    // Closed without a choice: nothing, and no user left behind for a stray trigger.
    QSignalSpy anyProfile(&menu_, &ZulContextMenu::viewProfileActionTriggered);
    contactMenu(44, 0);
    // Triggers the actions directly, hidden ones included, while no menu is open. They may send
    // nothing, since the user they would act on was cleared on closing.
    for (QAction* action : menu_.findChildren<QAction*>())
        action->trigger();
    EXPECT_EQ(anyProfile.count(), 0);
    // Still the one conversation from the first choice, so the loop above added none.
    EXPECT_EQ(conversation.count(), 1);
}

TEST_F(ZulContextMenuTest, MessageMenuItems)
{
    // One's own message can be deleted once it is confirmed, and edited only if it is also a text:
    // the unconfirmed text offers neither, the sticker only deletion. "Save Image" appears for
    // images from either side. Adding to the list and blocking are offered only for another
    // person's message. "Copy selection" is always listed, but disabled without selected text. In
    // a conversation with oneself the profile and gift entries are left out.
    const struct
    {
        const char* name;
        int partner;
        QSharedPointer<Message> message;
        QString selected;
        QStringList items;
    } rows[] = {
        { "console", 1, menuTestMessage<core::chatlog::messages::Text>(1, true), QString(),
            { "Copy selection (off)", "Copy message" } },
        { "own text to another", 20, menuTestMessage<core::chatlog::messages::Text>(menuOwnId, true),
            QStringLiteral("hi"),
            { "Edit message", "Delete message", "-", "View Profile", "-", "Send a Virtual Gift",
                "Buy a Gift Subscription", "-", "Copy selection", "Copy message" } },
        { "own unconfirmed text", 20, menuTestMessage<core::chatlog::messages::Text>(menuOwnId, false),
            QString(),
            { "View Profile", "-", "Send a Virtual Gift", "Buy a Gift Subscription", "-",
                "Copy selection (off)", "Copy message" } },
        { "own sticker", 20, menuTestMessage<core::chatlog::messages::Sticker>(menuOwnId, true), QString(),
            { "Delete message", "-", "View Profile", "-", "Send a Virtual Gift", "Buy a Gift Subscription",
                "-", "Copy selection (off)", "Copy message" } },
        { "other's image", 20, menuTestMessage<core::chatlog::messages::Image>(20, true), QString(),
            { "View Profile", "-", "Send a Virtual Gift", "Buy a Gift Subscription", "-",
                "Copy selection (off)", "Copy message", "Save Image", "-", "Add to Zul List",
                "Block this Member" } },
        { "own image to self", menuOwnId, menuTestMessage<core::chatlog::messages::Image>(menuOwnId, true),
            QString(), { "Delete message", "-", "Copy selection (off)", "Copy message", "Save Image" } },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(testsupport::lines(messageMenu(row.partner, row.message, row.selected)),
            testsupport::lines(row.items))
            << row.name;
    }
    // One focus hand-back for each menu closed, so the six rows must give exactly six. The counter
    // belongs to the fixture and starts at 0 for every test.
    EXPECT_EQ(focus_.count, int(std::size(rows)));
}

TEST_F(ZulContextMenuTest, MessageItemsCarryTheirValues)
{
    QSignalSpy profile(&menu_, &ZulContextMenu::viewProfileActionTriggered);
    QSignalSpy edit(&menu_, &ZulContextMenu::editMessageActionTriggered);
    QSignalSpy copy(&menu_, &ZulContextMenu::copySelectionActionTriggered);
    QSignalSpy unblock(&menu_, &ZulContextMenu::unblockZulActionTriggered);
    // One message is shared by the next three menus, so the edit signal's id can be compared with
    // the message it came from.
    const auto own = menuTestMessage<core::chatlog::messages::Text>(menuOwnId, true);
    messageMenu(20, own, QString(), QStringLiteral("View Profile"));
    ASSERT_EQ(profile.count(), 1);
    // The conversation is with user 20, but the message is one's own, so the profile opened is
    // that of 500.
    EXPECT_EQ(profile.at(0).at(0).toInt(), menuOwnId) << "items act on the message's sender";
    messageMenu(20, own, QString(), QStringLiteral("Edit message"));
    ASSERT_EQ(edit.count(), 1);
    // Editing needs the conversation and not the sender: the first value is the partner, the
    // second the client's id of the message.
    EXPECT_EQ(edit.at(0).at(0).toInt(), 20);
    EXPECT_EQ(edit.at(0).at(1).value<brevont::domain::ClientMessageId>(), own->clientMessageId);
    messageMenu(20, own, QStringLiteral("picked words"), QStringLiteral("Copy selection"));
    ASSERT_EQ(copy.count(), 1);
    // The selected words pass through the menu unchanged. They also enable the item, which would
    // be off without them.
    EXPECT_EQ(copy.at(0).at(0).toString(), QStringLiteral("picked words"));

    blockForMenuTest(20);
    // An incoming message this time, so the sender and the partner are both 20. The block state
    // and the role given here decide the wording: "Unblock" and "Remove", not "Block" and "Add".
    const QStringList items = messageMenu(20, menuTestMessage<core::chatlog::messages::Text>(20, true),
        QString(), QStringLiteral("Unblock this Member"), core::IZul::ZulRole);
    EXPECT_TRUE(items.contains(QStringLiteral("Remove from Zul List")));
    ASSERT_EQ(unblock.count(), 1);
    EXPECT_EQ(unblock.at(0).at(0).toInt(), 20);
}

TEST_F(ZulContextMenuTest, ObjectNameAndDeleteColours)
{
    EXPECT_EQ(menu_.objectName(), QStringLiteral("ZulContextMenu"));
    // Called before any menu has been shown, so before the items exist. It must cope with that,
    // and the first menu afterwards must still have its texts.
    menu_.retranslate();
    EXPECT_EQ(contactMenu(1, 0).first(), QStringLiteral("Open Console"));
}

// Only a separate suite name for the pictures, with the same fixture.
class ZulContextMenuShots : public ZulContextMenuTest
{
};

TEST_F(ZulContextMenuShots, ContactAndMessageMenus)
{
    // Works like runMenuAndDescribe(): the check is queued first, then show() blocks while the
    // check runs inside the menu's event loop. `name` is copied into the timer's lambda.
    const auto shoot = [this](const QString& name, std::function<void()> show) {
        QTimer::singleShot(0, [name] {
            auto* window = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(window, nullptr);
            const QImage shot = testsupport::loadShot(testsupport::saveShot(window, name));
            // Closed before the shot is checked. A failing ASSERT leaves the lambda at once, and a
            // menu still open would then keep show() from returning. The actions and their
            // geometry can still be read, because show() has not returned yet.
            window->close();
            ASSERT_FALSE(shot.isNull());
            // Rows top to bottom in the order of the actions, every one inside the picture; a drawn
            // line on each separator, no row shown hovered (the right end of each row stays white).
            int lastBottom = -1;
            int rows = 0;
            for (QAction* action : window->actions()) {
                if (!action->isVisible())
                    continue;
                const QRect row = window->actionGeometry(action);
                // bottom() is the last pixel inside a row. A row covering 0 to 29 has bottom 29
                // and the next one starts at 30, which passes, while a row drawn further up over
                // its predecessor fails. Starting at -1 lets the first row begin at 0.
                EXPECT_GE(row.top(), lastBottom) << name.toStdString();
                EXPECT_TRUE(shot.rect().contains(row)) << name.toStdString();
                lastBottom = row.bottom();
                if (action->isSeparator()) {
                    int inked = 0;
                    // Looks down a single column in the middle of the separator's row. One pixel
                    // that is not white is enough, so neither the line's colour nor its exact
                    // height is fixed here.
                    for (int y = row.top(); y <= row.bottom(); ++y)
                        inked += shot.pixelColor(row.center().x(), y) != QColor(Qt::white);
                    EXPECT_GT(inked, 0) << name.toStdString() << ": separator line";
                } else {
                    ++rows;
                    // The row's text is drawn in it.
                    int ink = 0;
                    int red = 0;
                    for (int y = row.top(); y <= row.bottom(); ++y) {
                        // Stops 8 px before the right end, so the ink count stays clear of the
                        // strip that is sampled for the hover check.
                        for (int x = row.left(); x < row.right() - 8; ++x) {
                            const QColor c = shot.pixelColor(x, y);
                            ink += c.lightness() < 230; // disabled rows are pale
                            // For #EB5757 red exceeds green by 235 - 87 = 148, so it counts. Greys
                            // have equal channels and do not.
                            red += c.red() > c.green() + 80;
                        }
                    }
                    EXPECT_GT(ink, 2) << name.toStdString() << ": " << action->text().toStdString();
                    // Deleting is drawn in red (#EB5757), nothing else is.
                    const bool deleting = action->text() == QStringLiteral("Delete message");
                    // More than ten pixels are required, so a few tinted ones at the edges of
                    // letters do not make a row count as red.
                    EXPECT_EQ(red > 10, deleting) << name.toStdString() << ": " << action->text().toStdString();
                    // 4 px from the right end lies inside the strip left out above, where no text
                    // is expected. A hover fill would colour it.
                    EXPECT_TRUE(testsupport::sameColour(
                        shot.pixelColor(row.right() - 4, row.center().y()), Qt::white))
                        << name.toStdString() << ": " << action->text().toStdString();
                }
            }
            EXPECT_GT(rows, 1) << name.toStdString();
        });
        show();
    };
    auto contact = QSharedPointer<MenuTestZul>::create(20, core::IZul::RecentRole | core::IZul::ZulRole);
    shoot(QStringLiteral("contact_menu"), [&] { menu_.showForContact(contact, QPoint(100, 100), nullptr); });
    auto self = QSharedPointer<MenuTestZul>::create(menuOwnId, 0);
    shoot(QStringLiteral("own_row_menu"), [&] { menu_.showForContact(self, QPoint(100, 100), nullptr); });
    auto console = QSharedPointer<MenuTestZul>::create(1, core::IZul::RecentRole);
    shoot(QStringLiteral("console_menu"), [&] { menu_.showForContact(console, QPoint(100, 100), nullptr); });
    const auto own = menuTestMessage<core::chatlog::messages::Text>(menuOwnId, true);
    // The selected "x" keeps "Copy selection" enabled. Of the five pictures this is the one with
    // "Delete message", so the red check has its positive case here.
    shoot(QStringLiteral("own_message_menu"),
        [&] { menu_.showForMessage(contact, QStringLiteral("x"), own, nullptr); });
    // Another person's image brings in the entries that one's own message lacks: saving, adding to
    // the list and blocking.
    const auto other = menuTestMessage<core::chatlog::messages::Image>(20, true);
    shoot(QStringLiteral("other_message_menu"),
        [&] { menu_.showForMessage(contact, QString(), other, nullptr); });
}

} // namespace
