/*
 * Holds the state behind the skin manager and the skin-dependent colour, as QObjects so that they
 * can receive signals.
 */
#pragma once

#include "ui/style/SkinManager.h"

#include <QPointer>

namespace ui::style {

class SkinManagerPrivate : public QObject
{
    Q_OBJECT

public:
    SkinManagerPrivate(SkinManager* q, brevont::domain::SettingsRepository* settings);

    void updateSkin();

    // The public object, which owns this one and so outlives it.
    SkinManager* q;
    // Not owned; turns null when the repository is destroyed, and updateSkin() then does nothing.
    QPointer<brevont::domain::SettingsRepository> settings;
    Skin skin = SingleWindowSkin;
};

class SkinDependentColorPrivate : public QObject
{
    Q_OBJECT

public:
    SkinDependentColorPrivate(SkinDependentColor* q, int role, SkinManager* skins);

    void update();

    SkinDependentColor* q;
    // Invalid until update() has run with a known role.
    QColor color;
    int role;
    QPointer<SkinManager> skins;
};

} // namespace ui::style
