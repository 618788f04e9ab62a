// The private room's admin console against the simulated service: alice's new room "Den" loads its
// password, a rename goes through the service's name check and the update, and the window goes;
// a password the service refuses keeps it open with the rule under the field; the room is deleted
// from a second console, after its question.

#include "EndToEndFixture.h"

#include "app/ProfilePictureSources.h"

#include "core/Core.h"
#include "core/download/DownloadManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "domain/rooms/RoomJoinTokenRepository.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/StandInTitleBar.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "duzi/base/Reply.h"
#include "data/pictureinfo/RoomProfilePictureInfoProviderImpl.h"
#include "data/pictures/RoomProfilePictureRepositoryImpl.h"
#include "sim/core/PictureService.h"
#include "sim/core/PrivateRooms.h"
#include "sim/core/World.h"
#include "ui/rooms/admin/PrivateAdminConsoleController.h"
#include "ui/rooms/admin/PrivateAdminConsoleWidget.h"
#include "ui/rooms/browser/CreatePrivateRoomWidget.h"
#include "ui/rooms/browser/CreatePrivateRoomWidgetController.h"
#include "ui/rooms/browser/RoomFields.h"
#include "ui/rooms/models/ModelItem.h"
#include "ui/rooms/models/MyRoomsModel.h"
#include "ui/widgets/OpenFileDialog.h"
#include "ui/zez/ConfirmationMessageBox.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/ZezInfoMessage.h"

#include "support/MemoryPictureCache.h"
#include "support/RecordingMediaGateway.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Takes a private room through its admin console against the simulated service, from creation to
// rename, password, picture and deletion. The fixture wires the client's room, web and
// private-room services into Core; createDen() makes a room, openConsoleOfCreated() builds a
// session and console for it, and loadedWindow() shows the window and waits for its password
// answer. The tests then work the widgets and compare the result with the service's own records. A
// second fixture adds the picture repository and the My Rooms model, to follow one picture through
// upload, cache and display.
constexpr int kPrivateConsoleWaitMs = 15000;

class PrivateAdminConsoleEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        testsupport::registerBundledFonts();
        router_ = std::shared_ptr<core::Router>(serviceRouter());
        // HasFailure also sees non-fatal failures, so any problem noted while the router was made
        // stops the setup here.
        ASSERT_FALSE(HasFailure());
        me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        // The browser and the web layer receive plain pointers to the objects made just before
        // them, which fixes the order here and the reverse order in TearDown.
        browser_ = std::make_shared<core::rooms::RoomBrowser>(gateway_, state_.get(), me_.get(), router_.get());
        web_ = std::make_shared<core::web::WebServices>(me_.get(), router_.get(), gateway_);
        web_->setNetworkAccessManager(std::make_shared<QNetworkAccessManager>());
        privateRooms_ = std::make_shared<core::rooms::unlisted::PrivateRoomsApi>(gateway_);
        browser_->setPrivateRoomsApi(privateRooms_.get());
        // startCore() hands back a partly filled set of services. The rest is added to the same
        // set, so that Core gets everything in one publish.
        core::Core::Services services = startCore(router_.get(), me_.get());
        services.roomBrowser = browser_;
        services.webServices = web_;
        services.privateRoomsApi = privateRooms_;
        addServices(services);
        core::Core::instance()->publish(std::move(services));
    }

    // Lets a derived fixture add services before the publish. SetUp calls it once the router, the
    // browser and the web layer exist.
    virtual void addServices(core::Core::Services&) { }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // The file asker is set globally, and one test's asker refers to that test's local
        // variables, so it must not outlive the test.
        ui::widgets::setOpenFileNameAsker({});
        console_.reset();
        session_.reset();
        // Objects released with deleteLater() go only when their event is delivered. Delivering it
        // here lets them be destroyed while the services below still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // SetUp may have returned before Core was started.
        if (core::Core::instance())
            core::Core::destroy();
        privateRooms_.reset();
        web_.reset();
        browser_.reset();
        me_.reset();
        router_.reset();
        EndToEndClient::TearDown();
    }

    // alice's new private room and a session that knows it by its private id.
    void createDen(const QString& password)
    {
        signInAsAlice();
        // The spy is in place before the request goes out, so the signal cannot be missed.
        QSignalSpy created(privateRooms_.get(), &core::rooms::unlisted::PrivateRoomsApi::roomCreated);
        core::rooms::unlisted::CreateRequest request;
        request.name = QStringLiteral("Den");
        // Without a password the field is left unset rather than set to an empty string.
        if (!password.isEmpty())
            request.password = password;
        privateRooms_->create(request);
        // wait() reports only a signal that arrives while it waits; the size check accepts one
        // that was already recorded.
        ASSERT_TRUE(created.wait(kPrivateConsoleWaitMs) || created.size() == 1);
        openConsoleOfCreated(created.front().at(0).toInt(), created.front().at(1).toString());
    }

    // A session and an admin console for alice's room just created.
    void openConsoleOfCreated(int privateId, const QString& token)
    {
        privateId_ = privateId;
        token_ = token;
        // The token may be found in the browser itself or in its token repository, and either will
        // do. The repository pointer is checked because it can be null.
        ASSERT_TRUE(QTest::qWaitFor([&] { return browser_->joinToken(privateId_) == token_
                                                 || (browser_->joinTokenRepository()
                                                     && browser_->joinTokenRepository()->tokenFor(privateId_) == token_); },
            kPrivateConsoleWaitMs))
            << "the directory keeps the new room's token";
        core::rooms::SessionServices services;
        services.mediaGateway = std::make_shared<testsupport::RecordingMediaGateway>();
        // 1001 is given as the own user here and below, and isAdministeredRoom says yes for any
        // room, so the session counts its user as an administrator.
        services.audio.ownUserId = [] { return 1001; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return 1001; };
        services.isAdministeredRoom = [](int) { return true; };
        // The token is read from the fixture when asked for, not copied when the session is built.
        services.joinToken = [this](int) { return token_; };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        auto info = QSharedPointer<core::rooms::Info>::create(brevont::domain::RoomId::fromPrivateId(privateId_));
        info->setName(QStringLiteral("Den"));
        session_ = QSharedPointer<core::rooms::Session>::create(
            info, gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        console_ = std::make_unique<ui::rooms::PrivateAdminConsoleController>(session_);
    }

    // Shows the console and returns its window once it is no longer busy, that is, once the load
    // has been answered. Callers that watch it close keep it in a QPointer, since the window is
    // deleted on closing. Calling it again after a close opens and loads a new window.
    ui::rooms::PrivateAdminConsoleWidget* loadedWindow()
    {
        console_->show();
        ui::rooms::PrivateAdminConsoleWidget* window = console_->window();
        EXPECT_TRUE(window);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window && !window->isBusy(); }, kPrivateConsoleWaitMs))
            << "the password answer";
        return window;
    }

    // Finds a question still waiting for an answer. An answered box can stay in the list for a
    // while, so finished ones are skipped; otherwise a second question in the same test could be
    // mistaken for the first.
    static ui::zez::ConfirmationMessageBox* openQuestion()
    {
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            if (auto* box = qobject_cast<ui::zez::ConfirmationMessageBox*>(w); box && !box->isFinished())
                return box;
        return nullptr;
    }

    // Asks the service afresh with the room's token, so the result does not come from the window
    // or the session. A failed or empty answer gives an empty string, which equals none of the
    // names the tests expect.
    QString roomNameAtService()
    {
        std::optional<QString> name;
        QObject context;
        bool done = false;
        privateRooms_->roomInfoList({ token_ })->subscribe(&context, [&](auto* r) {
            done = true;
            if (r->hasValue() && !r->value().isEmpty())
                name = r->value().front().name;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kPrivateConsoleWaitMs));
        return name.value_or(QString());
    }

    // The service's record of the room's picture; empty without one.
    QString pictureAtService()
    {
        sim::PrivateRoom room;
        // A room the service does not know gives the text "no room", so it cannot pass for a room
        // without a picture, which gives an empty string.
        return sim().world().privateRooms().byToken(token_, &room) ? room.imageName : QStringLiteral("no room");
    }

    // The newest shown message with the title, or null.
    static ui::zez::ZezInfoMessage* shownMessage(const QString& title)
    {
        // The search runs on after a match, so with two messages of the same title the later one
        // in the list is returned.
        ui::zez::ZezInfoMessage* found = nullptr;
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            if (auto* message = qobject_cast<ui::zez::ZezInfoMessage*>(w); message && message->title() == title)
                found = message;
        return found;
    }

    // Counts the requests of one name over the whole test, those made during setup included.
    int recorded(const QString& name)
    {
        int n = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            n += r.name == name ? 1 : 0;
        return n;
    }

    std::shared_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> me_;
    std::shared_ptr<core::rooms::RoomBrowser> browser_;
    std::shared_ptr<core::web::WebServices> web_;
    std::shared_ptr<core::rooms::unlisted::PrivateRoomsApi> privateRooms_;
    QSharedPointer<core::rooms::Session> session_;
    std::unique_ptr<ui::rooms::PrivateAdminConsoleController> console_;
    int privateId_ = 0;
    QString token_;
};

