// Layered widgets over a window: the ways they end (each flag), their one reply, their own window
// when the host is too small, the product variant's title, rejections and focus hand-back, and the
// sound of the announcing variant.

#include "core/events/Bus.h"
#include "core/events/FocusUpdate.h"
#include "core/session/SessionState.h"
#include "diduda/AnimationClock.h"
#include "support/NullSettingsRepository.h"
#include "support/RecordingSoundPlayer.h"
#include "support/TestNames.h"
#include "ui/sounds/Sounds.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidgetKV.h"
#include "ui/zez/LayeredWidgetNG.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A card whose flags the test sets.
class FlaggedCard : public ui::zez::LayeredWidget
{
public:
    // The defaults describe a card that ignores backdrop clicks and Return but is rejected by
    // close() and by Escape.
    bool outsideClick = false;
    bool keys = false;
    bool rejectsClose = true;

    bool closesOnOutsideClick() const override { return outsideClick; }
    bool handlesKeys() const override { return keys; }
    bool rejectsOnClose() const override { return rejectsClose; }
    // Centred in the 1000x700 host, this size leaves 350 pixels on either side and 250 above and
    // below for clicks on the backdrop.
    QSize sizeHint() const override { return QSize(300, 200); }
};

// Counts the answers a reply gives and keeps the last one.
struct ReplyWatch
{
    int answers = 0;
    // Empty until a reply gives a value, so comparing it with false also proves that an answer
    // came.
    std::optional<bool> value;
    QObject context;

    // The handler keeps a pointer to this struct, so the struct has to stay in place until the
    // answer comes. The QObject member already rules out copying it.
    void watch(duzi::base::Reply<bool>* reply)
    {
        reply->subscribe(&context, [this](duzi::base::Reply<bool>* r) {
            ++answers;
            // A reply that ends without a value still counts as an answer but leaves the kept
            // value as it was.
            if (r->hasValue())
                value = r->value();
        });
    }
};

class LayeredWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_ = std::make_unique<QWidget>();
        host_->resize(1000, 700);
        host_->show();
    }

    // Lets the presenter's fade end and the replies complete.
    void settle()
    {
        // Several rounds, since the end of one fade may start a follow-up that needs time of its
        // own.
        for (int i = 0; i < 3; ++i) {
            clock_.advance(200);
            QCoreApplication::processEvents();
        }
        // Spends real time handling events, for replies that complete on a later turn and for
        // objects waiting to be deleted.
        QTest::qWait(10);
        QCoreApplication::processEvents();
    }

    testdiduda::ManualAnimationClock clock_;
    std::unique_ptr<QWidget> host_;
};

// One way of ending a card, or of failing to: three flags set the card up, act does something to
// it, and the last two fields say what has to follow.
struct EndingRow
{
    const char* name;
    bool outsideClick;
    bool keys;
    bool rejectsClose;
    // Receives both the card and its layer, because some rows act on the card and others click the
    // presenter behind it.
    std::function<void(FlaggedCard*, ui::zez::LayeredBackground*)> act;
    bool ends;
    // Compared only when ends is set; the test returns earlier for the other rows.
    bool accepted;
};

class LayeredWidgetEndingTest : public LayeredWidgetTest, public ::testing::WithParamInterface<EndingRow>
{
};

TEST_P(LayeredWidgetEndingTest, EndsAsTheFlagsSayAndAnswersOnce)
{
    const EndingRow& row = GetParam();
    auto* card = new FlaggedCard;
    card->outsideClick = row.outsideClick;
    card->keys = row.keys;
    card->rejectsClose = row.rejectsClose;
    // An ended card is deleted, so it is watched through a pointer that then becomes null.
    QPointer<FlaggedCard> guarded(card);
    ReplyWatch watch;
    // The spy keeps its count after the card is gone, which is when it is read.
    QSignalSpy finished(card, &ui::zez::LayeredWidget::finished);
    watch.watch(card->showOver(host_.get()));
    // The fade has to be over before acting, so that the card is the current widget and clicks
    // meet it in its final place.
    settle();
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(host_.get());
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->presenter()->currentWidget(), card);

    row.act(card, layer);
    settle();

    // A card that did not end must still exist with its reply silent. Deleting it then shows that
    // the reply is not left open for good.
    if (!row.ends) {
        EXPECT_TRUE(guarded);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_EQ(watch.answers, 0);
        delete card; // destroyed unanswered: the reply still answers, false
        settle();
        EXPECT_EQ(watch.answers, 1);
        EXPECT_EQ(watch.value, std::optional<bool>(false));
        return;
    }
    EXPECT_FALSE(guarded) << "a finished card is deleted";
    // One signal also for the row that accepts twice and then rejects.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(watch.answers, 1);
    EXPECT_EQ(watch.value, std::optional<bool>(row.accepted));
}

