// The own-user panel controller: the status line and pop-up texts (escaped, "n/a", broadcasting),
// the search box, status changes reaching the gateway, the broadcast switch order, the in-room flag,
// menu command 14, the upgrade button, badges, and a teardown in which the header went first.

#include "ui/myuser/MyUserWidgetController.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "diduda/CheckBox.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/ParserFactory.h"
#include "support/NullSessionSettings.h"
#include "support/NullSettingsRepository.h"
#include "support/OthersText.h"
#include "support/RecordingServerGateway.h"
#include "support/ShownToolTip.h"
#include "ui/controls/SearchEditWidget.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/myuser/MyStatusWidget.h"
#include "ui/myuser/MyUserWidget.h"
#include "ui/widgets/AchievementWidget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

class OwnUserSettings : public testsupport::NullSettingsRepository
{
public:
    bool currentUser = true;
    bool multiWindow = false;
    bool hasCurrentUser() const override { return currentUser; }
    bool multiWindowMode() const override { return multiWindow; }
};

TEST(OwnStatusTextsTest, StatusLineAndPopupTextFollowTheStatusMessageAndBroadcastRules)
{
    // One input and its two expected forms. The line goes into a rich-text label and so is
    // escaped, while the pop-up text stays plain; a message with markup therefore has two
    // different expectations.
    struct Case
    {
        const char* name;
        int status;
        QString message;
        bool broadcast;
        QString room;
        QString line;
        QString popup;
    };
    // Broadcasting outranks the message: status 1 with "busy" and a room gives the room name in
    // both texts. Without a room name the line falls back to the status name, here "Away" and not
    // "busy", and the pop-up shows the hint to find a room. The "n/a" comparison is
    // case-sensitive, so "N/A" counts as a real message.
    const Case cases[] = {
        { "no message", 2, "", false, "", "Away", "Away" },
        { "n/a is no message", 1, "n/a", false, "", "Online", "Online" },
        { "N/A is a message", 1, "N/A", false, "", "N/A", "N/A" },
        { "message escaped", 3, "<b>hi</b> & bye", false, "", "&lt;b&gt;hi&lt;/b&gt; &amp; bye",
            "<b>hi</b> & bye" },
        { "broadcasting", 1, "busy", true, "Lounge & Bar", "Lounge &amp; Bar", "Lounge & Bar" },
        { "room name never markup", 1, "", true, "<b>X</b><img width=99999>",
            "&lt;b&gt;X&lt;/b&gt;&lt;img width=99999&gt;", "<b>X</b><img width=99999>" },
        { "broadcasting, no room", 2, "busy", true, "", "Away", "You're not in a room - Go find one :)" },
        { "unknown status", 9, "", false, "", "", "" },
    };
    for (const Case& c : cases) {
        // The rows share the same two expectations, so the trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        const ui::OwnStatusTexts texts = ui::ownStatusTexts(c.status, c.message, c.broadcast, c.room);
        EXPECT_EQ(texts.statusLineHtml, c.line);
        EXPECT_EQ(texts.popupText, c.popup);
    }
}

