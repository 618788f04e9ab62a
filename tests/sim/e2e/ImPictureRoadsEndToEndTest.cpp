// The picture roads of a docked conversation against the simulated service: a pasted picture file
// confirmed in "Send an image", a cancelled one, and a picture file dropped on the conversation, each
// through the real editor, the session's upload and the service's hand-over.

#include "ClientRequests.pb.h"
#include "LinkClicks.h"
#include "ProgramClient.h"
#include "ServerEvents.pb.h"
#include "core/Core.h"
#include "core/UsersInfoCache.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/chatlog/messages/Image.h"
#include "core/events/Bus.h"
#include "core/im/ImSessionImpl.h"
#include "core/im/Manager.h"
#include "core/im/SessionInterface.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "core/web/WebServices.h"
#include "data/deeplinks/DeepLinkExecutorImpl.h"
#include "data/gateway/BvlibGateway.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/im/UnreadConversationsImpl.h"
#include "data/rooms/RoomDirectoryGateway.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "diduda/BaseButton.h"
#include "domain/gateway/ChatlogImage.h"
#include "domain/im/UnreadConversations.h"
#include "sim/core/World.h"
#include "tests/core/router/RouterFakes.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/RecordingSoundPlayer.h"
#include "tests/support/Shots.h"
#include "tests/support/WorldIds.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/helpers/DefaultProfilePictures.h"
#include "ui/im/ImEditMessageWidget.h"
#include "ui/im/ImWidget.h"
#include "ui/im/SendImageConfirmation.h"
#include "ui/im/WelcomeToNonPrivateUserWidget.h"
#include "ui/im/WelcomeToPrivateUserWidget.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidgetController.h"
#include "ui/sounds/Sounds.h"
#include "ui/url/UrlOpener.h"
#include "ui/widgets/ImageDropArea.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include <httplib.h>

namespace {

using core::chatlog::messages::Message;

// Each test signs alice in, docks a conversation and works its widgets as a person would, with
// keys, clicks and drag events. What went out is then read from two sides: the session's chat log,
// where a picture row has no uuid until its upload is done, and the service's recorder, which
// lists the requests it received and the violations it noted. The signing in waits for the
// chat-history token before docking, because a token restarts the conversations. Nearly everything
// is asynchronous, so the helpers poll up to kWaitMs and return null when nothing came, and the
// tests must check for that.
class ImPictureRoadsEndToEnd : public e2etest::ProgramClient
{
protected:
    void SetUp() override
    {
        // Checked before the program starts; a failed assertion here ends SetUp, and the test's
        // body is then not run.
        ASSERT_TRUE(pictures_.isValid());
        ProgramClient::SetUp();
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // The clipboard belongs to the whole process, so a picture left on it could be pasted by a
        // later test.
        QApplication::clipboard()->clear();
        ProgramClient::TearDown();
    }

    // Signs alice in and docks echobot's conversation; the docked widget, or null.
    ui::im::ImWidget* dockEchobot() { return signInAndDock(world::echobot); }

    // Signs alice in and docks the conversation with `peer`; the docked widget, or null.
    ui::im::ImWidget* signInAndDock(brevont::domain::UserId peer)
    {
        // A token arriving later starts every conversation again, pictures on their way and all.
        QSignalSpy token(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryTokenReceived);
        // The spy above is already listening, so a token that arrives during the sign-in is
        // counted too.
        signInAsAlice();
        if (!QTest::qWaitFor([&] { return token.count() > 0; }, kWaitMs))
            return nullptr;
        if (!QTest::qWaitFor([this] { return app_->mainWindow()->isVisible(); }, kWaitMs))
            return nullptr;
        // A fixed size gives the clicks and the saved shots the same layout in every test that
        // docks this way.
        app_->mainWindow()->resize(1200, 900);
        return dock(peer);
    }

