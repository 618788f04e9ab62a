// The message-cast and update banners: what they show, where their parts sit, and where a cast
// button's link may go.

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "domain/gateway/NoticeRecords.h"
#include "domain/session/MyUserInfoData.h"
#include "duzi/display/DisplayScale.h"
#include "support/FakePageViews.h"
#include "support/NullSessionSettings.h"
#include "support/RecordingServerGateway.h"
#include "support/ShellServices.h"
#include "support/UrlOpenRecorder.h"
#include "ui/update/UpdateNotificationWidget.h"
#include "ui/url/UrlOpener.h"
#include "ui/widgets/MessageCastWidget.h"
#include "ui/widgets/WebViewLayeredWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

namespace {

using brevont::domain::MessageCastButton;
using brevont::domain::MessageCastData;

// Captions and links count from 1, so two buttons give "Go 1" to /p1 and "Go 2" to /p2. The flag
// for adding the login key is off, and 0 gives a cast with text alone.
std::shared_ptr<MessageCastData> bannerCast(int buttons, const QString& text = QStringLiteral("Hello"))
{
    auto cast = std::make_shared<MessageCastData>();
    cast->primaryText = text;
    for (int i = 0; i < buttons; ++i) {
        MessageCastButton button;
        button.caption = QStringLiteral("Go %1").arg(i + 1);
        button.url = QUrl(QStringLiteral("https://service.test/p%1").arg(i + 1));
        button.buttonFlag = false;
        cast->buttons << button;
    }
    return cast;
}

// The banner's text buttons, from left to right or top to bottom.
QList<diduda::FlatButton*> bannerButtons(QWidget* banner)
{
    QList<diduda::FlatButton*> list;
    for (QWidget* child : banner->findChildren<QWidget*>()) {
        // The cast looks at the real C++ type, which keeps the close button out of the list.
        if (auto* button = dynamic_cast<diduda::FlatButton*>(child))
            list << button;
    }
    // Height decides first, then the horizontal place. In the strip all buttons have the same y,
    // so x orders them; on the card y does. The positions are relative to the parent, so this
    // holds for buttons that share one.
    std::sort(list.begin(), list.end(),
        [](QWidget* a, QWidget* b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    return list;
}

// The close button (the buttons' classes share one meta-object, so look by C++ type).
diduda::IconedButton* bannerClose(QWidget* banner)
{
    for (QWidget* child : banner->findChildren<QWidget*>()) {
        if (auto* close = dynamic_cast<diduda::IconedButton*>(child))
            return close;
    }
    // Null when the banner has no close button; the callers use the result unchecked.
    return nullptr;
}

// grab() paints the widget and its children into a picture, so the colour is the one drawn, not
// one read from a palette or style.
QColor bannerPixel(QWidget* widget, QPoint at)
{
    return widget->grab().toImage().pixelColor(at);
}

TEST(MessageCastBanners, ShowAtMostThreeButtonsTwelvePixelsApart)
{
    // Covers none, one, exactly the limit and more than the limit: a cast with 5 buttons must show
    // "Go 1" to "Go 3".
    for (int count : { 0, 1, 3, 5 }) {
        SCOPED_TRACE(count);
        const int shown = std::min(count, 3);
        ui::widgets::MessageCastWidget strip(bannerCast(count));
        strip.resize(900, 39);
        strip.show();
        ui::widgets::MessageCastMultiwindowWidget card(bannerCast(count));
        card.resize(300, 260);
        card.show();
        QCoreApplication::processEvents();

        const auto inStrip = bannerButtons(&strip);
        const auto inCard = bannerButtons(&card);
        ASSERT_EQ(inStrip.size(), shown);
        ASSERT_EQ(inCard.size(), shown);
        for (int i = 0; i < shown; ++i) {
            EXPECT_EQ(inStrip[i]->text(), QStringLiteral("Go %1").arg(i + 1));
            EXPECT_EQ(inStrip[i]->height(), 23);
            // (39 - 23) / 2 = 8 pixels above and below the button.
            EXPECT_EQ(inStrip[i]->y(), 8) << "centred in the 39-pixel strip";
            if (i > 0) {
                // right() is the last column of the neighbour, so + 1 gives the first free one and
                // + 12 the gap.
                EXPECT_EQ(inStrip[i]->x(), inStrip[i - 1]->geometry().right() + 1 + 12);
                // On the card the buttons are stacked: each starts at least 23 + 12 = 35 pixels
                // below the one before.
                EXPECT_GE(inCard[i]->y(), inCard[i - 1]->y() + 23 + 12);
            }
            EXPECT_LE(inCard[i]->width(), 141);
            EXPECT_GE(inCard[i]->width(), 71);
        }
    }
}

// The word is appended to the value that "ref" already has: "home" becomes "homebanner" and an
// empty value becomes "banner". A link without "ref" is left as it is, and other parameters keep
// their place.
TEST(MessageCastBanners, RefGetsBannerAppended)
{
    struct
    {
        const char* url;
        const char* link;
    } const cases[] = {
        { "https://service.test/page?a=1", "https://service.test/page?a=1" },
        { "https://service.test/page?ref=home&a=1", "https://service.test/page?ref=homebanner&a=1" },
        { "https://service.test/page?ref=", "https://service.test/page?ref=banner" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::widgets::messagecast::buttonLink(QUrl(QString::fromLatin1(c.url))).toString(),
            QString::fromLatin1(c.link))
            << c.url;
    }
}

// Texts come from the server: tags stay text, the strip keeps one line, the card wraps.
TEST(MessageCastBanners, CastTextIsPlainAndWrapsOnlyOnTheCard)
{
    const QString tagged
        = QStringLiteral("<b>Win</b> <img src=\"https://evil.test/x.png\"> <a href=\"file:///\">now</a>");
    ui::widgets::MessageCastWidget strip(bannerCast(0, tagged));
    ui::widgets::MessageCastMultiwindowWidget card(bannerCast(0, tagged));
    for (QWidget* banner : { static_cast<QWidget*>(&strip), static_cast<QWidget*>(&card) }) {
        auto* text = banner->findChild<diduda::PlainText*>();
        ASSERT_TRUE(text);
        // The document's plain text tells the two cases apart: had the tags been read as HTML,
        // they would be missing from it, and only words such as "Win" and "now" would be left.
        EXPECT_EQ(text->document()->toPlainText(), tagged);
    }

    // The 33 characters eight times make 264, far too many for one line of a card 300 wide.
    const QString longText = QStringLiteral("A long message from the service. ").repeated(8);
    ui::widgets::MessageCastWidget longStrip(bannerCast(1, longText));
    longStrip.resize(700, 39);
    longStrip.show();
    ui::widgets::MessageCastMultiwindowWidget longCard(bannerCast(1, longText));
    longCard.resize(300, 300);
    longCard.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(longStrip.height(), 39);
    EXPECT_FALSE(longStrip.findChild<diduda::PlainText*>()->wordWrap());
    auto* cardText = longCard.findChild<diduda::PlainText*>();
    EXPECT_TRUE(cardText->wordWrap());
    // The card leaves at least 48 pixels of its width free beside the text, so 252 is the most the
    // text may take.
    EXPECT_LE(cardText->width(), 300 - 48);
    EXPECT_GT(cardText->height(), 2 * QFontMetrics(cardText->font()).height()) << "wrapped";
}

TEST(MessageCastBanners, LooksAndCornersFollowResizes)
{
    ui::widgets::MessageCastWidget strip(bannerCast(1));
    strip.resize(800, 39);
    strip.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(strip.height(), 39);
    EXPECT_EQ(bannerPixel(&strip, QPoint(2, 2)), QColor(QStringLiteral("#6ccbbf")));
    auto* stripClose = bannerClose(&strip);
    EXPECT_EQ(stripClose->size(), QSize(30, 30));
    // Three free columns to the right of the button: the last one it covers is 800 - 3 - 1 = 796.
    EXPECT_EQ(stripClose->geometry().right(), 800 - 3 - 1);

    ui::widgets::MessageCastMultiwindowWidget card(bannerCast(1));
    card.show();
    // The card is already shown when it is resized, so both passes check that its parts are placed
    // anew and not only at the start. At 320 x 200 the close button begins at x 287 and the icon
    // at (257, 137).
    for (QSize size : { QSize(320, 200), QSize(460, 260) }) {
        SCOPED_TRACE(size.width());
        card.resize(size);
        QCoreApplication::processEvents();
        auto* close = bannerClose(&card);
        auto* icon = card.findChild<QLabel*>();
        EXPECT_EQ(close->geometry(), QRect(size.width() - 33, 0, 33, 30));
        EXPECT_EQ(icon->geometry(), QRect(size.width() - 63, size.height() - 63, 63, 63));
        EXPECT_EQ(bannerPixel(&card, QPoint(2, size.height() / 2)), QColor(QStringLiteral("#5fdb90")));
    }
}

// A click on the close button only emits the signal; the banner stays visible, and hiding it is up
// to whoever listens.
TEST(MessageCastBanners, CloseOnlyReports)
{
    ui::widgets::MessageCastWidget strip(bannerCast(0));
    ui::widgets::MessageCastMultiwindowWidget card(bannerCast(0));
    for (QWidget* banner : { static_cast<QWidget*>(&strip), static_cast<QWidget*>(&card) }) {
        banner->resize(400, 200);
        banner->show();
        // The loop has only a QWidget pointer, which has no such signal at compile time. The
        // string form is looked up in the object's meta-object at run time and so works for both
        // classes.
        QSignalSpy closed(banner, SIGNAL(closeButtonClicked()));
        auto* close = bannerClose(banner);
        QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        EXPECT_EQ(closed.count(), 1) << banner->objectName().toStdString();
        EXPECT_TRUE(banner->isVisible());
    }
}

const QString kCastServiceBase = QStringLiteral("https://service.test");

// A signed-in user with a login key, on a service at https://service.test.
class MessageCastLinks : public ::testing::Test
{
protected:
    MessageCastLinks()
    {
        services_.router.setRuntimeOverride(
            QJsonObject { { "client", QJsonObject { { "service_base_url", kCastServiceBase } } } });
        myUserInfo_.setServiceUrlCheck(
            [this](const QUrl& url) { return services_.router.isServiceUrl(url); });
        brevont::domain::MyUserInfoData data;
        data.nickname = QStringLiteral("alice");
        // The plus sign makes the encoding visible: in a link the key must appear as KEY%2B1,
        // since a bare plus in a query is often read as a blank.
        data.loginKey = QStringLiteral("KEY+1");
        // The user information was built on this gateway, so the signal is the way by which the
        // name and the key reach it.
        emit gateway_->myInfoChanged(data);
        // The executor is global and the lambda holds this fixture, so the destructor has to take
        // it out again.
        ui::url::setDeepLinkExecutor([this](const QUrl& url, brevont::domain::LinkOrigin origin) {
            deepLinks_ << url;
            origins_ << origin;
        });
    }
    // The body of a destructor runs before the members are destroyed. Windows left open by a test
    // are therefore closed and deleted while the fake page views and the services still exist.
    ~MessageCastLinks() override
    {
        ui::url::setDeepLinkExecutor(nullptr);
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
            w->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Clicks the only button of a cast with that link and lets the queued open run.
    void clickCastButton(bool multiWindow, const QString& url, bool signOn, bool embed)
    {
        // Starts from a cast without buttons, because bannerCast() can't set the flags this button
        // needs.
        auto cast = bannerCast(0);
        MessageCastButton button;
        button.caption = QStringLiteral("Open");
        button.url = QUrl(url);
        button.buttonFlag = signOn;
        button.isEmbed = embed;
        cast->buttons << button;
        std::unique_ptr<QWidget> banner;
        if (multiWindow)
            banner = std::make_unique<ui::widgets::MessageCastMultiwindowWidget>(cast);
        else
            banner = std::make_unique<ui::widgets::MessageCastWidget>(cast);
        host_.resize(1000, 700);
        host_.show();
        // The host becomes the parent, though the unique_ptr still deletes the banner. Qt hides a
        // widget when its parent changes, so show() has to come after this.
        banner->setParent(&host_);
        banner->setGeometry(0, 0, 600, multiWindow ? 200 : 39);
        banner->show();
        auto* flat = bannerButtons(banner.get()).value(0);
        QTest::mouseClick(flat, Qt::LeftButton, {}, flat->rect().center());
        // Directly after the click nothing may have been opened; the lists must also be empty
        // beforehand, so the caller clears them before each call.
        EXPECT_TRUE(recorder_.opened.isEmpty() && deepLinks_.isEmpty()) << "opens on the next turn";
        QTest::qWait(0);
        QCoreApplication::processEvents();
        // Rebuilt on every call from the windows that are open now: of each web window, the
        // addresses loaded by the page views inside it.
        embedded_.clear();
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            if (qobject_cast<ui::widgets::WebViewLayeredWidget*>(w)) {
                const auto views = views_.factory->alive();
                for (testsupport::FakePageView* view : views) {
                    // The factory lists all living views, whichever window they belong to; the
                    // ancestor check picks those of this window.
                    if (w->isAncestorOf(view))
                        embedded_ << view->loaded;
                }
            }
        }
        // The banner goes before the call returns, while host_ stays for the next one.
        banner.reset();
    }

    // The order of the members matters: the user information is built from this gateway, and the
    // services then point to the user information. Destruction runs the other way round.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo myUserInfo_ { gateway_, std::make_shared<testsupport::NullSessionSettings>() };
    // The banners read the login key from the locator's user information.
    testsupport::ShellServices services_ { [this](core::Core::Services& s) { s.myUserInfo = &myUserInfo_; } };
    testsupport::FakePageViews views_;
    // The recorder also takes "file" and "javascript", so an attempt to open such a link would
    // show up in its list. An empty list then means that nothing tried.
    testsupport::UrlOpenRecorder recorder_ { { QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("brevont"), QStringLiteral("file"), QStringLiteral("javascript") } };
    QWidget host_;
    QVector<QUrl> deepLinks_;
    // Filled together with deepLinks_, one origin for each link.
    QVector<brevont::domain::LinkOrigin> origins_;
    QVector<QUrl> embedded_;
};

// Each case names the one place a link may reach: browser, deep link executor or embedded page;
// the other two stay empty. With signOn, "[LK]" in a service link is replaced by the key, and a
// link without it gets "lk" added; without signOn the key is left out. File and script links reach
// none of the three, embedded or not.
TEST_F(MessageCastLinks, OnlyWebAndOwnLinksOpenAndTheKeyStaysWithTheService)
{
    struct
    {
        const char* url;
        bool signOn;
        bool embed;
        const char* browser; // empty: nothing reaches the browser
        const char* deepLink;
        const char* embedded;
    } const cases[] = {
        { "https://service.test/buy?ref=home", false, false, "https://service.test/buy?ref=homebanner", "",
            "" },
        { "https://service.test/buy?lk=[LK]", true, false, "https://service.test/buy?lk=KEY%2B1", "", "" },
        { "https://service.test/buy", true, false, "https://service.test/buy?lk=KEY%2B1", "", "" },
        { "https://service.test/buy", false, false, "https://service.test/buy", "", "" },
        // Someone else's host, or the service without TLS, never sees the key.
        { "https://other.test/buy?lk=[LK]", true, false, "https://other.test/buy?lk=[LK]", "", "" },
        { "http://service.test/buy", true, false, "http://service.test/buy", "", "" },
        { "brevont://rooms/7", true, false, "", "brevont://rooms/7", "" },
        { "file:///etc/passwd", false, false, "", "", "" },
        { "javascript:alert(1)", false, false, "", "", "" },
        { "https://service.test/gift", true, true, "", "", "https://service.test/gift?lk=KEY%2B1" },
        { "file:///etc/passwd", false, true, "", "", "" },
    };
    for (bool multiWindow : { false, true }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(
                std::string(c.url) + (c.embed ? " embedded" : "") + (multiWindow ? " card" : " strip"));
            // The lists belong to the fixture and outlive a case, so they are emptied here;
            // clickCastButton() expects them empty right after its click.
            recorder_.opened.clear();
            deepLinks_.clear();
            origins_.clear();
            clickCastButton(multiWindow, QString::fromLatin1(c.url), c.signOn, c.embed);
            // Gives the last address, or an empty text for none, which matches the "" in the
            // table. The fully encoded form keeps %2B visible in the comparison.
            const auto text = [](const QVector<QUrl>& urls) {
                return urls.isEmpty() ? QString() : urls.last().toString(QUrl::FullyEncoded);
            };
            EXPECT_EQ(text(recorder_.opened).toStdString(), std::string(c.browser));
            // The helper above looks only at the last address, so a link opened twice would go
            // unnoticed without this.
            EXPECT_LE(recorder_.opened.size(), 1);
            EXPECT_EQ(text(deepLinks_).toStdString(), std::string(c.deepLink));
            for (brevont::domain::LinkOrigin origin : origins_)
                EXPECT_EQ(origin, brevont::domain::LinkOrigin::OthersText) << "a cast is the service's text";
            EXPECT_EQ(text(embedded_).toStdString(), std::string(c.embedded));
            // A web window left open would be found again by the next clickCastButton() and
            // counted as that case's embedded page.
            for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets())
                w->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

class BannerUpperTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    // Only the context "General" is translated, into capitals. The null string for other contexts
    // leaves their source text, so a banner text looked up elsewhere would stay in lower case and
    // be noticed.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "General") == 0 ? QString::fromUtf8(source).toUpper() : QString();
    }
};

// Both banners share the sentence and differ in the button's caption. The same objects are used
// for the clicks and then for the language change, so the second half proves that texts already on
// screen are replaced.
TEST(UpdateNotificationBanners, TextsButtonsAndLanguageChange)
{
    ui::widgets::UpdateNotificationWidget strip;
    strip.resize(900, 39);
    ui::widgets::UpdateNotificationMultiWindowWidget card;
    card.resize(320, 200);
    const QString text
        = QStringLiteral("An update for Brevont is now available. Please restart Brevont for update.");
    struct
    {
        QWidget* banner;
        QString button;
    } const banners[] = { { &strip, QStringLiteral("Restart") }, { &card, QStringLiteral("Restart Now") } };
    for (const auto& b : banners) {
        b.banner->show();
        EXPECT_EQ(b.banner->findChild<diduda::PlainText*>()->text(), text);
        EXPECT_EQ(bannerButtons(b.banner).value(0)->text(), b.button);
        // The two classes are reached through a QWidget pointer, so the signals are named as
        // strings here too.
        QSignalSpy restart(b.banner, SIGNAL(restartButtonClicked()));
        QSignalSpy closed(b.banner, SIGNAL(closeButtonClicked()));
        auto* flat = bannerButtons(b.banner).value(0);
        QTest::mouseClick(flat, Qt::LeftButton, {}, flat->rect().center());
        auto* close = bannerClose(b.banner);
        QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        EXPECT_EQ(restart.count(), 1);
        EXPECT_EQ(closed.count(), 1);
        EXPECT_TRUE(b.banner->isVisible()) << "the controller hides it";
    }
    EXPECT_EQ(strip.height(), 39);
    EXPECT_EQ(bannerPixel(&strip, QPoint(2, 2)), QColor(QStringLiteral("#6ccbbf")));
    EXPECT_EQ(bannerPixel(&card, QPoint(2, 100)), QColor(QStringLiteral("#5fdb90")));

    BannerUpperTranslator upper;
    // Both banners are top-level widgets, so Qt posts each a LanguageChange; processEvents()
    // delivers it before the texts are read.
    QCoreApplication::installTranslator(&upper);
    QCoreApplication::processEvents();
    for (const auto& b : banners) {
        EXPECT_EQ(b.banner->findChild<diduda::PlainText*>()->text(), text.toUpper());
        EXPECT_EQ(bannerButtons(b.banner).value(0)->text(), b.button.toUpper());
    }
    QCoreApplication::removeTranslator(&upper);
    QCoreApplication::processEvents();
    // Removing the translator sends the same event again and brings the source text back.
    EXPECT_EQ(bannerButtons(&strip).value(0)->text(), QStringLiteral("Restart"));
}

// The text buttons are pills at every screen density: at 192 DPI the corner is twice as wide, so the
// border meets the third pixel row about 11 pixels in (an unscaled radius would put it at 3 or 4).
TEST(UpdateNotificationBanners, ButtonCornersScaleWithTheScreen)
{
    // The metrics are global, so they are reset in a destructor, which also runs when an ASSERT
    // ends the test early. The guard stands before the card: the card is built under the changed
    // metrics and destroyed before they are reset.
    struct MetricsGuard
    {
        MetricsGuard() { overrideDisplayMetrics(192, 192, 1.0); }
        ~MetricsGuard() { resetDisplayMetrics(); }
    } guard;
    ui::widgets::UpdateNotificationMultiWindowWidget card;
    card.resize(640, 400);
    card.show();
    diduda::FlatButton* button = bannerButtons(&card).value(0);
    ASSERT_NE(button, nullptr);
    // 192 DPI is twice the usual 96, so the button of 23 pixels is now 46 high.
    ASSERT_EQ(button->height(), 46);
    const QImage image = button->grab().toImage();
    // Left of the corner the grab shows what lies under the button; the first other pixel is the
    // rounded border.
    const QColor beneath = image.pixelColor(0, 3);
    // Stays -1 if no border is found, and the lower limit below then fails.
    int firstBorder = -1;
    for (int x = 1; x < image.width() / 2 && firstBorder < 0; ++x) {
        const QColor c = image.pixelColor(x, 3);
        // Adds up the differences of the three channels: 10 in each makes 30 and counts as another
        // colour, 8 in each makes 24 and does not, so faint shades are passed over.
        if (qAbs(c.red() - beneath.red()) + qAbs(c.green() - beneath.green()) + qAbs(c.blue() - beneath.blue())
            > 24)
            firstBorder = x;
    }
    // With a radius of 23, half the height, the edge at the middle of this row lies at 23 -
    // sqrt(23² - 19.5²), about 10.8. The range 8 to 13 allows for smoothing of the edge and still
    // shuts out the 3 or 4 of an unscaled corner.
    EXPECT_GE(firstBorder, 8);
    EXPECT_LE(firstBorder, 13);
}

} // namespace
