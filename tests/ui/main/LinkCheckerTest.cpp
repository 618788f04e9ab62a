// Links clicked in chats: the client-side check switch, the service's verdicts, deep links, and
// the two boxes the user may see.

#include "ui/main/LinkChecker.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "diduda/AnimationClock.h"
#include "domain/UrlChecker.h"
#include "domain/deeplinks/DeepLinkUtils.h"
#include "support/LogCapture.h"
#include "support/Shots.h"
#include "support/UrlOpenRecorder.h"
#include "ui/url/UrlOpener.h"
#include "ui/zez/ConfirmationMessageBox.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>
#include <QWidget>

#include <map>
#include <memory>

namespace linkcheckertest {

using brevont::domain::UrlReputation;
using ui::zez::ConfirmationMessageBox;

// Stands in for the reputation service. It answers from a table keyed by host and records each
// link it was asked about, so a test can also prove that no question was put.
class ScriptedUrlChecker : public brevont::domain::UrlChecker
{
public:
    duzi::base::Reply<UrlReputation>* check(const QUrl& url) override
    {
        asked.push_back(url);
        auto* reply = new duzi::base::Reply<UrlReputation>();
        // A host that is not in the table counts as Warning. The value is set at once but the
        // reply finishes later, which is why the tests wait for an effect after passing a link in.
        reply->setValue(verdicts.count(url.host()) ? verdicts.at(url.host()) : UrlReputation::Warning);
        reply->finishLater();
        return reply;
    }

    std::map<QString, UrlReputation> verdicts;
    QVector<QUrl> asked;
};

// Judges a link by its scheme alone. The other methods are there only to complete the interface:
// the links are empty and the two replies are null, so nothing in these tests may subscribe to
// them.
class SchemeDeepLinks : public brevont::domain::DeepLinkUtils
{
public:
    bool isDeepLink(const QUrl& url) const override { return url.scheme() == QLatin1String("brevont"); }
    bool isRegistrationLink(const QUrl&) const override { return false; }
    QUrl subscriptionLink() const override { return {}; }
    QUrl myRoomsLink() const override { return {}; }
    QUrl allRoomsLink() const override { return {}; }
    QUrl discoverLink() const override { return {}; }
    QUrl homeLink() const override { return {}; }
    QUrl openMyRoomLink() const override { return {}; }
    QUrl exitLink() const override { return {}; }
    QUrl privacySettingsLink() const override { return {}; }
    QUrl registrationLink(const brevont::domain::RegistrationBrowserType&, const QString&) const override
    {
        return {};
    }
    duzi::base::Reply<QUrl>* roomLink(const brevont::domain::RoomId&) override { return nullptr; }
    duzi::base::Reply<QUrl>* inviteCodeLink() override { return nullptr; }
};

class LinkCheckerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        checker_->verdicts = { { QStringLiteral("good.test"), UrlReputation::Valid },
            { QStringLiteral("shady.test"), UrlReputation::Warning },
            { QStringLiteral("bad.test"), UrlReputation::Invalid } };
        // The core has to exist before services can be published to it. TearDown destroys it last,
        // after the boxes and the host window that may still use it.
        core::Core::init();
        core::Core::Services services;
        services.router = &router_;
        services.deepLinkUtils = std::make_shared<SchemeDeepLinks>();
        services.urlChecker = checker_;
        core::Core::instance()->publish(services);
        // Catches deep links instead of running them. The function holds a pointer to this
        // fixture, so TearDown has to replace it before the fixture goes.
        ui::url::setDeepLinkExecutor([this](const QUrl& url, brevont::domain::LinkOrigin origin) {
            inProcess_.push_back(url);
            origins_.push_back(origin);
        });
        host_ = std::make_unique<QWidget>();
        host_->resize(1000, 700);
        host_->show();
    }

    void TearDown() override
    {
        // openBoxes() returns a list of its own, so closing boxes does not disturb the loop.
        for (ConfirmationMessageBox* box : openBoxes())
            box->reject();
        settle();
        host_.reset();
        ui::url::setDeepLinkExecutor({});
        core::Core::destroy();
    }

    // Sets the switch for the client-side check and the address of the check page, in which [URL]
    // marks the place of the clicked link.
    void configure(bool check)
    {
        router_.setRuntimeOverride(QJsonObject { { QStringLiteral("bootstrap"),
            QJsonObject { { QStringLiteral("url_reputation_service_client_check_enabled"), check },
                { QStringLiteral("linkcheck_url"), QStringLiteral("https://site.test/brevont/linkcheck?url=[URL]") } } } });
    }

    // Moves the animations on by 3 x 200 = 600 ms of manual time and runs the events after each
    // step, so that work posted by one step is done before the next. No real time is waited.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            clock_.advance(200);
            QCoreApplication::processEvents();
        }
    }

    static QList<ConfirmationMessageBox*> openBoxes()
    {
        QList<ConfirmationMessageBox*> boxes;
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            // A closed box can still be among the layered widgets for a while. Leaving out
            // finished ones makes the result the boxes that still wait for the user.
            if (auto* box = qobject_cast<ConfirmationMessageBox*>(w); box && !box->isFinished())
                boxes.append(box);
        }
        return boxes;
    }

    // Declared first, so the manual clock is in place before the other members are built and
    // outlives them.
    testdiduda::ManualAnimationClock clock_;
    core::Router router_ { nullptr, nullptr, nullptr, nullptr };
    std::shared_ptr<ScriptedUrlChecker> checker_ = std::make_shared<ScriptedUrlChecker>();
    std::unique_ptr<QWidget> host_;
    QVector<QUrl> inProcess_;
    QVector<brevont::domain::LinkOrigin> origins_;
    // Records what would go to the desktop. "file" and "brevont" are among the schemes so that a
    // link of these kinds handed over by mistake shows up in opened.
    testsupport::UrlOpenRecorder desktop_ { { QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("file"), QStringLiteral("brevont") } };
};

