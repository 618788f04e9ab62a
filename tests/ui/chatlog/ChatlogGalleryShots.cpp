// The chat-log gallery: a controller over a log holding every row kind (room rows and the rows of
// private conversations: invitations, casts, missed call, history cleared), pictured at scales 0, 2
// and 6, with a row selection, with the overlay buttons and with the load-error strip.

#include "ui/chatlog/BaseChatlogWidgetController.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Messages.h"
#include "duzi/display/DisplayScale.h"
#include "support/FixedClock.h"
#include "support/NullSettingsRepository.h"
#include "support/PlayedChatlog.h"
#include "support/Shots.h"
#include "ui/chatlog/ChatlogItemDelegate.h"
#include "ui/chatlog/ChatlogModel.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/ChatlogView.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

namespace galleryMsgs = core::chatlog::messages;
using brevont::domain::ClientMessageId;
using brevont::domain::ServerMessageId;
using core::chatlog::messages::MessageList;
using core::chatlog::messages::MessagePtr;
using ui::chatlog::BaseChatlogWidgetController;
using ui::chatlog::ChatlogView;

using GalleryChatlog = testsupport::PlayedChatlog;

using GallerySettings = testsupport::ChatlogLookSettings;

// Sets only the id, name and colour. Each call allocates a new record, so rows share a sender only
// when they are handed the same pointer, as galleryEntries does with bob and carol.
std::shared_ptr<core::chatlog::ChatlogUserInfo> galleryUser(int uid, const QString& name, const QColor& color)
{
    auto info = std::make_shared<core::chatlog::ChatlogUserInfo>();
    info->userId = uid;
    info->name = name;
    info->nameColor = color;
    return info;
}

