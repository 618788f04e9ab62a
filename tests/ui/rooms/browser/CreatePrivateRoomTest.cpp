// The private-room page, its controller over scripted services (answers completed in the order a
// test chooses), the picture preparation and the browser's creation page. The directory's other
// pages are tested in RoomBrowserWidgetTest.cpp.
#include "ui/rooms/browser/CreatePrivateRoomWidget.h"
#include "ui/rooms/browser/CreatePrivateRoomWidgetController.h"
#include "ui/rooms/browser/RoomBrowserWidget.h"

#include "core/chatlog/ChatImageFiles.h"
#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/unlisted/PrivateRoomsApi.h"
#include "core/session/MyUserInfo.h"
#include "core/web/ValidatePrivateRoomNameResponse.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "domain/UploadImage.h"
#include "domain/gateway/PrivateRoomRecords.h"
#include "domain/gateway/RoomListRecords.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/base/Reply.h"
#include "tests/core/image/TestPictures.h"
#include "tests/support/NullSettingsRepository.h"
#include "support/NullSessionSettings.h"
#include "support/RecordingAnalytics.h"
#include "support/ShellServices.h"
#include "support/Shots.h"
#include "support/TestRoomsManager.h"
#include "tests/ui/rooms/browser/ScriptedCreationServices.h"
#include "ui/menu_events/Listener.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/widgets/OpenFileDialog.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/ZezInfoMessage.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using brevont::domain::RoomId;
using brevont::domain::rooms::CreateResponse;
using core::web::ValidatePrivateRoomNameResponse;
using ui::rooms::CreatePrivateRoomWidget;
using ui::rooms::CreatePrivateRoomWidgetController;

namespace {

using testsupport::ScriptedCreationServices;

// Runs the private-room form and its controller against scripted services, with each reply
// completed when the test chooses. An edited name leads to a check, an accepted name enables
// Create, a click sends a creation, and a picture with a join token adds an upload before finished
// is emitted. A reply gets its value first and then finishLater, so its effect comes on a later
// turn and is polled for. Further tests cover the default name, picture preparation, the page
// inside the whole browser, and screenshots of the page's states.
QByteArray pngOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(QStringLiteral("#3366aa")));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

brevont::domain::UploadImage smallPicture()
{
    brevont::domain::UploadImage image;
    image.data = pngOfSize(40, 30);
    image.mimeType = QStringLiteral("image/jpeg");
    image.fileName = QStringLiteral("1.jpg");
    return image;
}

// The owner is uid 1001, the user the fixture signs in, so the room counts among that user's own.
// The token follows the id: 700001 gives "tok700001".
brevont::domain::RoomInfoModel administeredRoom(int privateId, const QString& name)
{
    brevont::domain::RoomInfoModel room;
    room.id = RoomId::fromPrivateId(privateId);
    room.name = name;
    room.ownerUid = 1001;
    room.ownerNick = QStringLiteral("Kim");
    room.joinToken = QStringLiteral("tok%1").arg(privateId);
    return room;
}

// Looks at the last layered widget over the window. Null means that there is no layer, that the
// layer is empty, or that its last widget is of another kind.
ui::zez::ZezInfoMessage* creationMessageOver(QWidget* window)
{
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(window);
    if (!layer || layer->layeredWidgets().isEmpty())
        return nullptr;
    return qobject_cast<ui::zez::ZezInfoMessage*>(layer->layeredWidgets().last());
}

// Signs in Kim with uid 1001 and puts a controller over the scripted services. The order of the
// members matters, because the shell's set-up callback writes to several of them while the fixture
// is still being constructed.
class CreatePrivateRoomTest : public ::testing::Test
{
protected:
    CreatePrivateRoomTest()
        : shell([this](core::Core::Services& s) {
            // Made before the browser, which takes a pointer to it.
            me = std::make_unique<core::MyUserInfo>(shell.gateway, std::make_shared<testsupport::NullSessionSettings>());
            browser = std::make_shared<core::rooms::RoomBrowser>(shell.gateway, nullptr, me.get());
            s.myUserInfo = me.get();
            s.roomBrowser = browser;
            // The empty deleter leaves ownership with the TestRoomsManager member; this shared
            // pointer only borrows the manager.
            s.roomManager = std::shared_ptr<core::rooms::Manager>(rooms.manager.get(), [](auto*) {});
            s.analytics = analytics;
        })
    {
        brevont::domain::MyUserInfoData data;
        data.uid = 1001;
        data.nickname = QStringLiteral("Kim");
        // Gives the user information its nickname, from which the default name "Kims Private Room"
        // is built.
        emit shell.gateway->myInfoChanged(data);
        window.resize(900, 640);
        controller = std::make_unique<CreatePrivateRoomWidgetController>(nullptr, script.services());
    }

