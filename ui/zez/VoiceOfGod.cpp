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
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ui::zez {

namespace {

// What may reach a log line of a pushed link: never its query, which can carry keys and tokens.
QString urlForLog(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

constexpr int kUpdateArmMs = 1000;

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

QWidget* VoiceOfGodPrivate::shownHostFor(bool forSignedIn) const
{
    QWidget* preferred = forSignedIn ? mainWindow : authWindow;
    QWidget* other = forSignedIn ? authWindow : mainWindow;
    if (preferred && preferred->isVisible())
        return preferred;
    if (other && other->isVisible())
        return other;
    return nullptr;
}

void VoiceOfGodPrivate::remember(LayeredWidget* overlay)
{
    // The server's messages come whatever the user is doing, and leave them at it.
    overlay->setComesUnasked(true);
    overlay->setLeavesTheUserWhereTheyAre(true);
    overlays.removeAll(nullptr);
    overlays.append(overlay);
}

void VoiceOfGodPrivate::showMessage(
    const QString& message, const QString& header, std::function<QWidget*()> host)
{
    auto* card = new ZezInfoMessage;
    card->setTitle(header);
    card->setText(message);
    remember(card);
    showNow(card, std::move(host));
}

void VoiceOfGodPrivate::showNow(LayeredWidget* card, std::function<QWidget*()> host)
{
    // Behind those still waiting, so they keep the order they came in.
    QWidget* over = waiting.isEmpty() ? host() : nullptr;
    if (!over) {
        qInfo() << "[VoiceOfGod] a message waits for a window to show over";
        waiting.append({ card, std::move(host) });
        return;
    }
    UserAttention::instance()->showAtOnce([card, over]() -> QWidget* {
        card->showOver(over);
        return card;
    });
}

void VoiceOfGodPrivate::showWaiting()
{
    while (!waiting.isEmpty()) {
        if (!waiting.first().card || waiting.first().card->isFinished()) {
            waiting.removeFirst();
            continue;
        }
        QWidget* over = waiting.first().host();
        if (!over)
            return;
        const Waiting next = waiting.takeFirst();
        qInfo() << "[VoiceOfGod] a message that waited for a window is shown";
        UserAttention::instance()->showAtOnce([card = next.card, over]() -> QWidget* {
            card->showOver(over);
            return card;
        });
    }
}

bool VoiceOfGodPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // A window to go over came: once it is on screen, the messages waiting for one follow.
    if (event->type() == QEvent::Show && !waiting.isEmpty()
        && (watched == authWindow || watched == mainWindow))
        QTimer::singleShot(0, this, [this] { showWaiting(); });
    return QObject::eventFilter(watched, event);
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
    // Only the client's own update message has a button without a caption: it offers to change
    // the program.
    bool offersTheUpdate = false;
    QStringList captions;
    for (const brevont::domain::ZezButton& button : buttons) {
        offersTheUpdate = offersTheUpdate || button.text.isEmpty();
        captions.append(button.text.isEmpty() ? QCoreApplication::translate("General", "Open Download Page")
                                              : button.text);
    }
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
    if (offersTheUpdate) {
        // The update message is the client's reminder, not news of the service: it waits for the
        // user to pause, as any hint, and a click in its first second is not taken as a yes.
        card->setArmMs(kUpdateArmMs);
        // The host is the one of the moment it shows: a sign-in meanwhile moves it.
        showInTurn(card, [this] { return hostFor(signedIn()); });
        return;
    }
    showNow(card, [this] { return shownHostFor(signedIn()); });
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
    waiting.clear();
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
            d->showMessage(message, header, [this] { return d->shownHostFor(d->signedIn()); });
        });
    connect(
        interactor, &VoiceOfGodInteractor::loggedOutmessageReceived, d.get(), [this](const QString& message) {
            // Over the sign-in window only: the main window is on its way out.
            if (!message.isEmpty())
                d->showMessage(message, QString(), [this]() -> QWidget* {
                    return d->authWindow && d->authWindow->isVisible() ? d->authWindow.data() : nullptr;
                });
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
    connect(
        interactor, &VoiceOfGodInteractor::openUrlInHiddenBrowserRequested, d.get(), [this](const QUrl& url) {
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
    if (d->authWindow)
        d->authWindow->removeEventFilter(d.get());
    d->authWindow = window;
    if (window)
        window->installEventFilter(d.get());
    d->showWaiting();
}

void VoiceOfGod::setMainWindow(QWidget* window)
{
    if (d->mainWindow)
        d->mainWindow->removeEventFilter(d.get());
    d->mainWindow = window;
    if (window)
        window->installEventFilter(d.get());
    d->showWaiting();
}

QWidget* VoiceOfGod::messageHost() const
{
    return d->hostFor(d->signedIn());
}

} // namespace ui::zez