TEST(OwnStatusTextsTest, EmojiInTheMessageBecomeThirteenPixelPicturesAfterEscaping)
{
    duzi::emojione::EmojiStorage storage(QStringLiteral(":/test/myuser/emoji/"));
    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Stops here when the emoji resource did not load, since the later mismatch would otherwise
    // look like a parsing error.
    ASSERT_NE(storage.emojiByText(grinning), nullptr) << "fixture not loaded";
    // The factory is given the address of the local storage, so it has to be destroyed before this
    // test returns. The lambda writes each picture out as readable text with its size and inline
    // flag, and a true flag is printed as 1.
    duzi::parser::createParserFactory(
        &storage, [](duzi::emojione::Emoji* emoji, const QSize& size, bool inlineImage) {
            return QStringLiteral("<img alt=\"%1\" width=%2 height=%3 inline=%4>")
                .arg(emoji->unicode())
                .arg(size.width())
                .arg(size.height())
                .arg(inlineImage);
        });
    // One message holds markup, an emoji and a web address. The markup comes out escaped but the
    // picture's own tag does not, which shows that escaping runs before the emoji are replaced.
    // The address stays plain text.
    const ui::OwnStatusTexts texts = ui::ownStatusTexts(
        1, QStringLiteral("<i>hi</i> ") + grinning + QStringLiteral(" www.x.test"), false, {});
    // Taken down before the checks, while the storage is still alive, so that later tests do not
    // inherit the factory.
    duzi::parser::destroyParserFactory();
    EXPECT_EQ(texts.statusLineHtml,
        QStringLiteral("&lt;i&gt;hi&lt;/i&gt; <img alt=\"1f600\" width=13 height=13 inline=1> www.x.test"));
    EXPECT_EQ(texts.popupText, QStringLiteral("<i>hi</i> ") + grinning + QStringLiteral(" www.x.test"));
}

// Holds the controller with everything it talks to. Members are destroyed in reverse order, so the
// controller goes first, while the room manager, the settings, the own information and the session
// state it was given pointers to still exist. A field added for the controller's use belongs above
// it for the same reason.
class MyUserWidgetControllerTest : public ::testing::Test
{
protected:
    // Shared by the own information and the room manager, so its call list collects requests from
    // both.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::SessionState sessionState { nullptr };
    core::MyUserInfo myUserInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    OwnUserSettings settings;
    std::unique_ptr<core::rooms::Manager> rooms;
    // Read by a service lambda at the moment of the call. Changing it notifies nobody; a room
    // signal has to follow.
    int roomCount = 0;
    QString broadcastRoom;
    QList<QUrl> opened;
    QList<int> reported;
    // One entry for each picture asked for, written as uid, nickname and size, for example "42
    // alice 80x80".
    QStringList pictureRequests;
    // The callback the controller handed over when it subscribed. Tests call it with a uid to play
    // a picture change.
    std::function<void(int)> pictureChanged;
    std::unique_ptr<ui::MyUserWidgetController> controller;

    // Builds the room manager before the controller, which receives a raw pointer to it. The
    // window is shown and exposed because the tests click in it and check visibility; if the wait
    // fails, the assertion keeps the test body from running.
    void SetUp() override
    {
        core::rooms::ManagerServices roomServices;
        roomServices.isServiceStaff = [] { return false; };
        roomServices.storedJoinAsInvisible = [] { return std::optional<bool>(false); };
        roomServices.storeJoinAsInvisible = [](bool) {};
        rooms = std::make_unique<core::rooms::Manager>(
            &sessionState, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), roomServices);
        ui::MyUserServices s;
        s.myUserInfo = &myUserInfo;
        s.sessionState = &sessionState;
        s.roomManager = rooms.get();
        s.roomCount = [this] { return roomCount; };
        s.broadcastRoomName = [this] { return broadcastRoom; };
        s.settings = &settings;
        // Records the request before answering with a plain pixmap of exactly the size asked for,
        // so tests can count and read the requests without any picture loading.
        s.profilePicture = [this](int uid, const QString& nick, const QSize& size) {
            pictureRequests
                << QStringLiteral("%1 %2 %3x%4").arg(uid).arg(nick).arg(size.width()).arg(size.height());
            QPixmap p(size);
            p.fill(Qt::darkCyan);
            return p;
        };
        // Keeps the callback and returns an empty connection. Disconnecting that has no effect
        // here, so the callback can still be called after the header is gone, as the teardown test
        // does.
        s.subscribeProfilePictureChanged = [this](QObject*, std::function<void(int)> f) {
            pictureChanged = std::move(f);
            return QMetaObject::Connection();
        };
        // Appends the reference unchanged, so the opened address shows which one the controller
        // passed.
        s.upgradeSubscriptionUrl
            = [](const QString& ref) { return QUrl("https://svc.test/upgrade?ref=" + ref); };
        s.reportUpgradePageOpened = [this](int source) { reported << source; };
        s.openUrl = [this](const QUrl& url) { opened << url; };
        controller = std::make_unique<ui::MyUserWidgetController>(std::move(s));
        controller->widget()->resize(245, 93);
        controller->widget()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->widget()));
    }

    // Sends the account's information first and loggedIn second, so a listener of loggedIn can
    // already read uid 42 and "alice". A zero achievement or gift is left unset in the data
    // instead of being sent as a zero.
    void signIn(int achievement = 0, int giftId = 0)
    {
        brevont::domain::MyUserInfoData data;
        data.uid = 42;
        data.nickname = QStringLiteral("alice");
        data.subscriptionLevel = 2;
        if (achievement)
            data.achievement = achievement;
        if (giftId)
            data.giftId = giftId;
        emit gateway->myInfoChanged(data);
        emit sessionState.loggedIn(false);
    }

    // Gives null when no child of that type has the name. The lookup starts at the controller's
    // header, so it must not be used once the header has been deleted.
    template <typename T> T* find(const char* name) const
    {
        return controller->widget()->findChild<T*>(QString::fromLatin1(name));
    }
    // Found by type below the header, which makes the pop-up part of the header's object tree;
    // deleting the header deletes it too.
    ui::widgets::MyStatusWidget* statusPopup() const
    {
        return controller->widget()->findChild<ui::widgets::MyStatusWidget*>();
    }
    QString statusLine() const { return find<QLabel>("MyUserFull_Status_StatusText")->text(); }
    void clickStatusButton()
    {
        QTest::mouseClick(find<QWidget>("MyUserFull_Status_StatusButton"), Qt::LeftButton);
    }
};

