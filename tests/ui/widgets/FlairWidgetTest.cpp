// The flair widget asks the flair manager for its flair and shows only the newest flair's answer.

#include "ui/widgets/FlairWidget.h"

#include "core/Core.h"
#include "core/download/DownloadManager.h"
#include "core/gifts/FlairManager.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/SessionState.h"
#include "duzi/base/Reply.h"
#include "support/FakeAchievementsManager.h"
#include "support/ManifestSources.h"
#include "ui/helpers/Dpi.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers the manifest at once and holds picture downloads until a test releases them.
class HeldFlairDownloads : public core::DownloadManager
{
public:
    // Addresses ending in .json are answered with the manifest; any other address is held until
    // release() names its file. The second argument plays no part.
    duzi::base::Reply<QByteArray>* download(const QUrl& url, int) override
    {
        auto* reply = new duzi::base::Reply<QByteArray>();
        if (url.path().endsWith(QLatin1String(".json"))) {
            // Only red has a 32 picture, so the test of the larger size has to use red.
            reply->setValue(R"({"icons":{"red":{"kv_icon_20":"r20.png","kv_icon_32":"r32.png"},)"
                             R"("blue":{"kv_icon_20":"b20.png"}}})");
            reply->finishLater();
            return reply;
        }
        // Held by file name alone, without the path, so that is the name release() has to be
        // given.
        held.append({ url.fileName(), reply });
        return reply;
    }

    // Builds the picture from its name: "r20.png" starts with r and has 20 at positions 1 and 2,
    // so it becomes a red 20 by 20 PNG; other first letters give blue. Each call answers one held
    // download, the first with that name, and a name that is not held fails the test.
    void release(const QString& fileName)
    {
        for (int i = 0; i < held.size(); ++i) {
            if (held.at(i).first != fileName)
                continue;
            const QColor colour = fileName.startsWith('r') ? Qt::red : Qt::blue;
            const int side = fileName.mid(1, 2).toInt();
            QImage image(side, side, QImage::Format_ARGB32);
            image.fill(colour);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            held.at(i).second->setValue(bytes);
            held.at(i).second->finishLater();
            // Removing an entry shifts the ones after it, which does no harm because the loop is
            // left at once.
            held.removeAt(i);
            return;
        }
        ADD_FAILURE() << "no download of " << fileName.toStdString();
    }

    QStringList heldFiles() const
    {
        QStringList files;
        for (const auto& h : held)
            files << h.first;
        return files;
    }

    QVector<QPair<QString, duzi::base::Reply<QByteArray>*>> held;
};

class FlairWidgetTest : public ::testing::Test
{
protected:
    FlairWidgetTest()
    {
        router.setRuntimeOverride(QJsonObject { { "bootstrap",
            QJsonObject { { "flair_icon_url", "https://svc.test/flairs.json" },
                { "assets_domain", "https://svc.test/assets/" } } } });
        router.bootstrapObserver()->setBootstrapped();
        auto downloads = std::make_unique<HeldFlairDownloads>();
        // Kept before ownership moves into the flair manager; the raw pointer is good only as long
        // as the manager keeps its downloads. The member and the local share a name, hence this->.
        this->downloads = downloads.get();
        flairs = std::make_shared<core::gifts::FlairManager>(&router, &session, std::move(downloads), dir.path());
        flairs->setManifestSource(testsupport::flairManifestFrom(this->downloads));
        flairs->setRetryInterval(5);
        // Emitted after the manager has been built, since a signal sent earlier could not reach
        // any connection the manager makes.
        emit session.loggedIn(false);
        core::Core::Services services;
        services.flairManager = flairs;
        published = std::make_unique<testsupport::PublishedCore>(std::move(services));
    }

