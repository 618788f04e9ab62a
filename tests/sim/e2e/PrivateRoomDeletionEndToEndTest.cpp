// Deleting a private room from its admin console while in it, against the simulated service: alice
// joins her new room "Den", opens the console from the room window and deletes the room; the room
// closes for her at once (no session, no room window, no camera) and "Rooms I Own" of My Rooms,
// hidden meanwhile, no longer lists it when it is shown again.

#include "EndToEndFixture.h"

#include "core/Core.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "data/media/ZulxmediaGateway.h"
#include "diduda/FlatButton.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "ui/rooms/admin/PrivateAdminConsoleWidget.h"
#include "ui/rooms/browser/MyRoomsBrowserController.h"
#include "ui/rooms/models/ModelItem.h"
#include "ui/rooms/models/MyRoomsModel.h"
#include "ui/zez/ConfirmationMessageBox.h"
#include "ui/zez/LayeredWidget.h"

#include "support/NullSettingsRepository.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::RoomId;

// Upper bound for each single wait, in milliseconds, not for the whole test; a wait ends as soon
// as its condition holds.
constexpr int kDeletionWaitMs = 15000;

// Builds the client by hand around the base fixture's gateway: directory, web services,
// private-room API and room manager, then publishes them through Core before the room windows
// exist. The services hold raw pointers to one another, so SetUp creates what is used before its
// users and TearDown releases in the opposite direction.
class PrivateRoomDeletionEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // checked here before its members are used.
        if (HasFatalFailure())
            return;
        testsupport::registerBundledFonts();
        router_ = std::shared_ptr<core::Router>(serviceRouter());
        // HasFailure also counts non-fatal failures, so an EXPECT that failed in the steps above
        // stops the setup too.
        ASSERT_FALSE(HasFailure());
        browser_ = std::make_shared<core::rooms::RoomBrowser>(gateway_, state_.get(), myInfo_.get(), router_.get());
        web_ = std::make_shared<core::web::WebServices>(myInfo_.get(), router_.get(), gateway_);
        web_->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        privateRooms_ = std::make_shared<core::rooms::unlisted::PrivateRoomsApi>(gateway_);
        browser_->setPrivateRoomsApi(privateRooms_.get());

        core::rooms::ManagerServices services = e2etest::roomManagerServices(media_, myInfo_.get());
        services.roomBrowser = browser_.get();
        // Captures this and reads browser_ at call time, so browser_ must stay set for as long as
        // the manager may ask for a token; TearDown resets rooms_ first.
        services.session.joinToken = [this](int privateId) { return browser_->joinToken(privateId); };
        rooms_ = std::make_shared<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);

        core::Core::Services published = startCore(router_.get(), myInfo_.get());
        published.roomBrowser = browser_;
        published.webServices = web_;
        published.privateRoomsApi = privateRooms_;
        published.roomManager = rooms_;
        // published is moved from here, so every service has to be assigned to it before this
        // call.
        core::Core::instance()->publish(std::move(published));

        ui::rooms::RoomWidgetManagerServices windows;
        windows.rooms = rooms_.get();
        windows.roomBrowser = browser_.get();
        windows.privateRooms = privateRooms_.get();
        // Points into the fixture itself, so windows_ must be gone before roomSettings_ is.
        windows.settings = &roomSettings_;
        windows_ = e2etest::shownRoomWindows(windows, hotkey_);
    }

    void TearDown() override
    {
        // gtest runs TearDown even when SetUp stopped early, so the steps below have to cope with
        // members that were never set; resetting an empty pointer does nothing.
        quitAsTheProgramDoes();
        myRooms_.reset();
        myRoomsPage_.reset();
        windows_.reset();
        // Objects released with deleteLater wait for an event loop; this destroys them now, while
        // Core and the services they may use still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (core::Core::instance())
            core::Core::destroy();
        rooms_.reset();
        privateRooms_.reset();
        web_.reset();
        browser_.reset();
        router_.reset();
        EndToEndRoomClient::TearDown();
    }

    // Finds the confirmation still waiting for an answer. A box already answered can linger in the
    // list, so finished ones are skipped; null means none is open yet, which lets the caller poll.
    static ui::zez::ConfirmationMessageBox* openQuestion()
    {
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            if (auto* box = qobject_cast<ui::zez::ConfirmationMessageBox*>(w); box && !box->isFinished())
                return box;
        return nullptr;
    }

    // Top-level widgets include hidden ones, so a console counts only once it is visible. Returns
    // null until then.
    static ui::rooms::PrivateAdminConsoleWidget* shownConsole()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* console = qobject_cast<ui::rooms::PrivateAdminConsoleWidget*>(w); console && console->isVisible())
                return console;
        return nullptr;
    }

    // Whether "Rooms I Own" of My Rooms lists the private room.
    bool myRoomsListsDen() const
    {
        namespace roles = ui::rooms::models;
        ui::rooms::models::MyRoomsModel* model = myRooms_->model();
        // An empty model also yields false, so absence proves something only after the room has
        // been seen listed once. Rows of another type are skipped before their room id is read.
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(roles::TypeRole).toInt() == roles::ModelItem::Room
                && index.data(roles::RoomIdRole).value<RoomId>().privateId() == privateId_)
                return true;
        }
        return false;
    }

    std::shared_ptr<core::Router> router_;
    std::shared_ptr<core::rooms::RoomBrowser> browser_;
    std::shared_ptr<core::web::WebServices> web_;
    std::shared_ptr<core::rooms::unlisted::PrivateRoomsApi> privateRooms_;
    std::shared_ptr<core::rooms::Manager> rooms_;
    testsupport::NullSettingsRepository roomSettings_;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey_ = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    std::unique_ptr<ui::rooms::RoomWidgetManager> windows_;
    std::unique_ptr<QWidget> myRoomsPage_;
    std::unique_ptr<ui::rooms::MyRoomsBrowserController> myRooms_;
    // Stays 0 until the service has assigned an id; myRoomsListsDen compares against it, so it
    // must be set before that is called.
    int privateId_ = 0;
};

