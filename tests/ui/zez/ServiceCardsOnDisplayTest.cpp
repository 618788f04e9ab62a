// The service's own cards (a message, a notice, a message with link buttons) on a real display,
// shown as they come, unasked, while the user writes in a message box: the keys reach the card, Tab
// shows which answer Return takes, and long titles and captions stay readable inside the card.

#include "diduda/FlatButton.h"
#include "diduda/FocusFrame.h"
#include "tests/support/Shots.h"
#include "tests/support/XvfbRerun.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/ZezInfoMessage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

namespace {

using ui::zez::ZezInfoMessage;

class ServiceCardsOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP()
                << "needs a display (run again under Xvfb by ServiceCardsRerun.UnderXvfbAtScalesOneAndTwo)";
        testsupport::registerBundledFonts();
        host = std::make_unique<QWidget>();
        host->setGeometry(40, 40, 700, 500);
        box = new QTextEdit(host.get());
        box->setObjectName(QStringLiteral("MessageBox"));
        box->setGeometry(20, 440, 660, 40);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("half a line"));
    }

    void TearDown() override
    {
        for (ui::zez::LayeredWidget* card : ui::zez::LayeredWidget::allLayeredWidgets())
            delete card;
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shown as the service's cards are: unasked, over the window whose message box has the caret.
    ZezInfoMessage* showCard(const std::function<void(ZezInfoMessage*)>& fill)
    {
        auto* card = new ZezInfoMessage;
        card->setComesUnasked(true);
        fill(card);
        card->showOver(host.get());
        // Past the moment in which a key is still taken as meant for the box.
        QTest::qWait(ui::zez::LayeredWidget::kArmMs + 200);
        return card;
    }

    // Where the display sends the keys now.
    QWindow* keyboardWindow() const
    {
        QWindow* focused = QGuiApplication::focusWindow();
        return focused ? focused : host->windowHandle();
    }

    void press(Qt::Key key) { QTest::keyClick(keyboardWindow(), key); }

    std::unique_ptr<QWidget> host;
    QTextEdit* box = nullptr;
};

TEST(ServiceCardsRerun, UnderXvfbAtScalesOneAndTwo)
{
    for (const char* scale : { "1", "2" }) {
        SCOPED_TRACE(scale);
        testsupport::XvfbRerun rerun { QStringLiteral("1600x1000x24"),
            QStringLiteral("ServiceCardsOnDisplay.*:ServiceCardShots.*"), 5, 120,
            QStringLiteral("the service's cards on a display") };
        rerun.scaleFactor = QLatin1String(scale);
        testsupport::expectPassesUnderXvfb(rerun);
    }
}

struct CardKeysCase
{
    const char* name;
    std::vector<Qt::Key> keys;
    bool accepted;
    int buttonClicked; // -1: none
};

// Escape, Return and Tab then Return answer the card while the box beneath keeps its line; the
// letters typed meanwhile reach neither the box nor anything else, and the box has the caret back.
TEST_F(ServiceCardsOnDisplay, TheKeysAnswerTheCardWhileTheBoxKeepsItsLine)
{
    const std::vector<CardKeysCase> cases = {
        { "Escape declines", { Qt::Key_X, Qt::Key_Escape }, false, -1 },
        { "Return takes the answer", { Qt::Key_X, Qt::Key_Return }, true, -1 },
        { "Tab then Return clicks the button with the ring", { Qt::Key_X, Qt::Key_Tab, Qt::Key_Return }, true,
            0 },
        { "Tab twice then Return clicks the second button", { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return },
            true, 1 },
    };
    for (const CardKeysCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool withButtons = c.buttonClicked >= 0;
        ZezInfoMessage* card = showCard([&](ZezInfoMessage* m) {
            m->setText(QStringLiteral("The service says hello."));
            if (withButtons)
                m->setButtons({ QStringLiteral("First"), QStringLiteral("Second") });
        });
        QPointer<ZezInfoMessage> alive(card);
        QSignalSpy finished(card, &ui::zez::LayeredWidget::finished);
        QSignalSpy clicked(card, &ZezInfoMessage::buttonClicked);
        bool result = false;
        QObject::connect(
            card, &ui::zez::LayeredWidget::finished, card, [&result, card] { result = card->result(); });
        for (Qt::Key key : c.keys)
            press(key);
        QTRY_COMPARE(finished.count(), 1);
        EXPECT_EQ(result, c.accepted);
        if (withButtons) {
            ASSERT_EQ(clicked.count(), 1);
            EXPECT_EQ(clicked.at(0).at(0).toInt(), c.buttonClicked);
        }
        QTRY_VERIFY(!ui::zez::LayeredBackground::existingFor(host.get()));
        EXPECT_EQ(box->toPlainText(), QStringLiteral("half a line"));
        QTRY_COMPARE(QApplication::focusWidget(), box);
    }
}

