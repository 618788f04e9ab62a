// The own-user header's picture as the main window wires it: the users' picture repository's
// picture (its default tile first, then the loaded one), its change signal, and the grey initials
// only when no repository is published.

#include "ui/main/MainServices.h"

#include "core/Core.h"
#include "domain/ProfilePictureRepositories.h"
#include "tests/support/FakeAchievementsManager.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Publishes a repository that paints plain tiles and checks that the functions got from the
// locator ask it for pictures and pass on its change signal. The centre pixel tells which colour
// came back. The second test publishes no repository and still expects a tile, but no
// subscription.
class OwnPictureRepository : public brevont::domain::UserProfilePictureRepository
{
public:
    brevont::domain::ProfilePicture profilePicture(
        brevont::domain::UserId userId, const QString& nickname, const QSize& size) override
    {
        // One entry per request, so a test sees the arguments and how often it was asked: user
        // 1001, alice, 40 by 40 gives "1001 alice 40x40".
        asked << QStringLiteral("%1 %2 %3x%4").arg(userId).arg(nickname).arg(size.width()).arg(size.height());
        QPixmap picture(size);
        picture.fill(color);
        return { picture, color == Qt::gray, false };
    }
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }
    QStringList asked;
    QColor color = Qt::gray;
};

QRgb centreOf(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST(OwnPictureServices, TheRepositorysPictureAndItsChanges)
{
    auto pictures = std::make_shared<OwnPictureRepository>();
    core::Core::Services services;
    // The test keeps its own share: the services are moved away next, but the colour and the log
    // are still needed.
    services.userProfilePictureRepository = pictures;
    testsupport::PublishedCore published(std::move(services));
    const ui::MyUserServices own = ui::myUserServicesFromLocator();
    ASSERT_TRUE(own.profilePicture);
    ASSERT_TRUE(own.subscribeProfilePictureChanged);

    EXPECT_EQ(centreOf(own.profilePicture(1001, QStringLiteral("alice"), QSize(40, 40))), QColor(Qt::gray).rgb());
    EXPECT_EQ(pictures->asked, QStringList { "1001 alice 40x40" });

    QObject context;
    QVector<int> changed;
    own.subscribeProfilePictureChanged(&context, [&](int userId) { changed << userId; });
    pictures->color = Qt::blue;
    emit pictures->profilePictureChanged(1001);
    // Read straight after the emit with no event loop in between, so the handler has to run within
    // the signal.
    EXPECT_EQ(changed, QVector<int> { 1001 });
    // The same user and size now give blue; a picture kept from the first call would still be
    // grey.
    EXPECT_EQ(centreOf(own.profilePicture(1001, QStringLiteral("alice"), QSize(40, 40))), QColor(Qt::blue).rgb());
}

TEST(OwnPictureServices, WithoutARepositoryTheInitialsTile)
{
    testsupport::PublishedCore published(core::Core::Services {});
    const ui::MyUserServices own = ui::myUserServicesFromLocator();
    const QPixmap tile = own.profilePicture(1001, QStringLiteral("alice"), QSize(40, 40));
    EXPECT_FALSE(tile.isNull());
    QObject context;
    EXPECT_FALSE(own.subscribeProfilePictureChanged(&context, [](int) {}));
}

} // namespace
