// The notification layer: cards made by the factory, reported once, stacked newest lowest, at most
// four, timed out unless hovered, and nothing left behind after many cards.

#include "duzi/toasts/NotificationStack.h"
#include "duzi/toasts/BaseCustomNotificationWidget.h"
#include "duzi/toasts/BaseCustomNotificationWidgetFactory.h"
#include "duzi/toasts/Manager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The smallest card that can be created: it paints nothing of its own and keeps the text in a
// public member, so a test can read what reached it. The fixed size hint keeps the layout
// independent of fonts and styles.
class PlainCard : public duzi::toasts::BaseCustomNotificationWidget
{
public:
    QString message;
    void setMessage(const QString& text) override { message = text; }
    QSize sizeHint() const override { return QSize(382, 70); }
};

class PlainCardFactory : public duzi::toasts::BaseCustomNotificationWidgetFactory
{
public:
    // Counts the cards created, which lets a test tell a new card from a reused one.
    int made = 0;
    duzi::toasts::BaseCustomNotificationWidget* create(
        const QString&, const QString& text, const QPixmap&, const QPixmap&) override
    {
        ++made;
        // Created without a parent and returned as a plain pointer, so from here on the caller is
        // responsible for deleting it.
        auto* card = new PlainCard;
        card->message = text;
        return card;
    }
};

// A fixed area, so the expected positions do not depend on the screen of the machine. QRect counts
// its last pixel as inside: right() is 1919 and bottom() is 1039.
const QRect kStackArea(0, 0, 1920, 1040);

class ToastsManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture keeps its own share of the factory, so a test can still read the counter
        // after handing it to the manager.
        factory_ = std::make_shared<PlainCardFactory>();
        toasts_ = std::make_unique<duzi::toasts::Manager>(
            QStringLiteral("Kelmar.Brevont.KV"), QStringLiteral("Brevont/Brevont.lnk"), factory_);
        // Set before a test shows its first card, so that card is already placed in the fixed
        // area.
        toasts_->stack()->setAreaSource([] { return kStackArea; });
    }

    // Runs pending events and then deletes what was passed to deleteLater. The middle call is
    // needed because processEvents alone does not carry out deferred deletions when no event loop
    // is running, as in a test body. The last call handles events that the deletions caused.
    static void flush()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    std::shared_ptr<PlainCardFactory> factory_;
    // Declared after the factory, so it is destroyed first and never outlives the fixture's share
    // of it.
    std::unique_ptr<duzi::toasts::Manager> toasts_;
};

