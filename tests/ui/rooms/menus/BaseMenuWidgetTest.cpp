// The room window's menu base: how wide a menu may grow, and the panel with its shadow.

#include "ui/rooms/menus/BaseMenuWidget.h"

#include "diduda/base/Translucency.h"
#include "support/Shots.h"
#include "ui/rooms/devices/DevicesMenuButton.h"
#include "ui/style/MenuMetrics.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>

#include <memory>

namespace {

using ui::rooms::BaseMenuWidget;

// A see-through menu that draws its own shadow, as on a desktop with a plain compositing manager.
class BaseMenuWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        diduda::base::overrideTranslucentWindows(true);
        diduda::base::overrideCompositorShadows(false);
        menu = std::make_unique<BaseMenuWidget>();
    }
    void TearDown() override
    {
        menu.reset();
        diduda::base::overrideTranslucentWindows(std::nullopt);
        diduda::base::overrideCompositorShadows(std::nullopt);
    }

    void addEntry(const QString& text)
    {
        auto* entry = ui::rooms::createDevicesMenuButton();
        entry->setText(text);
        menu->menuLayout()->addWidget(entry);
    }

    std::unique_ptr<BaseMenuWidget> menu;
};

TEST_F(BaseMenuWidgetTest, ALongEntryNeverWidensTheMenuPastItsCap)
{
    addEntry(QStringLiteral("Audio Settings..."));
    addEntry(QString(QStringLiteral("A microphone with a very long name indeed ")).repeated(4));
    menu->show();
    QApplication::processEvents();
    EXPECT_EQ(ui::style::menuMaximumWidth(), 450);
    EXPECT_EQ(menu->width(), 450);
    for (QWidget* entry : menu->findChildren<ui::rooms::DevicesMenuButton*>())
        EXPECT_LE(entry->geometry().right(), 450 - 5) << "inside the panel";

    // A row added to the shown menu grows it; the width stays capped.
    const int height = menu->height();
    addEntry(QStringLiteral("Another microphone"));
    QApplication::processEvents();
    EXPECT_EQ(menu->height(), height + 29);
    EXPECT_EQ(menu->width(), 450);

    // A short menu keeps its own width.
    BaseMenuWidget small;
    auto* entry = ui::rooms::createDevicesMenuButton();
    entry->setText(QStringLiteral("Mute"));
    small.menuLayout()->addWidget(entry);
    small.show();
    QApplication::processEvents();
    EXPECT_LT(small.width(), 200);
}

TEST_F(BaseMenuWidgetTest, ThePanelSitsInsetAndTheShadowFillsTheWholeWindow)
{
    addEntry(QStringLiteral("Audio Settings..."));
    menu->show();
    QApplication::processEvents();
    const QImage picture = menu->grab().toImage();
    const int w = picture.width();
    const int h = picture.height();
    EXPECT_EQ(menu->menuLayout()->contentsMargins(), QMargins(5, 4, 5, 6));
    // The white panel inside the margins 5, 4, 5, 6.
    EXPECT_EQ(picture.pixelColor(5, h / 2), QColor(Qt::white));
    EXPECT_LT(picture.pixelColor(4, h / 2).alpha(), 80);
    EXPECT_EQ(picture.pixelColor(w - 6, h / 2), QColor(Qt::white));
    EXPECT_LT(picture.pixelColor(w - 5, h / 2).alpha(), 80);
    EXPECT_EQ(picture.pixelColor(w / 2, 4), QColor(Qt::white));
    EXPECT_LT(picture.pixelColor(w / 2, 3).alpha(), 80);
    EXPECT_EQ(picture.pixelColor(w / 2, h - 7), QColor(Qt::white));
    EXPECT_LT(picture.pixelColor(w / 2, h - 6).alpha(), 80);
    // The shadow runs out to the window's own edges, all round, not just along the panel.
    for (const QPoint& edge : { QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1) })
        EXPECT_GT(picture.pixelColor(edge).alpha(), 0) << edge.x() << "," << edge.y();
    // Black at alpha 80 at most, softer towards the edge.
    const QColor inMargin = picture.pixelColor(2, h / 2);
    EXPECT_EQ(inMargin.red(), 0);
    EXPECT_LE(inMargin.alpha(), 80);
    EXPECT_GE(inMargin.alpha(), picture.pixelColor(0, h / 2).alpha());
}

class BaseMenuWidgetShots : public BaseMenuWidgetTest
{
};

TEST_F(BaseMenuWidgetShots, PanelOverItsShadow)
{
    addEntry(QStringLiteral("Sim Microphone"));
    addEntry(QStringLiteral("Audio Settings..."));
    menu->show();
    QApplication::processEvents();
    EXPECT_FALSE(testsupport::saveShot(menu.get(), QStringLiteral("menu_base")).isEmpty());
}

} // namespace
