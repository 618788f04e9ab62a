// The webcam auto-start card: its first state from the user's choice, Ok, and its outer size.

#include "ui/rooms/webcam/AutoPublishWidget.h"
#include "core/Core.h"
#include "core/session/MyUserInfo.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "domain/session/MyUserInfoData.h"
#include "support/NullSessionSettings.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

using ui::rooms::AutoPublishWidget;

// Settings that answer one question, the stored auto-start choice, and leave the rest to the null
// settings. An empty optional means that the user has not chosen yet.
class AutoPublishStoredChoice : public testsupport::NullSessionSettings
{
public:
    explicit AutoPublishStoredChoice(std::optional<bool> stored)
        : stored_(stored)
    {
    }
    std::optional<bool> autoPublishWebcamInRoom() const override { return stored_; }

private:
    std::optional<bool> stored_;
};

// The card built while a signed-in user's information is published.
class AutoPublishWidgetTest : public ::testing::Test
{
protected:
    // The user info is created before the gateway emits, since a signal sent earlier would have no
    // listener. Core gets a raw pointer to it, so Core must be destroyed before me_ is replaced or
    // goes away.
    void useStoredChoice(std::optional<bool> stored, std::optional<bool> serverDefault = std::nullopt)
    {
        auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
        me_ = std::make_unique<core::MyUserInfo>(gateway, std::make_shared<AutoPublishStoredChoice>(stored));
        brevont::domain::MyUserInfoData data;
        data.uid = 42;
        data.autoPublishWebcamDefault = serverDefault;
        emit gateway->myInfoChanged(data);
        core::Core::init();
        core::Core::Services services;
        services.myUserInfo = me_.get();
        core::Core::instance()->publish(services);
    }
    // Runs after tests that never started Core, and after the loop that has already destroyed it,
    // so destroy() has to accept that there is no instance.
    void TearDown() override { core::Core::destroy(); }

    std::unique_ptr<core::MyUserInfo> me_;
};

TEST_F(AutoPublishWidgetTest, OptionStartsFromTheStoredChoiceOrTheDefault)
{
    // A stored choice wins over the server's default in both directions: stored false with default
    // true gives an unchecked box. The default counts only while nothing is stored.
    const struct
    {
        std::optional<bool> stored;
        std::optional<bool> serverDefault;
        bool checked;
    } rows[] = { { std::nullopt, true, true }, { false, true, false }, { true, false, true },
        { std::nullopt, false, false } };
    for (const auto& [stored, serverDefault, checked] : rows) {
        useStoredChoice(stored, serverDefault);
        AutoPublishWidget card;
        auto* option = card.findChild<diduda::CheckBox*>();
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->isChecked(), checked);
        // The next row replaces me_, so the Core that points to the old one has to go first.
        core::Core::destroy();
    }
}

TEST_F(AutoPublishWidgetTest, OkReportsTheOptionOnceAndCloses)
{
    auto* card = new AutoPublishWidget;
    // The card deletes itself on close, which is why it is made with new and watched through a
    // QPointer.
    card->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<AutoPublishWidget> guard = card;
    EXPECT_EQ(card->size(), QSize(451, 252));
    card->show();
    QSignalSpy ok(card, &AutoPublishWidget::okButtonClicked);
    // With no Core published the option starts on, so one click turns it off and Ok has to report
    // false.
    card->findChild<diduda::CheckBox*>()->click();
    card->findChild<diduda::FlatButton*>()->click();
    ASSERT_EQ(ok.count(), 1);
    EXPECT_FALSE(ok.at(0).at(0).toBool());
    QTRY_VERIFY(guard.isNull());
}

// Also built without a Core, which gives the option its \"on\" state for the picture.
TEST(AutoPublishWidgetShots, Card)
{
    testsupport::registerBundledFonts();
    AutoPublishWidget card;
    card.setAttribute(Qt::WA_TranslucentBackground);
    card.show();
    QTest::qWait(400); // the switch slides on
    auto* option = card.findChild<diduda::CheckBox*>();
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->isChecked()) << "the shot shows the option on";
    EXPECT_TRUE(option->isVisible());
    testsupport::saveShot(&card, QStringLiteral("auto_publish_card"));
}

} // namespace
