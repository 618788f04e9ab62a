#include "ui/zez/VoiceOfGod.h"
#include "ui/zez/VoiceOfGod_p.h"

#include "core/session/SessionState.h"
#include "domain/VoiceOfGodInteractor.h"
#include "ui/url/UrlOpener.h"
#include "ui/zez/UserAttention.h"
#include "ui/zez/ZezInfoMessage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QWidget>

namespace ui::zez {

namespace {

// What may reach a log line of a pushed link: never its query, which can carry keys and tokens.
QString urlForLog(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

bool isWebLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

VoiceOfGodPrivate::VoiceOfGodPrivate(VoiceOfGod* voice)
    : QObject(nullptr)
    , q(voice)
{
}

bool VoiceOfGodPrivate::signedIn() const
{
    return sessionState && sessionState->isLoggedIn();
}

QWidget* VoiceOfGodPrivate::hostFor(bool forSignedIn) const
{
    QWidget* preferred = forSignedIn ? mainWindow : authWindow;
    QWidget* other = forSignedIn ? authWindow : mainWindow;
    if (preferred)
        return preferred;
    return other;
}

void VoiceOfGodPrivate::remember(LayeredWidget* overlay)
{
    // The server's messages come whatever the user is doing.
    overlay->setComesUnasked(true);
    overlays.removeAll(nullptr);
    overlays.append(overlay);
}

void VoiceOfGodPrivate::showMessage(const QString& message, const QString& header, QWidget* host)
{
    auto* card = new ZezInfoMessage;
    card->setTitle(header);
    card->setText(message);
    remember(card);
    showInTurn(card, [host = QPointer<QWidget>(host)]() -> QWidget* { return host; });
}

void VoiceOfGodPrivate::showInTurn(LayeredWidget* card, std::function<QWidget*()> host)
{
    const QPointer<LayeredWidget> waiting(card);
    UserAttention::instance()->requestSlot(waiting, 0, [waiting, host = std::move(host)]() -> QWidget* {
        if (!waiting || waiting->isFinished())
            return nullptr;
        waiting->showOver(host());
        return waiting;
    });
}

void VoiceOfGodPrivate::showMessageWithButtons(
    const QString& message, const std::vector<brevont::domain::ZezButton>& buttons, bool isLogoutRequested)
{
    auto* card = new ZezInfoMessage;
    card->setText(message);
    QStringList captions;
    for (const brevont::domain::ZezButton& button : buttons)
        captions.append(
            button.text.isEmpty() ? QCoreApplication::translate("General", "Download") : button.text);
    card->setButtons(captions);
    connect(card, &ZezInfoMessage::buttonClicked, this, [this, buttons](int index) {
        if (index >= 0 && index < static_cast<int>(buttons.size()))
            openButton(buttons[static_cast<size_t>(index)]);
    });
    if (isLogoutRequested) {
        // Signed out once the message was read: a sign-out while it shows would take it away.
        connect(card, &LayeredWidget::finished, q, [voice = q] { emit voice->logoutRequested(); });
    }
    remember(card);
    // The host is the one of the moment it shows: a sign-in meanwhile moves it.
    showInTurn(card, [this] { return hostFor(signedIn()); });
}

void VoiceOfGodPrivate::openButton(const brevont::domain::ZezButton& button)
{
    // A button without an address only closes the message.
    if (button.url.isEmpty())
        return;
    if (!isWebLink(button.url)) {
        qWarning() << "[VoiceOfGod] a pushed link that is not a web address is not opened:"
                   << urlForLog(button.url);
        // The card closes with the click, so the user is told why nothing opened.
        ui::url::showRefusedLink(button.url, brevont::domain::LinkOrigin::OthersText);
        return;
    }
    if (button.embedded) {
        openPage("embedded page", button.url);
        return;
    }
    if (!QDesktopServices::openUrl(button.url))
        qWarning() << "[VoiceOfGod] the browser did not take" << urlForLog(button.url);
}

void VoiceOfGodPrivate::openPage(const char* what, const QUrl& url)
{
    // Only web pages go into the overlay.
    if (!pageOpener || !isWebLink(url)) {
        dropPageRequest(what, url);
        return;
    }
    pageOpener(url, hostFor(signedIn()));
}

void VoiceOfGodPrivate::dropPageRequest(const char* what, const QUrl& url)
{
    qInfo().noquote() << "[VoiceOfGod]" << what << "not shown (no web view yet):" << urlForLog(url);
}

void VoiceOfGodPrivate::closeOverlays()
{
    const QList<QPointer<LayeredWidget>> open = overlays;
    overlays.clear();
    for (const QPointer<LayeredWidget>& overlay : open) {
        if (!overlay)
            continue;
        // One still waiting for its turn never shows.
        if (!overlay->isVisible() && !overlay->isFinished())
            overlay->deleteLater();
        else
            overlay->reject();
    }
    const QList<QPointer<QWidget>> shownSliders = std::exchange(sliders, {});
    for (const QPointer<QWidget>& slider : shownSliders) {
        if (slider)
            slider->close();
    }
}

VoiceOfGod::VoiceOfGod(brevont::domain::VoiceOfGodInteractor* interactor, core::SessionState* sessionState)
    : d(std::make_unique<VoiceOfGodPrivate>(this))
{
    d->sessionState = sessionState;
    if (!interactor)
        return;
    using brevont::domain::VoiceOfGodInteractor;
    connect(interactor, &VoiceOfGodInteractor::messageReceived, d.get(),
        [this](const QString& message, const QString& header) {
            d->showMessage(message, header, d->hostFor(d->signedIn()));
        });
    connect(
        interactor, &VoiceOfGodInteractor::loggedOutmessageReceived, d.get(), [this](const QString& message) {
            if (!message.isEmpty())
                d->showMessage(message, QString(), d->hostFor(false));
        });
    connect(interactor, &VoiceOfGodInteractor::messageWithButtonsReceived, d.get(),
        [this](const QString& message, const std::vector<brevont::domain::ZezButton>& buttons,
            bool isLogoutRequested) { d->showMessageWithButtons(message, buttons, isLogoutRequested); });
    connect(interactor, &VoiceOfGodInteractor::openUrlRequested, d.get(),
        [this](const QUrl& url) { d->openPage("page", url); });
    connect(interactor, &VoiceOfGodInteractor::openUrlInSliderRequested, d.get(),
        [this](const QUrl& url, const QSize& preferredSize) {
            if (!d->sliderPageOpener || !isWebLink(url)) {
                d->dropPageRequest("slider page", url);
                return;
            }
            if (QWidget* slider = d->sliderPageOpener(url, preferredSize))
                d->sliders.append(slider);
        });
    connect(interactor, &VoiceOfGodInteractor::upgradeSubscriptionNag, d.get(),
        [this](const QUrl& url, const QSize&, bool) { d->openPage("upgrade page", url); });
    connect(interactor, &VoiceOfGodInteractor::openUrlInHiddenBrowserRequested, d.get(),
        [this](const QUrl& url) {
            if (d->hiddenPageOpener && isWebLink(url))
                d->hiddenPageOpener(url);
            else
                d->dropPageRequest("hidden page", url);
        });
    connect(
        interactor, &VoiceOfGodInteractor::removeAllNotifications, d.get(), [this] { d->closeOverlays(); });
}

VoiceOfGod::~VoiceOfGod() = default;

void VoiceOfGod::setPageOpener(PageOpener opener)
{
    d->pageOpener = std::move(opener);
}

void VoiceOfGod::setHiddenPageOpener(HiddenPageOpener opener)
{
    d->hiddenPageOpener = std::move(opener);
}

void VoiceOfGod::setSliderPageOpener(SliderPageOpener opener)
{
    d->sliderPageOpener = std::move(opener);
}

void VoiceOfGod::setAuthWindow(QWidget* window)
{
    d->authWindow = window;
}

void VoiceOfGod::setMainWindow(QWidget* window)
{
    d->mainWindow = window;
}

QWidget* VoiceOfGod::messageHost() const
{
    return d->hostFor(d->signedIn());
}

} // namespace ui::zez