// The first Tab puts a ring on the first answer, the next moves it on and round the card's own
// buttons, never into the window beneath.
TEST_F(ServiceCardsOnDisplay, TabRingsTheAnswersInTurn)
{
    ZezInfoMessage* card = showCard([](ZezInfoMessage* m) {
        m->setText(QStringLiteral("Where to?"));
        m->setButtons({ QStringLiteral("One"), QStringLiteral("Two") });
    });
    const auto ringed = [card]() -> QWidget* {
        for (auto* frame : card->findChildren<diduda::FocusFrame*>()) {
            if (frame->isVisible())
                return frame->parentWidget();
        }
        return nullptr;
    };
    auto* one = card->findChild<diduda::FlatButton*>(QStringLiteral("ZezInfoMessage_Button0"));
    auto* two = card->findChild<diduda::FlatButton*>(QStringLiteral("ZezInfoMessage_Button1"));
    ASSERT_TRUE(one && two);
    EXPECT_EQ(ringed(), nullptr) << "no ring before the keyboard moves";
    std::vector<QWidget*> seen;
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab);
        QTRY_VERIFY(ringed() != nullptr);
        seen.push_back(ringed());
        EXPECT_TRUE(card->isAncestorOf(QApplication::focusWidget()));
    }
    EXPECT_EQ(seen.front(), one);
    EXPECT_NE(std::find(seen.begin(), seen.end(), two), seen.end());
    EXPECT_EQ(box->toPlainText(), QStringLiteral("half a line"));
}

// A title of 5,000 characters: the card stays inside the window with its answer in sight, and the
// title and text scroll, so the last words can be read.
TEST_F(ServiceCardsOnDisplay, AVeryLongTitleScrollsInsideTheCard)
{
    const QString title = QStringLiteral("A very long title from the service ").repeated(150).left(5000);
    ZezInfoMessage* card = showCard([&](ZezInfoMessage* m) {
        m->setTitle(title);
        m->setText(QStringLiteral("The end of the notice."));
    });
    const QRect inWindow(card->mapTo(host.get(), QPoint()), card->size());
    EXPECT_TRUE(host->rect().contains(inWindow)) << "the card fits in the window";
    auto* ok = card->findChild<diduda::FlatButton*>(QStringLiteral("ZezInfoMessage_OkButton"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(card->rect().contains(QRect(ok->mapTo(card, QPoint()), ok->size())));
    auto* scroll = card->findChild<QScrollArea*>(QStringLiteral("ZezInfoMessage_Scroll"));
    ASSERT_TRUE(scroll);
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), 0);
    // The wheel takes the reader to the end, where the text stands in sight.
    for (int i = 0; i < 400 && bar->value() < bar->maximum(); ++i) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(scroll->viewport()->mapToGlobal(QPoint(10, 10))), QPoint(),
            QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &wheel);
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    auto* text = card->findChild<QWidget*>(QStringLiteral("ZezInfoMessage_Text"));
    ASSERT_TRUE(text);
    const QRect textInViewport(text->mapTo(scroll->viewport(), QPoint()), text->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(textInViewport));
}

// A caption longer than the card ends in an ellipsis inside its own pill, with the whole caption
// as its tip; the buttons never overlap and all stand inside the card.
TEST_F(ServiceCardsOnDisplay, ALongCaptionEndsInAnEllipsisInItsOwnPill)
{
    const QString longCaption
        = QStringLiteral("Open the very long page of the service that has a long caption indeed");
    ZezInfoMessage* card = showCard([&](ZezInfoMessage* m) {
        m->setText(QStringLiteral("Pick one"));
        m->setButtons(
            { longCaption, QStringLiteral("Second"), QStringLiteral("Third one"), QStringLiteral("Fourth") });
    });
    QList<QRect> pills;
    for (int i = 0; i < 4; ++i) {
        auto* b = card->findChild<diduda::FlatButton*>(QStringLiteral("ZezInfoMessage_Button%1").arg(i));
        ASSERT_TRUE(b);
        const QRect pill(b->mapTo(card, QPoint()), b->size());
        EXPECT_TRUE(card->rect().contains(pill)) << i;
        for (const QRect& other : pills)
            EXPECT_FALSE(pill.intersects(other)) << i;
        pills.append(pill);
    }
    auto* first = card->findChild<diduda::FlatButton*>(QStringLiteral("ZezInfoMessage_Button0"));
    EXPECT_TRUE(first->text().endsWith(QChar(0x2026))) << first->text().toStdString();
    EXPECT_EQ(first->toolTip(), longCaption);
    EXPECT_LE(first->sizeHint().width(), first->width()) << "the shortened caption fits its pill";
}

// The screen as it stands, named with the scale it is drawn at (shots at scale 2 are not
// comparable with the 96 DPI designs, so they are written here rather than by saveScreenShot).
bool saveScreenAtScale(const QString& name)
{
    const QString scale = QString::number(qApp->devicePixelRatio());
    QDir().mkpath(testsupport::shotsFolder());
    const QString path = testsupport::shotsFolder() + QStringLiteral("/%1_scale%2.png").arg(name, scale);
    return QGuiApplication::primaryScreen()->grabWindow(0).save(path);
}

using ServiceCardShots = ServiceCardsOnDisplay;

TEST_F(ServiceCardShots, LongTitleAndButtonsWithTheRing)
{
    showCard([](ZezInfoMessage* m) {
        m->setTitle(QStringLiteral("A very long title from the service ").repeated(150).left(5000));
        m->setText(QStringLiteral("The end of the notice."));
    });
    EXPECT_TRUE(saveScreenAtScale(QStringLiteral("long_title")));
    for (ui::zez::LayeredWidget* card : ui::zez::LayeredWidget::allLayeredWidgets())
        card->reject();
    QTRY_VERIFY(!ui::zez::LayeredBackground::existingFor(host.get()));

    showCard([](ZezInfoMessage* m) {
        m->setText(QStringLiteral("Pick one of these"));
        m->setButtons(
            { QStringLiteral("Open the very long page of the service that has a long caption indeed"),
                QStringLiteral("Second"), QStringLiteral("Third one"), QStringLiteral("Fourth") });
    });
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QTest::qWait(100);
    EXPECT_TRUE(saveScreenAtScale(QStringLiteral("buttons_ring_on_second")));
}

} // namespace
