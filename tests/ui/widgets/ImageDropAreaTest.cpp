// The picture drop veil: its close timer stops while a drag is inside and runs again when it
// leaves, a drop is one signal and the veil's end, the texts name the recipient, and the veil's
// colours are the fixed ones.

#include "ui/widgets/ImageDropArea.h"

#include "diduda/PlainText.h"

#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

using ui::widgets::ImageDropArea;

// The timer is found by its object name and is null if there is none; the first test asserts that
// it exists before using it.
QTimer* dropAreaCloseTimer(ImageDropArea* area)
{
    return area->findChild<QTimer*>(QStringLiteral("ImageDropArea_CloseTimer"));
}

// The tests rely on the order of the list: the drop text first, the recipient's line second.
QStringList dropAreaTexts(ImageDropArea* area)
{
    QStringList texts;
    for (diduda::PlainText* text : area->findChildren<diduda::PlainText*>())
        texts << text->text();
    return texts;
}

class ImageDropAreaTest : public ::testing::Test
{
protected:
    ImageDropAreaTest() { window.resize(750, 570); }

    // sendEvent delivers the event before it returns, so the timer can be checked straight
    // afterwards. The event only points to the mime data, which is why that is a member of the
    // fixture.
    void dragEnter(ImageDropArea* area)
    {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &enter);
        EXPECT_TRUE(enter.isAccepted());
    }

    void dragLeave(ImageDropArea* area)
    {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(area, &leave);
    }

    QWidget window;
    QMimeData data;
};

TEST_F(ImageDropAreaTest, WithoutADragItClosesByItself)
{
    // The veil deletes itself when it closes, so the tests hold it in a QPointer and take null as
    // the sign of its end.
    QPointer<ImageDropArea> area = new ImageDropArea(QStringLiteral("bob"), &window);
    area->show();
    ASSERT_NE(dropAreaCloseTimer(area), nullptr);
    EXPECT_TRUE(dropAreaCloseTimer(area)->isActive());
    EXPECT_EQ(dropAreaCloseTimer(area)->interval(), 1000);
    // Far longer than the one-second interval, so that a slow machine does not fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(area.isNull(), 10000);
}

TEST_F(ImageDropAreaTest, ADragInsideHoldsItOpenAndLeavingStartsTheTimerAgain)
{
    QPointer<ImageDropArea> area = new ImageDropArea(QStringLiteral("bob"), &window);
    area->show();
    dragEnter(area);
    EXPECT_FALSE(dropAreaCloseTimer(area)->isActive());
    dragLeave(area);
    EXPECT_TRUE(dropAreaCloseTimer(area)->isActive());
    dragEnter(area);
    EXPECT_FALSE(dropAreaCloseTimer(area)->isActive()) << "back within the second: stays open";
    // With the drag inside, the timer is stopped and would not end the veil, so the test deletes
    // it.
    delete area.data();
}

TEST_F(ImageDropAreaTest, ADropIsOneSignalAndTheEnd)
{
    QPointer<ImageDropArea> area = new ImageDropArea(QStringLiteral("bob"), &window);
    area->show();
    data.setText(QStringLiteral("file:///tmp/picture.png"));
    int dropped = 0;
    const QMimeData* seen = nullptr;
    QObject::connect(area.data(), &ImageDropArea::dropped, [&seen, &dropped](const QMimeData* d) {
        seen = d;
        ++dropped;
    });
    dragEnter(area);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &drop);
    EXPECT_EQ(dropped, 1);
    // The very same object is expected, not a copy with equal contents.
    EXPECT_EQ(seen, &data);
    EXPECT_TRUE(drop.isAccepted());
    QTRY_VERIFY(area.isNull());
}

TEST_F(ImageDropAreaTest, AClickClosesIt)
{
    QPointer<ImageDropArea> area = new ImageDropArea(QStringLiteral("bob"), &window);
    area->resize(750, 570);
    area->show();
    // The drag stops the close timer first, so the veil's end can only be the click's doing.
    dragEnter(area);
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTRY_VERIFY(area.isNull());
}

TEST_F(ImageDropAreaTest, TextsNameTheRecipientEvenWhenEmpty)
{
    // The markup in the name has to come back literally, as part of the text.
    QPointer<ImageDropArea> named = new ImageDropArea(QStringLiteral("<b>bob</b>"), &window);
    EXPECT_EQ(dropAreaTexts(named),
        QStringList({ QStringLiteral("Drop image here"), QStringLiteral("To send a message to <b>bob</b>") }));
    QPointer<ImageDropArea> nameless = new ImageDropArea(QString(), &window);
    // value(1) gives an empty string if the second text is absent, so the check fails instead of
    // reading past the list. The trailing space remains when there is no name.
    EXPECT_EQ(dropAreaTexts(nameless).value(1), QStringLiteral("To send a message to "));
    delete named.data();
    delete nameless.data();
}

TEST_F(ImageDropAreaTest, TintsTheWindowAroundALightPanel)
{
    QPointer<ImageDropArea> area = new ImageDropArea(QStringLiteral("bob"), &window);
    area->resize(750, 570);
    dropAreaCloseTimer(area)->stop();
    QImage shot(area->size(), QImage::Format_ARGB32_Premultiplied);
    // The image stands in for the window behind the veil. DrawChildren without
    // DrawWindowBackground leaves out the widget's own background, so the tint is laid over
    // exactly this colour.
    shot.fill(QColor(241, 243, 245));
    area->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    // Margins: 10 % of 750 at the sides, 5 % of 570 at the top: the tint over the window's colour.
    const QColor tint = shot.pixelColor(30, 10);
    // The tint covers with 100 parts of 255 and leaves 155 to what lies below. For red that is (24
    // * 100 + 241 * 155) / 255 = 155; green comes to 205 and blue to 231. The tolerance of 2 takes
    // up differences in rounding.
    const auto blend = [](int over, int under) { return (over * 100 + under * 155) / 255; };
    EXPECT_NEAR(tint.red(), blend(24, 241), 2);
    EXPECT_NEAR(tint.green(), blend(148, 243), 2);
    EXPECT_NEAR(tint.blue(), blend(210, 245), 2);
    // Half way across and below the top margin of about 28: the panel's colour equals the fill, so
    // any tint here would show.
    EXPECT_EQ(shot.pixelColor(375, 60), QColor(241, 243, 245)) << "inside the panel";
    EXPECT_NE(shot.pixelColor(70, 60), QColor(241, 243, 245)) << "left of the panel (margin 75)";
    delete area.data();
}

} // namespace