TEST_F(MyUserWidgetControllerTest, SigningInFillsTheHeader)
{
    signIn();
    // No mode from the server yet.
    EXPECT_EQ(statusLine(), QStringLiteral("Offline"));
    // Calling last() on an empty list is not allowed, so the test stops here if no picture was
    // requested.
    ASSERT_FALSE(pictureRequests.isEmpty());
    EXPECT_EQ(pictureRequests.last(), QStringLiteral("42 alice 80x80"));
    // The status line follows the own information.
    myUserInfo.setStatus(2);
    EXPECT_EQ(statusLine(), QStringLiteral("Away"));
    myUserInfo.setStatusMessage(QStringLiteral("<i>x</i>"));
    EXPECT_EQ(statusLine(), QStringLiteral("&lt;i&gt;x&lt;/i&gt;"));
}

// The gift wins over the achievement: with achievement 3 and gift 77 the gift icon shows and the
// achievement badge stays hidden.
TEST_F(MyUserWidgetControllerTest, BadgesShowTheGiftBeforeTheAchievement)
{
    struct Case
    {
        const char* name;
        int achievement;
        int gift;
        bool achievementShown;
        bool giftShown;
    };
    const Case cases[] = {
        { "none", 0, 0, false, false },
        { "achievement", 3, 0, true, false },
        { "gift", 0, 77, false, true },
        { "both", 3, 77, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the row before left behind. The "gift" row sends no achievement at all, so
        // the 3 from the row above it could otherwise survive into this one.
        myUserInfo.reset();
        signIn(c.achievement, c.gift);
        // isHidden reads the widget's own flag, so the answer does not depend on whether the
        // parent window is on screen.
        EXPECT_EQ(!controller->widget()->findChild<ui::widgets::AchievementWidget*>()->isHidden(),
            c.achievementShown);
        EXPECT_EQ(!find<QWidget>("MyUserFull_GiftIcon")->isHidden(), c.giftShown);
    }
}

TEST_F(MyUserWidgetControllerTest, TheSearchBoxTakesFiftyCharactersAndClosesOnSignOut)
{
    auto* search = controller->widget()->findChild<ui::controls::SearchEditWidget*>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->accessibleName(), QStringLiteral("Contact List Search Text Box"));
    EXPECT_EQ(search->lineEdit()->accessibleName(), QStringLiteral("Contact List Search Input Field"));
    EXPECT_EQ(search->size(), QSize(245, 39));
    EXPECT_TRUE(search->isHidden());
    QTest::mouseClick(find<QWidget>("MyUserFull_SearchButton"), Qt::LeftButton);
    EXPECT_FALSE(search->isHidden());
    EXPECT_TRUE(find<QWidget>("MyUserFull_SettingsButton")->isHidden());

    QSignalSpy patterns(controller.get(), &ui::MyUserWidgetController::searchPatternChanged);
    // The keys arrive one at a time, so each accepted character gives one pattern signal. Of the
    // 60 typed, the last ten change nothing, which leaves 50 characters and 50 signals.
    QTest::keyClicks(search->lineEdit(), QString(60, QLatin1Char('a')));
    EXPECT_EQ(controller->searchText().size(), 50);
    EXPECT_EQ(patterns.count(), 50);
    // A search started elsewhere puts the focus back into the box with its text selected.
    search->lineEdit()->deselect();
    // The selection was cleared just before, so whatever is selected afterwards comes from this
    // call.
    controller->focusSearch();
    EXPECT_EQ(search->lineEdit()->selectedText(), controller->searchText());
    QSignalSpy enter(controller.get(), &ui::MyUserWidgetController::enterKeyInSearchEditPressed);
    QTest::keyClick(search->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);

    QSignalSpy closed(controller.get(), &ui::MyUserWidgetController::searchEditClosed);
    // Sign-out empties the text and brings the buttons back at once, while the box itself hides
    // after its slide. That is why the last check waits and the ones before it do not.
    emit sessionState.loggedOut(QStringLiteral("bye"));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(controller->searchText().isEmpty());
    EXPECT_FALSE(find<QWidget>("MyUserFull_SettingsButton")->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([search] { return search->isHidden(); }, 1000));
}