    // Has the controller build its page inside the window. Each call also sends a check of the
    // default name, so validations grows by one before a test types anything. The window owns the
    // page unless a test deletes it earlier.
    CreatePrivateRoomWidget* openForm()
    {
        auto* form = static_cast<CreatePrivateRoomWidget*>(controller->widget(&window));
        form->resize(window.size());
        window.show();
        return form;
    }

    // Types into the name input as a user would (each key is an edit).
    static void typeName(CreatePrivateRoomWidget* form, const QString& text)
    {
        form->fields()->roomNameEdit()->setFocus();
        form->fields()->roomNameEdit()->clear();
        // QLineEdit::clear() does not emit textEdited, so the signal is sent by hand to make the
        // clearing count as a user's edit.
        emit form->fields()->roomNameEdit()->textEdited(QString());
        // One edit per key: "AB" is reported as "A" and then as "AB". An empty text types nothing
        // and leaves just the clearing.
        QTest::keyClicks(form->fields()->roomNameEdit(), text);
    }

    // Accepts the default name so Create may enable.
    CreatePrivateRoomWidget* openAcceptedForm()
    {
        CreatePrivateRoomWidget* form = openForm();
        // Expects the default name's check to be the only one recorded, so a test that opens a
        // second page has to clear validations first. ASSERT cannot be used here, as it needs a
        // function returning void.
        EXPECT_EQ(script.validations.size(), 1u);
        ScriptedCreationServices::answerName(script.validations.back(), true);
        // The verdict is handled on a later turn, so the button is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->createButton()->isEnabled(); }, 5000));
        return form;
    }

    // Made before the shell, whose set-up fills them in.
    testsupport::TestRoomsManager rooms;
    std::unique_ptr<core::MyUserInfo> me;
    std::shared_ptr<core::rooms::RoomBrowser> browser;
    // Declared before analytics, which keeps its address.
    QStringList analyticsLog;
    std::shared_ptr<testsupport::RecordingAnalytics> analytics
        = std::make_shared<testsupport::RecordingAnalytics>(&analyticsLog);
    // Members are initialised in declaration order, so this has to follow those the callback
    // fills: placed earlier, it would write to objects not yet constructed.
    testsupport::ShellServices shell;
    ScriptedCreationServices script;
    // Declared before the controller, so at the end the controller goes first and the window, with
    // any page still in it, afterwards.
    QWidget window;
    std::unique_ptr<CreatePrivateRoomWidgetController> controller;
};