// Opens the console twice: first to check what was loaded and that an unchanged window simply
// closes, then to rename the room and save.
TEST_F(PrivateAdminConsoleEndToEnd, LoadRenameAndSaveUntilTheWindowGoes)
{
    createDen(QStringLiteral("letmein1"));
    ASSERT_FALSE(HasFatalFailure());
    // The QPointer becomes null when the window is deleted, and that is how the tests recognise a
    // closed console.
    QPointer<ui::rooms::PrivateAdminConsoleWidget> window = loadedWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Admin Console: Den"));
    // Where no window manager draws a frame, the window grows by its stand-in title bar.
    const auto* bar = window->findChild<diduda::StandInTitleBar*>();
    EXPECT_EQ(window->size(), QSize(516, 608 + (bar ? bar->addedHeight() : 0)));
    ui::rooms::RoomFields* fields = window->roomFields();
    EXPECT_EQ(fields->passwordEdit()->text(), QStringLiteral("letmein1"));
    EXPECT_TRUE(fields->requirePasswordCheckBox()->isChecked());
    // Nothing differs from the loaded values yet, so there is nothing to save.
    EXPECT_FALSE(window->isSaveButtonEnabled());
    testsupport::saveShot(window, QStringLiteral("private_console_loaded"));

    // The window's own close, held and decided on a later turn: nothing changed, so it goes.
    window->close();
    EXPECT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kPrivateConsoleWaitMs));
    window = loadedWindow();
    ASSERT_TRUE(window);
    // The earlier fields went with the first window, so the pointer is fetched again.
    fields = window->roomFields();

    fields->roomNameEdit()->setFocus();
    // With the old name selected, typing replaces it; otherwise the keys would be added to "Den".
    fields->roomNameEdit()->selectAll();
    QTest::keyClicks(fields->roomNameEdit(), QStringLiteral("Den Two"));
    // A changed name enables Save only after the service has answered the name check, hence the
    // wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isSaveButtonEnabled(); }, kPrivateConsoleWaitMs))
        << "the service's name check";
    window->findChild<diduda::FlatButton*>(QStringLiteral("PrivateConsole_Save"))->click();
    // The window is busy as soon as click() returns. Waiting for it to stop being busy is
    // therefore a sound way to wait for an answer.
    EXPECT_TRUE(window->isBusy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kPrivateConsoleWaitMs)) << "closed after the update";
    // Read from the service, since a closed window alone would not prove that the new name was
    // stored.
    EXPECT_EQ(roomNameAtService(), QStringLiteral("Den Two"));
    EXPECT_EQ(recorded(QStringLiteral("CliPrivateRoomAdmin_Update")), 1);
}

// Uses a room without a password, asks for one the service will not accept, and then deletes the
// room from the window that stayed open.
TEST_F(PrivateAdminConsoleEndToEnd, RefusedPasswordKeepsTheConsoleOpenThenTheRoomIsDeleted)
{
    createDen(QString());
    ASSERT_FALSE(HasFatalFailure());
    QPointer<ui::rooms::PrivateAdminConsoleWidget> window = loadedWindow();
    ASSERT_TRUE(window);
    ui::rooms::RoomFields* fields = window->roomFields();
    EXPECT_FALSE(fields->requirePasswordCheckBox()->isChecked());
    fields->requirePasswordCheckBox()->click();
    EXPECT_FALSE(window->isSaveButtonEnabled()) << "a password is required once asked for";
    fields->passwordEdit()->setFocus();
    QTest::keyClicks(fields->passwordEdit(), QStringLiteral("no!"));
    // Checked without a wait: unlike a name, a new password enables Save without asking the
    // service. Even "no!" is let through here, and the refusal comes with the answer to the
    // update.
    ASSERT_TRUE(window->isSaveButtonEnabled());
    window->findChild<diduda::FlatButton*>(QStringLiteral("PrivateConsole_Save"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isBusy(); }, kPrivateConsoleWaitMs));
    // Only the beginning is compared; the rule that follows it in the label may be worded freely.
    EXPECT_TRUE(fields->passwordErrorLabel()->text().startsWith(QStringLiteral("An invalid password was specified.")));
    EXPECT_FALSE(window.isNull());
    testsupport::saveShot(window, QStringLiteral("private_console_password_error"));

    // The spy is set before the click so that the deletion's signal is counted from the start.
    QSignalSpy deleted(privateRooms_.get(), &core::rooms::unlisted::PrivateRoomsApi::roomDeleted);
    window->findChild<diduda::FlatButton*>(QStringLiteral("PrivateConsole_DeleteRoom"))->click();
    ui::zez::ConfirmationMessageBox* question = nullptr;
    // The question is looked for repeatedly because it need not be open when click() returns. The
    // lambda stores the box it finds, so it can be answered afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (question = openQuestion()) != nullptr; }, kPrivateConsoleWaitMs));
    question->accept();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kPrivateConsoleWaitMs)) << "closed after the deletion";
    EXPECT_EQ(recorded(QStringLiteral("CliPrivateRoomAdmin_DeleteRoom")), 1);
    ASSERT_EQ(deleted.size(), 1);
    // The signal's first argument is the private id, which ties the deletion to this room.
    EXPECT_EQ(deleted.front().at(0).toInt(), privateId_);
}

TEST_F(PrivateAdminConsoleEndToEnd, AnOutstandingNameCheckDoesNotHoldASuccessfulSave)
{
    createDen(QStringLiteral("letmein1"));
    ASSERT_FALSE(HasFatalFailure());
    QPointer<ui::rooms::PrivateAdminConsoleWidget> window = loadedWindow();
    ASSERT_TRUE(window);
    ui::rooms::RoomFields* fields = window->roomFields();
    // The check of "DenA" is held for 4000, longer than the 3000 ms allowed for closing below. If
    // the save waited for the check, the test would fail.
    ASSERT_FALSE(sim().control(QStringLiteral("name-check-delay"), QStringLiteral("DenA 4000")).startsWith(QStringLiteral("error:")));
    // A name check goes out and is held; the name then goes back to the loaded one.
    fields->roomNameEdit()->setFocus();
    // The cursor goes to the end without selecting, so the key gives "DenA", the held name, and
    // Backspace restores "Den".
    fields->roomNameEdit()->end(false);
    QTest::keyClicks(fields->roomNameEdit(), QStringLiteral("A"));
    QTest::keyClick(fields->roomNameEdit(), Qt::Key_Backspace);
    fields->passwordEdit()->setFocus();
    fields->passwordEdit()->end(false);
    // The password becomes "letmein12". This is the change to be saved, as the name is back at its
    // loaded value.
    QTest::keyClicks(fields->passwordEdit(), QStringLiteral("2"));
    // Save is already enabled although the check of "DenA" is still out, because that name is no
    // longer in the field.
    ASSERT_TRUE(window->isSaveButtonEnabled());
    window->findChild<diduda::FlatButton*>(QStringLiteral("PrivateConsole_Save"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 3000))
        << "closed on the update's answer, before the held name check returns";
    EXPECT_EQ(recorded(QStringLiteral("CliPrivateRoomAdmin_Update")), 1);
}