    // Docks the conversation with `peer` once it exists; the docked widget, or null.
    ui::im::ImWidget* dock(brevont::domain::UserId peer)
    {
        // The conversation is opened only when its session exists; the session is also needed
        // below to learn the peer's nickname.
        if (!QTest::qWaitFor([this, peer] { return !im()->imSession(peer).isNull(); }, kWaitMs))
            return nullptr;
        // The widget does not have to be there when this returns, which is why it is looked for
        // again and again below.
        main_->interactor()->openIm(peer, 0);
        ui::im::ImWidget* docked = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                // Several conversations can have a widget under this object name, so the right one
                // is told by the nickname on its label.
                for (auto* widget :
                    main_->mainWidget()->findChildren<ui::im::ImWidget*>(QStringLiteral("IM_WIDGET"))) {
                    auto* name = widget->findChild<QWidget*>(QStringLiteral("IM_UsernameLabel"));
                    // The peer is asked for anew at each turn, and a peer not yet known simply
                    // means another turn.
                    const auto zul = im()->imSession(peer)->peer();
                    // A widget counts only when it is visible, has its editor and shows the peer's
                    // nickname, so a half-built one is passed over.
                    if (widget->isVisible() && widget->findChild<ui::im::ImEditMessageWidget*>() && name
                        && zul && name->property("username").toString() == zul->nickname())
                        docked = widget;
                }
                return docked != nullptr;
            },
            kWaitMs);
        return docked;
    }

    // A small readable picture in the test's folder.
    QString pictureFile(const QString& name, Qt::GlobalColor colour) const
    {
        // The name may include a subfolder, as in "chosen/pick.png", but that folder has to exist
        // already because saving does not make it.
        const QString path = pictures_.filePath(name);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        // An empty string stands for a file that could not be written, and the tests check for it
        // before they go on.
        return picture.save(path, "PNG") ? path : QString();
    }

    // Offers the files as local URLs and not as image data. The caller takes the object over: the
    // clipboard becomes the owner of what it is given, and the drag test keeps its own in a
    // unique_ptr.
    static QMimeData* filesMimeData(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        return data;
    }

    // The conversation's picture rows: the uuid each has (empty while it is the upload's placeholder).
    QStringList pictureRows(brevont::domain::UserId peer = world::echobot) const
    {
        // Three results matter to the tests: an empty list when there is no session or no picture
        // row, one empty string while a picture is still uploading, and one uuid when it is done.
        QStringList out;
        const auto session = im()->imSession(peer);
        if (!session)
            return out;
        for (const auto& row : session->chatlog()->messages()) {
            // Rows of other kinds fail the cast and are left out, so the list's size is the number
            // of pictures and not of messages.
            if (const auto image = qSharedPointerDynamicCast<core::chatlog::messages::Image>(row))
                out << (image->image ? image->image->uuid : QString());
        }
        return out;
    }

    // The service's recorded requests, for a failure's message.
    QString requestNames()
    {
        QStringList names;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            names << r.name;
        // Keeps the last twelve names. With only five recorded the start would be -7, and mid()
        // then gives the whole list.
        return names.mid(names.size() - 12).join(QStringLiteral(", "));
    }

    // Counts the messages that hand an uploaded picture over to a peer, from whichever client they
    // came, since the recorder was started.
    int handOvers()
    {
        int n = 0;
        for (const sim::RecordedRequest& r : sim().recorder().requests())
            n += r.name == QLatin1String("CliWebFileTransferV2") ? 1 : 0;
        return n;
    }

    template <typename T> static T* visibleWidget()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The top-level widget itself is tested first, because findChildren looks only below
            // it and a dialog is a top-level widget.
            if (auto* self = qobject_cast<T*>(top); self && self->isVisible())
                return self;
            for (auto* child : top->findChildren<T*>()) {
                // Hidden widgets are passed over, so a dialog that has closed but is not yet
                // deleted does not count.
                if (child->isVisible())
                    return child;
            }
        }
        return nullptr;
    }

    // Ctrl+V in the editor with `path` on the clipboard; the confirmation it raised, or null.
    ui::zez::SendImageConfirmation* pastePicture(ui::im::ImEditMessageWidget* editor, const QString& path)
    {
        // The clipboard takes over the mime data, so it is not freed here.
        QApplication::clipboard()->setMimeData(filesMimeData({ path }));
        // The key press below goes to the edit field itself, so the paste takes the same way as a
        // person's Ctrl+V.
        editor->editField()->setFocus();
        QTest::keyClick(editor->editField(), Qt::Key_V, Qt::ControlModifier);
        ui::zez::SendImageConfirmation* confirmation = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (confirmation = visibleWidget<ui::zez::SendImageConfirmation>()) != nullptr; },
            kWaitMs);
        return confirmation;
    }

    // Returns nothing because the ASSERT macros need a void function. A failed one leaves only
    // this helper; the calling test goes on and fails at its next wait.
    static void clickButton(QWidget* parent, const QString& objectName)
    {
        auto* button = parent->findChild<QWidget*>(objectName);
        ASSERT_NE(button, nullptr) << objectName.toStdString();
        // A click sent to a hidden button would prove nothing about what a person can reach.
        ASSERT_TRUE(button->isVisible()) << objectName.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Holds the picture files a test makes; the folder and its files go with the fixture.
    QTemporaryDir pictures_;
};