TEST_F(PrivateRoomDeletionEndToEnd, TheDeletedRoomClosesForItsOwnerAndLeavesMyRooms)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded() && !myInfo_->loginKey().isEmpty(); },
        kDeletionWaitMs));
    // Connected before the request goes out, so the signal cannot be missed.
    QSignalSpy created(privateRooms_.get(), &core::rooms::unlisted::PrivateRoomsApi::roomCreated);
    core::rooms::unlisted::CreateRequest request;
    request.name = QStringLiteral("Den");
    privateRooms_->create(request);
    ASSERT_TRUE(created.wait(kDeletionWaitMs) || created.size() == 1);
    privateId_ = created.front().at(0).toInt();
    const RoomId den = RoomId::fromPrivateId(privateId_);
    // The manager asks the directory for the join token, so joining has to wait until the
    // directory has one for this room.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser_->joinToken(privateId_).isEmpty(); }, kDeletionWaitMs));

    // My Rooms shown once with Den among alice's rooms, then hidden behind the room.
    myRoomsPage_ = std::make_unique<QWidget>();
    myRoomsPage_->resize(900, 600);
    myRooms_ = std::make_unique<ui::rooms::MyRoomsBrowserController>();
    QWidget* page = myRooms_->widget(myRoomsPage_.get());
    // Given its size explicitly, 900 by 600 like the parent, since the test puts no layout on the
    // parent.
    page->resize(myRoomsPage_->size());
    myRoomsPage_->show();
    myRooms_->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return myRoomsListsDen(); }, kDeletionWaitMs)) << "Den in Rooms I Own";
    // Hidden from here until after the deletion, so the final check covers a page that was not on
    // screen when the room went away.
    myRoomsPage_->hide();

    rooms_->joinRoom(den, 1);
    QSharedPointer<core::rooms::Session> session;
    // The predicate also stores the session it finds. Being joined is not enough: the admin
    // console needs alice to be recognised as admin.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (session = rooms_->findSession(den)) && session->isFullyJoined() && session->isAdmin(); },
        kDeletionWaitMs))
        << "alice in Den as its admin";
    // A QPointer turns null when its object is destroyed, which is how the test later sees that
    // the controller is really gone.
    QPointer<ui::rooms::RoomWidgetController> room;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (room = windows_->controllerForRoom(den)) != nullptr; }, kDeletionWaitMs));
    room->showAdminConsole();
    QPointer<ui::rooms::PrivateAdminConsoleWidget> window;
    // Waits until the console is idle as well as visible, so that the click does not land while it
    // is still busy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = shownConsole()) && !window->isBusy(); }, kDeletionWaitMs));
    // Drops the test's own strong reference, which would otherwise keep the session alive after
    // the room closes.
    session.reset();

    QSignalSpy exited(rooms_.get(), &core::rooms::Manager::roomExited);
    // Looked up by object name, so renaming the button in the console means changing it here too.
    window->findChild<diduda::FlatButton*>(QStringLiteral("PrivateConsole_DeleteRoom"))->click();
    ui::zez::ConfirmationMessageBox* question = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (question = openQuestion()) != nullptr; }, kDeletionWaitMs));
    // Answers the question directly instead of clicking its button.
    question->accept();
    // Null means destroyed, not merely hidden.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kDeletionWaitMs)) << "the console closes";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rooms_->findSession(den); }, kDeletionWaitMs))
        << "the room closes for its owner";
    // Exactly one exit: a deletion that closed the room twice would give 2 here.
    EXPECT_EQ(exited.size(), 1);
    // The controller may outlive the session briefly, so its destruction is waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(room.isNull(), kDeletionWaitMs);
    EXPECT_FALSE(windows_->controllerForRoom(den));
    // Passes with no iterations when alice administers no other room.
    for (const auto& info : browser_->administeredRooms())
        EXPECT_NE(info->id(), den) << "the directory forgot the room";

    myRoomsPage_->show();
    // No reload is called this time, unlike the first showing, so the list has to refresh by
    // itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !myRoomsListsDen(); }, kDeletionWaitMs))
        << "Rooms I Own catches up when shown again";
    testsupport::saveShot(page, QStringLiteral("my_rooms_after_deletion"));
    // The recorder's text is printed on failure, naming what the simulated service objected to.
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

} // namespace