TEST_F(PrivateAdminConsoleEndToEnd, WithoutAJoinTokenNothingIsSent)
{
    // Signs in and creates a real room; its id plus 1000 then serves as a room for which no token
    // is held.
    createDen(QString());
    ASSERT_FALSE(HasFatalFailure());
    // A room the directory holds no token for.
    auto info = QSharedPointer<core::rooms::Info>::create(brevont::domain::RoomId::fromPrivateId(privateId_ + 1000));
    info->setName(QStringLiteral("Elsewhere"));
    core::rooms::SessionServices services;
    services.mediaGateway = std::make_shared<testsupport::RecordingMediaGateway>();
    services.ownUserId = [] { return 1001; };
    services.audio.ownUserId = [] { return 1001; };
    services.audio.lateReconnectDelayMs = [] { return 1000; };
    services.isAdministeredRoom = [](int) { return true; };
    // An empty token is what the console gets for this room, and it has to stop there instead of
    // sending the request.
    services.joinToken = [](int) { return QString(); };
    services.muteSpeakerOnRoomJoin = [] { return false; };
    services.privateRoomsMuteMic = [] { return false; };
    auto elsewhere = QSharedPointer<core::rooms::Session>::create(
        info, gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
    // Taken before the second console opens, so the later comparison covers only what that console
    // sends.
    const int asked = recorded(QStringLiteral("CliPrivateRoomAdmin_GetLockword"));
    ui::rooms::PrivateAdminConsoleController console(elsewhere);
    console.show();
    ASSERT_TRUE(console.window());
    // No wait is needed: with nothing sent there is no answer to wait for, and the window is idle
    // as soon as it shows.
    EXPECT_FALSE(console.window()->isBusy());
    ui::zez::ZezInfoMessage* shown = nullptr;
    // Messages are taken whatever their title, since the title itself is checked next.
    for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
        if (auto* message = qobject_cast<ui::zez::ZezInfoMessage*>(w))
            shown = message;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), QStringLiteral("Failed to load room info"));
    EXPECT_EQ(shown->text(), QStringLiteral("Unknown error"));
    // Gives a request sent by mistake time to arrive before the count is compared.
    QTest::qWait(200);
    EXPECT_EQ(recorded(QStringLiteral("CliPrivateRoomAdmin_GetLockword")), asked);
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();

    // Such a request, were it sent, is what the service records against the client.
    QObject context;
    bool answered = false;
    // Sends on purpose the request the console held back. The callback notes any answer, success
    // or not, because what matters is the violation recorded at the service.
    privateRooms_->getPassword(QString())->subscribe(&context, [&](auto*) { answered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, kPrivateConsoleWaitMs));
    const QVector<sim::Violation> taken = takeViolations();
    // Exactly one violation also shows that the console's own attempt added none.
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.front().kind, sim::ViolationKind::BadCredentials);
    EXPECT_TRUE(taken.front().detail.contains(QStringLiteral("without a join token"))) << taken.front().detail.toStdString();
}