    // Sets red twice and then blue, which must lead to two downloads and not three, and releases
    // them in the order asked for. Blue has to show in both orders; when it is answered first,
    // red's late answer must not replace it.
    void expectNewestFlairShown(bool newestAnsweredFirst)
    {
        ui::widgets::FlairWidget widget;
        widget.setFlair("red");
        widget.setFlair("red");
        widget.setFlair("blue");
        QTRY_COMPARE_WITH_TIMEOUT(downloads->heldFiles().size(), 2, 5000);
        EXPECT_EQ(downloads->heldFiles().count("r20.png"), 1) << "the same name asks once";
        // Asked after the widget's, these are answered after them: then both answers have come.
        int answered = 0;
        // The size class for the widget's own 20 by 20 flair, so these requests concern the two
        // pictures already held and the two releases below answer them as well.
        const int iconSize
            = core::gifts::FlairManager::iconSizeFor(ui::helpers::dpiScaledSize(QSize(20, 20)));
        for (const char* name : { "red", "blue" })
            flairs->requestIcon(QLatin1String(name), iconSize)->subscribe(&widget, [&answered](auto*) {
                ++answered;
            });
        downloads->release(newestAnsweredFirst ? "b20.png" : "r20.png");
        downloads->release(newestAnsweredFirst ? "r20.png" : "b20.png");
        // Waiting for both answers matters when blue comes first: checking earlier would pass
        // before red had a chance to overwrite it.
        QTRY_COMPARE_WITH_TIMEOUT(answered, 2, 5000);
        EXPECT_EQ(shown(widget), QColor(Qt::blue));
        EXPECT_EQ(widget.picture().size(), ui::helpers::toDevicePixels(ui::helpers::dpiScaledSize(QSize(20, 20))));
    }

    // Reads one pixel a little inside the corner, enough for pictures of a single colour. Without
    // a picture it gives an invalid colour, which equals neither red nor blue.
    static QColor shown(const ui::widgets::FlairWidget& widget)
    {
        return widget.picture().isNull() ? QColor() : widget.picture().toImage().pixelColor(2, 2);
    }

    QTemporaryDir dir;
    // The router and the session are declared before the manager that holds their addresses.
    // Members are destroyed in reverse, so the published core and this fixture's share of the
    // manager go first.
    core::Router router { nullptr, nullptr, nullptr, nullptr };
    core::SessionState session { nullptr };
    HeldFlairDownloads* downloads = nullptr;
    std::shared_ptr<core::gifts::FlairManager> flairs;
    std::unique_ptr<testsupport::PublishedCore> published;
};

TEST_F(FlairWidgetTest, TheNewestFlairShowsWhenItsAnswerComesLast)
{
    expectNewestFlairShown(false);
}

TEST_F(FlairWidgetTest, TheNewestFlairShowsWhenItsAnswerComesFirst)
{
    expectNewestFlairShown(true);
}

TEST_F(FlairWidgetTest, ALargerSizeReloadsAtItsSizeClassAndAnEmptyNameClears)
{
    ui::widgets::FlairWidget widget;
    widget.setFlair("red");
    QTRY_COMPARE_WITH_TIMEOUT(downloads->heldFiles(), QStringList { "r20.png" }, 5000);
    downloads->release("r20.png");
    QTRY_COMPARE_WITH_TIMEOUT(shown(widget), QColor(Qt::red), 5000);
    const QSize small = widget.picture().size();

    // Chosen to need 32 device pixels: at a ratio of 1 this is 32 by 32, at a ratio of 2 it is 16
    // by 16.
    const QSize larger(32 / ui::helpers::devicePixelRatio(), 32 / ui::helpers::devicePixelRatio());
    widget.setFlairSize(larger);
    QTRY_COMPARE_WITH_TIMEOUT(downloads->heldFiles(), QStringList { "r32.png" }, 5000);
    downloads->release("r32.png");
    // Both pictures are red, so only the size can tell that the new one has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(widget.picture().size() != small, 5000);
    EXPECT_EQ(widget.picture().size(), ui::helpers::toDevicePixels(larger));
    EXPECT_EQ(widget.size(), larger);
    EXPECT_EQ(shown(widget), QColor(Qt::red));

    widget.setFlair(QString());
    // No wait here: the picture has to be gone when setFlair returns.
    EXPECT_TRUE(widget.picture().isNull()) << "cleared at once";
}

} // namespace
