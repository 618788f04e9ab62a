/*
 * Turns the window-mode setting into a skin, and the skin into colours that update themselves. A
 * settings signal leads to updateSkin(), which emits skinChanged() only on a real change; each
 * dependent colour then recomputes its value and emits changed(). Both public classes keep their
 * state in a private QObject that also receives the signals, so the connections end with it.
 */
#include "ui/style/SkinManager.h"
#include "ui/style/SkinManager_p.h"

#include "domain/settings/SettingsRepository.h"
#include "ui/helpers/ApplicationShell.h"

namespace ui::style {

namespace {

Skin skinOfMode(bool multiWindow)
{
    return multiWindow ? MultiWindowSkin : SingleWindowSkin;
}

// Null when there is no application shell; the colour then keeps its single-window value.
SkinManager* applicationSkins()
{
    helpers::ApplicationShell* shell = helpers::applicationShell();
    return shell ? shell->skinManager() : nullptr;
}

} // namespace

SkinManagerPrivate::SkinManagerPrivate(SkinManager* q, brevont::domain::SettingsRepository* settings)
    : q(q)
    , settings(settings)
{
}

void SkinManagerPrivate::updateSkin()
{
    if (!settings)
        return;
    const Skin wanted = skinOfMode(settings->multiWindowMode());
    // Another user's settings may hold the same mode, and then listeners hear nothing.
    if (wanted == skin)
        return;
    // Stored before the signal, because the dependent colours read skin() while handling it.
    skin = wanted;
    emit q->skinChanged();
}

SkinManager::SkinManager(QObject* parent, brevont::domain::SettingsRepository* settings)
    : QObject(parent)
    , d(std::make_unique<SkinManagerPrivate>(this, settings))
{
    if (!d->settings)
        return;
    // Sets the starting skin without a signal, as nobody can be connected yet.
    d->skin = skinOfMode(d->settings->multiWindowMode());
    connect(d->settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
        &SkinManagerPrivate::updateSkin);
    connect(d->settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d.get(),
        &SkinManagerPrivate::updateSkin);
}

SkinManager::~SkinManager() = default;

Skin SkinManager::skin() const
{
    return d->skin;
}

SkinDependentColorPrivate::SkinDependentColorPrivate(SkinDependentColor* q, int role, SkinManager* skins)
    : q(q)
    , role(role)
    , skins(skins)
{
}

void SkinDependentColorPrivate::update()
{
    // A skin manager that is missing or already destroyed counts as the single-window skin.
    const Skin skin = skins ? skins->skin() : SingleWindowSkin;
    // Accent is the only role handled: #366190 with the multi-window skin, #1795D2 otherwise. Any
    // other role leaves the colour invalid.
    if (role == SkinDependentColor::Accent)
        color = QColor(skin == MultiWindowSkin ? QStringLiteral("#366190") : QStringLiteral("#1795D2"));
    emit q->changed(color);
}

SkinDependentColor::SkinDependentColor(int role, QObject* parent)
    : SkinDependentColor(role, applicationSkins(), parent)
{
}

SkinDependentColor::SkinDependentColor(int role, SkinManager* skins, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<SkinDependentColorPrivate>(this, role, skins))
{
    // Gives color() a value before the constructor returns; callers cannot hear this first
    // changed(), so they have to read color() once themselves.
    d->update();
    if (skins)
        connect(skins, &SkinManager::skinChanged, d.get(), &SkinDependentColorPrivate::update);
}

SkinDependentColor::~SkinDependentColor() = default;

QColor SkinDependentColor::color() const
{
    return d->color;
}

} // namespace ui::style