// The picture roads: a chosen picture goes up with the save, with the room's join token; a failed
// upload keeps the window open with its message; the delete asks first, then takes it away.
TEST_F(PrivateAdminConsoleEndToEnd, APictureGoesUpWithTheSaveAndIsDeletedAfterItsQuestion)
{
    createDen(QString());
    ASSERT_FALSE(HasFatalFailure());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("den.png"));
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(QStringLiteral("#54b7fe")));
    // The picture is written to a real file because the asker answers with a path, not with image
    // data.
    ASSERT_TRUE(picture.save(file));
    int asked = 0;
    // Takes the place of the system's file dialog. The reply gets its value first and is finished
    // afterwards, and the counter shows how often the console asked.
    ui::widgets::setOpenFileNameAsker(
        [&](QWidget*, const QString&, const QString&, const QString&, duzi::base::Reply<QString>* reply) {
            ++asked;
            reply->setValue(file);
            reply->finishLater();
        });

    // The service refuses the first upload: the window stays, with the reason.
    QPointer<ui::rooms::PrivateAdminConsoleWidget> window = loadedWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(pictureAtService().isEmpty());
    // Armed for a single upload: the first save is refused, and the second succeeds without
    // another control word.
    ASSERT_FALSE(sim().control(QStringLiteral("fail-next"), QStringLiteral("room-picture 500")).startsWith(QStringLiteral("error:")));
    // The signal is emitted directly, so the test starts where the window hands the wish to its
    // controller.
    emit window->changeAvatarClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isSaveButtonEnabled(); }, kPrivateConsoleWaitMs)) << "a picture to save";
    EXPECT_EQ(asked, 1);
    testsupport::saveShot(window, QStringLiteral("private_console_picture_chosen"));
    window->findChild<diduda::FlatButton*>(QStringLiteral("PrivateConsole_Save"))->click();
    // The refusal shows as a message while the window stays, so the wait is for the message and
    // not for the close.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage(QStringLiteral("Failed to upload room picture")) != nullptr; },
        kPrivateConsoleWaitMs));
    EXPECT_FALSE(window.isNull());
    EXPECT_TRUE(pictureAtService().isEmpty());
    testsupport::saveShot(window, QStringLiteral("private_console_upload_refused"));

    // Saved again, it goes up and the window goes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isBusy() && window->isSaveButtonEnabled(); }, kPrivateConsoleWaitMs));
    // The file is not chosen again; the window has to have kept the picture through the failed
    // upload.
    window->findChild<diduda::FlatButton*>(QStringLiteral("PrivateConsole_Save"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kPrivateConsoleWaitMs)) << "closed after the upload";
    EXPECT_FALSE(pictureAtService().isEmpty());

    // The delete asks; only a yes takes the picture away.
    window = loadedWindow();
    ASSERT_TRUE(window);
    emit window->deleteAvatarClicked();
    ui::zez::ConfirmationMessageBox* question = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (question = openQuestion()) != nullptr; }, kPrivateConsoleWaitMs));
    question->reject();
    // Gives a deletion started by mistake a turn of the event loop before the service's record is
    // read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(pictureAtService().isEmpty()) << "kept after a no";
    emit window->deleteAvatarClicked();
    // The rejected box no longer counts as open, so this finds the new question.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (question = openQuestion()) != nullptr; }, kPrivateConsoleWaitMs));
    question->accept();
    // The picture's absence is read at the service, not from the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictureAtService().isEmpty(); }, kPrivateConsoleWaitMs));
    EXPECT_FALSE(window.isNull()) << "the delete keeps the window";
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// Each admin request the service refuses shows its own title with the service's text, and the
// window stays usable.
TEST_F(PrivateAdminConsoleEndToEnd, RefusedAdminRequestsShowTheServicesText)
{
    createDen(QStringLiteral("letmein1"));
    ASSERT_FALSE(HasFatalFailure());
    // The first word names the kind of request to refuse and the rest is the text to answer with:
    // "update Busy, try later" refuses the next update with "Busy, try later".
    const auto failNext = [this](const char* kind) {
        return sim().control(QStringLiteral("private-fail-next"), QStringLiteral("%1 Busy, try later").arg(QLatin1String(kind)));
    };
    // An unknown kind is reported as an error, so a misspelt kind in the checks below would not
    // pass unnoticed.
    EXPECT_TRUE(failNext("nonsense").startsWith(QStringLiteral("error:")));

    ASSERT_FALSE(failNext("lockword").startsWith(QStringLiteral("error:")));
    // Shown directly instead of through loadedWindow(), because this load is meant to fail and the
    // message is the thing to wait for.
    console_->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage(QStringLiteral("Failed to load room info")) != nullptr; },
        kPrivateConsoleWaitMs));
    EXPECT_EQ(shownMessage(QStringLiteral("Failed to load room info"))->text(), QStringLiteral("Busy, try later"));
    // Clicks the message's own button and waits until it has left the list, so that a later search
    // for the same title cannot find the old one.
    const auto closeMessage = [](const QString& title) {
        QTest::mouseClick(shownMessage(title)->findChild<diduda::FlatButton*>("ZezInfoMessage_OkButton"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage(title) == nullptr; }, kPrivateConsoleWaitMs));
    };
    closeMessage(QStringLiteral("Failed to load room info"));

    // Only one load was refused, so showing the console again loads it normally.
    QPointer<ui::rooms::PrivateAdminConsoleWidget> window = loadedWindow();
    ASSERT_TRUE(window);
    const struct
    {
        const char* kind;
        const char* button;
        // Whether a question has to be accepted before the request is sent.
        bool asks;
        const char* title;
    } rows[] = {
        { "regenerate", "PrivateConsole_Regenerate", true, "Failed to regenerate room link" },
        { "delete", "PrivateConsole_DeleteRoom", true, "Failed to delete private room" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        // The refusal is armed before the click, so it is in place when the request arrives.
        ASSERT_FALSE(failNext(row.kind).startsWith(QStringLiteral("error:")));
        window->findChild<diduda::FlatButton*>(QLatin1String(row.button))->click();
        if (row.asks) {
            ui::zez::ConfirmationMessageBox* question = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (question = openQuestion()) != nullptr; }, kPrivateConsoleWaitMs));
            question->accept();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage(QLatin1String(row.title)) != nullptr; }, kPrivateConsoleWaitMs));
        // The title is the client's and names the action that failed; the text is the service's,
        // passed on unchanged.
        EXPECT_EQ(shownMessage(QLatin1String(row.title))->text(), QStringLiteral("Busy, try later"));
        // Read and closed, as the user does before going on: while it shows, it holds the keys.
        closeMessage(QLatin1String(row.title));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isNull() && !window->isBusy(); }, kPrivateConsoleWaitMs))
            << "the window stays and is usable";
    }

    // A refused update: the name stays at the service.
    ASSERT_FALSE(failNext("update").startsWith(QStringLiteral("error:")));
    ui::rooms::RoomFields* fields = window->roomFields();
    fields->roomNameEdit()->setFocus();
    fields->roomNameEdit()->selectAll();
    QTest::keyClicks(fields->roomNameEdit(), QStringLiteral("Den Three"));
    // The name check is not affected by the armed refusal: it still succeeds and enables Save, and
    // the update is the request that fails.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isSaveButtonEnabled(); }, kPrivateConsoleWaitMs));
    window->findChild<diduda::FlatButton*>(QStringLiteral("PrivateConsole_Save"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownMessage(QStringLiteral("Failed to set room name")) != nullptr; },
        kPrivateConsoleWaitMs));
    EXPECT_EQ(shownMessage(QStringLiteral("Failed to set room name"))->text(), QStringLiteral("Busy, try later"));
    EXPECT_FALSE(window.isNull());
    // "Den Three" was typed and sent but refused, so the service still answers with the old name.
    EXPECT_EQ(roomNameAtService(), QStringLiteral("Den"));
}