// The main window hides on sign-out before the panel hears of it; the next account must still
// find the search closed.
TEST_F(MyUserWidgetControllerTest, TheSearchBoxClosesOnSignOutWhileTheWindowIsHidden)
{
    auto* search = controller->widget()->findChild<ui::controls::SearchEditWidget*>();
    ASSERT_NE(search, nullptr);
    QTest::mouseClick(find<QWidget>("MyUserFull_SearchButton"), Qt::LeftButton);
    QTest::keyClicks(search->lineEdit(), QStringLiteral("car"));
    ASSERT_FALSE(search->isHidden());

    // Hidden before the sign-out signal, so the search has to close without a visible window to
    // slide in. After showing the window again the box must be hidden within half a second.
    controller->widget()->hide();
    emit sessionState.loggedOut(QString());
    controller->widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->widget()));
    EXPECT_TRUE(QTest::qWaitFor([search] { return search->isHidden(); }, 500));
    EXPECT_TRUE(controller->searchText().isEmpty());
    EXPECT_FALSE(find<QWidget>("MyUserFull_SearchButton")->isHidden());
}

TEST_F(MyUserWidgetControllerTest, AStatusChosenInThePopupReachesTheService)
{
    signIn();
    struct Row
    {
        const char* button;
        int status;
    };
    // Each row picks a status other than the one the row before left, 2, 3, 4 and then 1, so no
    // click repeats the current status.
    const Row rows[]
        = { { "MyUserFull_Status_ActionAway", 2 }, { "MyUserFull_Status_ActionDo-Not-Disturb", 3 },
              { "MyUserFull_Status_ActionInvisible", 4 }, { "MyUserFull_Status_ActionOnline", 1 } };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        clickStatusButton();
        ASSERT_TRUE(statusPopup()->isVisible());
        // Emptied after the pop-up has opened, so the modeChange found below must come from the
        // click on the status button.
        gateway->calls.clear();
        QTest::mouseClick(find<QWidget>(r.button), Qt::LeftButton);
        EXPECT_FALSE(statusPopup()->isVisible());
        EXPECT_EQ(myUserInfo.status(), r.status);
        EXPECT_TRUE(gateway->calls.contains(QStringLiteral("modeChange")))
            << gateway->calls.join(',').toStdString();
    }
    // A custom message goes out with the accept button.
    clickStatusButton();
    gateway->calls.clear();
    // The message is edited in place: a click opens the editor with its text selected.
    auto* edit = find<QTextEdit>("MyUserFull_Status_CustomStatusLabel");
    // A QTextEdit takes mouse clicks on its viewport, while keys go to the editor itself. The
    // click selects the old text, so the typed words replace it.
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("at lunch"));
    QTest::mouseClick(find<QWidget>("MyUserFull_Status_AcceptButton"), Qt::LeftButton);
    EXPECT_EQ(myUserInfo.statusMessage(), QStringLiteral("at lunch"));
    EXPECT_TRUE(gateway->calls.contains(QStringLiteral("modeChange")));
    EXPECT_EQ(statusLine(), QStringLiteral("at lunch"));
    // The pop-up closed mid-edit and opens again with the stored text, not the one before.
    clickStatusButton();
    EXPECT_EQ(statusPopup()->statusMessage(), QStringLiteral("at lunch"));
}