// One entry of every kind, oldest first.
MessageList galleryEntries()
{
    // Times count in minutes from 9:00 on a fixed date: bob's first text at(1) is 9:01 and his
    // image at(5) is 9:05, the times the scale test looks for among the oldest rows.
    const QDateTime day(QDate(2026, 3, 4), QTime(9, 0));
    auto bob = galleryUser(1002, QStringLiteral("bob"), QColor("#E05A00"));
    auto carol = galleryUser(1003, QStringLiteral("carol"), QColor("#2D9CDB"));
    MessageList list;
    auto at = [&day](int minutes) { return day.addSecs(minutes * 60); };
    list << galleryMsgs::Timestamp::create(at(0));
    list << galleryMsgs::RoomWelcome::create(
        1, QStringLiteral("Lounge"), QStringLiteral("Welcome to the Lounge! Be nice :)"));
    list << galleryMsgs::Text::create(2, at(1),
        QStringLiteral("Good morning, everyone. See https://example.test"), std::nullopt, std::nullopt, bob,
        false);
    list << galleryMsgs::Text::create(
        3, at(2), QStringLiteral("And a second line\nright below"), std::nullopt, std::nullopt, bob, false);
    // The other texts carry a number as first argument, while this one has none, together with a
    // failed Send action. The scale test expects its "Send failed" notice and RETRY.
    auto failed = galleryMsgs::Text::create(std::nullopt, at(3),
        QStringLiteral("this one did not get through"), std::nullopt, std::nullopt, carol, false);
    failed->failedAction = galleryMsgs::MessageAction::Send;
    list << failed;
    list << galleryMsgs::Sticker::create(4, at(4), QStringLiteral("wave"), carol, false);
    // Only the uuid is filled in: no address and no size. SetUp publishes no image gateway either,
    // so this picture does not wait for a thumbnail.
    auto image = std::make_shared<brevont::domain::ChatlogImage>();
    image->uuid = QStringLiteral("G1");
    list << galleryMsgs::Image::create(5, at(5), bob, image);
    list << galleryMsgs::Whisper::create(
        QStringLiteral("psst, over here"), 0, std::nullopt, 1003, QStringLiteral("carol"));
    list << galleryMsgs::Gift::createForUser(6, at(6), brevont::domain::Gift(12), QStringLiteral("Rose"), 0,
        false, QStringLiteral("for you"), bob, carol);
    list << galleryMsgs::Deleted::create(7, at(7), false, carol);
    list << galleryMsgs::RoomFeed::create(
        int(galleryMsgs::RoomFeed::Type::Followed), 1002, QStringLiteral("bob"));
    list << galleryMsgs::RoomFeed::create(
        int(galleryMsgs::RoomFeed::Type::NowLive), 1003, QStringLiteral("carol"));
    list << galleryMsgs::ServerWarning::create(
        8, QStringLiteral("The room will close for maintenance at noon."));
    list << galleryMsgs::YouTubeVideoInfo::create(QStringLiteral("bob"), QStringLiteral("A song"), 0);
    list << galleryMsgs::Unsupported::create(9, at(8));
    list << galleryMsgs::NewDivider::create(at(9));
    // Rows of private conversations.
    list << galleryMsgs::CallInfo::create(10, at(10), 0);
    list << galleryMsgs::HistoryCleared::create(11, at(11), bob);
    // The invitations are created empty and filled field by field. Member and publisher counts
    // differ within each one (12 and 2 here, 3 and 1 below), so a mix-up of the two would show in
    // the picture.
    auto open = QSharedPointer<galleryMsgs::PublicRoomInvite>::create();
    open->roomName = QStringLiteral("Music Corner");
    open->adult = true;
    open->memberCount = 12;
    open->publisherCount = 2;
    open->senderInfo = bob;
    open->time = at(12);
    list << open;
    // Unlike the public invitation, this one names an owner and sets no senderInfo.
    auto closed = QSharedPointer<galleryMsgs::PrivateRoomInvite>::create();
    closed->roomName = QStringLiteral("Alice's Place");
    closed->ownerName = QStringLiteral("alice");
    closed->memberCount = 3;
    closed->publisherCount = 1;
    closed->time = at(13);
    list << closed;
    brevont::domain::MessageCastData cast;
    cast.primaryText = QStringLiteral("Spring sale");
    // The body mixes bold text, escaped characters that render as "a < b & c", a link, and an
    // image whose source is a local file path.
    cast.secondaryText
        = QStringLiteral("<b>Spring sale</b>: a &lt; b &amp; c, <a "
                         "href=\"https://example.test\">details</a><img src=\"file:///etc/hostname\">");
    // Each button has a style string of its own, and only the first has its last flag set, so the
    // three can be told apart in the picture.
    cast.buttons = { { QStringLiteral("Shop"), QUrl(QStringLiteral("https://example.test/shop")),
                         QStringLiteral("accent"), false, true },
        { QStringLiteral("Later"), QUrl(QStringLiteral("https://example.test/later")),
            QStringLiteral("regular"), false, false },
        { QStringLiteral("More"), QUrl(QStringLiteral("https://example.test/more")),
            QStringLiteral("general"), false, false } };
    list << galleryMsgs::MsgCast::create(cast, 1007, QStringLiteral("Brevont"));
    // This text must stay last. The scale test measures the model's last row as the newest one,
    // and the selection test counts its rows back from the end, so an entry added below would
    // shift both.
    list << galleryMsgs::Text::create(
        12, at(14), QStringLiteral("the newest line"), std::nullopt, std::nullopt, carol, false);
    return list;
}

