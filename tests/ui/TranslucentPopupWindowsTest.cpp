// The client's own pop-up windows on a display where windows cannot be see-through (X11 without a
// compositor shows their transparent parts black): they drop the translucency and the shadow margins
// and paint every pixel that shows; where windows can be see-through they keep both.

#include "diduda/Popup.h"
#include "diduda/base/Translucency.h"
#include "ui/rooms/presenter/SelectMemberMenuWidget.h"
#include "duzi/display/DisplayScale.h"
#include "ui/coach/CoachPopupWidget.h"
#include "ui/myuser/MyStatusWidget.h"
#include "ui/rooms/menus/BaseMenuWidget.h"
#include "ui/rooms/muted/MutedNotificationWidget.h"
#include "ui/rooms/webcam/AutoPublishWidget.h"
#include "ui/widgets/DetachedWindow.h"
#include "ui/widgets/EmojiPopup.h"
#include "ui/widgets/ImageDropArea.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// One pop-up, made and shown; `window` is the top-level window it shows in.
struct TranslucencyPopupUnderTest
{
    std::unique_ptr<QObject> owner;
    QWidget* window = nullptr;
};

struct TranslucencyPopupCase
{
    const char* name;
    std::function<TranslucencyPopupUnderTest(QWidget* host)> make;
    // Whether a see-through window keeps a clear margin for its shadow.
    bool shadowMargin = true;
    // Whether that margin goes where the compositing manager draws the shadow itself.
    bool leavesShadowToManager = true;
};

// A card with no window to lie in is a window of its own (one with a window lies inside it).
TranslucencyPopupUnderTest makeCoachCardWindow(QWidget*)
{
    auto card = std::make_unique<ui::widgets::CoachPopupWidget>();
    card->setArrowPosition(ui::widgets::CoachPopupWidget::ArrowPosition::TopLeft);
    card->setTitle(QStringLiteral("Mute Audio"));
    card->setMessage(QStringLiteral("Click this button to toggle the chat room audio on and off."));
    card->adjustHeight();
    card->showAt(QPoint(300, 200));
    QWidget* window = card.get();
    return { std::move(card), window };
}

TranslucencyPopupUnderTest makeMicrophoneMenuWindow(QWidget*)
{
    auto menu = std::make_unique<ui::rooms::BaseMenuWidget>();
    menu->menuLayout()->addWidget(new QLabel(QStringLiteral("Microphone"), menu.get()));
    menu->show();
    QWidget* window = menu.get();
    return { std::move(menu), window };
}

TranslucencyPopupUnderTest makeMutedCardWindow(QWidget*)
{
    auto card = std::make_unique<ui::rooms::MutedNotificationWidget>(
        nullptr, ui::rooms::MutedNotificationWidget::SelfMuted);
    card->setRoomName(QStringLiteral("Lounge"));
    card->show();
    QWidget* window = card.get();
    return { std::move(card), window };
}

TranslucencyPopupUnderTest makeStatusPopupWindow(QWidget* host)
{
    auto* popup = new ui::widgets::MyStatusWidget(host);
    popup->show();
    return { nullptr, popup };
}

TranslucencyPopupUnderTest makeDetachedWindow(QWidget* host)
{
    auto window = std::make_unique<ui::widgets::DetachedWindow>(host);
    auto* content = new QWidget;
    content->setMinimumSize(200, 150);
    window->setContentWidget(content);
    window->show();
    QWidget* dialog = window->window();
    return { std::move(window), dialog };
}

TranslucencyPopupUnderTest makeWebcamCardWindow(QWidget*)
{
    auto card = std::make_unique<ui::rooms::AutoPublishWidget>();
    // Its room makes it a window of its own this way.
    diduda::base::applyWindowTranslucency(card.get());
    card->show();
    QWidget* window = card.get();
    return { std::move(card), window };
}

TranslucencyPopupUnderTest makeSelectVideoMenuWindow(QWidget* host)
{
    auto* menu = new ui::rooms::SelectMemberMenuWidget(host);
    menu->setTitle(QStringLiteral("Select a Video"));
    menu->setEmptyText(QStringLiteral("Nobody else is on webcam"));
    menu->move(200, 150);
    menu->show();
    return { nullptr, menu };
}

// A rounded tool tip with its arrow, as the video tiles' buttons have.
TranslucencyPopupUnderTest makeArrowToolTipWindow(QWidget* host)
{
    auto popup = std::make_unique<diduda::Popup>(host);
    popup->setWidget(new QLabel(QStringLiteral("Click to view Webcam")));
    popup->setBorderRadius(4);
    popup->setArrowVisible(true);
    popup->setArrowPosition(diduda::Popup::Bottom, 20);
    popup->setContentSize(QSize(140, 30));
    popup->showAt(QPoint(300, 300));
    QWidget* window = popup->frame();
    return { std::move(popup), window };
}