// The plain name is tried first, then _1, _2 and so on until one is free. Case counts, so "kims
// private room" does not occupy "Kims Private Room", and neither does a taken _1 while the plain
// name is free.
TEST(CreatePrivateRoomName, CountsUpPastTheNamesOfAdministeredRooms)
{
    const struct
    {
        QStringList names;
        const char* expected;
    } rows[] = {
        { {}, "Kims Private Room" },
        { { "Kims Private Room", "Kims Private Room_1" }, "Kims Private Room_2" },
        { { "kims private room" }, "Kims Private Room" },
        { { "Kims Private Room_1" }, "Kims Private Room" },
        { { "Kims Private Room", "Other" }, "Kims Private Room_1" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(CreatePrivateRoomWidgetController::defaultRoomName(QStringLiteral("Kim"), row.names),
            QString::fromLatin1(row.expected))
            << row.names.join(',').toStdString();
    // A nickname holding a placeholder stays as typed.
    EXPECT_EQ(CreatePrivateRoomWidgetController::defaultRoomName(QStringLiteral("%2x"), { "%2xs Private Room" }),
        QStringLiteral("%2xs Private Room_1"));
}

TEST_F(CreatePrivateRoomTest, TheDefaultNameSkipsTheUsersRoomsAndIsCheckedAtOnce)
{
    // Sent before the page opens, because the default name is worked out then. The plain name and
    // _1 are taken and the lower-case one does not count, which leaves _2.
    emit shell.gateway->administeredRoomsReceived({ administeredRoom(700001, "Kims Private Room"),
        administeredRoom(700002, "Kims Private Room_1"), administeredRoom(700003, "kims private room") });
    CreatePrivateRoomWidget* form = openForm();
    EXPECT_EQ(form->fields()->roomNameEdit()->text(), QStringLiteral("Kims Private Room_2"));
    ASSERT_EQ(script.validations.size(), 1u);
    EXPECT_EQ(script.validations[0].name, QStringLiteral("Kims Private Room_2"));
    // The default name is checked like a typed one, so Create waits for the verdict.
    EXPECT_FALSE(form->createButton()->isEnabled());
}

// Answers the checks of "A" and "AB" in both orders with opposite verdicts. In each row the
// expected state equals the second verdict, whichever reply comes last.
TEST_F(CreatePrivateRoomTest, OnlyTheVerdictOnTheCurrentNameDecidesCreate)
{
    // (first reply's verdict, second reply's verdict, first completes last) -> Create enabled.
    const struct
    {
        bool first;
        bool second;
        bool firstLast;
        bool enabled;
    } rows[] = {
        { false, true, true, true },
        { true, false, true, false },
        { false, true, false, true },
        { true, false, false, false },
    };
    for (const auto& row : rows) {
        // Emptied so that indices 0 to 2 are this round's checks.
        script.validations.clear();
        CreatePrivateRoomWidget* form = openForm();
        typeName(form, QStringLiteral("AB"));
        // The default name's check, then "A" and "AB".
        ASSERT_EQ(script.validations.size(), 3u);
        const auto first = script.validations[1];
        const auto second = script.validations[2];
        EXPECT_EQ(first.name, QStringLiteral("A"));
        EXPECT_EQ(second.name, QStringLiteral("AB"));
        // An approval of the default name is already out of date here, so it must not affect the
        // result.
        ScriptedCreationServices::answerName(script.validations[0], true);
        // A reply goes once its answer was handled: each verdict is waited for by its reply.
        const auto answered = [](const ScriptedCreationServices::Validation& v, bool valid) {
            // Taken before the answer, as the reply may be gone afterwards. Waiting for its
            // deletion is needed because an outdated verdict changes nothing on the page that
            // could be polled for.
            QPointer<duzi::base::BaseReply> reply(v.reply);
            ScriptedCreationServices::answerName(v, valid, QStringLiteral("Taken"));
            return QTest::qWaitFor([reply] { return reply.isNull(); }, 5000);
        };
        if (row.firstLast) {
            ASSERT_TRUE(answered(second, row.second));
            ASSERT_TRUE(answered(first, row.first));
        } else {
            ASSERT_TRUE(answered(first, row.first));
            ASSERT_TRUE(answered(second, row.second));
        }
        EXPECT_EQ(form->createButton()->isEnabled(), row.enabled) << row.first << row.second << row.firstLast;
        // The error text follows the same rule as the button: a refusal of the older "A" must not
        // leave "Taken" beside an accepted "AB".
        EXPECT_EQ(form->fields()->roomNameErrorLabel()->text(), row.enabled ? QString() : QStringLiteral("Taken"));
    }
}

TEST_F(CreatePrivateRoomTest, AnEmptyNameSendsNothingAndARefusalWithoutTextSaysUnknownError)
{
    CreatePrivateRoomWidget* form = openForm();
    typeName(form, QString());
    // Still just the default name's check: clearing the input sent none.
    EXPECT_EQ(script.validations.size(), 1u);
    EXPECT_FALSE(form->createButton()->isEnabled());
    typeName(form, QStringLiteral("Z"));
    ASSERT_EQ(script.validations.size(), 2u);
    // Answered without a text, so the page has to supply its own.
    ScriptedCreationServices::answerName(script.validations[1], false);
    QTRY_COMPARE(form->fields()->roomNameErrorLabel()->text(), QStringLiteral("Unknown error"));
    EXPECT_FALSE(form->createButton()->isEnabled());
}

TEST_F(CreatePrivateRoomTest, ARequiredPasswordMustBeTypedBeforeCreate)
{
    CreatePrivateRoomWidget* form = openAcceptedForm();
    diduda::CheckBox* box = form->fields()->requirePasswordCheckBox();
    // The name is already accepted, so from here it is the missing password alone that blocks
    // Create.
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(form->createButton()->isEnabled());
    EXPECT_FALSE(form->fields()->passwordErrorLabel()->isHidden());
    EXPECT_EQ(form->fields()->passwordErrorLabel()->text(), QStringLiteral("Please enter a password"));
    // A click reaching Create anyway sends nothing.
    emit form->createRoomClicked(form->fields()->data());
    // The signal was emitted past the disabled button, so it is the controller that has to refuse
    // a required but empty password.
    EXPECT_TRUE(script.creations.empty());
    QTest::keyClicks(form->fields()->passwordEdit(), QStringLiteral("pw12"));
    EXPECT_TRUE(form->createButton()->isEnabled());
    EXPECT_TRUE(form->fields()->passwordErrorLabel()->isHidden());
    form->createButton()->click();
    ASSERT_EQ(script.creations.size(), 1u);
    EXPECT_EQ(script.creations[0].first.name, QStringLiteral("Kims Private Room"));
    // The password is optional in the request; value_or turns a missing one into an empty string,
    // so the comparison fails without throwing.
    EXPECT_EQ(script.creations[0].first.password.value_or(QString()), QStringLiteral("pw12"));
    // The creation is still unanswered, and Cancel stays disabled until the reply comes.
    EXPECT_FALSE(form->cancelButton()->isEnabled());
}

// Takes one creation per row to its end. A created room is reported and the flow finishes even
// when the picture fails, with a message over the window. A refused creation emits neither signal
// and returns to the form.
TEST_F(CreatePrivateRoomTest, CreationOutcomes)
{
    // NoToken means that a picture was chosen but the response carries no join token, without
    // which an upload cannot start.
    enum Upload { NoPicture, Uploaded, UploadFailed, NoToken };
    const struct
    {
        const char* name;
        int status;
        bool withId;
        Upload upload;
        bool created;
        bool finished;
        // Null when no message may be over the window.
        const char* messageTitle;
        // A refused password is shown in the form beside its input, not in a message.
        const char* passwordError;
    } rows[] = {
        { "created without picture", 0, true, NoPicture, true, true, nullptr, "" },
        { "created, picture uploaded", 0, true, Uploaded, true, true, nullptr, "" },
        { "created, upload failed", 0, true, UploadFailed, true, true, "Failed to upload room picture", "" },
        { "created without a token", 0, true, NoToken, true, true, "Failed to upload room picture", "" },
        { "success without an id", 0, false, NoPicture, false, false, "Failed to create room", "" },
        { "password refused", 1, false, NoPicture, false, false, nullptr, "Password too short" },
        { "name refused", 2, false, NoPicture, false, false, "Failed to create room", "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        script.creations.clear();
        script.uploads.clear();
        script.validations.clear();
        // A new controller per row starts without a page or picture. The spies below watch this
        // object, so they have to be made after it.
        controller = std::make_unique<CreatePrivateRoomWidgetController>(nullptr, script.services());
        QSignalSpy created(controller.get(), &CreatePrivateRoomWidgetController::roomCreated);
        QSignalSpy finished(controller.get(), &CreatePrivateRoomWidgetController::finished);
        CreatePrivateRoomWidget* form = openAcceptedForm();
        if (row.upload != NoPicture) {
            // Set before the click, which is what asks for the picture.
            script.nextPicture = smallPicture();
            form->avatar()->clicked();
            QTRY_VERIFY(!form->avatar()->isEmpty());
            EXPECT_EQ(form->pictureCaption()->text(), QStringLiteral("Change photo"));
        }
        form->createButton()->click();
        ASSERT_EQ(script.creations.size(), 1u);
        CreateResponse response;
        response.status = row.status;
        if (row.withId)
            response.privateId = 700010;
        // A token comes with each success except in the NoToken row. The row without a picture
        // gets one too and must still upload nothing.
        if (row.upload != NoToken && row.status == 0)
            response.joinToken = QStringLiteral("newtok");
        // Status 1 brings its own text. Status 2 has none, so its message falls back to "Unknown
        // error".
        if (row.status != 0)
            response.errorMessage = row.status == 1 ? QStringLiteral("Password too short") : QString();
        script.creations[0].second->setValue(response);
        script.creations[0].second->finishLater();
        // These two rows alone have both a picture and a token, so an upload is waited for here.
        if (row.upload == Uploaded || row.upload == UploadFailed) {
            QTRY_COMPARE(script.uploads.size(), size_t(1));
            EXPECT_EQ(script.uploads[0].token, QStringLiteral("newtok"));
            EXPECT_FALSE(script.uploads[0].data.isEmpty());
            // The room is reported as soon as it exists, before its picture has been sent.
            EXPECT_EQ(created.count(), 1);
            // Only the upload's end finishes the flow.
            EXPECT_EQ(finished.count(), 0);
            script.uploads[0].reply->setValue(row.upload == Uploaded);
            script.uploads[0].reply->finishLater();
        }
        // Waits for the finish where one is expected. Where none is, 0 + 1 already equals 1 and
        // the line passes at once, so the short wait below gives the reply time to be handled.
        QTRY_COMPARE(finished.count() + (row.finished ? 0 : 1), 1);
        QTest::qWait(10);
        EXPECT_EQ(created.count(), row.created ? 1 : 0);
        if (row.created) {
            EXPECT_EQ(created.at(0).at(0).toInt(), 700010);
        }
        EXPECT_EQ(finished.count(), row.finished ? 1 : 0);
        if (row.upload == NoToken) {
            // Without a token the failure is reported straight away and no upload is tried.
            EXPECT_TRUE(script.uploads.empty());
        }
        ui::zez::ZezInfoMessage* message = creationMessageOver(&window);
        if (row.messageTitle) {
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->title(), QString::fromLatin1(row.messageTitle));
            EXPECT_EQ(message->text(), QStringLiteral("Unknown error"));
            // Closed and deleted so that the next row does not take this message for its own.
            message->close();
            message->deleteLater();
        } else {
            EXPECT_EQ(message, nullptr);
        }
        if (!row.finished) {
            // Back to editing; Create waits for the next accepted name.
            EXPECT_TRUE(form->cancelButton()->isEnabled());
            EXPECT_FALSE(form->createButton()->isEnabled());
            EXPECT_EQ(form->fields()->passwordErrorLabel()->text(), QString::fromLatin1(row.passwordError));
        }
        controller.reset();
        delete form;
        // Lets events posted by this row run before the next one begins.
        QCoreApplication::processEvents();
    }
}

// Signing out with a form open emits finished at once. The same controller is then used for a
// second page, which shows that the picture chosen on the first was not kept.
TEST_F(CreatePrivateRoomTest, SignOutFinishesAndForgetsTheChosenPicture)
{
    QSignalSpy finished(controller.get(), &CreatePrivateRoomWidgetController::finished);
    CreatePrivateRoomWidget* form = openAcceptedForm();
    script.nextPicture = smallPicture();
    form->avatar()->clicked();
    QTRY_VERIFY(!form->avatar()->isEmpty());
    shell.signIn();
    shell.signOut();
    EXPECT_EQ(finished.count(), 1);
    delete form;
    // A new page: no picture, so a created room finishes at once without an upload.
    script.validations.clear();
    // openAcceptedForm expects a single check, which is why the list was cleared above.
    form = openAcceptedForm();
    EXPECT_TRUE(form->avatar()->isEmpty());
    form->createButton()->click();
    ASSERT_EQ(script.creations.size(), 1u);
    CreateResponse response;
    response.status = 0;
    response.privateId = 700011;
    response.joinToken = QStringLiteral("t");
    script.creations[0].second->setValue(response);
    script.creations[0].second->finishLater();
    // The sign-out counted as the first finish, so this creation makes the second.
    QTRY_COMPARE(finished.count(), 2);
    // The response had a join token, so it is the missing picture that kept an upload from
    // starting.
    EXPECT_TRUE(script.uploads.empty());
}

TEST_F(CreatePrivateRoomTest, AReplyAfterThePageIsGoneChangesNothing)
{
    QSignalSpy created(controller.get(), &CreatePrivateRoomWidgetController::roomCreated);
    QSignalSpy finished(controller.get(), &CreatePrivateRoomWidgetController::finished);
    CreatePrivateRoomWidget* form = openAcceptedForm();
    form->createButton()->click();
    ASSERT_EQ(script.creations.size(), 1u);
    // The page goes while its creation is unanswered; the controller and the reply are still
    // there.
    delete form;
    CreateResponse response;
    response.status = 0;
    response.privateId = 700012;
    QPointer<duzi::base::BaseReply> reply(script.creations[0].second);
    script.creations[0].second->setValue(response);
    script.creations[0].second->finishLater();
    // Once the reply is gone its answer has been dealt with, so the zero counts below do not just
    // come too early.
    QTRY_VERIFY(reply.isNull());
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(CreatePrivateRoomTest, PageTextsColoursAndTile)
{
    CreatePrivateRoomWidget* form = openForm();
    EXPECT_EQ(form->accessibleName(), QStringLiteral("Create a private room"));
    EXPECT_EQ(form->pictureCaption()->text(), QStringLiteral("Choose photo"));
    EXPECT_EQ(form->createButton()->text(), QStringLiteral("Create Room"));
    EXPECT_EQ(form->cancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form->fields()->passwordEdit()->placeholderText(), QStringLiteral("Password"));
    // An alpha of 51 out of 255 is black at 20 percent. The hint is faint while no password is
    // required and turns solid black when the box is ticked.
    EXPECT_EQ(form->hintLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 0, 51));
    form->fields()->requirePasswordCheckBox()->click();
    EXPECT_EQ(form->hintLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
    form->fields()->requirePasswordCheckBox()->click();
    EXPECT_EQ(form->hintLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 0, 51));

    QSignalSpy clicks(form, &CreatePrivateRoomWidget::changeAvatarClicked);
    QTest::mouseClick(form->avatar(), Qt::RightButton);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(form->avatar(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    // Busy disables Create; leaving busy does not bring it back.
    form->setCreateEnabled(true);
    // Create was enabled just before, so the disabled state checked next comes from being busy.
    form->setBusy(true);
    EXPECT_FALSE(form->createButton()->isEnabled());
    EXPECT_FALSE(form->fields()->roomNameEdit()->isEnabled());
    form->setBusy(false);
    EXPECT_FALSE(form->createButton()->isEnabled());
    EXPECT_TRUE(form->cancelButton()->isEnabled());

    form->setPicture(QPixmap::fromImage(QImage::fromData(pngOfSize(10, 10))));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so an event on the stack will do. Setting the texts again must
    // keep the caption that fits the picture, not return to "Choose photo".
    QCoreApplication::sendEvent(form, &change);
    EXPECT_EQ(form->pictureCaption()->text(), QStringLiteral("Change photo"));
    form->avatar()->reset();
    EXPECT_TRUE(form->avatar()->isEmpty());
}

// Settings that keep the picture folder, as the real store does.
class PictureFolderSettings : public testsupport::NullSettingsRepository
{
public:
    QString chatlogImageDir() const override { return folder; }
    void setChatlogImageDir(const QString& dir) override { folder = dir; }
    // Empty at first, so a folder found after the test was put here by the picture chooser.
    QString folder;
};

TEST(ChooseRoomPicture, AnAcceptedReadableFileIsThePictureAndItsFolderIsKept)
{
    PictureFolderSettings settings;
    core::Core::init();
    core::Core::Services services;
    services.applicationSettingsRepository = &settings;
    core::Core::instance()->publish(services);
    // Destroys Core on any way out, including a failed ASSERT. It is declared after settings, so
    // Core goes before the settings it points to.
    struct CoreGoes
    {
        ~CoreGoes() { core::Core::destroy(); }
    } coreGoes;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile good(dir.filePath(QStringLiteral("room.png")));
    good.open(QIODevice::WriteOnly);
    good.write(pngOfSize(64, 64));
    good.close();
    QFile bad(dir.filePath(QStringLiteral("room.jpg")));
    bad.open(QIODevice::WriteOnly);
    // The name ends in .jpg but the content is no image, so the file has to be refused for what it
    // holds.
    bad.write("not a picture");
    bad.close();
    const struct
    {
        QString answer; // empty: cancelled
        bool value;
    } rows[] = { { good.fileName(), true }, { bad.fileName(), false }, { QString(), false } };
    QWidget parent;
    for (const auto& row : rows) {
        // Stands in for the file dialog. It is a global hook holding a reference to this row, so
        // the next row replaces it and it is cleared after the loop.
        ui::widgets::setOpenFileNameAsker([&row](QWidget*, const QString& caption, const QString&, const QString& filter,
                                              duzi::base::Reply<QString>* reply) {
            EXPECT_EQ(caption, QStringLiteral("Choose photo"));
            EXPECT_TRUE(filter.startsWith(QStringLiteral("Image files")));
            if (!row.answer.isEmpty())
                reply->setValue(row.answer);
            // Finishing without a value is how a cancelled dialog answers.
            reply->finishLater();
        });
        bool done = false;
        bool hasValue = false;
        ui::rooms::chooseRoomPicture(&parent)->subscribe(&parent,
            [&](duzi::base::Reply<brevont::domain::UploadImage>* reply) {
                done = true;
                // A refused or cancelled choice may still finish the reply, so both the value and
                // its data are checked.
                hasValue = reply->hasValue() && !reply->value().data.isEmpty();
            });
        // Also keeps done and hasValue alive until the callback, which holds references to them,
        // has run.
        QTRY_VERIFY(done);
        EXPECT_EQ(hasValue, row.value) << row.answer.toStdString();
    }
    ui::widgets::setOpenFileNameAsker({});
    // The last row was a cancelled dialog, so this also shows that cancelling leaves the folder
    // alone.
    EXPECT_EQ(QDir(core::chatlog::imageDirectory()).absolutePath(), QDir(dir.path()).absolutePath());
}

// A 40 Mpx photo is read and encoded while the window keeps answering: its event loop turns
// until the picture is there.
TEST(ChooseRoomPicture, TheWindowAnswersWhileALargePhotoIsPrepared)
{
    PictureFolderSettings settings;
    core::Core::init();
    core::Core::Services services;
    services.applicationSettingsRepository = &settings;
    core::Core::instance()->publish(services);
    struct CoreGoes
    {
        ~CoreGoes() { core::Core::destroy(); }
    } coreGoes;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(imagetest::writePicture(path, QSize(8000, 5000), "PNG"));
    ui::widgets::setOpenFileNameAsker([&path](QWidget*, const QString&, const QString&, const QString&,
                                          duzi::base::Reply<QString>* reply) {
        reply->setValue(path);
        reply->finishLater();
    });
    QWidget window;
    // Three states: unset while waiting, an invalid size when the reply brought no picture, and
    // otherwise the size of the prepared picture.
    std::optional<QSize> chosen;
    ui::rooms::chooseRoomPicture(&window)->subscribe(
        &window, [&](duzi::base::Reply<brevont::domain::UploadImage>* reply) {
            // Decoded strictly as JPEG although the file is a PNG, so a picture passed on
            // unconverted would give an empty size.
            chosen = reply->hasValue() ? QImage::fromData(reply->value().data, "JPEG").size() : QSize();
        });
    const int turns = imagetest::eventLoopTurnsUntil([&] { return chosen.has_value(); });
    // Cleared before the assertions, as a failed one would return and leave a hook that refers to
    // path.
    ui::widgets::setOpenFileNameAsker({});
    ASSERT_TRUE(chosen);
    // The longer side comes down to 1000 and the shape is kept: 8000 / 8 is 1000 and 5000 / 8 is
    // 625.
    EXPECT_EQ(*chosen, QSize(1000, 625));
    EXPECT_GT(turns, 10) << "the event loop stood still while the photo was prepared";
}

TEST_F(CreatePrivateRoomTest, TheBrowserShowsThePageJoinsTheNewRoomAndReturnsToMyRooms)
{
    // Started before the browser widget and torn down after the inner scope has destroyed it.
    core::events::Bus::init();
    {
        ui::widgets::RoomBrowserWidget widget;
        widget.resize(1000, 700);
        // Swapped in before the creation page is asked for, so its first name check already
        // reaches the script.
        widget.createPrivateRoomController()->setServices(script.services());
        auto* stack = widget.findChild<QStackedWidget*>();
        ASSERT_NE(stack, nullptr);
        core::events::Bus::send(new core::events::CreateRoomRequested(1));
        EXPECT_EQ(widget.currentSection(), ui::widgets::RoomBrowserWidget::CreatePrivateRoom);
        // The creation page is the fourth in the stack. The count falls back to 3 at the end, when
        // the finished page is removed.
        ASSERT_EQ(stack->count(), 4);
        QWidget* page = stack->currentWidget();
        EXPECT_EQ(page->accessibleName(), QStringLiteral("Create a private room"));
        // A second request brings the same page back.
        widget.showTab(ui::widgets::RoomBrowserWidget::AllRooms);
        ui::menu_events::MenuEvent command(ui::menu_events::CreatePrivateRoom);
        ui::menu_events::deliver(command, false);
        EXPECT_EQ(stack->count(), 4);
        EXPECT_EQ(stack->currentWidget(), page);
        // The command did its work, yet the event is left unaccepted.
        EXPECT_FALSE(command.isAccepted());

        ASSERT_FALSE(script.validations.empty());
        // The same page was shown twice, so the last check recorded is the one to answer.
        ScriptedCreationServices::answerName(script.validations.back(), true);
        auto* form = static_cast<CreatePrivateRoomWidget*>(page);
        QTRY_VERIFY(form->createButton()->isEnabled());
        form->createButton()->click();
        ASSERT_EQ(script.creations.size(), 1u);
        CreateResponse response;
        response.status = 0;
        response.privateId = 700020;
        response.joinToken = QStringLiteral("tok20");
        script.creations[0].second->setValue(response);
        script.creations[0].second->finishLater();
        // Waits for the whole chain: reply handled, room joined, page taken out of the stack. No
        // picture was chosen, so there is no upload in between.
        QTRY_COMPARE(stack->count(), 3);
        EXPECT_EQ(widget.currentSection(), ui::widgets::RoomBrowserWidget::MyRooms);
        // The new room is joined by its private id, with the creation's source.
        EXPECT_TRUE(rooms.manager->findSession(RoomId::fromPrivateId(700020)));
    }
    core::events::Bus::teardown();
}

// Adds nothing to the fixture, but gives the screenshots a suite name of their own, by which a
// test filter can pick them or leave them out.
class CreatePrivateRoomShots : public CreatePrivateRoomTest
{
};

// The page as first shown, with a refused name, asking for a password, with a picture, busy; each
// shot after the state it shows is checked.
TEST_F(CreatePrivateRoomShots, PageStates)
{
    // Registered before the form is made, so its texts are laid out with these fonts from the
    // start.
    testsupport::registerBundledFonts();
    window.resize(1000, 640);
    CreatePrivateRoomWidget* form = openForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto shot = [this](const char* name) {
        // The switch slides and the buttons fade into their states: shot once two grabs a tenth of
        // a second apart are the same (a running animation changes the picture within that).
        QImage last;
        QElapsedTimer sinceLast;
        const auto settled = [&] {
            // Returning false leaves the wait running until 100 ms have passed since the last
            // grab. The first call has no earlier picture, goes straight on and compares unequal,
            // so at least two grabs are taken.
            if (!last.isNull() && sinceLast.elapsed() < 100)
                return false;
            const QImage now = window.grab().toImage();
            const bool same = now == last;
            last = now;
            sinceLast.start();
            return same;
        };
        EXPECT_TRUE(QTest::qWaitFor(settled, 5000)) << name << " never settled";
        const QString path = testsupport::saveShot(&window, QString::fromLatin1(name));
        EXPECT_FALSE(path.isEmpty()) << name;
        // Read back from the saved file, so a pixel check looks at what was really stored.
        return QImage(path);
    };
    EXPECT_EQ(form->fields()->roomNameEdit()->text(), QStringLiteral("Kims Private Room"));
    EXPECT_EQ(form->pictureCaption()->text(), QStringLiteral("Choose photo"));
    EXPECT_FALSE(form->createButton()->isEnabled()) << "until the name's verdict";
    EXPECT_TRUE(form->fields()->roomNameErrorLabel()->text().isEmpty());
    EXPECT_TRUE(form->fields()->passwordErrorLabel()->isHidden());
    shot("create_private_room_initial");

    typeName(form, QStringLiteral("Lounge"));
    // Typing sends one check per letter, so the last one is for the complete name; the earlier
    // ones stay unanswered.
    ScriptedCreationServices::answerName(script.validations.back(), false, QStringLiteral("This room name is already taken."));
    QTRY_COMPARE(form->fields()->roomNameErrorLabel()->text(), QStringLiteral("This room name is already taken."));
    EXPECT_TRUE(form->fields()->roomNameErrorLabel()->isVisible());
    EXPECT_FALSE(form->createButton()->isEnabled());
    shot("create_private_room_name_error");

    typeName(form, QStringLiteral("Kims Den"));
    ScriptedCreationServices::answerName(script.validations.back(), true);
    QTRY_VERIFY(form->createButton()->isEnabled());
    EXPECT_TRUE(form->fields()->roomNameErrorLabel()->text().isEmpty());
    // Ticked after the name was accepted, so the missing password is the one thing that disables
    // Create in this shot.
    form->fields()->requirePasswordCheckBox()->click();
    EXPECT_TRUE(form->fields()->passwordErrorLabel()->isVisible());
    EXPECT_EQ(form->fields()->passwordErrorLabel()->text(), QStringLiteral("Please enter a password"));
    EXPECT_FALSE(form->createButton()->isEnabled());
    shot("create_private_room_password_error");

    QTest::keyClicks(form->fields()->passwordEdit(), QStringLiteral("pw12"));
    EXPECT_TRUE(form->fields()->passwordErrorLabel()->isHidden());
    EXPECT_TRUE(form->createButton()->isEnabled());
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(QColor(QStringLiteral("#e08040")));
    form->setPicture(QPixmap::fromImage(picture));
    EXPECT_FALSE(form->avatar()->isEmpty());
    EXPECT_EQ(form->pictureCaption()->text(), QStringLiteral("Change photo"));
    const QImage withPicture = shot("create_private_room_picture");
    // The picture fills the middle of its tile in the shot.
    const QPoint middle = form->avatar()->mapTo(&window, form->avatar()->rect().center());
    // The pixel read below needs a point inside the image.
    ASSERT_TRUE(withPicture.rect().contains(middle));
    EXPECT_EQ(withPicture.pixelColor(middle), QColor(QStringLiteral("#e08040")));

    // Comes last because leaving the busy state would not enable Create again.
    form->setBusy(true);
    EXPECT_FALSE(form->createButton()->isEnabled());
    EXPECT_FALSE(form->fields()->roomNameEdit()->isEnabled());
    shot("create_private_room_busy");
}

} // namespace