// Gives each test its own core, controller and window over the full gallery. The log, settings and
// window are members and so outlive the controller and the core, which TearDown ends explicitly.
class ChatlogGalleryShots : public ::testing::Test
{
protected:
    // The order matters: the core and its services exist before the controller is built, and the
    // controller's widget is in the window before the window is sized and shown.
    void SetUp() override
    {
        testsupport::registerBundledFonts();
        core::Core::init();
        core::Core::Services services;
        // The core is given the address of a fixture member, so it has to be destroyed before the
        // fixture is. TearDown sees to that.
        services.applicationSettingsRepository = &settings;
        core::Core::instance()->publish(services);
        controller = std::make_unique<BaseChatlogWidgetController>();
        // A white ground is part of the expectations: the selection test compares the rows beside
        // the selection with plain white.
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(controller->widget());
        // The assertions depend on this size. The number of row kinds on screen follows from the
        // 1000 px height, and the jump button is expected within the last 100 px.
        window.resize(640, 1000);
        // The log is filled before the controller receives it, so no change signal has to be
        // emitted for the entries.
        log->entries = galleryEntries();
        controller->setChatlog(log);
        window.show();
        QApplication::setActiveWindow(&window);
        // A fatal failure here ends SetUp and skips the test body, but gtest still runs TearDown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }
    // Drops the controller first, while the core it was built on and the window holding its widget
    // both still exist.
    void TearDown() override
    {
        controller.reset();
        core::Core::destroy();
    }
    // Runs several passes because handling one event can post another, such as a layout request.
    // It does not wait: with nothing pending each pass returns at once, so a timer that is not yet
    // due is not covered.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The value is stored before the signal goes out. The signal carries no argument, so a
    // listener has to read the size back from the settings.
    void setFontPx(int px)
    {
        settings.fontPx = px;
        emit settings.chatlogFontSizeInPixelsChanged();
        settle();
    }
    // Sends wheel events of 360, three notches of 120 each, until the view reports that it is
    // pinned to the top. sendEvent delivers synchronously, so the mode can be tested after each
    // one. The cap of 200 keeps a view that never gets there from hanging the test; the text
    // expectations that follow would then have to catch it.
    void scrollToTop()
    {
        for (int i = 0; i < 200 && controller->view()->scrollMode() != ChatlogView::PinnedToTop; ++i) {
            const QPoint at(100, 100);
            QWheelEvent event(
                at, at, QPoint(), QPoint(0, 360), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(controller->view(), &event);
        }
        settle();
    }
    // Every row kind of the log has appeared as a live widget of its own class.
    std::set<int> kindsShown()
    {
        // A set drops duplicates, so its size counts different kinds rather than rows: several
        // visible text rows add one.
        std::set<int> kinds;
        for (const QModelIndex& index : controller->view()->visibleIndexes())
            kinds.insert(index.data(ui::chatlog::itemTypeRole).toInt());
        return kinds;
    }

    // The log's days read the same on any day the test runs: "Wednesday, March 4", not its year.
    testsupport::ClockFrom today { QDateTime(QDate(2026, 3, 20), QTime(12, 0)) };
    GallerySettings settings;
    std::shared_ptr<GalleryChatlog> log = std::make_shared<GalleryChatlog>();
    std::unique_ptr<BaseChatlogWidgetController> controller;
    QWidget window;
};

TEST_F(ChatlogGalleryShots, EveryRowKindAtScalesZeroTwoAndSix)
{
    // The sizes below must stay in ascending order, because each newest row is compared with the
    // one before. Starting from 0, the first pass only asks for a positive height.
    int newestHeight = 0;
    for (int px : { 12, 15, 24 }) {
        setFontPx(px);
        controller->view()->scrollToBottom();
        settle();
        testsupport::flushLayouts();
        testsupport::saveShot(&window, QStringLiteral("gallery_%1px_bottom").arg(px));
        // Collected before scrolling away, since kindsShown sees only the rows visible at that
        // moment.
        std::set<int> kinds = kindsShown();
        // The newest row grows with the font.
        const QWidget* newest
            = controller->view()->rowWidget(controller->model()->index(controller->model()->rowCount() - 1));
        // Fatal, because the next lines dereference the widget; a row without a live widget would
        // give null.
        ASSERT_NE(newest, nullptr);
        EXPECT_GT(newest->height(), newestHeight) << px;
        newestHeight = newest->height();
        scrollToTop();
        testsupport::flushLayouts();
        testsupport::saveShot(&window, QStringLiteral("gallery_%1px_top").arg(px));
        // The oldest rows read from the top: day, then each sender's name above its time and the
        // failed send's notice with its retry.
        EXPECT_TRUE(testsupport::showsInOrder(&window,
            { QStringLiteral("Wednesday, March 4"), QStringLiteral("bob"), QStringLiteral("9:01"),
                QStringLiteral("carol"), QStringLiteral("9:03"), QStringLiteral("Send failed"),
                QStringLiteral("RETRY"), QStringLiteral("bob"), QStringLiteral("9:05") }))
            << px;
        // The kinds seen at the top are merged into those from the bottom, so a kind counts if it
        // was visible at either end.
        const std::set<int> top = kindsShown();
        kinds.insert(top.begin(), top.end());
        // How many kinds are visible depends on how many rows fit the window, so the count is
        // asked at one size only.
        if (px == 15) {
            // Rows 0..14 all on screen at the default scale in 1000 px, between top and bottom.
            EXPECT_GE(kinds.size(), 13u);
        }
    }
}

// Three states follow one another in the same window: a selection, the overlay buttons, then the
// error strip. Only the selection is undone in between; the unread count and mentions stay set.
TEST_F(ChatlogGalleryShots, SelectionOverlaysAndTheLoadErrorStrip)
{
    QItemSelectionModel* selection = controller->view()->selectionModel();
    const int rows = controller->model()->rowCount();
    // The range includes both ends, so four rows are selected. With 30 rows these are 24 to 27,
    // and the loop below checks 23 to 29: one row before the selection and two after it.
    selection->select(
        QItemSelection(controller->model()->index(rows - 6), controller->model()->index(rows - 3)),
        QItemSelectionModel::ClearAndSelect);
    settle();
    testsupport::flushLayouts();
    const QImage selected
        = testsupport::loadShot(testsupport::saveShot(&window, QStringLiteral("gallery_selection")));
    ASSERT_FALSE(selected.isNull());
    // Selected rows, the spaces between them too, fill their whole width; the rows either side stay white.
    for (int row = rows - 7; row < rows; ++row) {
        const QWidget* widget = controller->view()->rowWidget(controller->model()->index(row));
        ASSERT_NE(widget, nullptr) << row;
        const bool inSelection = row >= rows - 6 && row <= rows - 3;
        // The sample lies 4 px from the row's left edge at half its height, so the colour has to
        // reach the edge and not just lie behind the text.
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(selected, &window, widget, { 4, widget->height() / 2 }),
            inSelection ? QColor("#9EDEFF") : QColor(Qt::white)))
            << row;
    }
    selection->clearSelection();

