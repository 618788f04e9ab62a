// The card wrapper: an empty white card, its keys and backdrop click, and no card painting in a
// window of its own.

#include "ui/zez/ZezWidgetWrapper.h"
#include "diduda/AnimationClock.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

class ZezWidgetWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_ = std::make_unique<QWidget>();
        host_->resize(1000, 700);
        host_->show();
    }
    // Moves the manual clock by 400 ms in four steps, handling events after each, then waits
    // briefly in real time so that deferred deletions can happen.
    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            clock_.advance(100);
            QCoreApplication::processEvents();
        }
        QTest::qWait(2);
    }

    testdiduda::ManualAnimationClock clock_;
    std::unique_ptr<QWidget> host_;
};

TEST_F(ZezWidgetWrapperTest, EmptyWrapperIsAWhiteCardWithItsShadowBands)
{
    ui::zez::ZezWidgetWrapper wrapper;
    wrapper.resize(420, 590);
    EXPECT_FALSE(wrapper.isOpaquePaint());
    EXPECT_FALSE(wrapper.fixesSizeOnShow());
    EXPECT_TRUE(wrapper.closesOnOutsideClick());
    EXPECT_TRUE(wrapper.handlesKeys());
    // The wrapper needs a parent to be painted as a card, since as a window of its own it paints
    // none.
    QWidget parent;
    wrapper.setParent(&parent);
    const QImage picture = wrapper.grab().toImage();
    EXPECT_EQ(picture.pixelColor(210, 295), QColor(Qt::white)) << "inside the card";
    // The card's bottom margin is 10, so in a height of 590 the shadow band begins at y 580, and
    // 585 is inside it.
    const QColor band = picture.pixelColor(210, 585);
    EXPECT_NE(band, QColor(Qt::white)) << "the bottom band holds only the shadow";
    // parent is declared after wrapper and so destroyed first; a wrapper that was still its child
    // would be deleted although it lives on the stack.
    wrapper.setParent(nullptr);
}

TEST_F(ZezWidgetWrapperTest, ContentIsHeldInTheContainer)
{
    auto* wrapper = new ui::zez::ZezWidgetWrapper;
    auto* content = new QLabel(QStringLiteral("page"));
    content->setFixedSize(400, 568);
    wrapper->setWidget(content);
    wrapper->setFixedSize(420, 590);
    wrapper->showOver(host_.get());
    settle();
    EXPECT_TRUE(content->isVisible());
    // 420 - 8 - 8 = 404 wide and 590 - 6 - 10 = 574 high, which leaves room for the content of 400
    // x 568.
    EXPECT_EQ(content->parentWidget()->geometry(), QRect(8, 6, 404, 574)) << "margins 8, 6, 8, 10";
    wrapper->reject();
    settle();
}

TEST_F(ZezWidgetWrapperTest, KeysAndBackdropClose)
{
    const struct
    {
        const char* what;
        std::function<void(ui::zez::ZezWidgetWrapper*)> act;
        bool accepted;
    } rows[] = {
        { "escape", [](auto* w) { QTest::keyClick(w, Qt::Key_Escape); }, false },
        { "return", [](auto* w) { QTest::keyClick(w, Qt::Key_Return); }, true },
        { "enter", [](auto* w) { QTest::keyClick(w, Qt::Key_Enter); }, true },
        { "backdrop",
            [this](auto*) {
                // A point near the host's corner, clear of the card, so the click reaches the
                // backdrop.
                QTest::mouseClick(ui::zez::LayeredBackground::existingFor(host_.get())->presenter(),
                    Qt::LeftButton, {}, QPoint(10, 10));
            },
            false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto* wrapper = new ui::zez::ZezWidgetWrapper;
        wrapper->setFixedSize(420, 590);
        // Starts empty, so a wrapper that never answers fails the check and is not mistaken for
        // one that answered false.
        std::optional<bool> answer;
        QObject context;
        wrapper->showOver(host_.get())->subscribe(&context, [&](auto* r) { answer = r->value(); });
        settle();
        row.act(wrapper);
        settle();
        EXPECT_EQ(answer, std::optional<bool>(row.accepted));
    }
}

TEST_F(ZezWidgetWrapperTest, InAWindowOfItsOwnNoCardIsPainted)
{
    auto* wrapper = new ui::zez::ZezWidgetWrapper;
    wrapper->setFixedSize(420, 590);
    // At 200 x 200 it is too small for a card of 420 x 590, so the wrapper opens in a window of
    // its own.
    QWidget small;
    small.resize(200, 200);
    small.show();
    wrapper->showOver(&small);
    ASSERT_TRUE(wrapper->isWindow());
    const QImage picture = wrapper->grab().toImage();
    // The same point is white when the card is painted.
    EXPECT_NE(picture.pixelColor(210, 295), QColor(Qt::white));
    // Closed and settled before small goes out of scope, as the wrapper was shown over it.
    wrapper->reject();
    settle();
}

} // namespace