TEST_F(MyUserWidgetControllerTest, TheBroadcastSwitchMovesBeforeTheOwnInformation)
{
    signIn();
    clickStatusButton();
    // Notes the switch's state each time the own information reports a change. One click may
    // report several, and the first entry is the one that proves the switch had already moved.
    QList<bool> switchAtChange;
    QObject::connect(&myUserInfo, &core::MyUserInfo::changed,
        [this, &switchAtChange] { switchAtChange << statusPopup()->isRoomBroadcastChecked(); });
    auto* box = find<diduda::CheckBox>("MyUserFull_Status_BroadcastCheckBox");
    box->click();
    ASSERT_FALSE(switchAtChange.isEmpty());
    EXPECT_TRUE(switchAtChange.first());
    EXPECT_TRUE(myUserInfo.isRoomBroadcast());
    EXPECT_TRUE(gateway->calls.contains(QStringLiteral("setShowGroupsImIn")));
    // Broadcasting a room of another user's choosing: the name is text, the pop-up says it plainly.
    broadcastRoom = QStringLiteral("<b>Loud</b>");
    // The name was only stored in the fixture so far; this signal makes the controller fetch it.
    // The header then shows it escaped and the pop-up shows it as it is.
    emit rooms->broadcastRoomNameChanged();
    EXPECT_EQ(statusLine(), QStringLiteral("&lt;b&gt;Loud&lt;/b&gt;"));
    EXPECT_EQ(statusPopup()->statusMessage(), QStringLiteral("<b>Loud</b>"));
}

// The broadcast room's name is others' text in a rich label: no controls show, an override stays
// inside the name's own isolate.
TEST_F(MyUserWidgetControllerTest, TheBroadcastRoomsNameShowsNoControls)
{
    signIn();
    clickStatusButton();
    find<diduda::CheckBox>("MyUserFull_Status_BroadcastCheckBox")->click();
    ASSERT_TRUE(myUserInfo.isRoomBroadcast());
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        broadcastRoom = hostile.text;
        emit rooms->broadcastRoomNameChanged();
        // The pattern is a bare %1 because the room name makes up the whole line, with no words
        // around it.
        EXPECT_TRUE(testsupport::shownAsOthersText(
            testsupport::shownLabelText(find<QLabel>("MyUserFull_Status_StatusText")), QStringLiteral("%1"),
            hostile.visible, true));
    }
}

TEST_F(MyUserWidgetControllerTest, TheFirstJoinAndTheLastLeaveFlipTheInRoomState)
{
    const auto id = core::rooms::Id::fromTableId(3);
    struct Step
    {
        int count;
        bool join;
        bool inRoom;
    };
    // The count is the number of rooms after the join or leave. Going from 2 to 1 keeps the
    // in-room state, and reaching 0 ends it.
    const Step steps[] = { { 1, true, true }, { 2, true, true }, { 1, false, true }, { 0, false, false } };
    for (const Step& s : steps) {
        // Set before the signal, because the controller asks for the count while it handles the
        // signal.
        roomCount = s.count;
        if (s.join)
            emit rooms->roomJoined(id);
        else
            emit rooms->roomExited(id);
        EXPECT_EQ(statusPopup()->isInRoom(), s.inRoom) << s.count;
    }
}