// The 300x200 card starts at 350, 250 in the 1000x700 host, so a click at 20, 20 lands on the
// backdrop.
void clickBackdrop(FlaggedCard*, ui::zez::LayeredBackground* layer)
{
    QTest::mouseClick(layer->presenter(), Qt::LeftButton, {}, QPoint(20, 20));
}

// The coordinates are the card's own. Qt passes an unhandled mouse event on to the parent widget,
// so this click must not be taken for one on the backdrop even with outsideClick set.
void clickCard(FlaggedCard* card, ui::zez::LayeredBackground*)
{
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(10, 10));
}

// The first answer wins. The pointer is checked before each further call, since the card may be
// gone by then.
void acceptTwiceThenReject(FlaggedCard* card, ui::zez::LayeredBackground*)
{
    QPointer<FlaggedCard> guarded(card);
    card->accept();
    if (guarded)
        card->accept();
    if (guarded)
        card->reject();
}

// The three flags after the name are outsideClick, keys and rejectsClose; the two after the action
// are ends and accepted. The first row therefore reads: no outside click, no keys, rejects on
// close, ends, accepted. Return acts on the key press and only with keys set, while a lone release
// does nothing. Names must stay distinct, because GoogleTest refuses duplicate test names.
INSTANTIATE_TEST_SUITE_P(Rows, LayeredWidgetEndingTest,
    ::testing::Values(
        EndingRow { "accept", false, false, true, [](FlaggedCard* c, auto*) { c->accept(); }, true, true },
        EndingRow { "reject", false, false, true, [](FlaggedCard* c, auto*) { c->reject(); }, true, false },
        EndingRow { "answered once", false, false, true, acceptTwiceThenReject, true, true },
        EndingRow {
            "close rejects", false, false, true, [](FlaggedCard* c, auto*) { c->close(); }, true, false },
        EndingRow { "close ignored without rejects on close", false, false, false,
            [](FlaggedCard* c, auto*) { c->close(); }, false, false },
        EndingRow { "escape with keys", false, true, true,
            [](FlaggedCard* c, auto*) { QTest::keyClick(c, Qt::Key_Escape); }, true, false },
        EndingRow { "return with keys", false, true, true,
            [](FlaggedCard* c, auto*) { QTest::keyClick(c, Qt::Key_Return); }, true, true },
        EndingRow { "enter with keys", false, true, true,
            [](FlaggedCard* c, auto*) { QTest::keyClick(c, Qt::Key_Enter); }, true, true },
        // Escape is a close request on every card.
        EndingRow { "escape without keys", false, false, true,
            [](FlaggedCard* c, auto*) { QTest::keyClick(c, Qt::Key_Escape); }, true, false },
        EndingRow { "escape ignored without rejects on close", false, false, false,
            [](FlaggedCard* c, auto*) { QTest::keyClick(c, Qt::Key_Escape); }, false, false },
        EndingRow { "return without keys", false, false, true,
            [](FlaggedCard* c, auto*) { QTest::keyClick(c, Qt::Key_Return); }, false, false },
        EndingRow { "release alone does nothing", false, true, true,
            [](FlaggedCard* c, auto*) { QTest::keyRelease(c, Qt::Key_Return); }, false, false },
        EndingRow { "backdrop click with flag", true, false, true, clickBackdrop, true, false },
        EndingRow { "backdrop click without flag", false, false, true, clickBackdrop, false, false },
        EndingRow { "click on the card itself", true, false, true, clickCard, false, false }),
    testsupport::rowNamedBy(&EndingRow::name));

TEST_F(LayeredWidgetTest, ReplyCompletesOnALaterTurn)
{
    auto* card = new FlaggedCard;
    ReplyWatch watch;
    watch.watch(card->showOver(host_.get()));
    card->accept();
    // Thanks to this delay a caller can subscribe after showOver() has returned and still get the
    // answer of a card that ends at once.
    EXPECT_EQ(watch.answers, 0) << "not before the next loop turn";
    settle();
    EXPECT_EQ(watch.answers, 1);
}

