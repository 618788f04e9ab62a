// The loading overlay over a content widget: it follows the notifier one pass of the event loop
// later, keeps the content's geometry, and the widget paints its colour where nothing covers it.

#include "ui/helpers/ILoadNotifier.h"
#include "ui/widgets/StateWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPointer>

namespace {

using ui::helpers::ILoadNotifier;
using ui::widgets::StateWidget;

struct StateWidgetParts
{
    ILoadNotifier* notifier = new ILoadNotifier();
    QWidget* overlay = new QWidget();
    QWidget* content = new QWidget();
};

TEST(StateWidgetTest, OverlayFollowsTheNotifierOnTheNextPass)
{
    StateWidgetParts parts;
    QPointer<QWidget> overlay = parts.overlay;
    {
        StateWidget widget(parts.notifier, parts.overlay, parts.content, nullptr);
        EXPECT_EQ(parts.notifier->parent(), &widget);
        EXPECT_EQ(parts.overlay->parentWidget(), &widget);
        EXPECT_EQ(parts.content->parentWidget(), &widget);
        widget.resize(300, 200);
        widget.show();
        EXPECT_FALSE(parts.overlay->isVisible()) << "content alone at first";

        const struct
        {
            const char* what;
            std::vector<int> steps; // 0 loading, 1 loaded, 2 error
            bool overlayShown;
        } cases[] = {
            { "loading", { 0 }, true },
            { "loading then error 404 at once", { 0, 2 }, false },
            { "loading then loaded at once", { 0, 1 }, false },
            { "loaded after loading", { 0, 1, 0 }, true },
            { "error", { 2 }, false },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            for (int s : c.steps) {
                if (s == 0)
                    emit parts.notifier->loading();
                else if (s == 1)
                    emit parts.notifier->loaded();
                else
                    emit parts.notifier->error(404);
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(parts.overlay->isVisible(), c.overlayShown);
        }
    }
    EXPECT_TRUE(overlay.isNull()) << "the state widget owns the overlay";
}

TEST(StateWidgetTest, ChangeWaitsForTheEventLoop)
{
    StateWidgetParts parts;
    StateWidget widget(parts.notifier, parts.overlay, parts.content, nullptr);
    widget.show();
    emit parts.notifier->loading();
    EXPECT_FALSE(parts.overlay->isVisible()) << "queued: not inside the signal";
    QTRY_VERIFY(parts.overlay->isVisible());
}

TEST(StateWidgetTest, OverlayKeepsTheContentsGeometry)
{
    StateWidgetParts parts;
    StateWidget widget(parts.notifier, parts.overlay, parts.content, nullptr);
    widget.resize(320, 240);
    widget.show();
    emit parts.notifier->loading();
    QTRY_VERIFY(parts.overlay->isVisible());
    EXPECT_EQ(parts.overlay->geometry(), parts.content->geometry());
    widget.resize(500, 120);
    QTRY_COMPARE(parts.content->size(), QSize(500, 120));
    EXPECT_EQ(parts.overlay->geometry(), parts.content->geometry());
}

TEST(StateWidgetTest, PaintsItsColourWhereTheContentDoesNotCover)
{
    StateWidgetParts parts;
    parts.content->setFixedSize(10, 10);
    StateWidget widget(parts.notifier, parts.overlay, parts.content, nullptr);
    widget.resize(100, 60);
    widget.show();
    QImage image = widget.grab().toImage();
    EXPECT_EQ(image.pixelColor(90, 50), QColor(Qt::white)) << "opaque white at first";
    widget.setColor(QColor(QStringLiteral("#f2f2f2")));
    image = widget.grab().toImage();
    EXPECT_EQ(image.pixelColor(90, 50), QColor(QStringLiteral("#f2f2f2")));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(QStringLiteral("#f2f2f2")));
}

} // namespace