// A white card of the pop-up kind that wants a shadow, as the badge card is.
TranslucencyPopupUnderTest makeWhiteCardPopupWindow(QWidget* host)
{
    auto popup = std::make_unique<diduda::Popup>(host);
    popup->setWidget(new QLabel(QStringLiteral("This user has achieved Royalty")));
    popup->setBackgroundColor(Qt::white);
    popup->setBorderRadius(3);
    popup->setShadowVisible(true);
    popup->setContentSize(QSize(200, 60));
    popup->showAt(QPoint(300, 300));
    QWidget* window = popup->frame();
    return { std::move(popup), window };
}

TranslucencyPopupUnderTest makeEmojiPickerWindow(QWidget* host)
{
    auto popup = std::make_unique<ui::widgets::EmojiPopup>(host);
    popup->showAbove(QPoint(400, 700));
    QWidget* window = popup->frame();
    return { std::move(popup), window };
}

// The tinted cover over a conversation while a picture is dragged onto it.
TranslucencyPopupUnderTest makeImageDropAreaWindow(QWidget* host)
{
    auto* area = new ui::widgets::ImageDropArea(QStringLiteral("bob"), host);
    area->setFixedSize(400, 300);
    area->move(host->mapToGlobal(QPoint()));
    area->show();
    return { nullptr, area };
}

const TranslucencyPopupCase translucentPopupCases[] = {
    { "coach card", makeCoachCardWindow, true, false },
    { "microphone menu", makeMicrophoneMenuWindow },
    { "muted card", makeMutedCardWindow, false, false },
    { "status pop-up", makeStatusPopupWindow },
    { "detached window", makeDetachedWindow },
    { "webcam card", makeWebcamCardWindow },
    { "select-a-video menu", makeSelectVideoMenuWindow },
    { "rounded tool tip with its arrow", makeArrowToolTipWindow, true, false },
    { "picture drop cover", makeImageDropAreaWindow, false, false },
};

class TranslucentPopupWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        overrideDisplayMetrics(96, 96, 1.0);
        host.resize(800, 600);
        host.show();
    }
    void TearDown() override
    {
        diduda::base::overrideCompositorShadows(std::nullopt);
        diduda::base::overrideTranslucentWindows(std::nullopt);
        resetDisplayMetrics();
    }

    QWidget host;
};

TEST_F(TranslucentPopupWindowsTest, OpaqueWhereWindowsCannotBeSeeThrough)
{
    diduda::base::overrideTranslucentWindows(false);
    for (const TranslucencyPopupCase& c : translucentPopupCases) {
        SCOPED_TRACE(c.name);
        TranslucencyPopupUnderTest popup = c.make(&host);
        QWidget* window = popup.window;
        ASSERT_TRUE(window && window->isWindow());
        EXPECT_FALSE(window->testAttribute(Qt::WA_TranslucentBackground));
        // Every pixel that shows is the pop-up's own: a margin left to the window's background
        // (the black of the display) would show its grey here.
        const QRegion shown = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();
        const QImage image = window->grab().toImage();
        const QColor background = window->palette().color(QPalette::Window);
        for (const QPoint& probe : { shown.begin()->topLeft(), (shown.end() - 1)->bottomRight() }) {
            SCOPED_TRACE(testing::Message() << "at " << probe.x() << "," << probe.y());
            const QColor pixel = image.pixelColor(probe);
            EXPECT_EQ(pixel.alpha(), 255);
            EXPECT_NE(pixel.rgb(), background.rgb());
        }
        if (!popup.owner)
            delete window;
    }
}

// Opaque windows take the shape they have: the tool tip keeps its arrow and loses its corners.
TEST_F(TranslucentPopupWindowsTest, AnOpaqueToolTipIsShapedToItsBodyAndArrow)
{
    diduda::base::overrideTranslucentWindows(false);
    TranslucencyPopupUnderTest popup = makeArrowToolTipWindow(&host);
    QWidget* window = popup.window;
    const QRegion shape = window->mask();
    ASSERT_FALSE(shape.isEmpty());
    const QRect body = shape.boundingRect();
    EXPECT_FALSE(shape.contains(window->rect().topLeft())) << "the rounded corner is cut";
    // The arrow points down below the body, inside the window's bottom margin.
    EXPECT_GT(window->height(), 30) << "room kept for the arrow";
    EXPECT_TRUE(shape.contains(QPoint(body.left() + 20 + 6, body.bottom()))) << "the arrow's tip";
}