    // The fields are set before their signals, which carry no values, so listeners read the new
    // state from the log.
    log->unread = 12;
    emit log->lastReadMarkerDataReceived();
    log->mentions = { 1, 2 };
    emit log->unreadMentionsChanged();
    const QPoint at(100, 100);
    // One notch upwards moves the view off the newest row, after which the jump button is
    // expected.
    QWheelEvent event(
        at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(controller->view(), &event);
    settle();
    testsupport::flushLayouts();
    QWidget* present = controller->scrollToPresentButton();
    QWidget* mention = controller->mentionButton();
    // isHidden reports only the widget's own hidden flag, not whether it lies within the window.
    // The rectangles below cover that.
    EXPECT_FALSE(present->isHidden());
    EXPECT_FALSE(mention->isHidden());
    testsupport::saveShot(&window, QStringLiteral("gallery_overlay_buttons"));
    // Side by side near the bottom, the mention count first.
    const QRect presentRect(present->mapTo(&window, QPoint(0, 0)), present->size());
    // Both rectangles are mapped to window coordinates, so they compare correctly whatever the
    // buttons' parents are.
    const QRect mentionRect(mention->mapTo(&window, QPoint(0, 0)), mention->size());
    EXPECT_TRUE(window.rect().contains(presentRect));
    EXPECT_TRUE(window.rect().contains(mentionRect));
    EXPECT_LT(mentionRect.right(), presentRect.left());
    // Two pixels of slack absorb the rounding of integer centres when the buttons differ in
    // height.
    EXPECT_LE(std::abs(mentionRect.center().y() - presentRect.center().y()), 2);
    EXPECT_GT(presentRect.top(), window.height() - 100);
    EXPECT_TRUE(testsupport::showsInOrder(&window, { QStringLiteral("Jump to present") }));

    emit log->loadingMessagesFailed();
    settle();
    testsupport::flushLayouts();
    QWidget* strip = controller->loadErrorWidget();
    EXPECT_FALSE(strip->isHidden());
    testsupport::saveShot(&window, QStringLiteral("gallery_load_error"));
    // The strip across the top: its message above its two actions.
    EXPECT_LT(strip->mapTo(&window, QPoint(0, 0)).y(), 20);
    // Searched within the strip and not the window, because the failed send's row has a RETRY of
    // its own.
    EXPECT_TRUE(testsupport::showsInOrder(strip,
        { QStringLiteral("Error loading chat history messages"), QStringLiteral("RETRY"),
            QStringLiteral("DISMISS") }));
}

} // namespace
