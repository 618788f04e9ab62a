// Sticker rows filled by the chat-log delegate: the sticker asked of the sticker manager, played from
// the row's saved frame, and an answer that comes after the widget was reused changes nothing.

#include "ui/chatlog/ChatlogItemDelegate.h"

#include "core/Core.h"
#include "diduda/animation/Animation.h"
#include "diduda/animation/AnimationPlayer.h"
#include "duzi/display/DisplayScale.h"
#include "tests/support/FakeStickerManager.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/StickerMessageWidget.h"

#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui::chatlog;

namespace {

// The tests put a sticker row into a model, have the delegate build its editor widget, and then
// hand out or refuse the sticker through the fake manager. The fake is shared by the fixture and
// the published Core services, so the delegate's request and the test's answer meet in one object.
// The fixture publishes the services before a test creates a widget and destroys Core afterwards.
// Each check reads the animation player found inside the row: whether it holds a valid animation,
// and which frame it shows.
class StickerLoadAnimation : public diduda::animation::Animation
{
public:
    bool isValid() const override { return true; }
    int frameRate() const override { return 30; }
    int frameCount() const override { return 30; }
    QSize size() const override { return QSize(100, 100); }
    QPixmap firstFrame(const QSize& size) const override { return frame(0, size); }
    QPixmap frame(int, const QSize& size) const override
    {
        QPixmap picture(size);
        picture.fill(Qt::green);
        return picture;
    }
    duzi::base::Reply<QVector<QPixmap>>* renderFrames(const QSize&) const override
    {
        auto* reply = new duzi::base::Reply<QVector<QPixmap>>();
        reply->finishLater();
        return reply;
    }
};

class StickerLoadDelegate : public ChatlogItemDelegate
{
public:
    using ChatlogItemDelegate::createItemWidget;
};

// Builds one model row with the sticker id and the saved frame as separate roles. Time, sender and
// font scale are fixed, so rows differ only by the three arguments. The caller passes the item on
// to the model, which then owns it.
QStandardItem* stickerLoadRow(int localId, const QString& stickerId, int frame)
{
    auto* item = new QStandardItem();
    item->setData(Sticker, itemTypeRole);
    item->setData(localId, localIdRole);
    item->setData(fontScaleToVariant(FontScale::Level2), fontScaleRole);
    item->setData(QDateTime(QDate(2026, 3, 4), QTime(9, 5)), timeRole);
    item->setData(QStringLiteral("bob"), senderNameRole);
    item->setData(stickerId, stickerIdRole);
    item->setData(frame, stickerFrameRole);
    return item;
}

class StickerRowLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pins the display metrics to 96 dpi at scale 1.0 before a widget exists, so sizes don't
        // depend on the machine's screen.
        overrideDisplayMetrics(96, 96, 1.0);
        // Core has to be initialised before instance() is used, and the services published before
        // createEditor, because the row's sticker request must land in this fake.
        core::Core::init();
        core::Core::Services services;
        services.stickerManager = stickers;
        core::Core::instance()->publish(services);
        viewport.resize(600, 400);
        option.widget = &viewport;
    }
    void TearDown() override
    {
        core::Core::destroy();
        resetDisplayMetrics();
    }
    // {the player holds an animation, the frame it shows}
    static std::pair<bool, int> played(QWidget* row)
    {
        auto* player = row->findChild<diduda::animation::AnimationPlayer*>();
        EXPECT_TRUE(player);
        // The expectation above doesn't stop the test, so a missing player yields (false, -1), a
        // pair no test expects, instead of a null dereference.
        return player ? std::make_pair(player->hasValidAnimation(), player->currentFrame())
                      : std::make_pair(false, -1);
    }
    // Delivers a sticker, or null for a failed load, and returns what the fake reports. Events are
    // then processed so that queued work has run before the caller looks at the row.
    bool answer(const QString& stickerId, bool withSticker)
    {
        const bool answered
            = stickers->answer(stickerId, withSticker ? std::make_shared<StickerLoadAnimation>() : nullptr);
        QCoreApplication::processEvents();
        return answered;
    }

    std::shared_ptr<testsupport::FakeStickerManager> stickers
        = std::make_shared<testsupport::FakeStickerManager>();
    QStandardItemModel model;
    StickerLoadDelegate delegate;
    QWidget viewport;
    QStyleOptionViewItem option;
};

TEST_F(StickerRowLoadTest, TheStickerPlaysFromTheSavedFrameOnceItArrives)
{
    model.appendRow(stickerLoadRow(1, QStringLiteral("wave"), 7));
    QWidget* row = delegate.createEditor(&viewport, option, model.index(0, 0));
    EXPECT_EQ(stickers->asked, QStringList { QStringLiteral("wave") });
    // The saved frame 7 isn't applied yet: without an animation the player stands at frame 0.
    EXPECT_EQ(played(row), std::make_pair(false, 0)) << "the spinner while it loads";
    ASSERT_TRUE(answer(QStringLiteral("wave"), true));
    EXPECT_EQ(played(row), std::make_pair(true, 7));
}

TEST_F(StickerRowLoadTest, AFailedStickerKeepsTheSpinner)
{
    model.appendRow(stickerLoadRow(1, QStringLiteral("broken"), 0));
    QWidget* row = delegate.createEditor(&viewport, option, model.index(0, 0));
    ASSERT_TRUE(answer(QStringLiteral("broken"), false));
    EXPECT_EQ(played(row), std::make_pair(false, 0));
}

TEST_F(StickerRowLoadTest, ALateAnswerForAReusedWidgetChangesNothing)
{
    model.appendRow(stickerLoadRow(1, QStringLiteral("wave"), 5));
    model.appendRow(stickerLoadRow(2, QStringLiteral("hug"), 2));
    QWidget* widget = delegate.createEditor(&viewport, option, model.index(0, 0));
    // Giving the editor back while "wave" is still unanswered sets up the race: the same widget is
    // next filled for "hug" with a request still open.
    delegate.destroyEditor(widget, model.index(0, 0));
    QWidget* reused = delegate.createEditor(&viewport, option, model.index(1, 0));
    ASSERT_EQ(reused, widget) << "same kind: the parked widget is reused";
    EXPECT_EQ(stickers->asked, (QStringList { QStringLiteral("wave"), QStringLiteral("hug") }));

    ASSERT_TRUE(answer(QStringLiteral("wave"), true)); // the first message's late answer
    // Had the old answer been taken, the player would now hold a valid animation. Only the answer
    // for "hug" may start it, at that row's own frame 2.
    EXPECT_EQ(played(reused), std::make_pair(false, 0));
    ASSERT_TRUE(answer(QStringLiteral("hug"), true));
    EXPECT_EQ(played(reused), std::make_pair(true, 2));
}

} // namespace