TEST_F(MyUserWidgetControllerTest, MenuCommandFourteenOpensThePopupAndOthersAreIgnored)
{
    signIn();
    // Being registered as a listener is checked separately, since the events below are handed
    // straight to the controller.
    EXPECT_TRUE(ui::menu_events::listeners().contains(controller.get()));
    for (int command : { 13, 15, 27 }) {
        ui::menu_events::MenuEvent other(command);
        controller->onMenuEvent(&other);
        EXPECT_FALSE(statusPopup()->isVisible()) << command;
        EXPECT_FALSE(other.isAccepted());
    }
    ui::menu_events::MenuEvent setMessage(ui::menu_events::SetCustomMessage);
    controller->onMenuEvent(&setMessage);
    EXPECT_TRUE(statusPopup()->isVisible());
    EXPECT_FALSE(setMessage.isAccepted());
    // The card's corner sits under the status button.
    auto* button = find<QWidget>("MyUserFull_Status_StatusButton");
    // The target lies 10 px left of the button and 4 px below its bottom edge. The card starts 5
    // px right and 4 px down inside the pop-up window, past the shadow margin, so that inner point
    // is the one compared.
    const QPoint expected = button->mapToGlobal(QPoint(-10, button->height() + 4));
    const QPoint card = statusPopup()->mapToGlobal(QPoint(5, 4));
    EXPECT_EQ(card, expected);
    statusPopup()->hide();
}

TEST_F(MyUserWidgetControllerTest, TheUpgradeButtonOpensItsPageAndReportsItsSource)
{
    QTest::mouseClick(find<QWidget>("MyUserFull_SubscriptionButton"), Qt::LeftButton);
    // Comparing against a list of one entry also rules out a second opening from the same click.
    EXPECT_EQ(opened, QList<QUrl> { QUrl("https://svc.test/upgrade?ref=kvzulhead") });
    EXPECT_EQ(reported, QList<int> { 46 });
}

TEST_F(MyUserWidgetControllerTest, OnlyTheOwnProfilePictureChangeReloadsTheAvatar)
{
    signIn();
    const int before = pictureRequests.size();
    // A uid other than the signed-in 42 must cause no new request, while 42 itself causes exactly
    // one.
    pictureChanged(7);
    EXPECT_EQ(pictureRequests.size(), before);
    pictureChanged(42);
    EXPECT_EQ(pictureRequests.size(), before + 1);
}

TEST_F(MyUserWidgetControllerTest, AHeaderDeletedElsewhereIsNotTouchedAgain)
{
    signIn();
    QPointer<QWidget> header = controller->widget();
    QPointer<ui::widgets::MyStatusWidget> popup = statusPopup();
    // Plays a parent window that destroys its children before the controller goes. The pop-up goes
    // with the header, and the controller must then report a null widget.
    delete header.data();
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(controller->widget(), nullptr);
    // Services still talking during the teardown reach nothing that is gone.
    roomCount = 0;
    emit rooms->roomExited(core::rooms::Id::fromTableId(3));
    emit rooms->broadcastRoomNameChanged();
    myUserInfo.setStatus(2);
    emit sessionState.loggedIn(true);
    emit sessionState.loggedOut(QString());
    pictureChanged(42);
    ui::menu_events::MenuEvent setMessage(ui::menu_events::SetCustomMessage);
    controller->onMenuEvent(&setMessage);
    controller->focusSearch();
    EXPECT_TRUE(controller->searchText().isEmpty());
    // Destroyed here and not in the fixture's teardown, so that the controller's destructor runs
    // within this test with the header already gone.
    controller.reset();
}

} // namespace
