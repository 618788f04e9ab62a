#include "app/ProfilePictureSources.h"

#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "data/pictureinfo/RoomProfilePictureInfoProviderImpl.h"
#include "domain/pictureinfo/SessionStateSource.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using brevont::domain::RoomId;

class SignedInPictureSession : public brevont::domain::SessionStateSource
{
public:
    bool isLoggedIn() const override { return true; }
};

// A picture name the directory learns from any answer (a room list, the lookup after an upload, a
// removal) is the name the room's pictures are drawn from, not only what the providers asked for.
TEST(RoomBrowserPictureSource, EveryNameTheDirectoryLearnsReachesTheRoomPictures)
{
    auto browser = std::make_shared<core::rooms::RoomBrowser>();
    auto* source = new app::pictures::RoomBrowserPictureSource(browser);
    brevont::data::RoomProfilePictureInfoProviderImpl provider(source, std::make_shared<SignedInPictureSession>());
    source->setParent(&provider);
    QSignalSpy changed(&provider, &brevont::data::RoomProfilePictureInfoProvider::imageNameChanged);
    const RoomId den = RoomId::fromPrivateId(7);
    const RoomId lounge = RoomId::fromTableId(9);

    struct Step
    {
        RoomId room;
        QString name;
    };
    const Step steps[] = { { den, QStringLiteral("7_100.jpg") }, { den, QStringLiteral("7_200.jpg") },
        { lounge, QStringLiteral("lounge.png") }, { den, QString() } };
    int expectedSignals = 0;
    for (const Step& step : steps) {
        browser->sharedRoomInfo(step.room)->setProfilePictureName(step.name);
        ++expectedSignals;
        ASSERT_EQ(changed.size(), expectedSignals) << step.name.toStdString();
        EXPECT_EQ(changed.last().at(0).value<RoomId>(), step.room);
        EXPECT_EQ(provider.imageName(step.room), std::optional<QString>(step.name)) << step.name.toStdString();
    }
    EXPECT_EQ(provider.imageName(lounge), std::optional<QString>(QStringLiteral("lounge.png")))
        << "a public room keeps its own name";

    // The same name told again changes nothing.
    browser->sharedRoomInfo(lounge)->setProfilePictureName(QStringLiteral("lounge.png"));
    EXPECT_EQ(changed.size(), expectedSignals);
}

} // namespace