// A name the service's check refuses shows its reason under the field and holds the save back.
TEST_F(PrivateAdminConsoleEndToEnd, ATakenNameIsRefusedUnderTheField)
{
    createDen(QStringLiteral("letmein1"));
    ASSERT_FALSE(HasFatalFailure());
    QPointer<ui::rooms::PrivateAdminConsoleWidget> window = loadedWindow();
    ASSERT_TRUE(window);
    ui::rooms::RoomFields* fields = window->roomFields();
    fields->roomNameEdit()->setFocus();
    fields->roomNameEdit()->selectAll();
    // "Lounge" is a name the service already counts as taken.
    QTest::keyClicks(fields->roomNameEdit(), QStringLiteral("Lounge"));
    // The label fills when the check's answer arrives. Looking at Save alone would prove little,
    // as it is also disabled while a check is under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fields->roomNameErrorLabel()->text().isEmpty(); }, kPrivateConsoleWaitMs))
        << "the service's name check";
    EXPECT_EQ(fields->roomNameErrorLabel()->text(), QStringLiteral("This room name is already taken."));
    EXPECT_FALSE(window->isSaveButtonEnabled());
    testsupport::saveShot(window, QStringLiteral("private_console_name_taken"));
}

// The room's pictures as start-up composes them: the directory's names, the picture service, caches.
class PrivateRoomPictureEndToEnd : public PrivateAdminConsoleEndToEnd
{
protected:
    // Runs inside the base SetUp, so the browser, the router and the session state it uses are
    // already there.
    void addServices(core::Core::Services& services) override
    {
        auto* names = new app::pictures::RoomBrowserPictureSource(browser_);
        auto provider = std::make_unique<brevont::data::RoomProfilePictureInfoProviderImpl>(
            names, std::make_shared<app::pictures::SessionStatePictureSource>(state_.get()));
        // The provider uses the source through a plain pointer; making it the source's parent ties
        // their lifetimes together.
        names->setParent(provider.get());
        auto privateCache = std::make_unique<testsupport::MemoryPictureCache>();
        // The repository takes ownership of the cache, and this borrowed pointer lets a test look
        // into it. It is valid only as long as the repository lives.
        privateCache_ = privateCache.get();
        pictures_ = std::make_shared<brevont::data::RoomProfilePictureRepositoryImpl>(router_, std::move(provider),
            std::make_unique<testsupport::MemoryPictureCache>(), std::move(privateCache),
            std::make_unique<core::DownloadManager>());
        services.roomProfilePictureRepository = pictures_;
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // The model uses the browser and the picture repository, so it goes before the base class
        // releases the browser; the repository is released last.
        myRooms_.reset();
        PrivateAdminConsoleEndToEnd::TearDown();
        pictures_.reset();
    }

    // The colour the picture service paints the named picture in.
    static QRgb colourOf(const QString& imageName)
    {
        // Works out the expected colour from the picture's name, as the service paints its
        // pictures by name. The colour of the uploaded file therefore plays no part in the
        // comparisons.
        const QImage served = QImage::fromData(sim::PictureService::pictureFor(imageName));
        return served.pixel(served.rect().center());
    }

    static QRgb centreOf(const QPixmap& picture)
    {
        const QImage image = picture.toImage();
        // The alpha is forced to opaque so that only the colour counts. A null picture gives 0,
        // which is fully transparent and so equals no opaque colour.
        return image.isNull() ? 0 : image.pixel(image.rect().center()) | 0xff000000u;
    }

