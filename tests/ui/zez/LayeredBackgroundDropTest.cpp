// The layered background's drop handler: a widget that finishes behind the presented one only
// leaves the list; the last one to finish fades the presenter out and the background goes.

#include "diduda/AnimationClock.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

class DropTestCard : public ui::zez::LayeredWidget
{
public:
    QSize sizeHint() const override { return QSize(300, 200); }
};

class LayeredBackgroundDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_ = std::make_unique<QWidget>();
        host_->resize(1000, 700);
        host_->show();
    }

    void advance()
    {
        for (int i = 0; i < 3; ++i) {
            clock_.advance(200);
            QCoreApplication::processEvents();
        }
        QTest::qWait(10);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testdiduda::ManualAnimationClock clock_;
    std::unique_ptr<QWidget> host_;
};

TEST_F(LayeredBackgroundDropTest, OnlyTheLastFinishedWidgetEndsTheBackground)
{
    auto* first = new DropTestCard;
    first->showOver(host_.get());
    advance();
    auto* second = new DropTestCard;
    second->showOver(host_.get());
    advance();
    QPointer<ui::zez::LayeredBackground> layer = ui::zez::LayeredBackground::existingFor(host_.get());
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->layeredWidgets().size(), 2);
    ASSERT_EQ(layer->presenter()->currentWidget(), second);

    // The one behind finishes: the list shrinks, the presented one stays.
    first->accept();
    advance();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->layeredWidgets().size(), 1);
    EXPECT_EQ(layer->presenter()->currentWidget(), second);

    // The last one finishes: the presenter fades to nothing and the background goes.
    second->reject();
    advance();
    EXPECT_TRUE(layer.isNull());
    EXPECT_EQ(ui::zez::LayeredBackground::existingFor(host_.get()), nullptr);
}

} // namespace
