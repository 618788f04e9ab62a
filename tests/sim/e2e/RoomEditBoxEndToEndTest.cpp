// The room's edit box and its controller on a real room session, through the real chat engine
// library, against the simulated service: what the service receives for typed text, whispers,
// stickers and mentions, and when the box lets the user write.

#include "EndToEndFixture.h"

#include "data/gateway/BvlibGateway.h"

#include "core/helpers/UserInfoQuery.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "data/media/ZulxmediaGateway.h"
#include "diduda/IconedButton.h"
#include "sim/core/World.h"
#include "testkit/EnginePump.h"
#include "tests/support/WorldIds.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/compose/EmojiStickerPopupController.h"
#include "ui/rooms/edit_box/MentionEditorController.h"
#include "ui/rooms/edit_box/MentionSuggestionListController.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/edit_box/RoomEditMessageWidgetController.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;
using ui::rooms::RoomEditMessageWidgetController;

// Drives the edit box with key events and judges the outcome on the simulated service, from the
// lines a room has stored and the requests it has recorded. SetUp builds a room manager with the
// services that mentions need, and joinWithBox joins a room and puts the box into window_.
// Messages travel asynchronously, so a test polls with qWaitFor before it trusts a line or a
// count.
class RoomEditBoxEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        // A failed ASSERT inside the base SetUp returns only from that function, so this check
        // keeps the code below from using a half-built fixture.
        if (HasFatalFailure())
            return;
        core::rooms::ManagerServices services = e2etest::roomManagerServices(media_, myInfo_.get());
        // The controller gets the same limit separately in joinWithBox, so the two fives belong
        // together.
        services.session.maxMentionsPerMessage = [] { return 5; };
        // The mention suggestions come from the service's mention search.
        router_ = serviceRouter();
        web_ = serviceWebServices(router_.get());
        userInfo_ = std::make_unique<core::helpers::UserInfoQuery>(state_.get(), gateway_);
        // These are plain pointers; the fixture keeps ownership, so web_ and userInfo_ must
        // outlive manager_.
        services.session.webServices = web_.get();
        services.session.userInfoQuery = userInfo_.get();
        manager_ = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), services);
        signInAsAlice();
        // Sign-in finishes asynchronously. If alice's own data does not load in time, the failed
        // ASSERT makes the test framework skip the test body.
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
        window_.resize(600, 300);
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // Teardown goes from user to used: the controller holds a session, and the manager was
        // given the services released further down.
        controller_.reset();
        manager_.reset();
        // Objects released with deleteLater() go only when their deferred events are delivered.
        // That is forced here, while userInfo_, web_ and router_ still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        userInfo_.reset();
        web_.reset();
        router_.reset();
        EndToEndRoomClient::TearDown();
    }

    // Joins, then builds the edit box as the chat-log area does, in a shown window.
    QSharedPointer<Session> joinWithBox(int table)
    {
        manager_->joinRoom(RoomId::fromTableId(table), 1);
        QSharedPointer<Session> s = manager_->findSession(RoomId::fromTableId(table));
        if (!s)
            return s;
        // ASSERT cannot be used in a function that returns a value, so a timeout is recorded as a
        // failure and the box is still built.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return s->isFullyJoined() && s->isMemberListCompleted(); }, kWaitMs));
        controller_ = std::make_unique<RoomEditMessageWidgetController>(
            s, RoomEditMessageWidgetController::Environment {}, nullptr);
        controller_->setMaxMentions(5);
        box_ = controller_->widget();
        // window_ becomes the Qt parent of the box; box_ itself owns nothing.
        box_->setParent(&window_);
        box_->setGeometry(0, 250, 600, 40);
        window_.show();
        field()->setFocus();
        return s;
    }

    // Usable only after joinWithBox has returned a session, because box_ is null until then. The
    // cast is unchecked and relies on editField() being an EmojiTextEdit.
    ui::controls::EmojiTextEdit* field() const
    {
        return static_cast<ui::controls::EmojiTextEdit*>(box_->editField());
    }

    // Does not clear the field first and does not wait for delivery; callers poll linesOf() or
    // recorded() for the effect.
    void typeAndReturn(const QString& text)
    {
        field()->setFocus();
        QTest::keyClicks(field(), text);
        QTest::keyClick(field(), Qt::Key_Return);
    }

    // Counts over everything recorded so far, so later checks in a test include the requests of
    // its earlier steps.
    int recorded(const char* name)
    {
        int n = 0;
        for (const auto& r : sim().recorder().requests()) {
            if (r.name == QLatin1String(name))
                ++n;
        }
        return n;
    }

    // The room's stored lines of one user, oldest first.
    QStringList linesOf(int groupId, int uid)
    {
        QStringList lines;
        sim::WorldRoom room;
        // An unknown group gives an empty list, just like a user without lines. The result is a
        // snapshot, so each poll has to call again.
        if (sim().world().roomByGroup(groupId, &room)) {
            for (const sim::WorldLine& line : room.history) {
                if (line.uid == uid)
                    lines << line.text;
            }
        }
        return lines;
    }

    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::web::WebServices> web_;
    std::unique_ptr<core::helpers::UserInfoQuery> userInfo_;
    std::unique_ptr<core::rooms::Manager> manager_;
    QWidget window_;
    std::unique_ptr<RoomEditMessageWidgetController> controller_;
    ui::rooms::RoomEditMessageWidget* box_ = nullptr;
};