    // The picture of Den's row in My Rooms; null without one.
    QPixmap myRoomsPicture() const
    {
        namespace roles = ui::rooms::models;
        // The model also holds rows that are not rooms, so the type is checked before the room's
        // id.
        for (int row = 0; row < myRooms_->rowCount(); ++row) {
            const QModelIndex index = myRooms_->index(row, 0);
            if (index.data(roles::TypeRole).toInt() == roles::ModelItem::Room
                && index.data(roles::RoomIdRole).value<brevont::domain::RoomId>().privateId() == privateId_)
                return index.data(roles::PictureRole).value<QPixmap>();
        }
        return QPixmap();
    }

    // Chooses the file in the open console and saves; the window goes once the upload succeeded.
    void uploadThroughTheConsole(const QString& file)
    {
        // The path is captured by value because the asker stays set after this method has
        // returned.
        ui::widgets::setOpenFileNameAsker(
            [file](QWidget*, const QString&, const QString&, const QString&, duzi::base::Reply<QString>* reply) {
                reply->setValue(file);
                reply->finishLater();
            });
        QPointer<ui::rooms::PrivateAdminConsoleWidget> window = loadedWindow();
        ASSERT_TRUE(window);
        emit window->changeAvatarClicked();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isSaveButtonEnabled(); }, kPrivateConsoleWaitMs));
        window->findChild<diduda::FlatButton*>(QStringLiteral("PrivateConsole_Save"))->click();
        // A failed ASSERT leaves only this method, so the caller checks HasFatalFailure()
        // afterwards.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kPrivateConsoleWaitMs)) << "closed after the upload";
    }

    // With nothing changed, Cancel closes the window without a question. Waiting until it is gone
    // makes the next loadedWindow() start with a new one.
    static void cancelUnchanged(ui::rooms::PrivateAdminConsoleWidget* open)
    {
        QPointer<ui::rooms::PrivateAdminConsoleWidget> window = open;
        window->findChild<diduda::FlatButton*>(QStringLiteral("PrivateConsole_Cancel"))->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kPrivateConsoleWaitMs));
    }

    std::shared_ptr<brevont::data::RoomProfilePictureRepositoryImpl> pictures_;
    // Owned by the repository in pictures_.
    testsupport::MemoryPictureCache* privateCache_ = nullptr;
    std::unique_ptr<ui::rooms::models::MyRoomsModel> myRooms_;
};

// The picture chosen on the creation form is the new room's picture as soon as its upload is done:
// the console shows it with its Delete and My Rooms' tile repaints with it.
TEST_F(PrivateRoomPictureEndToEnd, APictureChosenAtCreationShowsInTheConsoleAndOnMyRooms)
{
    signInAsAlice();
    // Name checks made before the key has arrived would go out without it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !me_->loginKey().isEmpty(); }, kPrivateConsoleWaitMs))
        << "the name checks carry the login key";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("den.png"));
    QImage chosen(320, 200, QImage::Format_RGB32);
    chosen.fill(QColor(QStringLiteral("#e0561b")));
    ASSERT_TRUE(chosen.save(file));
    ui::widgets::setOpenFileNameAsker(
        [file](QWidget*, const QString&, const QString&, const QString&, duzi::base::Reply<QString>* reply) {
            reply->setValue(file);
            reply->finishLater();
        });

    // My Rooms follows the directory from before the creation, as on the page beside the form.
    myRooms_ = std::make_unique<ui::rooms::models::MyRoomsModel>(pictures_);
    myRooms_->setAdministeredRooms(browser_->administeredRooms());
    // The model is the connection's receiver, so the connection ends when the model is destroyed.
    QObject::connect(browser_.get(), &core::rooms::RoomBrowser::administeredChanged, myRooms_.get(),
        [this] { myRooms_->setAdministeredRooms(browser_->administeredRooms()); });
    QWidget page;
    page.resize(900, 700);
    ui::rooms::CreatePrivateRoomWidgetController creation;
    // Two separate moments are watched: the room exists at roomCreated, while finished comes after
    // its picture has been uploaded as well.
    QSignalSpy created(privateRooms_.get(), &core::rooms::unlisted::PrivateRoomsApi::roomCreated);
    QSignalSpy finished(&creation, &ui::rooms::CreatePrivateRoomWidgetController::finished);
    // The new room is painted at once (the active rooms' row), before its picture is uploaded.
    QObject::connect(privateRooms_.get(), &core::rooms::unlisted::PrivateRoomsApi::roomCreated, &creation,
        [this](int privateId) {
            // Asks for the picture while the service has none, so the repository has already dealt
            // with this room. The uploaded picture must then replace that earlier result.
            pictures_->profilePicture(brevont::domain::RoomId::fromPrivateId(privateId), QSize(40, 40));
        });
    auto* form = qobject_cast<ui::rooms::CreatePrivateRoomWidget*>(creation.widget(&page));
    ASSERT_TRUE(form);
    form->resize(page.size());
    page.show();
    // Mouse clicks need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ui::rooms::RoomFields* fields = form->fields();
    fields->roomNameEdit()->setFocus();
    fields->roomNameEdit()->selectAll();
    QTest::keyClicks(fields->roomNameEdit(), QStringLiteral("Den"));
    QTest::mouseClick(form->avatar(), Qt::LeftButton);
    // The click reaches the asker, whose answer comes later through the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->avatar()->isEmpty(); }, kPrivateConsoleWaitMs)) << "the chosen picture";
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->createButton()->isEnabled(); }, kPrivateConsoleWaitMs))
        << "the service's name check";
    QTest::mouseClick(form->createButton(), Qt::LeftButton);
    // As in createDen(), the size check covers a signal that came before the wait began.
    ASSERT_TRUE(finished.wait(kPrivateConsoleWaitMs) || finished.size() == 1) << "created and uploaded";
    ASSERT_EQ(created.size(), 1);
    // The room came from the form and not from createDen(), so the session and the console are
    // built here from the signal's id and token.
    openConsoleOfCreated(created.front().at(0).toInt(), created.front().at(1).toString());
    ASSERT_FALSE(HasFatalFailure());
    const QString named = pictureAtService();
    ASSERT_FALSE(named.isEmpty()) << "the upload reached the service";
    const QRgb expected = colourOf(named);
    // The row has a picture even before the uploaded one is loaded, so null would mean that the
    // room is not in the list.
    ASSERT_FALSE(myRoomsPicture().isNull()) << "the new room is one of alice's rooms";
    ASSERT_TRUE(QTest::qWaitFor([&] { return centreOf(myRoomsPicture()) == expected; }, kPrivateConsoleWaitMs))
        << "My Rooms shows the service's picture " << named.toStdString();
    ui::rooms::PrivateAdminConsoleWidget* window = loadedWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isDeletePictureVisible());
    auto* picker = window->findChild<ui::rooms::CreatePrivateRoomWidgetAvatar*>();
    ASSERT_TRUE(picker);
    // grab() renders the widget as it is drawn, so this tests what is on screen and not just which
    // picture was set.
    EXPECT_EQ(centreOf(picker->grab()), expected) << "the console shows the uploaded picture";
    testsupport::saveShot(window, QStringLiteral("private_console_picture_from_creation"));
    cancelUnchanged(window);
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

