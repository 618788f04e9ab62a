/*
 * Holds the widgets that the main widget's layout code arranges, with placeAll(),
 * placeBelowStrip() and updateStripVisibility() working on the same set of pointers. Pages, panels
 * and banners are guarded pointers, while the fixed framework uses plain ones.
 */
#pragma once

#include "ui/main/MainWidget.h"

#include <QPointer>
#include <QSharedPointer>

class QStackedWidget;

namespace diduda {
class AnimatedStackedWidget;
} // namespace diduda
namespace ui::widgets {
class BackgroundColorWidget;
} // namespace ui::widgets
namespace ui::style {
class SkinDependentColor;
} // namespace ui::style

namespace ui {

class MainViewWidgetVerticalSeparator;

class MainWidgetPrivate : public QObject
{
public:
    explicit MainWidgetPrivate(MainWidget* q);

    // Places the strip, left panel, separator and page stack inside the content container.
    void placeAll();
    void placeBelowStrip();
    void updateStripVisibility();
    int stripHeight() const;

    MainWidget* q;
    diduda::AnimatedStackedWidget* outerStack = nullptr;
    QWidget* content = nullptr;
    // QPointer members turn null when their widget is deleted elsewhere, so layout code has to
    // expect any of them to be missing at any time.
    QPointer<QWidget> settingsPage;
    QPointer<QWidget> leftPanel;
    MainViewWidgetVerticalSeparator* separator = nullptr;
    QStackedWidget* pages = nullptr;
    QPointer<QWidget> updateBanner;
    QPointer<QWidget> multiWindowUpdateBanner;
    QPointer<QWidget> upperCastArea;
    QPointer<QWidget> lowerCastArea;
    QSharedPointer<style::SkinDependentColor> stripColor;
    widgets::BackgroundColorWidget* strip = nullptr;
};

} // namespace ui