TEST_F(LayeredWidgetTest, HostSmallerThanTheMinimumSizeGivesAWindowOfItsOwn)
{
    auto* card = new FlaggedCard;
    // 400x300 does not fit the 300x200 window below but does fit the 1000x700 host.
    card->setMinimumSize(400, 300);
    QWidget small;
    small.resize(300, 200);
    small.show();
    EXPECT_TRUE(card->showsInOwnWindow(&small));
    EXPECT_FALSE(card->showsInOwnWindow(host_.get()));
    // Without a host there is nothing to lay the card over, so it gets its own window too.
    EXPECT_TRUE(card->showsInOwnWindow(nullptr));
    card->showOver(&small);
    EXPECT_TRUE(card->isWindow());
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(ui::zez::LayeredBackground::existingFor(&small), nullptr);
    card->reject();
    settle();
}

TEST_F(LayeredWidgetTest, FitsIntoTheHostLessTwentyAndFixesItsSizeWhenShown)
{
    auto* card = new FlaggedCard;
    QWidget narrow;
    narrow.resize(250, 150);
    narrow.show();
    // A minimum below 250x150 keeps the card in the layer; a larger one would give it a window of
    // its own.
    card->setMinimumSize(10, 10);
    card->showOver(&narrow);
    // The 300x200 hint does not fit, so the size becomes 250 - 20 by 150 - 20.
    EXPECT_EQ(card->size(), QSize(230, 130));
    // Equal minimum and maximum sizes are how a widget's size is fixed in Qt.
    EXPECT_EQ(card->minimumSize(), card->maximumSize());
    card->reject();
    settle();
}

// A card answering the layer's own questions instead of the older names.
class DialogKeysCard : public ui::zez::LayeredWidget
{
public:
    bool handlesDialogKeys() const override { return true; }
    bool keepsFixedSize() const override { return false; }
    QSize sizeHint() const override { return QSize(300, 200); }
};

TEST_F(LayeredWidgetTest, TheLayerAsksTheDialogKeysAndFixedSizeQuestions)
{
    // The older names stay the defaults behind the layer's questions.
    FlaggedCard plain;
    plain.keys = true;
    EXPECT_TRUE(plain.handlesDialogKeys());
    EXPECT_TRUE(plain.keepsFixedSize());

    auto* card = new DialogKeysCard;
    // The older question still says no, so Return can be accepted below only through
    // handlesDialogKeys().
    EXPECT_FALSE(card->handlesKeys());
    QPointer<DialogKeysCard> guarded(card);
    ReplyWatch watch;
    watch.watch(card->showOver(host_.get()));
    settle();
    EXPECT_NE(card->minimumSize(), card->maximumSize()) << "the size stays free";
    QTest::keyClick(card, Qt::Key_Return);
    settle();
    EXPECT_FALSE(guarded);
    EXPECT_EQ(watch.value, std::optional<bool>(true));
}

TEST_F(LayeredWidgetTest, OpaquePaintFillsWhiteAndTransparentOtherwise)
{
    FlaggedCard card;
    EXPECT_TRUE(card.isOpaquePaint());
    // The attribute tells Qt that the widget paints its whole area and needs no clearing first, so
    // the fill has to cover everything.
    EXPECT_TRUE(card.testAttribute(Qt::WA_OpaquePaintEvent));
    card.resize(40, 40);
    // grab() renders the card without its being shown.
    EXPECT_EQ(card.grab().toImage().pixelColor(20, 20), QColor(Qt::white));
    card.setOpaquePaint(false);
    EXPECT_FALSE(card.testAttribute(Qt::WA_OpaquePaintEvent));
}

// Adds nothing to the null repository; the tests need an object whose multiWindowModeChanged()
// they can emit.
class SessionSignals : public testsupport::NullSettingsRepository
{
};

class LayeredWidgetKVTest : public LayeredWidgetTest
{
protected:
    // The order matters: the base makes the host, the bus has to exist before the recorder
    // subscribes, and the sources are set before a test creates its card.
    void SetUp() override
    {
        LayeredWidgetTest::SetUp();
        core::events::Bus::init();
        core::events::Bus::subscribe(&focusRecorder_);
        state_ = std::make_unique<core::SessionState>(nullptr);
        ui::zez::LayeredWidgetKV::setSources(&settings_, state_.get());
    }
    void TearDown() override
    {
        // The sources are set on the class, not on a card, and would otherwise go on pointing to
        // members of a destroyed fixture.
        ui::zez::LayeredWidgetKV::setSources(nullptr, nullptr);
        core::events::Bus::teardown();
    }