// A pasted picture file asks first: Cancel sends nothing, Send uploads it and the conversation's
// row takes the service's picture. Cancel comes first, so one hand-over in all proves it sent none.
TEST_F(ImPictureRoadsEndToEnd, APastedPictureGoesOutOnlyAfterSend)
{
    ui::im::ImWidget* docked = dockEchobot();
    ASSERT_NE(docked, nullptr);
    auto* editor = docked->findChild<ui::im::ImEditMessageWidget*>();
    ASSERT_NE(editor, nullptr);
    // Two files with different names and colours keep the cancelled picture and the sent one apart
    // in a saved shot.
    const QString cancelled = pictureFile(QStringLiteral("cancelled.png"), Qt::darkRed);
    const QString sent = pictureFile(QStringLiteral("sent.png"), Qt::darkCyan);
    ASSERT_FALSE(cancelled.isEmpty());
    ASSERT_FALSE(sent.isEmpty());

    auto* first = pastePicture(editor, cancelled);
    ASSERT_NE(first, nullptr);
    // The preview is read on a worker thread.
    ASSERT_TRUE(QTest::qWaitFor([first] { return !first->isPreparingPreview(); }, kWaitMs));
    EXPECT_FALSE(first->preview().isNull());
    clickButton(first, QStringLiteral("SendImageConfirmation_CancelButton"));
    // The first confirmation must be gone before the second paste, or pastePicture would find the
    // old one and return it.
    ASSERT_TRUE(
        QTest::qWaitFor([] { return visibleWidget<ui::zez::SendImageConfirmation>() == nullptr; }, kWaitMs));
    // The path is not pasted as text either.
    EXPECT_TRUE(editor->text().isEmpty());
    // Not even a placeholder row may appear, since that would mean an upload had begun.
    EXPECT_TRUE(pictureRows().isEmpty());

    auto* second = pastePicture(editor, sent);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([second] { return !second->isPreparingPreview(); }, kWaitMs));
    // The second picture's preview is awaited as well, so the shot below shows it and not the
    // preparing state.
    EXPECT_FALSE(second->preview().isNull());
    testsupport::saveShot(app_->mainWindow(), QStringLiteral("paste_confirmation"));
    clickButton(second, QStringLiteral("SendImageConfirmation_SendButton"));
    // A lone placeholder gives one empty string, so the wait goes on until that same row has its
    // uuid.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pictureRows().size() == 1 && !pictureRows().first().isEmpty(); }, kWaitMs))
        << pictureRows().join(QLatin1Char(',')).toStdString() << " after " << requestNames().toStdString();
    EXPECT_EQ(handOvers(), 1);
    const auto session = im()->imSession(world::echobot);
    std::shared_ptr<brevont::domain::ChatlogImage> uploaded;
    // There is exactly one picture row at this point, so the last match is the one that was sent.
    for (const auto& row : session->chatlog()->messages()) {
        if (const auto image = qSharedPointerDynamicCast<core::chatlog::messages::Image>(row))
            uploaded = image->image;
    }
    ASSERT_TRUE(uploaded);
    // For a uuid of abc the path would be /cdn/abc/, so the address and the uuid must name the
    // same upload.
    EXPECT_EQ(uploaded->imageUrl.path(), QStringLiteral("/cdn/%1/").arg(uploaded->uuid));
    EXPECT_TRUE(editor->text().isEmpty());
    // The row fetches the service's picture for the conversation to show.
    const QString preview = QStringLiteral("GET /cdn/%1/").arg(uploaded->uuid);
    // The fetch follows the row's change at some later time, so it is polled for. Only the start
    // of the name is compared, as more may follow the uuid in the path.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const sim::RecordedRequest& r : sim().recorder().requests()) {
                if (r.name.startsWith(preview))
                    return true;
            }
            return false;
        },
        kWaitMs))
        << requestNames().toStdString();
    testsupport::saveShot(app_->mainWindow(), QStringLiteral("pasted_picture_sent"));
    // Each violation is added as a failure that does not stop the test, so they are all listed
    // with their details.
    for (const sim::Violation& v : sim().recorder().violations())
        ADD_FAILURE() << v.detail.toStdString();
}

