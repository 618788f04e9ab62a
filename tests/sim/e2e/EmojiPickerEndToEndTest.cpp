// The emoji and sticker picker on a real room session against the simulated service: a pack
// granted by the service is fetched from its catalogue into the picker, and a sticker picked there
// reaches the room.

#include "EndToEndFixture.h"

#include "core/emote/StickerManager.h"
#include "core/emote/StickersStorage.h"
#include "core/models/EmojiPackModel.h"
#include "core/models/StickerPackModel.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "data/media/ZulxmediaGateway.h"
#include "diduda/animation/AnimationPlayer.h"
#include "domain/manifests/VersionsRepository.h"
#include "duzi/emojione/EmojiStorage.h"
#include "sim/core/World.h"
#include "tests/support/PickerServices.h"
#include "tests/support/WorldIds.h"
#include "ui/gifts/AnimationDecoderImpl.h"
#include "ui/compose/EmojiStickerPopupController.h"
#include "ui/rooms/edit_box/RoomEditMessageWidget.h"
#include "ui/rooms/edit_box/RoomEditMessageWidgetController.h"
#include "ui/widgets/EmojiPopup.h"
#include "ui/widgets/EmojiStickerPicker.h"
#include "ui/widgets/ImageGroupView.h"
#include "ui/widgets/PickerTabButton.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using brevont::domain::RoomId;

// Stands in for the versions source the sticker manager needs. It is ready from the start and
// gives the content "1" for whichever manifest type is asked, so the manager has no version answer
// to wait for.
class PickerEndToEndVersions : public brevont::domain::manifests::VersionsRepository
{
public:
    bool isReady() const override { return true; }
    std::optional<QByteArray> content(brevont::domain::manifests::Type) const override { return QByteArray("1"); }
};

// Adds to the room client what the picker needs: a sticker manager with its storage, an emoji
// catalogue on disk, the shared popup and a room manager. SetUp publishes them through the core
// and signs in last. TearDown takes them apart before the base drops the session, gateway and
// engines they lean on.
class EmojiPickerEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        // A failed ASSERT in the base returns only from the base's SetUp, so the failure is asked
        // for here. Going on would use a session state or gateway that may never have been made.
        if (HasFatalFailure())
            return;
        router_ = serviceRouter();
        // Sticker files from the service's own assets.
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(sim().httpPort());
        router_->setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "stickers_json_url", base + "/manifests/stickers.json" },
                { "assets_domain", base + "/assets/" } } } });
        // The gateway's start-up answer came during the base's SetUp, before this router existed,
        // so the router is told directly.
        router_->bootstrapObserver()->setBootstrapped();
        stickers_ = std::make_shared<core::emote::StickerManager>(router_.get(), state_.get(),
            std::make_shared<ui::gifts::AnimationDecoderImpl>(), dir_.filePath("stickers"));
        stickers_->setVersionsRepository(std::make_shared<PickerEndToEndVersions>());
        stickers_->setManifestFolder(dir_.path());
        // Brings back only the router, the session objects and the own user. The fields set below
        // have to be filled in before publish.
        core::Core::Services services = startCore(router_.get(), myInfo_.get());
        services.emojiFileManager = &catalogue_;
        services.stickerManager = stickers_;
        services.stickersStorage
            = std::make_shared<core::emote::StickersStorage>(stickers_.get(), myInfo_.get(), state_.get(), &pickerSettings_);
        services.emojiPackModel = std::make_shared<core::models::EmojiPackModel>(&catalogue_, &pickerSettings_,
            [](const duzi::emojione::Emoji& emoji, const QSize& size) { return emoji.pixmap(size); });
        services.stickerPackModel = std::make_shared<core::models::StickerPackModel>(
            services.stickersStorage.get(), stickers_.get(), &pickerSettings_);
        core::Core::instance()->publish(services);
        // Built after publish, since the published services are what the windows read.
        popup_ = std::make_unique<ui::widgets::EmojiPopup>();
        // The factory lends a bare pointer that popup_ owns, and it captures the fixture. TearDown
        // therefore clears it before it drops the popup.
        ui::widgets::EmojiPopup::setSharedFactory([this] { return popup_.get(); });

        core::rooms::ManagerServices roomServices = e2etest::roomManagerServices(media_, myInfo_.get());
        manager_ = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), roomServices);
        signInAsAlice();
        // signInAsAlice waits only for the session's loggedIn signal. The own user's information
        // is waited for separately, because the room services read the user id from it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
    }

    void TearDown() override
    {
        // Comes first because signing out and closing the windows need the session, the popup and
        // the room controller still in place.
        quitAsTheProgramDoes();
        // The controller was given the room session, so it goes before the manager that session
        // came from.
        controller_.reset();
        manager_.reset();
        ui::widgets::EmojiPopup::setSharedFactory({});
        popup_.reset();
        // The published services share the sticker manager, and the stickers storage among them
        // was built on bare pointers to stickers_, myInfo_ and state_. The core is therefore
        // destroyed before any of the three.
        core::Core::destroy();
        stickers_.reset();
        // No event loop runs between these steps, so objects left to deleteLater would linger.
        // Sending their delete events now destroys them while the base's session and gateway still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EndToEndRoomClient::TearDown();
    }

    // Alice's lines in the Lounge naming the sticker.
    int stickerLines(const QString& sticker)
    {
        // Stays 0 when the world has no such room. The room is looked up afresh on each call, so
        // the function can be polled while the line is on its way.
        int n = 0;
        sim::WorldRoom room;
        if (sim().world().roomByGroup(world::loungeGroup, &room)) {
            for (const sim::WorldLine& line : room.history) {
                n += line.uid == world::alice && line.text.contains(QStringLiteral("name=\"%1\"").arg(sticker)) ? 1
                                                                                                                : 0;
            }
        }
        return n;
    }

    // Declared before catalogue_, whose initializer writes the emoji files into this directory.
    // Members are built in declaration order, so moving it below would use a directory not yet
    // made.
    QTemporaryDir dir_;
    // The picker's recent lists and read-pack count.
    testsupport::PickerSettings pickerSettings_;
    duzi::emojione::EmojiStorage catalogue_ { testsupport::writePickerEmojiCatalogue(dir_.filePath("emoji"), 3) };
    std::unique_ptr<core::Router> router_;
    std::shared_ptr<core::emote::StickerManager> stickers_;
    std::unique_ptr<ui::widgets::EmojiPopup> popup_;
    std::unique_ptr<core::rooms::Manager> manager_;
    // Hides the base's member of the same name. In this class controller_ is the edit box's
    // controller, while the base's sign-in and quit go on using the session controller.
    std::unique_ptr<ui::rooms::RoomEditMessageWidgetController> controller_;
    QWidget window_;
};

