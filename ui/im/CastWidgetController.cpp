/*
 * Shows one message cast in two forms at once, a strip in one host widget and a card in the other,
 * and lets the multi-window setting decide which is visible. A newly received cast replaces the
 * previous one; closing either form or logging out removes both. The private object tracks hosts
 * and banners through QPointer, because a host placed in another widget can be deleted along with
 * it.
 */
#include "ui/im/CastWidgetController.h"
#include "ui/im/CastWidgetController_p.h"

#include "core/Core.h"
#include "core/MessageCastListener.h"
#include "core/session/SessionState.h"
#include "domain/gateway/NoticeRecords.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/widgets/MessageCastWidget.h"

#include <QVBoxLayout>

namespace ui {

namespace {

// Created without a parent, so it belongs to the controller until another widget adopts it.
QWidget* makeCastHost(const QString& name)
{
    auto* host = new QWidget();
    host->setObjectName(name);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Not capped at the size hint: a card's wrapped text needs the height it has for its width.
    host->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return host;
}

// Null without a core; updateMode() then falls back to single-window mode, and the constructor
// connects no settings signals.
brevont::domain::SettingsRepository* castSettings()
{
    core::Core* locator = core::Core::instance();
    return locator ? locator->applicationSettingsRepository() : nullptr;
}

} // namespace

CastWidgetControllerPrivate::CastWidgetControllerPrivate(CastWidgetController* q)
    : q(q)
{
}

void CastWidgetControllerPrivate::updateMode()
{
    brevont::domain::SettingsRepository* settings = castSettings();
    const bool mode = settings && settings->multiWindowMode();
    // Two settings signals lead here and may report the same value, so an unchanged mode ends
    // early.
    if (mode == multiWindowMode)
        return;
    multiWindowMode = mode;
    applyMode();
}

void CastWidgetControllerPrivate::applyMode()
{
    // With no cast on show the new mode is merely remembered; showCast() applies it to the next
    // pair.
    if (!castWidget || !multiwindowCastWidget)
        return;
    castWidget->setVisible(!multiWindowMode);
    multiwindowCastWidget->setVisible(multiWindowMode);
}

void CastWidgetControllerPrivate::showCast(const QSharedPointer<brevont::domain::MessageCastData>& cast)
{
    // Runs ahead of the checks, so a null cast or one without castFlag still clears what is on
    // show.
    removeCast();
    if (!cast || !cast->castFlag || !host || !multiwindowHost)
        return;
    // Both banners share one const copy, separate from the object the signal delivered.
    auto record = std::make_shared<const brevont::domain::MessageCastData>(*cast);
    auto* strip = new widgets::MessageCastWidget(record);
    host->layout()->addWidget(strip);
    auto* card = new widgets::MessageCastMultiwindowWidget(record);
    multiwindowHost->layout()->addWidget(card);
    castWidget = strip;
    multiwindowCastWidget = card;
    // Either close button, and a sign-out, take the cast away from both areas.
    if (core::Core* locator = core::Core::instance()) {
        // The strip is the connection's context, so the connection ends with it. With a
        // longer-lived context, each cast would leave one more connection behind.
        if (core::SessionState* session = locator->sessionState())
            connect(session, &core::SessionState::loggedOut, strip, [this] { removeCast(); });
    }
    connect(strip, &widgets::MessageCastWidget::closeButtonClicked, this, [this] { removeCast(); });
    connect(card, &widgets::MessageCastMultiwindowWidget::closeButtonClicked, this, [this] { removeCast(); });
    applyMode();
}

void CastWidgetControllerPrivate::removeCast()
{
    // Deletion is deferred because this can run inside the click signal of the very banner being
    // removed. The pointers are cleared at once, so showCast() can store a new pair while the old
    // widgets still await deletion; calling this with nothing shown does nothing.
    for (QPointer<QWidget>* banner : { &castWidget, &multiwindowCastWidget }) {
        if (*banner) {
            (*banner)->hide();
            (*banner)->deleteLater();
        }
        *banner = nullptr;
    }
}

CastWidgetController::CastWidgetController()
    : d(std::make_unique<CastWidgetControllerPrivate>(this))
{
    d->host = makeCastHost(QStringLiteral("CastWidget_FirstContainer"));
    d->multiwindowHost = makeCastHost(QStringLiteral("CastWidget_SecondContainer"));
    if (brevont::domain::SettingsRepository* settings = castSettings()) {
        // The private object is the context of these connections, so they end when it is
        // destroyed, even if the settings live on.
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            [this] { d->updateMode(); });
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d.get(),
            [this] { d->updateMode(); });
    }
    core::Core* locator = core::Core::instance();
    if (core::MessageCastListener* casts = locator ? locator->messageCastListener() : nullptr) {
        connect(casts, &core::MessageCastListener::messageReceived, d.get(),
            [this](const QSharedPointer<brevont::domain::MessageCastData>& cast) { d->showCast(cast); });
    }
}

// A host already deleted by its parent widget reads as null here, and deleting null does nothing.
// A host that remains takes its banners with it, since they are its children.
CastWidgetController::~CastWidgetController()
{
    delete d->host.data();
    delete d->multiwindowHost.data();
}

QWidget* CastWidgetController::widget() const
{
    return d->host;
}

QWidget* CastWidgetController::multiwindowWidget() const
{
    return d->multiwindowHost;
}

QWidget* CastWidgetController::firstContainer() const
{
    return widget();
}

QWidget* CastWidgetController::secondContainer() const
{
    return multiwindowWidget();
}

} // namespace ui