// A picture file dragged over the conversation opens the drop veil over its window; dropped there,
// it goes out like a chosen one and the veil goes. A file that is no picture opens no veil.
TEST_F(ImPictureRoadsEndToEnd, ADroppedPictureGoesOutThroughTheDropVeil)
{
    ui::im::ImWidget* docked = dockEchobot();
    ASSERT_NE(docked, nullptr);
    const QString dropped = pictureFile(QStringLiteral("dropped.png"), Qt::darkGreen);
    ASSERT_FALSE(dropped.isEmpty());
    const QString text = pictures_.filePath(QStringLiteral("notes.txt"));
    {
        // The inner block closes the file, so its text is on disk before it is offered in a drag.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }

    // A drag event keeps only a pointer to its mime data, so the data has to outlive every event
    // made from it.
    const std::unique_ptr<QMimeData> notPicture(filesMimeData({ text }));
    QDragEnterEvent refused(QPoint(20, 20), Qt::CopyAction, notPicture.get(), Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the answer can be read on the next line.
    QApplication::sendEvent(docked, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(visibleWidget<ui::widgets::ImageDropArea>(), nullptr);

    const std::unique_ptr<QMimeData> picture(filesMimeData({ dropped }));
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, picture.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(docked, &enter);
    EXPECT_TRUE(enter.isAccepted());
    ui::widgets::ImageDropArea* veil = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (veil = visibleWidget<ui::widgets::ImageDropArea>()) != nullptr; }, kWaitMs));
    // The veil covers the whole window and not only the conversation the drag entered.
    EXPECT_EQ(veil->size(), docked->window()->size());
    // The veil may be deleted once the picture is dropped. The guarded pointer turns null then,
    // where the plain one would dangle.
    const QPointer<QWidget> veilAlive(veil);

    // The veil now lies under the pointer, so it gets an enter event of its own before the drop,
    // as in a real drag.
    QDragEnterEvent overVeil(
        veil->rect().center(), Qt::CopyAction, picture.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(veil, &overVeil);
    QDropEvent drop(
        QPointF(veil->rect().center()), Qt::CopyAction, picture.get(), Qt::LeftButton, Qt::NoModifier);
    // Emptied just before the drop, so sounds from signing in and docking do not count in the
    // check below.
    sounds_.played.clear();
    QApplication::sendEvent(veil, &drop);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pictureRows().size() == 1 && !pictureRows().first().isEmpty(); }, kWaitMs))
        << pictureRows().join(QLatin1Char(',')).toStdString() << " after " << requestNames().toStdString();
    EXPECT_EQ(handOvers(), 1);
    // Either end will do: the veil may be deleted or merely hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return veilAlive.isNull() || !veilAlive->isVisible(); }, kWaitMs));
    // A dropped picture goes out without the send sound.
    for (const auto& played : sounds_.played)
        EXPECT_NE(played.sound, 7);
    for (const sim::Violation& v : sim().recorder().violations())
        ADD_FAILURE() << v.detail.toStdString();
}

// The picture button opens "Select an image" in the kept folder over the conversation; the file
// accepted there goes out, and its folder is kept for the next time.
TEST_F(ImPictureRoadsEndToEnd, APictureChosenInTheDialogGoesOut)
{
    // The kept folder is set before the button is clicked, because the dialog has to open in it.
    settings()->setChatlogImageDir(pictures_.path());
    ui::im::ImWidget* docked = dockEchobot();
    ASSERT_NE(docked, nullptr);
    // The subfolder differs from the kept one, so the check at the end can tell whether the
    // setting moved with the choice.
    ASSERT_TRUE(QDir(pictures_.path()).mkpath(QStringLiteral("chosen")));
    const QString chosen = pictureFile(QStringLiteral("chosen/pick.png"), Qt::darkMagenta);
    ASSERT_FALSE(chosen.isEmpty());
    auto* button = docked->findChild<diduda::BaseButton*>(QStringLiteral("ImEditImageButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->variant(), 0);
    // The test relies on this click returning while the dialog is still open; a dialog run in a
    // blocking loop here would hold the test at this line.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = visibleWidget<QFileDialog>()) != nullptr; }, kWaitMs));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select an image"));
    // Canonical paths are compared because a temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(pictures_.path()).canonicalPath());
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(button->variant(), 1) << "the button looks pressed while the dialog is open";
    testsupport::saveShot(dialog, QStringLiteral("picture_dialog"));
    EXPECT_TRUE(pictureRows().isEmpty()) << "nothing goes out before the answer";

    dialog->selectFile(chosen);
    // accept() is a protected slot of QFileDialog, so it is called by name through the meta-object
    // system.
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pictureRows().size() == 1 && !pictureRows().first().isEmpty(); }, kWaitMs))
        << pictureRows().join(QLatin1Char(',')).toStdString() << " after " << requestNames().toStdString();
    EXPECT_EQ(handOvers(), 1);
    // The button goes back from 1 to its resting look once the dialog has been answered.
    EXPECT_EQ(button->variant(), 0);
    // The kept folder was the temporary folder itself before; now it has to be its subfolder
    // "chosen", where the file was.
    EXPECT_EQ(QDir(settings()->chatlogImageDir()).canonicalPath(),
        QDir(pictures_.filePath(QStringLiteral("chosen"))).canonicalPath());
    for (const sim::Violation& v : sim().recorder().violations())
        ADD_FAILURE() << v.detail.toStdString();
}