TEST_F(LinkCheckerTest, WithoutTheCheckLinksGoToTheCheckPage)
{
    configure(false);
    // The link carries its own "&", "url=" and "#f". Put into the page's address without encoding,
    // it would end at "&", and "#f" would become the fragment of the check page.
    const QUrl link(QStringLiteral("https://a.test/?x=1&url=https://evil.test#f"));
    ui::openUrlInBrowserWithLinkChecker(link, host_.get());
    ASSERT_EQ(desktop_.opened.size(), 1);
    const QUrl opened = desktop_.opened.front();
    EXPECT_EQ(opened.host(), QStringLiteral("site.test"));
    // The whole link as one value: its "&" and "#" do not cut it short.
    EXPECT_EQ(QUrlQuery(opened).queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded), link.toString());
    EXPECT_FALSE(opened.hasFragment());
    EXPECT_TRUE(checker_->asked.isEmpty());

    ui::openUrlInBrowserWithLinkChecker(QUrl(QStringLiteral("BREVONT://join/5001")), host_.get());
    // Still 1 from the web link above: the deep link added nothing to the desktop's list.
    EXPECT_EQ(desktop_.opened.size(), 1) << "own links stay in the program";
    ASSERT_EQ(inProcess_.size(), 1);
    EXPECT_EQ(inProcess_.front().host(), QStringLiteral("join"));
    EXPECT_EQ(origins_.front(), brevont::domain::LinkOrigin::OthersText) << "a clicked link is someone's text";
    EXPECT_TRUE(openBoxes().isEmpty());
}

TEST_F(LinkCheckerTest, VerdictsDecide)
{
    configure(true);
    testsupport::LogCapture log;
    const struct
    {
        const char* link;
        bool openedAtOnce;
        const char* box; // "" none
        const char* logLine;
    } rows[] = {
        { "https://good.test/p", true, "", "openUrlWithoutConfirmation" },
        { "https://shady.test/p", false, "You're leaving Brevont", "openUrlWithConfirmation" },
        { "https://bad.test/p", false, "Unsafe Link Detected", "doNotOpenUrl" },
        // Rated valid but no web page: never handed to the desktop.
        { "file:///etc/passwd", false, "", "openUrlWithoutConfirmation" },
    };
    // A file link has no host, so the checker looks it up under the empty string. Rating that key
    // valid brings the last row to the opening step, where its scheme alone has to stop it.
    checker_->verdicts[QString()] = UrlReputation::Valid;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link);
        desktop_.opened.clear();
        log.clear();
        ui::openUrlInBrowserWithLinkChecker(QUrl(QString::fromUtf8(row.link)), host_.get());
        // The verdict arrives through the event loop. The log line marks the moment of the
        // decision, which also works for rows where nothing opens and no box appears.
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains(QString::fromUtf8(row.logLine)); }, 5000));
        settle();
        EXPECT_EQ(desktop_.opened.size(), row.openedAtOnce ? 1 : 0);
        const QList<ConfirmationMessageBox*> boxes = openBoxes();
        // *row.box is the first character of the title, which is zero for "", so such rows expect
        // no box.
        ASSERT_EQ(boxes.size(), *row.box ? 1 : 0);
        if (*row.box) {
            EXPECT_EQ(boxes.front()->title(), QString::fromUtf8(row.box));
            // Closed before the next row, whose count of boxes would otherwise include this one.
            boxes.front()->reject();
            settle();
        }
        EXPECT_TRUE(desktop_.opened.size() <= 1);
    }
    EXPECT_TRUE(inProcess_.isEmpty());
}