// The compositing manager stops after the windows were made, and starts again: each window is
// made again for the new answer, with the margins and painting that go with it.
TEST_F(TranslucentPopupWindowsTest, TheyFollowTheCompositorGoingAndComingBack)
{
    for (const TranslucencyPopupCase& c : translucentPopupCases) {
        SCOPED_TRACE(c.name);
        diduda::base::overrideTranslucentWindows(true);
        TranslucencyPopupUnderTest popup = c.make(&host);
        QPointer<QWidget> window = popup.window;
        ASSERT_TRUE(window && window->isWindow());
        ASSERT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));

        diduda::base::overrideTranslucentWindows(false);
        ASSERT_TRUE(window);
        EXPECT_FALSE(window->testAttribute(Qt::WA_TranslucentBackground));
        const QRegion shown = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();
        const QImage opaque = window->grab().toImage();
        for (const QPoint& probe : { shown.begin()->topLeft(), (shown.end() - 1)->bottomRight() }) {
            SCOPED_TRACE(testing::Message() << "at " << probe.x() << "," << probe.y());
            EXPECT_EQ(opaque.pixelColor(probe).alpha(), 255);
            EXPECT_NE(opaque.pixelColor(probe).rgb(), window->palette().color(QPalette::Window).rgb());
        }

        diduda::base::overrideTranslucentWindows(true);
        EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_TRUE(window->mask().isEmpty());
        if (c.shadowMargin) {
            EXPECT_LT(qAlpha(window->grab().toImage().pixel(0, 0)), 128) << "the shadow's margin again";
        }
        if (!popup.owner)
            delete window.data();
    }
}

// A manager that shadows each window's whole rectangle, started while they are open: a clear margin
// for their own shadow would show as a see-through band inside the manager's shadow. They stay
// see-through but cover their whole window, and take their margin back once it stops drawing shadows.
TEST_F(TranslucentPopupWindowsTest, UnderAManagerThatDrawsShadowsTheyKeepNoClearMargin)
{
    diduda::base::overrideTranslucentWindows(true);
    for (const TranslucencyPopupCase& c : translucentPopupCases) {
        if (!c.leavesShadowToManager)
            continue;
        SCOPED_TRACE(c.name);
        diduda::base::overrideCompositorShadows(false);
        TranslucencyPopupUnderTest popup = c.make(&host);
        QPointer<QWidget> window = popup.window;
        ASSERT_TRUE(window && window->isWindow());
        ASSERT_LT(qAlpha(window->grab().toImage().pixel(0, 0)), 128) << "its own shadow's margin";

        diduda::base::overrideCompositorShadows(true);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
        const QImage covered = window->grab().toImage();
        for (const QPoint& probe : { QPoint(0, 0), QPoint(covered.width() - 1, covered.height() - 1) }) {
            SCOPED_TRACE(testing::Message() << "at " << probe.x() << "," << probe.y());
            EXPECT_EQ(qAlpha(covered.pixel(probe)), 255);
        }

        diduda::base::overrideCompositorShadows(false);
        EXPECT_LT(qAlpha(window->grab().toImage().pixel(0, 0)), 128) << "the margin again";
        if (!popup.owner)
            delete window.data();
    }
}

// The pop-ups with a beak keep the margin it lies in. Under a manager that shadows windows they draw
// no shadow of their own and take the shape of their body and beak, which the manager's shadow then
// follows: no clear band inside it. Once it stops drawing shadows, their own shadow comes back.
TEST_F(TranslucentPopupWindowsTest, UnderAManagerThatDrawsShadowsTheBeakedOnesTakeTheShapeOfBodyAndBeak)
{
    diduda::base::overrideTranslucentWindows(true);
    for (const TranslucencyPopupCase& c : translucentPopupCases) {
        if (!c.shadowMargin || c.leavesShadowToManager)
            continue;
        SCOPED_TRACE(c.name);
        diduda::base::overrideCompositorShadows(false);
        TranslucencyPopupUnderTest popup = c.make(&host);
        QPointer<QWidget> window = popup.window;
        ASSERT_TRUE(window && window->isWindow());
        ASSERT_TRUE(window->mask().isEmpty());
        const QRect body = window->rect().marginsRemoved(QMargins(10, 10, 10, 10));
        const QPoint besideBody(body.left() - 2, body.center().y());
        ASSERT_GT(qAlpha(window->grab().toImage().pixel(besideBody)), 0) << "its own shadow";

        diduda::base::overrideCompositorShadows(true);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
        const QRegion shape = window->mask();
        ASSERT_FALSE(shape.isEmpty());
        EXPECT_FALSE(shape.contains(QPoint(0, 0)));
        EXPECT_FALSE(shape.contains(QPoint(window->width() - 1, window->height() - 1)));
        EXPECT_FALSE(shape.contains(besideBody));
        EXPECT_TRUE(shape.contains(body.center()));
        // The beak sticks out of the body on one side.
        const QRect bounds = shape.boundingRect();
        EXPECT_EQ(int(bounds.top() < body.top()) + int(bounds.bottom() > body.bottom())
                + int(bounds.left() < body.left()) + int(bounds.right() > body.right()),
            1);
        EXPECT_EQ(qAlpha(window->grab().toImage().pixel(besideBody)), 0) << "no shadow of its own";

        diduda::base::overrideCompositorShadows(false);
        EXPECT_TRUE(window->mask().isEmpty());
        EXPECT_GT(qAlpha(window->grab().toImage().pixel(besideBody)), 0) << "its own shadow again";
        if (!popup.owner)
            delete window.data();
    }
}