TEST_F(RoomEditBoxEndToEnd, TextWhispersAndStickersReachTheService)
{
    ASSERT_TRUE(joinWithBox(world::loungeTable));
    typeAndReturn(QStringLiteral("hello lounge"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return linesOf(world::loungeGroup, world::alice).size() == 1; }, kWaitMs));
    EXPECT_EQ(linesOf(world::loungeGroup, world::alice).last(), QStringLiteral("hello lounge"));

    controller_->startWhisperTo(world::loungebot, QStringLiteral("loungebot"));
    typeAndReturn(QStringLiteral("psst"));
    // The whisper to loungebot must go out as CliGroupUserWhisper, and this one, with -99 in place
    // of a user id, as CliGroupAdminWhisper.
    controller_->startWhisperTo(-99, QStringLiteral("All Admins"));
    typeAndReturn(QStringLiteral("to the admins"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return recorded("CliGroupUserWhisper") == 1 && recorded("CliGroupAdminWhisper") == 1; },
        kWaitMs));

    // Emitting the picker's signal stands in for a click on a sticker in the popup.
    emit controller_->pickerController()->sendingSticker(QStringLiteral("pack"), QStringLiteral("wave"));
    // One text plus one sticker makes two lines; the two whispers sent in between must not be
    // stored as room lines.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return linesOf(world::loungeGroup, world::alice).size() == 2; }, kWaitMs));
    EXPECT_TRUE(linesOf(world::loungeGroup, world::alice).last().contains(QStringLiteral("name=\"wave\"")));
    EXPECT_EQ(recorded("CliGroupMessage"), 2);
}

TEST_F(RoomEditBoxEndToEnd, AWhisperWithoutAddresseeNeverReachesTheRoom)
{
    ASSERT_TRUE(joinWithBox(world::loungeTable));
    // The slash is missing from the text compared at the end, so the key starts a whisper instead
    // of being typed.
    QTest::keyClick(field(), '/');
    typeAndReturn(QStringLiteral("only for one"));
    QTest::qWait(300); // nothing may go out: only a wait shows that
    EXPECT_EQ(recorded("CliGroupMessage"), 0);
    // The refused text stays in the field, so the user does not lose it.
    EXPECT_EQ(box_->text(), QStringLiteral("only for one"));
}

TEST_F(RoomEditBoxEndToEnd, AChosenMentionGoesOutAsMentionAndTypedMarkupDoesNot)
{
    ASSERT_TRUE(joinWithBox(world::loungeTable));
    field()->setFocus();
    QTest::keyClicks(field(), QStringLiteral("hi @lounge"));
    ui::MentionSuggestionListController* list = controller_->mentionEditor()->suggestionListController();
    // Suggestions come back from a search, and Return can choose one only once the list is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isShown(); }, kWaitMs));
    QTest::keyClick(field(), Qt::Key_Return); // chooses the first suggestion
    // The typed "@lounge" is replaced by the full nickname and a space, so the next Return sends.
    EXPECT_EQ(box_->text(), QStringLiteral("hi @loungebot "));
    QTest::keyClick(field(), Qt::Key_Return); // sends
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return linesOf(world::loungeGroup, world::alice).size() == 1; }, kWaitMs));
    const QString sent = linesOf(world::loungeGroup, world::alice).last();
    // The user sees plain "@loungebot", while the stored line carries markup with the user id.
    // That id is spelled out here and must match loungebot's id in the simulated world.
    EXPECT_TRUE(sent.contains(QStringLiteral("<pmention")) && sent.contains(QStringLiteral("uid=\"1102\"")))
        << sent.toStdString();

    // Markup typed by hand must not turn into a mention of everybody. Only the absence of the raw
    // tag is checked, not the form the text takes instead.
    typeAndReturn(QStringLiteral("<pmention type=\"all\" text=\"all\"/> look"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return linesOf(world::loungeGroup, world::alice).size() == 2; }, kWaitMs));
    EXPECT_FALSE(linesOf(world::loungeGroup, world::alice).last().contains(QStringLiteral("<pmention")))
        << linesOf(world::loungeGroup, world::alice).last().toStdString();
}

TEST_F(RoomEditBoxEndToEnd, ARestrictedMemberCannotWriteWhileTheRoomRestrictsText)
{
    const QSharedPointer<Session> music = joinWithBox(world::musicCornerTable);
    ASSERT_TRUE(music);
    auto* gift = box_->findChild<diduda::IconedButton*>(QStringLiteral("RoomEditSendGiftButton"));
    // Writing is blocked only when both hold: the member is restricted and the room restricts
    // text. Lifting the room's setting below is enough to free the field, although alice stays
    // restricted.
    ASSERT_TRUE(sim().restrictMember(world::musicCornerGroup, world::alice, true));
    ASSERT_TRUE(sim().setTextRestriction(world::musicCornerGroup, true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !field()->isEnabled(); }, kWaitMs));
    // Only the text field is blocked; sending gifts stays possible.
    EXPECT_TRUE(gift->isEnabled());
    ASSERT_TRUE(sim().setTextRestriction(world::musicCornerGroup, false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return field()->isEnabled(); }, kWaitMs));
}

TEST_F(RoomEditBoxEndToEnd, AnInvisibleJoinIsViewOnly)
{
    // Has to be set before joinWithBox, which does the joining.
    manager_->setJoinAsInvisible(true);
    ASSERT_TRUE(joinWithBox(world::musicCornerTable));
    // Here the box as a whole is disabled, unlike for a restricted member, and its text tells the
    // reason.
    EXPECT_FALSE(box_->isEnabled());
    EXPECT_EQ(box_->text(), QStringLiteral("You are invisible - view only mode"));
}

} // namespace