// A picture on its way when a new chat-history token restarts the conversation stays in it, and
// takes the service's picture once its upload is done.
TEST_F(ImPictureRoadsEndToEnd, APictureOnItsWayOutlivesANewHistoryToken)
{
    ui::im::ImWidget* docked = dockEchobot();
    ASSERT_NE(docked, nullptr);
    auto* editor = docked->findChild<ui::im::ImEditMessageWidget*>();
    ASSERT_NE(editor, nullptr);
    // The same session object is watched through the restart, which is expected to reload it in
    // place.
    const auto session = im()->imSession(world::echobot);
    // The first history must be in, or its loading could later be taken for the reload the new
    // token causes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->isChatHistoryLoaded(); }, kWaitMs));
    const QString path = pictureFile(QStringLiteral("slow.png"), Qt::darkBlue);
    ASSERT_FALSE(path.isEmpty());
    // Asks the service to hold an upload back, so that the row is still a placeholder when the
    // token arrives. It must be set before Send; an answer that starts with "error:" means the
    // command was not carried out.
    ASSERT_FALSE(sim()
                     .control(QStringLiteral("stall"), QStringLiteral("upload 3000 1"))
                     .startsWith(QStringLiteral("error:")));

    auto* confirmation = pastePicture(editor, path);
    ASSERT_NE(confirmation, nullptr);
    clickButton(confirmation, QStringLiteral("SendImageConfirmation_SendButton"));
    // The comparison is with a list of one empty string, a row without a uuid, and not with an
    // empty list, which would mean no row yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictureRows() == QStringList { QString() }; }, kWaitMs))
        << pictureRows().join(QLatin1Char(',')).toStdString();

    // Made after the first load and before the new token, so whatever it counts belongs to the
    // restart.
    QSignalSpy reloaded(session.data(), &core::im::ImSession::chatHistoryLoaded);
    EXPECT_FALSE(sim()
                     .control(QStringLiteral("token"), QString::number(world::alice))
                     .startsWith(QStringLiteral("error:")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reloaded.count() > 0; }, kWaitMs))
        << requestNames().toStdString();
    EXPECT_EQ(pictureRows(), QStringList { QString() }) << "the placeholder stays through the restart";
    // The same single row must now get its uuid; a second row would make the size 2 and the wait
    // would fail.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pictureRows().size() == 1 && !pictureRows().first().isEmpty(); }, kWaitMs))
        << pictureRows().join(QLatin1Char(',')).toStdString() << " after " << requestNames().toStdString();
    // One hand-over shows that the restart did not send the picture a second time.
    EXPECT_EQ(handOvers(), 1);
    for (const sim::Violation& v : sim().recorder().violations())
        ADD_FAILURE() << v.detail.toStdString();
}

// Empty conversations greet by the peer's privacy: carol takes messages from anyone, erin (made
// private) only from her contacts. A new token reloads the history and shows a new card in place
// of the old; the first message takes it away.
TEST_F(ImPictureRoadsEndToEnd, AnEmptyConversationGreetsByThePeersPrivacy)
{
    // Set before alice signs in, so erin is private from the first time her conversation is
    // opened.
    ASSERT_FALSE(sim()
                     .control(QStringLiteral("privacy"), QStringLiteral("erin on"))
                     .startsWith(QStringLiteral("error:")));
    ui::im::ImWidget* carol = signInAndDock(world::carol);
    ASSERT_NE(carol, nullptr);
    // The new token makes the conversation drop this card, so it is held by a guarded pointer, and
    // the pointer turning null is the sign that the old card has gone.
    QPointer<ui::im::WelcomeToNonPrivateUserWidget> open;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            open = carol->findChild<ui::im::WelcomeToNonPrivateUserWidget*>();
            return open && open->isVisible();
        },
        kWaitMs));
    testsupport::saveShot(app_->mainWindow(), QStringLiteral("welcome_open_peer"));

    const auto carolSession = im()->imSession(world::carol);
    QSignalSpy reloaded(carolSession.data(), &core::im::ImSession::chatHistoryLoaded);
    EXPECT_FALSE(sim()
                     .control(QStringLiteral("token"), QString::number(world::alice))
                     .startsWith(QStringLiteral("error:")));
    // Both must have happened: the history is loaded again and the first card is deleted. Only
    // then does counting the cards say something about the new one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reloaded.count() > 0 && open.isNull(); }, kWaitMs));
    // Exactly one card is asked for, as merely finding one would also pass with two on top of each
    // other.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return carol->findChildren<ui::im::WelcomeToNonPrivateUserWidget*>().size() == 1; }, kWaitMs));

    // dock() gives up if no session with the peer turns up, so erin is watched first.
    main_->interactor()->watchUser(world::erin);
    ui::im::ImWidget* erin = dock(world::erin);
    ASSERT_NE(erin, nullptr);
    ui::im::WelcomeToPrivateUserWidget* closed = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            closed = erin->findChild<ui::im::WelcomeToPrivateUserWidget*>();
            return closed && closed->isVisible();
        },
        kWaitMs));
    // The two greetings exclude each other, so the open one must be missing here.
    EXPECT_FALSE(erin->findChild<ui::im::WelcomeToNonPrivateUserWidget*>());
    testsupport::saveShot(app_->mainWindow(), QStringLiteral("welcome_private_peer"));
    // Shows that the service was asked about privacy. Carol's conversation may have asked too, so
    // the number is only a lower bound.
    int checks = 0;
    for (const sim::RecordedRequest& r : sim().recorder().requests())
        checks += r.name == QLatin1String("CliPrivacyCheck") ? 1 : 0;
    EXPECT_GE(checks, 1);

    auto* editor = erin->findChild<ui::im::ImEditMessageWidget*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("hello erin"));
    // Return in the edit field sends the text the way a person does, and that first message is
    // what removes the card.
    QTest::keyClick(editor->editField(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !erin->hasWelcomeScreen(); }, kWaitMs));
    for (const sim::Violation& v : sim().recorder().violations())
        ADD_FAILURE() << v.detail.toStdString();
}