// The manager may have its shadows switched off: a rounded pop-up that leaves its shadow to it keeps
// a line round its body.
TEST_F(TranslucentPopupWindowsTest, APopUpLeavingItsShadowToTheManagerKeepsAnEdgeLine)
{
    diduda::base::overrideTranslucentWindows(true);
    diduda::base::overrideCompositorShadows(true);
    TranslucencyPopupUnderTest popup = makeArrowToolTipWindow(&host);
    QWidget* window = popup.window;
    const QRect body = window->rect().marginsRemoved(QMargins(10, 10, 10, 10));
    const QImage image = window->grab().toImage();
    // Antialiased over the body's dark fill: near the line's grey, far from the fill.
    const QColor edge = image.pixelColor(body.left(), body.center().y());
    EXPECT_NEAR(edge.red(), diduda::base::opaqueWindowEdgeColor().red(), 16);
    EXPECT_NEAR(edge.blue(), diduda::base::opaqueWindowEdgeColor().blue(), 16);
    EXPECT_EQ(qAlpha(image.pixel(body.left() - 1, body.center().y())), 0) << "no shadow of its own";
}

// Without a shadow of their own (no see-through windows, or the manager draws it, perhaps switched
// off) the white cards and menus keep a line round their body: a white window beneath would
// otherwise swallow their edge.
TEST_F(TranslucentPopupWindowsTest, WithoutAShadowOfTheirOwnWhiteOnesKeepAnEdgeLine)
{
    const std::pair<const char*, TranslucencyPopupUnderTest (*)(QWidget*)> whiteOnes[] = {
        { "coach card", makeCoachCardWindow },
        { "microphone menu", makeMicrophoneMenuWindow },
        { "status pop-up", makeStatusPopupWindow },
        { "webcam card", makeWebcamCardWindow },
        { "select-a-video menu", makeSelectVideoMenuWindow },
        { "white pop-up card", makeWhiteCardPopupWindow },
        { "emoji picker", makeEmojiPickerWindow },
    };
    for (const bool seeThrough : { false, true }) {
        diduda::base::overrideTranslucentWindows(seeThrough);
        diduda::base::overrideCompositorShadows(seeThrough);
        for (const auto& [name, make] : whiteOnes) {
            SCOPED_TRACE(testing::Message() << name << (seeThrough ? " under a shadowing manager" : " opaque"));
            TranslucencyPopupUnderTest popup = make(&host);
            QWidget* window = popup.window;
            ASSERT_TRUE(window && window->isWindow());
            const QRegion shown = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();
            // The middle of the body's bottom row.
            const QRect lastRow = *(shown.end() - 1);
            const QColor bottom = window->grab().toImage().pixelColor(lastRow.center().x(), lastRow.bottom());
            const QColor edge = diduda::base::opaqueWindowEdgeColor();
            EXPECT_NEAR(bottom.red(), edge.red(), 16);
            EXPECT_NEAR(bottom.green(), edge.green(), 16);
            EXPECT_NEAR(bottom.blue(), edge.blue(), 16);
            if (!popup.owner)
                delete window;
        }
    }
}

TEST_F(TranslucentPopupWindowsTest, SeeThroughWithTheirShadowWhereWindowsCanBe)
{
    diduda::base::overrideTranslucentWindows(true);
    for (const TranslucencyPopupCase& c : translucentPopupCases) {
        SCOPED_TRACE(c.name);
        TranslucencyPopupUnderTest popup = c.make(&host);
        QWidget* window = popup.window;
        ASSERT_TRUE(window && window->isWindow());
        EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_TRUE(window->mask().isEmpty());
        if (c.shadowMargin) {
            // The shadow's margin: the corner stays (almost) clear.
            const QImage image = window->grab().toImage();
            EXPECT_LT(qAlpha(image.pixel(0, 0)), 128);
        }
        if (!popup.owner)
            delete window;
    }
}

} // namespace