// Uses a bare card on the stack without a manager, so the signals counted here are those of the
// widget itself.
TEST(BaseCustomNotificationWidget, PressReportsClickedAndCloseReportsDismissedOnce)
{
    PlainCard card;
    QSignalSpy clicked(&card, &duzi::toasts::BaseCustomNotificationWidget::clicked);
    QSignalSpy dismissed(&card, &duzi::toasts::BaseCustomNotificationWidget::dismissed);
    card.show();
    QTest::mouseClick(&card, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    card.close(); // hide and close: one dismissal
    card.hide();
    EXPECT_EQ(dismissed.count(), 1);
}

TEST_F(ToastsManagerTest, CardsStackNewestLowestAtTheBottomRight)
{
    const int a = toasts_->show("A", "first", {}, {});
    const int b = toasts_->show("B", "second", {}, {});
    // Ids are handed out one after the other, which later tests rely on when they use id + 1 as an
    // id that is not in use.
    EXPECT_EQ(b, a + 1);
    const QList<QWidget*> cards = toasts_->stack()->cards();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_GT(cards[1]->y(), cards[0]->y()) << "the newest is lowest";
    // The newest card sits 12 pixels inside the corner: its last column is 1907 and its last row
    // 1027.
    EXPECT_EQ(cards[1]->geometry().right(), kStackArea.right() - 12);
    EXPECT_EQ(cards[1]->geometry().bottom(), kStackArea.bottom() - 12);
    // A notification must not take the keyboard from the window in use, neither when it appears
    // nor when it is clicked, hence both the attribute and the flag.
    EXPECT_TRUE(cards[1]->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(cards[1]->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_FALSE(toasts_->usesSystemToasts());
    toasts_->removeAll();
}

TEST_F(ToastsManagerTest, AFifthCardDismissesTheOldest)
{
    QSignalSpy dismissed(toasts_.get(), &duzi::toasts::Manager::dismissed);
    int first = 0;
    for (int i = 0; i < 5; ++i) {
        const int id = toasts_->show("T", QString::number(i), {}, {});
        if (i == 0)
            first = id;
    }
    EXPECT_EQ(toasts_->stack()->cards().size(), 4);
    // Asserted rather than expected, because the next line reads the first recorded signal and
    // would index an empty list otherwise.
    ASSERT_EQ(dismissed.count(), 1);
    EXPECT_EQ(dismissed[0][0].toInt(), first);
    EXPECT_FALSE(toasts_->isShown(first));
    toasts_->removeAll();
}

TEST_F(ToastsManagerTest, ClickActivatesOnceAndTheCardGoes)
{
    QSignalSpy activated(toasts_.get(), &duzi::toasts::Manager::activated);
    QSignalSpy dismissed(toasts_.get(), &duzi::toasts::Manager::dismissed);
    const int id = toasts_->show("T", "x", {}, {});
    // The pointer clears itself when the widget is deleted, so it can be tested at the end without
    // touching freed memory.
    QPointer<QWidget> card = toasts_->stack()->cards().first();
    QTest::mouseClick(card, Qt::LeftButton);
    // The card is deleted later, not during the click, so without this the final check would still
    // find it.
    flush();
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), id);
    // A click counts as an activation only; the card going away afterwards must not be reported as
    // dismissed as well.
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_FALSE(card);
}

TEST_F(ToastsManagerTest, TimeOutDismissesUnlessHovered)
{
    toasts_->stack()->setTimeoutMs(50);
    QSignalSpy dismissed(toasts_.get(), &duzi::toasts::Manager::dismissed);
    const int hovered = toasts_->show("T", "stays", {}, {});
    QWidget* hoveredCard = toasts_->stack()->cards().first();
    // The event is sent straight to the card, so the test does not depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(hoveredCard, &enter);
    const int other = toasts_->show("T", "goes", {}, {});
    // The hovered card was shown first, so with equal timeouts it would also be the first to go.
    // The one dismissal being that of the other card shows that hovering held it back.
    QTRY_COMPARE_WITH_TIMEOUT(dismissed.count(), 1, 2000);
    EXPECT_EQ(dismissed[0][0].toInt(), other);
    EXPECT_TRUE(toasts_->isShown(hovered));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(hoveredCard, &leave);
    // Once the pointer leaves, the card can time out again, which gives the second dismissal.
    QTRY_COMPARE_WITH_TIMEOUT(dismissed.count(), 2, 2000);
}

// A card timed out fades before it goes: a click while it fades still opens it, and the pointer
// on it keeps it whole. One fading in takes a click as well.
TEST_F(ToastsManagerTest, AFadingCardStillTakesItsClick)
{
    QSignalSpy activated(toasts_.get(), &duzi::toasts::Manager::activated);
    QSignalSpy dismissed(toasts_.get(), &duzi::toasts::Manager::dismissed);
    const int fresh = toasts_->show("T", "fading in", {}, {});
    QPointer<QWidget> freshCard = toasts_->stack()->cards().first();
    // Makes sure of the premise: a card already fully opaque would not test a click during the
    // fade.
    ASSERT_LT(freshCard->windowOpacity(), 1.0) << "not fading in";
    QTest::mouseClick(freshCard, Qt::LeftButton);
    flush();
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), fresh);
    EXPECT_FALSE(freshCard);

    toasts_->stack()->setTimeoutMs(400);
    // Faded in, timed out, fading out: still shown.
    const auto fadingOut = [](const QPointer<QWidget>& shown) {
        // Waits for full opacity first, because a card fading in is also below 0.9 and would be
        // mistaken for one fading out. The pointer is tested in each step, since the card may be
        // deleted while waiting.
        return QTest::qWaitFor([&] { return shown && shown->windowOpacity() == 1.0; }, 2000)
            && QTest::qWaitFor([&] { return shown && shown->windowOpacity() < 0.9; }, 2000) && shown
            && shown->isVisible() && shown->windowOpacity() > 0.0;
    };
    const int id = toasts_->show("T", "fading out", {}, {});
    QPointer<QWidget> card = toasts_->stack()->cards().first();
    ASSERT_TRUE(fadingOut(card));
    EXPECT_TRUE(toasts_->isShown(id));
    QTest::mouseClick(card, Qt::LeftButton);
    flush();
    ASSERT_EQ(activated.count(), 2);
    EXPECT_EQ(activated[1][0].toInt(), id);
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_FALSE(card);

    const int kept = toasts_->show("T", "kept", {}, {});
    QPointer<QWidget> keptCard = toasts_->stack()->cards().first();
    ASSERT_TRUE(fadingOut(keptCard));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(keptCard, &enter);
    EXPECT_EQ(keptCard->windowOpacity(), 1.0);
    // Twice the timeout of 400 ms, so a card whose fade had merely been put off would be likely to
    // show it here.
    QTest::qWait(800);
    EXPECT_TRUE(toasts_->isShown(kept));
    EXPECT_EQ(dismissed.count(), 0);
    toasts_->removeAll();
}

TEST_F(ToastsManagerTest, SetMessageAndRemoveOfUnknownIds)
{
    const int id = toasts_->show("T", "old", {}, {});
    EXPECT_TRUE(toasts_->setMessage(id, "new"));
    EXPECT_EQ(static_cast<PlainCard*>(toasts_->stack()->cards().first())->message, QStringLiteral("new"));
    EXPECT_FALSE(toasts_->setMessage(id + 1, "x"));
    EXPECT_FALSE(toasts_->setMessage(-1, "x"));
    EXPECT_FALSE(toasts_->remove(id + 1));
    // Created just before the removal, so it records only what that call causes.
    QSignalSpy dismissed(toasts_.get(), &duzi::toasts::Manager::dismissed);
    EXPECT_TRUE(toasts_->remove(id));
    EXPECT_EQ(dismissed.count(), 0) << "a removal by the program is not reported";
}

TEST_F(ToastsManagerTest, AThousandCardsShownAndDismissedLeaveNothing)
{
    flush(); // what earlier tests left to be deleted
    // The baseline for the last comparison; widgets deleted after this point but created before it
    // would make the counts differ.
    const int widgetsBefore = QApplication::allWidgets().size();
    for (int i = 0; i < 1000; ++i) {
        const int id = toasts_->show("T", QString::number(i), {}, {});
        // Alternates between the two ways a card can go: odd ones are closed at the widget, as a
        // user would, even ones are removed through the manager. Both have to free the card and
        // its entry.
        if (i % 2)
            toasts_->stack()->cards().last()->close();
        else
            toasts_->remove(id);
        // Deletes in batches, so that closed cards do not pile up to a thousand; the flush after
        // the loop takes the rest.
        if (i % 100 == 0)
            flush();
    }
    flush();
    EXPECT_EQ(toasts_->shownCount(), 0);
    EXPECT_TRUE(toasts_->stack()->cards().isEmpty());
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
    EXPECT_EQ(factory_->made, 1000);
}

} // namespace