TEST_F(LinkCheckerTest, ConfirmingOpensAndASecondLinkReplacesTheBox)
{
    configure(true);
    ui::openUrlInBrowserWithLinkChecker(QUrl(QStringLiteral("https://shady.test/one")), host_.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return openBoxes().size() == 1; }, 5000));
    ui::openUrlInBrowserWithLinkChecker(QUrl(QStringLiteral("https://shady.test/two")), host_.get());
    // Waits for the second question, not for a box: the first link's box is already open and would
    // satisfy such a wait at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return checker_->asked.size() == 2; }, 5000));
    settle();
    const QList<ConfirmationMessageBox*> boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1);
    boxes.front()->accept();
    settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop_.opened.isEmpty(); }, 5000));
    // Only the second link opens, so the box left on screen belongs to it and the first link was
    // dropped along with its box.
    EXPECT_EQ(desktop_.opened, QVector<QUrl>({ QUrl(QStringLiteral("https://shady.test/two")) }));
}

TEST_F(LinkCheckerTest, DeepLinksSkipTheCheckAndStayInTheProgram)
{
    configure(true);
    ui::openUrlInBrowserWithLinkChecker(QUrl(QStringLiteral("brevont://join/5001")), host_.get());
    // Checked without waiting: a deep link is handed over within the call, as no verdict is
    // needed.
    ASSERT_EQ(inProcess_.size(), 1);
    EXPECT_EQ(origins_.front(), brevont::domain::LinkOrigin::OthersText) << "a clicked link is someone's text";
    EXPECT_TRUE(checker_->asked.isEmpty());

    EXPECT_TRUE(desktop_.opened.isEmpty());
}

TEST_F(LinkCheckerTest, AParentGoneFirstDropsTheDecision)
{
    configure(true);
    auto parent = std::make_unique<QWidget>(host_.get());
    // good.test is rated valid and would open without a box, so an empty desktop list below can
    // only come from the lost parent.
    ui::openUrlInBrowserWithLinkChecker(QUrl(QStringLiteral("https://good.test/p")), parent.get());
    // The parent goes after the question was asked and before the events deliver the answer.
    parent.reset();
    QCoreApplication::processEvents();
    settle();
    EXPECT_EQ(checker_->asked.size(), 1);
    EXPECT_TRUE(desktop_.opened.isEmpty());
}

TEST_F(LinkCheckerTest, LinkCheckerBoxesShots)
{
    configure(true);
    testsupport::registerBundledFonts();
    ui::openUrlInBrowserWithLinkChecker(QUrl(QStringLiteral("https://shady.test/p")), host_.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return openBoxes().size() == 1; }, 5000));
    settle();
    EXPECT_FALSE(testsupport::saveShot(host_.get(), QStringLiteral("leaving_confirmation")).isEmpty());
    ui::openUrlInBrowserWithLinkChecker(QUrl(QStringLiteral("https://bad.test/p")), host_.get());
    // Accepts both states on the way: the old box still open beside the new one, or the new one
    // alone.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto boxes = openBoxes();
        return boxes.size() == 2 || (boxes.size() == 1 && boxes.front()->title() == QStringLiteral("Unsafe Link Detected"));
    },
        5000));
    settle();
    // Closes a leaving box that is still open, so that the second picture shows the unsafe-link
    // box by itself.
    for (ConfirmationMessageBox* box : openBoxes()) {
        if (box->title() != QStringLiteral("Unsafe Link Detected"))
            box->reject();
    }
    settle();
    EXPECT_FALSE(testsupport::saveShot(host_.get(), QStringLiteral("unsafe_link")).isEmpty());
}

} // namespace linkcheckertest