// A private message with an exit link, opened the way start-up wires the opener: the click reaches
// the executor as other people's text and the program goes on; a link that only navigates (home)
// still runs from the conversation.
TEST_F(ImPictureRoadsEndToEnd, APrivateMessagesLinkCannotQuitTheProgram)
{
    // Declared before the executor whose handler holds its address, so the counter outlives both.
    int quits = 0;
    brevont::data::DeepLinkExecutorImpl links(
        std::make_unique<e2etest::QuitCountingHandler>(state_, me_, router_, &quits),
        std::make_unique<brevont::data::DeepLinkErrorHandlerImpl>(nullptr), nullptr);
    // The opener is set for the whole process and holds the local executor by reference, so it has
    // to be taken back before the test ends. The origin is passed on unchanged, because the
    // executor needs it to tell whose text the link came from.
    ui::url::setDeepLinkExecutor(
        [&links](const QUrl& url, brevont::domain::LinkOrigin origin) { links.execute(url, origin); });
    // The sign-in steps stand here one by one, and not through signInAndDock, because bob's
    // message has to be sent between signing in and docking.
    QSignalSpy token(gateway_.get(), &brevont::domain::ServerGateway::imChatHistoryTokenReceived);
    signInAsAlice();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return token.count() > 0 && app_->mainWindow()->isVisible(); }, kWaitMs));
    app_->mainWindow()->resize(1200, 900);
    // The command takes the sender's id first and then the text, which runs on to the end with its
    // spaces.
    ASSERT_FALSE(
        sim()
            .control(QStringLiteral("im"), QStringLiteral("%1 look brevont://exit now").arg(world::bob))
            .startsWith(QStringLiteral("error")));
    // dock() waits until there is a session with bob, after the message from him has been sent.
    ui::im::ImWidget* docked = dock(world::bob);
    ASSERT_NE(docked, nullptr);
    e2etest::expectRefusedLinkClick(
        QStringLiteral("look brevont://exit now"), QStringLiteral("brevont://exit"), kWaitMs);
    EXPECT_EQ(quits, 0) << "other people's text does not quit the program";
    EXPECT_TRUE(app_->mainWindow()->isVisible());

    // This second link is the counter-check: it shows that a click in the conversation does reach
    // the executor, so a count of 0 above is a refusal and not a click that went nowhere.
    ASSERT_FALSE(sim()
                     .control(QStringLiteral("im"), QStringLiteral("%1 try brevont://home").arg(world::bob))
                     .startsWith(QStringLiteral("error")));
    QTextBrowser* line = nullptr;
    // The line is drawn some time after the message arrives, so it is polled for before it can be
    // clicked.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (line = e2etest::shownChatLine(QStringLiteral("try brevont://home"))) != nullptr; },
        kWaitMs));
    ASSERT_TRUE(e2etest::clickChatLink(line, QStringLiteral("brevont://home")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return main_->mainViewStateController()->currentState() == ui::helpers::MainViewState::Home; },
        kWaitMs))
        << "a link that only navigates still runs from a conversation";
    // Takes back the lambda that refers to the local executor before that executor is destroyed.
    ui::url::setDeepLinkExecutor({});
}