// An uploaded picture is the room's picture in the same session: the reopened console shows it with
// its Delete, My Rooms' tile repaints with it, and a second upload replaces the first everywhere.
TEST_F(PrivateRoomPictureEndToEnd, AnUploadedPictureShowsInTheConsoleAndOnMyRooms)
{
    createDen(QString());
    ASSERT_FALSE(HasFatalFailure());
    myRooms_ = std::make_unique<ui::rooms::models::MyRoomsModel>(pictures_);
    // Set once, with no connection to the browser: the room exists already, and a new picture has
    // to reach the tile through the repository alone.
    myRooms_->setAdministeredRooms(browser_->administeredRooms());
    ASSERT_FALSE(myRoomsPicture().isNull()) << "Den is one of alice's rooms";
    {
        ui::rooms::PrivateAdminConsoleWidget* window = loadedWindow();
        ASSERT_TRUE(window);
        // The state before any upload, against which the visible Delete in the loop below means
        // something.
        EXPECT_FALSE(window->isDeletePictureVisible()) << "no picture of its own yet";
        cancelUnchanged(window);
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("den.png"));
    QImage chosen(320, 200, QImage::Format_RGB32);
    chosen.fill(QColor(QStringLiteral("#54b7fe")));
    ASSERT_TRUE(chosen.save(file));
    QString previous;
    // The same file goes up twice. The service gives each upload a new name and paints by name, so
    // the expected colour is worked out again in each round, and an old picture left on display
    // can be noticed.
    for (int upload = 1; upload <= 2; ++upload) {
        SCOPED_TRACE(upload);
        uploadThroughTheConsole(file);
        ASSERT_FALSE(HasFatalFailure());
        const QString named = pictureAtService();
        ASSERT_FALSE(named.isEmpty());
        // In the first round the previous name is empty; in the second this proves that the upload
        // replaced the first picture.
        ASSERT_NE(named, previous);
        const QRgb expected = colourOf(named);
        ASSERT_TRUE(QTest::qWaitFor([&] { return centreOf(myRoomsPicture()) == expected; },
            kPrivateConsoleWaitMs))
            << "My Rooms shows the service's picture " << named.toStdString();
        // The cache key is the private id as decimal text, so room 7 is kept under "7". The
        // picture's name is not part of the key, and a new upload therefore overwrites the old
        // entry.
        const auto cached = privateCache_->value(QString::number(privateId_));
        ASSERT_TRUE(cached);
        EXPECT_EQ(cached->imageName, named) << "the room's one entry holds the newest picture";
        // The entry must be the room's own picture and not the default shown for a room without
        // one.
        EXPECT_FALSE(cached->isDefault);

        ui::rooms::PrivateAdminConsoleWidget* window = loadedWindow();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isDeletePictureVisible());
        auto* picker = window->findChild<ui::rooms::CreatePrivateRoomWidgetAvatar*>();
        ASSERT_TRUE(picker);
        EXPECT_EQ(centreOf(picker->grab()), expected) << "the console shows the uploaded picture";
        testsupport::saveShot(window, QStringLiteral("private_console_uploaded_%1").arg(upload));
        // The window has to go before the next round, which opens a new one for its upload.
        cancelUnchanged(window);
        previous = named;
    }
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

} // namespace
