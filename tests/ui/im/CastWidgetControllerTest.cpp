// The message-cast banners: one cast at a time in both hosts, the variant of the window mode
// visible, withdrawn by a cast without its banner flag, by either close button and by sign-out.

#include "ui/im/CastWidgetController.h"
#include "core/MessageCastListener.h"
#include "core/MessageRuleManager.h"
#include "diduda/PlainText.h"
#include "domain/gateway/NoticeRecords.h"
#include "support/ShellServices.h"
#include "ui/widgets/MessageCastWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using ui::widgets::MessageCastMultiwindowWidget;
using ui::widgets::MessageCastWidget;

// Drives message casts from a recording gateway through the listener to the controller, then looks
// at which banners its two host widgets contain. Each cast puts a strip in the single-window host
// and a card in the multi-window host, and the stored window mode decides which of them is
// visible. The tests send casts with cast(), change the mode or remove the banners, and read the
// result back through strips() and cards().
class CastBanners : public ::testing::Test
{
public:
    CastBanners()
        : services_([this](core::Core::Services& s) { s.messageCastListener = listener_; })
    {
        // Made in the body, when the services with the test's listener are already in place.
        controller_ = std::make_unique<ui::CastWidgetController>();
    }

    void cast(const QString& text, bool banner = true)
    {
        brevont::domain::MessageCastData data;
        data.primaryText = text;
        data.castFlag = banner;
        emit gateway_->messageCastReceived(data);
    }

    // The banners in the hosts, once deferred deletes ran.
    QList<QWidget*> strips()
    {
        // A banner removed with deleteLater() stays a child of its host until its DeferredDelete
        // event is handled. Without this flush, a replaced or closed banner could still be
        // counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QWidget*> found;
        for (auto* strip : controller_->widget()->findChildren<MessageCastWidget*>())
            found << strip;
        return found;
    }
    QList<QWidget*> cards()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QWidget*> found;
        for (auto* card : controller_->multiwindowWidget()->findChildren<MessageCastMultiwindowWidget*>())
            found << card;
        return found;
    }

    // Member order matters: listener_ is built from gateway_, services_ takes listener_, and
    // controller_, declared last, is destroyed first.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway_
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<core::MessageCastListener> listener_
        = std::make_shared<core::MessageCastListener>(gateway_, std::shared_ptr<core::MessageRuleManager>());
    testsupport::ShellServices services_;
    std::unique_ptr<ui::CastWidgetController> controller_;
};

TEST_F(CastBanners, OneCastAtATimeInBothHosts)
{
    EXPECT_EQ(controller_->firstContainer(), controller_->widget());
    EXPECT_EQ(controller_->secondContainer(), controller_->multiwindowWidget());
    // isVisible() is true only if all ancestors are shown too, so both hosts must be shown before
    // banner visibility means anything.
    controller_->widget()->show();
    controller_->multiwindowWidget()->show();
    cast(QStringLiteral("first"));
    cast(QStringLiteral("second"));
    // Two casts but one banner per host: the second replaced the first. The assertion also
    // protects the first() calls below, which need a non-empty list.
    ASSERT_EQ(strips().size(), 1);
    ASSERT_EQ(cards().size(), 1);
    EXPECT_TRUE(strips().first()->isVisible()) << "single-window mode until the settings say otherwise";
    EXPECT_FALSE(cards().first()->isVisible());

    // A cast without the flag shows no banner of its own and takes down the current one.
    cast(QStringLiteral("withdrawn"), false);
    EXPECT_TRUE(strips().isEmpty());
    EXPECT_TRUE(cards().isEmpty());
}

TEST_F(CastBanners, TheWindowModeChoosesTheVisibleBanner)
{
    controller_->widget()->show();
    controller_->multiwindowWidget()->show();
    cast(QStringLiteral("cast"));
    // QPointer turns null if the strip is deleted, so the later comparison proves that the same
    // widget survived both mode changes, not that a new one reused its address.
    QPointer<QWidget> strip = strips().value(0);
    services_.settings->setMultiWindowMode(true);
    EXPECT_FALSE(strips().first()->isVisible());
    EXPECT_TRUE(cards().first()->isVisible());
    services_.settings->setMultiWindowMode(false);
    EXPECT_TRUE(strips().first()->isVisible());
    EXPECT_EQ(strips().first(), strip.data()) << "the cast stays";

    services_.settings->setMultiWindowMode(true);
    // The mode does not change after this cast, so the new banners have to read the stored setting
    // themselves.
    cast(QStringLiteral("another"));
    EXPECT_TRUE(cards().first()->isVisible()) << "a new cast follows the stored mode";
    EXPECT_FALSE(strips().first()->isVisible());
}

TEST_F(CastBanners, EitherCloseButtonOrSignOutRemovesBoth)
{
    // Each way starts from a fresh cast and must empty both hosts, whichever banner it acts on.
    // Sign-out comes last, so no later cast depends on the signed-out state.
    const struct
    {
        const char* what;
        std::function<void(CastBanners&)> remove;
    } ways[] = {
        { "strip closed",
            [](CastBanners& t) {
                // The downcast is valid because strips() collects only MessageCastWidget children.
                emit static_cast<MessageCastWidget*>(t.strips().first())->closeButtonClicked();
            } },
        { "card closed",
            [](CastBanners& t) {
                emit static_cast<MessageCastMultiwindowWidget*>(t.cards().first())->closeButtonClicked();
            } },
        { "signed out", [](CastBanners& t) { t.services_.signOut(); } },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        cast(QStringLiteral("cast"));
        ASSERT_EQ(strips().size(), 1);
        way.remove(*this);
        EXPECT_TRUE(strips().isEmpty());
        EXPECT_TRUE(cards().isEmpty());
    }
}

TEST_F(CastBanners, ANarrowWindowGivesTheCardItsWrappedText)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* content = new QWidget();
    // The expanding filler takes the spare height and pushes the host to the lower edge; zero
    // margins and spacing keep the geometry exact.
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(content);
    layout->addWidget(controller_->multiwindowWidget());
    window.resize(245, 700);
    window.show();
    services_.settings->setMultiWindowMode(true);
    cast(QStringLiteral("Double credits today and all of the weekend"));
    // Lets the event loop handle pending layout work before sizes are read.
    QTest::qWait(20);
    auto* text = cards().first()->findChild<diduda::PlainText*>();
    ASSERT_NE(text, nullptr);
    // At most 197 of the 245 pixels may go to the text.
    EXPECT_LE(text->width(), 245 - 48);
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "every line shows";
    EXPECT_GT(text->height(), QFontMetrics(text->font()).height()) << "wrapped";
    // QRect::bottom() is top + height - 1, so the last row of a 700 pixel window is 699.
    EXPECT_EQ(controller_->multiwindowWidget()->geometry().bottom(), 699) << "at the bottom";
}

} // namespace