// A picture file's bytes, as a person's other client would send them.
QByteArray pngOf(const QSize& size, Qt::GlobalColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Gives a null image when the bytes are no readable picture, which the callers test for. The
// orientation stored in a file is applied, so sizes are compared as a viewer would show them.
QImage decoded(const std::string& bytes)
{
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

// Pictures reach the other side as they were sent: alice's window sends one to bob (signed in on
// another client), who hears it as a message naming the service's copy of it; bob sends one back
// and alice's open conversation shows it. A picture to a closed conversation counts once.
TEST_F(ImPictureRoadsEndToEnd, PicturesReachTheOtherSideAsSent)
{
    // Bob is a bare protocol client without windows, signed in before alice sends, so that her
    // picture reaches him while he is connected.
    sim::testing::RelayTestClient bob;
    ASSERT_TRUE(bob.connectTo(sim().relayPort()));
    ASSERT_TRUE(bob.startUp());
    ASSERT_TRUE(bob.signIn(QStringLiteral("bob"), QStringLiteral("builder7")));
    ui::im::ImWidget* docked = signInAndDock(world::bob);
    ASSERT_NE(docked, nullptr);
    auto* editor = docked->findChild<ui::im::ImEditMessageWidget*>();
    ASSERT_NE(editor, nullptr);
    const auto session = im()->imSession(world::bob);
    // The history has to be in before the rows are counted, or pictures from it could later pass
    // for new ones.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->isChatHistoryLoaded(); }, kWaitMs));
    // The number so far is kept because the conversation may already have pictures; the checks
    // below ask for one more than this.
    const int before = pictureRows(world::bob).size();
    httplib::Client service("127.0.0.1", sim().httpPort());
    // Only the path of the address is used, so the picture is fetched from the simulated service
    // whatever host the address names. A failed request and an unreadable body both give a null
    // image.
    const auto served = [&service](const QString& url) {
        const auto answer = service.Get(QUrl(url).path().toStdString().c_str());
        return answer && answer->status == 200 ? decoded(answer->body) : QImage();
    };

    // alice to bob.
    const QString path = pictureFile(QStringLiteral("to-bob.png"), Qt::darkGreen);
    ASSERT_FALSE(path.isEmpty());
    auto* confirmation = pastePicture(editor, path);
    ASSERT_NE(confirmation, nullptr);
    clickButton(confirmation, QStringLiteral("SendImageConfirmation_SendButton"));
    // bob's connection is read a little at a time: alice's client runs on this thread too.
    QString markup;
    (void)QTest::qWaitFor(
        [&] {
            sim::testing::ReceivedEvent event;
            // Events of other kinds are read and dropped; the loop ends at the first picture
            // message from alice or when nothing more is waiting.
            while (markup.isEmpty() && bob.next(&event, 5)) {
                SvrInstantMessage im;
                if (event.type == Svr_InstantMessage && im.ParseFromString(event.payload)
                    && im.uid() == world::alice
                    && QString::fromStdString(im.text()).startsWith(QLatin1String("<pimage")))
                    markup = QString::fromStdString(im.text());
            }
            return !markup.isEmpty();
        },
        kWaitMs);
    ASSERT_FALSE(markup.isEmpty()) << "bob never heard of the picture";
    // Picks one quoted attribute out of the message's markup: with src="x" in it, asking for src
    // gives x. A missing attribute gives an empty string.
    const auto attribute = [&markup](const char* name) {
        return QRegularExpression(QStringLiteral("%1=\"([^\"]+)\"").arg(QLatin1String(name)))
            .match(markup)
            .captured(1);
    };
    const QImage atBob = served(attribute("src"));
    ASSERT_FALSE(atBob.isNull()) << markup.toStdString();
    // The size is the one pictureFile draws, so the picture was not scaled on its way.
    EXPECT_EQ(atBob.size(), QSize(64, 48));
    // Each channel may differ by up to 8, because a picture may be encoded again on the way. Dark
    // green has a green value of 128, so 120 to 136 pass, with red and blue at 8 or less.
    const auto near = [](QRgb pixel, Qt::GlobalColor colour) {
        const QColor expected(colour);
        return qAbs(qRed(pixel) - expected.red()) <= 8 && qAbs(qGreen(pixel) - expected.green()) <= 8
            && qAbs(qBlue(pixel) - expected.blue()) <= 8;
    };
    EXPECT_TRUE(near(atBob.pixel(10, 10), Qt::darkGreen)) << QColor(atBob.pixel(10, 10)).name().toStdString();
    EXPECT_FALSE(served(attribute("thumbnail")).isNull());
    // alice's own row shows the same copy.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return pictureRows(world::bob).size() == before + 1 && !pictureRows(world::bob).last().isEmpty();
        },
        kWaitMs));
    // The uuid bob was told and the one in alice's row must agree, so both sides name one stored
    // copy.
    EXPECT_EQ(pictureRows(world::bob).last(), attribute("uuid"));

    // bob to alice, the way his client sends: a signature, the upload, the hand-over.
    const auto sendFromBob = [&](Qt::GlobalColor colour, const char* clientId) -> QString {
        // The user is read from the service's world for his login key, which goes along as a
        // header of the signature request.
        sim::WorldUser bobUser;
        EXPECT_TRUE(sim().world().user(world::bob, &bobUser));
        const httplib::Headers key { { "lk", bobUser.loginKey.toStdString() } };
        const auto signature = service.Post(
            "/ws/mobile/", key, "{\"method\":\"ImageWS.getUploadCareSignature\"}", "application/json");
        // EXPECT is used and followed by a plain return, because ASSERT cannot be used in a lambda
        // that returns a string.
        EXPECT_TRUE(signature && signature->status == 200);
        if (!signature)
            return QString();
        // Any missing level of the JSON turns into an empty object, so a malformed answer shows up
        // as an empty signature and a failing upload.
        const QJsonObject result = QJsonDocument::fromJson(QByteArray::fromStdString(signature->body))
                                       .object()
                                       .value(QStringLiteral("result"))
                                       .toObject();
        // Parts with an empty file name are ordinary form fields. JSON numbers are held as
        // doubles, so the expiry is turned into a whole number first; printed as a double it could
        // come out in exponent form.
        const httplib::MultipartFormDataItems parts {
            { "UPLOADCARE_PUB_KEY", "0123456789abcdef0123", "", "" },
            { "signature", result.value(QStringLiteral("signature")).toString().toStdString(), "", "" },
            { "expire",
                QString::number(qint64(result.value(QStringLiteral("expire")).toDouble())).toStdString(), "",
                "" },
            { "file", pngOf(QSize(50, 30), colour).toStdString(), "from-bob.png", "image/png" },
        };
        const auto upload = service.Post("/upload/base/", parts);
        EXPECT_TRUE(upload && upload->status == 200);
        if (!upload)
            return QString();
        const QString uuid = QJsonDocument::fromJson(QByteArray::fromStdString(upload->body))
                                 .object()
                                 .value(QStringLiteral("file"))
                                 .toString();
        // The upload alone does not reach alice; this message names her as the destination. The
        // upload's uuid travels in the field for the upload signature.
        CliWebFileTransferV2 transfer;
        transfer.set_type(Cli_WebFileTransferV2);
        transfer.set_transfer_option(1);
        transfer.set_destination_kind(WebFileTransfer_InstantMessage);
        transfer.set_destination_id(world::alice);
        transfer.set_upload_signature(uuid.toStdString());
        // Each message bob sends in this test has its own id, "77", "78" and "79", so none can
        // pass for a repeat of another.
        transfer.set_client_message_id(clientId);
        bob.send(transfer);
        return uuid;
    };
    const QString back = sendFromBob(Qt::darkRed, "77");
    ASSERT_FALSE(back.isEmpty());
    // Looks for this very uuid, because alice's own picture is already among the rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictureRows(world::bob).contains(back); }, kWaitMs))
        << pictureRows(world::bob).join(QLatin1Char(',')).toStdString() << " after "
        << requestNames().toStdString();
    std::shared_ptr<brevont::domain::ChatlogImage> arrived;
    for (const auto& row : session->chatlog()->messages()) {
        // Matched by uuid for the same reason: the conversation now holds pictures from both
        // sides.
        if (const auto image = qSharedPointerDynamicCast<core::chatlog::messages::Image>(row);
            image && image->image && image->image->uuid == back)
            arrived = image->image;
    }
    ASSERT_TRUE(arrived);
    const QImage atAlice = served(arrived->imageUrl.toString());
    // The size differs from the 64 by 48 alice sent, so her own picture cannot be mistaken for
    // his.
    EXPECT_EQ(atAlice.size(), QSize(50, 30));
    EXPECT_TRUE(near(atAlice.pixel(5, 5), Qt::darkRed)) << QColor(atAlice.pixel(5, 5)).name().toStdString();
    testsupport::saveShot(app_->mainWindow(), QStringLiteral("picture-from-bob"));

    // With the conversation closed, one picture is one unread message.
    main_->interactor()->openIm(world::echobot, 0);
    // Bob's conversation counts as closed only when another has taken its place, so the docking is
    // awaited before anything is sent.
    ASSERT_NE(dock(world::echobot), nullptr);
    // Taken after the change of conversation, so only what arrives from here on is counted.
    const int unreadBefore = unread()->unreadMessageCount(world::bob);
    const QString closed = sendFromBob(Qt::darkBlue, "78");
    // The session goes on taking rows while its conversation is not shown, so the arrival can be
    // seen there before the counter is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictureRows(world::bob).contains(closed); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return unread()->unreadMessageCount(world::bob) == unreadBefore + 1; }, kWaitMs))
        << unread()->unreadMessageCount(world::bob) << " after " << unreadBefore;
    QTest::qWait(300); // a second count would come right behind the first
    // The wait above would stop at the first moment the count is right, so it is read once more
    // after the pause to catch a picture counted twice.
    EXPECT_EQ(unread()->unreadMessageCount(world::bob), unreadBefore + 1);
    // And a text after it is one more.
    CliInstantMessage text;
    text.set_type(Cli_InstantMessage);
    text.set_target_uid(world::alice);
    text.set_text("did you see it?");
    text.set_client_message_id("79");
    bob.send(text);
    // Counted from the same start as before: one for the picture and one for the text.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return unread()->unreadMessageCount(world::bob) == unreadBefore + 2; }, kWaitMs))
        << unread()->unreadMessageCount(world::bob) << " after " << unreadBefore;
    // The same pause as after the picture, so a text counted twice would show as three.
    QTest::qWait(300);
    EXPECT_EQ(unread()->unreadMessageCount(world::bob), unreadBefore + 2);
    for (const sim::Violation& v : sim().recorder().violations())
        ADD_FAILURE() << v.detail.toStdString();
}

} // namespace