    class FocusRecorder : public QObject
    {
    public:
        QVector<int> values;
        bool event(QEvent* e) override
        {
            // The type is checked first because the cast is unchecked. The event then goes on to
            // QObject as usual.
            if (e->type() == core::events::FocusUpdate::kType)
                values.append(static_cast<core::events::FocusUpdate*>(e)->value());
            return QObject::event(e);
        }
    };

    FocusRecorder focusRecorder_;
    SessionSignals settings_;
    std::unique_ptr<core::SessionState> state_;
};

TEST_F(LayeredWidgetKVTest, TitledBrevontAndHandsTheFocusBackOnce)
{
    enum class End { Accept, Reject, Close, Escape };
    for (End end : { End::Accept, End::Reject, End::Close, End::Escape }) {
        SCOPED_TRACE(int(end));
        // One recorder serves the four rounds, so each starts from an empty list.
        focusRecorder_.values.clear();
        auto* card = new ui::zez::LayeredWidgetKV;
        EXPECT_EQ(card->windowTitle(), QStringLiteral("Brevont"));
        ReplyWatch watch;
        watch.watch(card->showOver(host_.get()));
        switch (end) {
        case End::Accept:
            card->accept();
            break;
        case End::Reject:
            card->reject();
            break;
        case End::Close:
            card->close();
            break;
        case End::Escape: {
            // Sent straight to the card, so the result does not depend on keyboard focus.
            // sendEvent() returns after delivery and does not take the event over, which is why it
            // can live on the stack.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(card, &escape);
            break;
        }
        }
        settle();
        EXPECT_EQ(watch.value, std::optional<bool>(end == End::Accept));
        // One update with the value 1 per card, whichever of the four ways it ended.
        EXPECT_EQ(focusRecorder_.values, QVector<int>({ 1 }));
    }
}

// Nothing calls the card directly here: the first round emits the settings signal and the second
// the sign-out, and both have to reach it through the sources set in SetUp().
TEST_F(LayeredWidgetKVTest, RejectsOnModeChangeAndOnSignOut)
{
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        auto* card = new ui::zez::LayeredWidgetKV;
        ReplyWatch watch;
        watch.watch(card->showOver(host_.get()));
        if (which == 0)
            emit settings_.multiWindowModeChanged();
        else
            emit state_->loggedOut(QString());
        settle();
        EXPECT_EQ(watch.value, std::optional<bool>(false));
    }
}

TEST_F(LayeredWidgetTest, AnnouncingCardPlaysTheServerMessageSound)
{
    // The player is handed over to the sounds, so its record is kept outside it and can be read
    // after the player has been replaced.
    testsupport::RecordingSoundPlayer::Record record;
    ui::sounds::setPlayer(std::make_unique<testsupport::RecordingSoundPlayer>(&record));
    ui::sounds::setSettingsRepository(nullptr);
    auto* card = new ui::zez::LayeredWidgetNG;
    card->showOver(host_.get());
    // Takes the player away before the record goes out of scope. As no time passes after
    // showOver(), the sound must have been asked for inside that call.
    ui::sounds::setPlayer(nullptr);
    // Fatal on failure, because the next check reads the first entry.
    ASSERT_EQ(record.played.size(), 1);
    EXPECT_EQ(record.played[0].sound, 9);
    card->reject();
    settle();
}

TEST_F(LayeredWidgetTest, OverlayThatClosesOthersRejectsThemFirst)
{
    class ClosingCard : public FlaggedCard
    {
    public:
        bool closesOtherOverlays() const override { return true; }
    };
    auto* first = new FlaggedCard;
    ReplyWatch firstWatch;
    firstWatch.watch(first->showOver(host_.get()));
    auto* second = new ClosingCard;
    // Showing the second card is what rejects the first; nothing else in this test ends it.
    second->showOver(host_.get());
    settle();
    EXPECT_EQ(firstWatch.value, std::optional<bool>(false));
    second->reject();
    settle();
}

} // namespace
