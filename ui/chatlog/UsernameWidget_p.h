/*
 * Keeps the parts of the sender line and the font settings they were built with, and acts as event
 * filter for the name.
 */
#pragma once

#include "ui/chatlog/FontScale.h"

#include <QObject>

class QHBoxLayout;

namespace ui::widgets {
class AchievementWidget;
class FlairWidget;
class PixmapWidget;
class SvgImage;
class UsernameWidget;
} // namespace ui::widgets

namespace ui::chatlog {

class UsernameWidget;

class UsernameWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    UsernameWidgetPrivate(UsernameWidget* q, int fontKind, FontScale scale);

    // Needs the full UsernameWidget, so its public header must be included before this one.
    static UsernameWidgetPrivate* get(UsernameWidget* widget) { return widget->d.get(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

    UsernameWidget* q;
    // The inner name widget from ui::widgets; unqualified, UsernameWidget means the whole line
    // here.
    ui::widgets::UsernameWidget* name = nullptr;
    ui::widgets::AchievementWidget* achievement = nullptr;
    ui::widgets::FlairWidget* flair = nullptr;
    ui::widgets::SvgImage* giftIcon = nullptr;
    ui::widgets::PixmapWidget* adminLevel = nullptr;
    QHBoxLayout* layout = nullptr;
    // Kept so that setFontScale can look up the font again.
    int fontKind;
    FontScale fontScale;
};

} // namespace ui::chatlog
