#pragma once

#include "ui/settings/SettingsCategory.h"

#include <QMap>
#include <QObject>
#include <QPointer>

class QWidget;

namespace diduda {
class AnimatedStackedWidget;
}

namespace ui::settings {

class SettingsSidePanel;

class SettingsWidgetPrivate : public QObject
{
public:
    SettingsSidePanel* sidePanel = nullptr;
    diduda::AnimatedStackedWidget* stack = nullptr;
    QMap<SettingsCategory, QPointer<QWidget>> pages;
    // The page last asked for: a choice made during a slide is not dropped.
    QPointer<QWidget> wanted;
};

} // namespace ui::settings