TEST_F(EmojiPickerEndToEnd, AGrantedPackShowsAndItsStickerReachesTheRoom)
{
    manager_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    // The session can be found as soon as the join is asked for. Being fully joined takes the
    // service's answer, hence the wait below.
    QSharedPointer<core::rooms::Session> session = manager_->findSession(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(session);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->isFullyJoined(); }, kWaitMs));
    controller_ = std::make_unique<ui::rooms::RoomEditMessageWidgetController>(
        session, ui::rooms::RoomEditMessageWidgetController::Environment {}, nullptr);
    ui::rooms::RoomEditMessageWidget* box = controller_->widget();
    box->setParent(&window_);
    window_.resize(600, 300);
    box->setGeometry(0, 250, 600, 40);
    window_.show();

    // The reply shows that the service recorded the pack and told the one session signed in. The
    // client learns of it later through the gateway, so its own list is polled next.
    EXPECT_EQ(sim().control(QStringLiteral("grant-pack"), QStringLiteral("alice long")),
        QStringLiteral("alice owns [long]; told 1 session(s)"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->stickerPackIds() == QStringList { "long" }; }, kWaitMs));

    emit box->emojiButtonClicked();
    ASSERT_TRUE(popup_->isVisible());
    ui::widgets::EmojiStickerPicker* picker = popup_->picker();
    QTest::mouseClick(picker->findChild<ui::widgets::PickerTabButton*>("EmojiStickerPicker_StickersTabButton"),
        Qt::LeftButton);
    // Page 1 of the picker's stack holds the sticker grid. The grid is kept because the click
    // further down goes to its viewport and not to the cell.
    auto* grid = picker->findChild<QStackedWidget*>()->widget(1)->findChild<ui::widgets::ImageGroupView*>();
    QWidget* cell = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Looked up again on every poll, so no pointer is kept to a cell that may be replaced
            // while the pack loads.
            cell = picker->findChild<QWidget*>(QStringLiteral("EmojiStickerPicker_long_0"));
            // Shown with its picture, not the shimmer of a pack still downloading.
            return cell && cell->isVisible() && cell->findChild<diduda::animation::AnimationPlayer*>();
        },
        kWaitMs));
    // The spy has to exist before the click, as the signal is expected to have fired by the time
    // mouseClick returns.
    QSignalSpy sent(controller_->pickerController(), &ui::EmojiStickerPopupController::sendingSticker);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell->geometry().center());
    EXPECT_FALSE(popup_->isVisible()) << "a pick closes the picker";
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).toString(), QStringLiteral("long"));
    // The test does not fix the sticker's name. It takes the name from the signal and then looks
    // for that same name in the room's history.
    const QString sticker = sent.at(0).at(1).toString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stickerLines(sticker) == 1; }, kWaitMs)) << qPrintable(sticker);

    // An unknown user gets an error reply. The next call shows that Alice's pack was still hers to
    // lose.
    EXPECT_TRUE(sim().control(QStringLiteral("revoke-pack"), QStringLiteral("nobody p")).startsWith("error:"));
    EXPECT_EQ(sim().control(QStringLiteral("revoke-pack"), QStringLiteral("alice long")),
        QStringLiteral("alice owns []; told 1 session(s)"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return myInfo_->stickerPackIds().isEmpty(); }, kWaitMs));
}

} // namespace
