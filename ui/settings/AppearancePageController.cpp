/*
 * Connects the appearance page to the settings repository and runs the colour picker card. A click
 * or slider step arrives as a page signal and is written to the store, at once or, for the
 * sliders, after a short delay; avatars, size and spacing are also set back on the page so its
 * preview follows. In the other direction reload() copies the stored values to the page, and the
 * constructor does not call it, so the owner must. Store, page and card can each be absent, and
 * the handlers check for that when they run.
 */
#include "ui/settings/AppearancePageController.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/utils/EventSpy.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"
#include "ui/helpers/Dpi.h"
#include "ui/settings/AppearancePage.h"
#include "ui/web/FlutterWidget.h"
#include "ui/widgets/ChatTextColors.h"
#include "ui/zez/ZezWidgetWrapper.h"

#include <QRegularExpression>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcAppearanceSettings, "brevont.settings.appearance")

namespace ui::settings {

namespace {

// These go to the page for its comparison and to the store in useDefaultSettings(). Using the same
// constants for both is what leaves the defaults button disabled after a reset.
constexpr bool kDefaultAvatarsVisible = true;
constexpr int kDefaultChatFontSize = 15;
constexpr int kDefaultGroupSpacing = 8;
constexpr int kSliderCommitDelayMs = 500;
// What the web page answers for the default (black) text colour.
const char* const kDefaultTextColorAnswer = "#ff1a1d1f";

// Null when there is no core or it has no repository. It is asked for at each use and not kept, so
// callers test the result every time.
brevont::domain::SettingsRepository* appearanceStore()
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

} // namespace

// Serves as the context object of the connections and timers below, so Qt drops their callbacks
// once it is destroyed.
class AppearancePageControllerPrivate : public QObject
{
public:
    void createPage();
    void reload();
    void useDefaultSettings();
    void commitLater(bool& pending, void (AppearancePageControllerPrivate::*commit)());
    void commitFontSize();
    void commitSpacing();
    void openTextColorPicker();
    void sendTextColorPickerState(widgets::FlutterWidgetController* web);
    void handleTextColorPickerCall(const QString& method, const QVariantMap& args);

    AppearancePageController* q = nullptr;
    // The page is created without a parent and may be deleted by a widget that later adopts it;
    // the pointer then turns null.
    QPointer<AppearancePage> page;
    // True from the first slider step until the delayed write runs. Each slider has its own flag,
    // so one does not hold back the other.
    bool fontSizeCommitPending = false;
    bool spacingCommitPending = false;
    // The open colour card; it may close itself (Escape, the backdrop) before the page answers.
    QPointer<zez::ZezWidgetWrapper> colorCard;
};

void AppearancePageControllerPrivate::createPage()
{
    page = new AppearancePage(kDefaultAvatarsVisible, kDefaultChatFontSize, kDefaultGroupSpacing);
    AppearancePage* view = page;
    // The colour's name is the store's colour in the language just chosen.
    auto* languageSpy = new brevont::utils::EventSpy(view, QEvent::LanguageChange, view);
    connect(languageSpy, &brevont::utils::EventSpy::received, this, [this] {
        if (auto* store = appearanceStore(); store && page)
            page->setMyTextColorName(textColorDisplayName(store->myTextColor()));
    });
    connect(view, &AppearancePage::useDefaultSettingsButtonClicked, this, [this] { useDefaultSettings(); });
    // The page does not update its preview on a click; setting the value back on it does that and
    // refreshes the defaults button.
    connect(view, &AppearancePage::chatlogAvatarsVisibleChanged, this, [this](bool visible) {
        if (auto* store = appearanceStore())
            store->setChatlogAvatarsVisible(visible);
        if (page)
            page->setChatlogAvatarsVisible(visible);
    });
    // The page is updated on every step so the preview keeps up, while the store is written only
    // after the delay.
    connect(view, &AppearancePage::chatlogFontSizeChanged, this, [this](int px) {
        if (page)
            page->setChatlogFontSize(px);
        commitLater(fontSizeCommitPending, &AppearancePageControllerPrivate::commitFontSize);
    });
    connect(view, &AppearancePage::chatlogSpacingChanged, this, [this](int px) {
        if (page)
            page->setChatlogSpacing(px);
        commitLater(spacingCommitPending, &AppearancePageControllerPrivate::commitSpacing);
    });
    // A value equal to the stored one is dropped, so clicking the chosen layout again neither
    // writes it nor marks the default as used.
    connect(view, &AppearancePage::compactModeChanged, this, [](bool compact) {
        auto* store = appearanceStore();
        if (!store || store->compactMode() == compact)
            return;
        store->setCompactMode(compact);
        store->setCompactModeDefaultUsed();
    });
    connect(view, &AppearancePage::multiWindowModeChanged, this, [this](bool multiWindow) {
        auto* store = appearanceStore();
        if (!store || store->multiWindowMode() == multiWindow)
            return;
        store->setMultiWindowMode(multiWindow);
        store->setMultiWindowModeDefaultUsed();
        // Emitted after the store is written, so a listener that reads the store finds the new
        // mode.
        emit q->multiWindowModeChanged();
    });
    connect(view, &AppearancePage::myTextColorButtonClicked, this, [this] { openTextColorPicker(); });
    connect(view, &AppearancePage::showIncomingMessagesInBlackChanged, this, [](bool black) {
        if (auto* store = appearanceStore())
            store->setShowIncomingMessagesInBlack(black);
    });
}

// Does nothing unless both page and store exist, so the page never shows a half-filled state.
void AppearancePageControllerPrivate::reload()
{
    auto* store = appearanceStore();
    if (!page || !store)
        return;
    page->setMultiWindowMode(store->multiWindowMode());
    page->setCompactMode(store->compactMode());
    page->setChatlogAvatarsVisible(store->chatlogAvatarsVisible());
    page->setChatlogFontSize(store->chatlogFontSizePx());
    page->setChatlogSpacing(store->chatlogMessageGroupsSpacing());
    auto* core = core::Core::instance();
    // A missing core or router counts as the feature being off and hides the section.
    page->setChatTextCustomizationVisible(core && core->router() && core->router()->coloredTextV1Enabled());
    page->setMyTextColorName(textColorDisplayName(store->myTextColor()));
    page->setShowIncomingMessagesInBlack(store->showIncomingMessagesInBlack());
}

// Resets only avatars, font size and spacing; layouts and colours stay. Reloading afterwards makes
// the page show what the store now holds.
void AppearancePageControllerPrivate::useDefaultSettings()
{
    if (auto* store = appearanceStore()) {
        store->setChatlogAvatarsVisible(kDefaultAvatarsVisible);
        store->setChatlogFontSizePx(kDefaultChatFontSize);
        store->setChatlogMessageGroupsSpacing(kDefaultGroupSpacing);
    }
    reload();
}

// A burst of slider steps is stored once, with the value the slider shows when the delay ends.
void AppearancePageControllerPrivate::commitLater(bool& pending, void (AppearancePageControllerPrivate::*commit)())
{
    // Later steps do not restart the timer. Steps at 0, 200 and 400 ms lead to one write at 500 ms
    // with the last value; a step at 600 ms starts a new delay. The flag passed in must be the one
    // that the commit method clears, or that slider would be stored only once.
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(kSliderCommitDelayMs, this, [this, commit] { (this->*commit)(); });
}

void AppearancePageControllerPrivate::commitFontSize()
{
    // Cleared before the checks, so a missing page or store does not block later writes.
    fontSizeCommitPending = false;
    auto* store = appearanceStore();
    if (page && store)
        store->setChatlogFontSizePx(page->chatlogFontSize());
}

void AppearancePageControllerPrivate::commitSpacing()
{
    spacingCommitPending = false;
    auto* store = appearanceStore();
    if (page && store)
        store->setChatlogMessageGroupsSpacing(page->chatlogSpacing());
}

void AppearancePageControllerPrivate::openTextColorPicker()
{
    // Allows one card at a time; the pointer turns null when the card is destroyed, and the picker
    // can then open again.
    if (!page || colorCard)
        return;
    auto* web = new widgets::FlutterWidgetController(widgets::TextColor, this);
    QWidget* content = web->widget(page);
    content->setFixedSize(helpers::dpiScaledSize(QSize(400, 568)));
    auto* card = new zez::ZezWidgetWrapper();
    card->setFixedSize(helpers::dpiScaledSize(QSize(420, 590)));
    card->setWidget(content);
    colorCard = card;
    connect(web, &widgets::FlutterWidgetController::shown, content, [this, web] { sendTextColorPickerState(web); });
    // Queued, so the handler, which may close the card, runs after the web side's emit has
    // returned. With content as the context, no call arrives once that widget is gone.
    connect(web, &widgets::FlutterWidgetController::methodCalled, content,
        [this](const QString& method, const QVariantMap& args) { handleTextColorPickerCall(method, args); },
        Qt::QueuedConnection);
    // The reply's value is not looked at: accepted or rejected, the web controller is released,
    // and deleteLater() puts that off until control is back in the event loop.
    card->showOver(page->window())->subscribe(web, [web](duzi::base::Reply<bool>*) { web->deleteLater(); });
}

// Sends the picker its starting state. Without a user the nickname and image address are empty,
// and without a stored colour "#ffffff" is sent. QColor::name() gives "#rrggbb", so any alpha is
// left out.
void AppearancePageControllerPrivate::sendTextColorPickerState(widgets::FlutterWidgetController* web)
{
    auto* core = core::Core::instance();
    core::MyUserInfo* me = core ? core->myUserInfo() : nullptr;
    QString imageUrl;
    if (me && core->userProfilePictureRepository()) {
        if (const auto url = core->userProfilePictureRepository()->profilePictureUrl(me->uid()))
            imageUrl = url->toString();
    }
    auto* store = appearanceStore();
    const std::optional<QColor> color = store ? store->myTextColor() : std::nullopt;
    web->sendEvent({ { QStringLiteral("image_url"), imageUrl },
        { QStringLiteral("nickname"), me ? me->nickname() : QString() },
        { QStringLiteral("text_color"), color ? color->name() : QStringLiteral("#ffffff") } });
}

void AppearancePageControllerPrivate::handleTextColorPickerCall(const QString& method, const QVariantMap& args)
{
    qCDebug(lcAppearanceSettings) << "operator ()" << method << args;
    // A card already closed (or answered) takes no second answer.
    if (!colorCard || colorCard->isFinished())
        return;
    if (method == QLatin1String("on_back_pressed")) {
        colorCard->reject();
        return;
    }
    if (method != QLatin1String("on_color_selected"))
        return;
    const QString text = args.value(QStringLiteral("color")).toString();
    // Stays empty when the page answers with the default colour, and the empty value is then
    // stored in place of a colour.
    std::optional<QColor> choice;
    if (text != QLatin1String(kDefaultTextColorAnswer)) {
        // Only "#RRGGBB" and "#AARRGGBB": what else QColor takes (names, short forms) is no answer of
        // the page's, and an invalid one would be stored as a colour. Refused; nothing changes.
        static const QRegularExpression hexColor(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
        // With eight digits the alpha comes first: "#80FF0000" is red at alpha 128. A name such as
        // "red" fails the pattern and gives an invalid colour.
        const QColor parsed = hexColor.match(text).hasMatch() ? QColor(text) : QColor();
        if (!parsed.isValid()) {
            qCWarning(lcAppearanceSettings) << "the colour page answered something that is no colour";
            colorCard->reject();
            return;
        }
        choice = parsed;
    }
    if (page)
        page->setMyTextColorName(textColorDisplayName(choice));
    if (auto* store = appearanceStore())
        store->setMyTextColor(choice);
    // Comes last, so the name on the page and the stored colour are already up to date when the
    // card reports its answer.
    colorCard->accept();
}

AppearancePageController::AppearancePageController()
    : d(std::make_unique<AppearancePageControllerPrivate>())
{
    d->q = this;
    d->createPage();
    // The page is the receiver, so it has to exist by now, and these connections end when it is
    // deleted.
    if (auto* store = appearanceStore()) {
        connect(store, &brevont::domain::SettingsRepository::compactModeChanged, d->page.data(),
            &AppearancePage::setCompactMode);
        // The mode may change elsewhere (the system menu) while the page shows.
        connect(store, &brevont::domain::SettingsRepository::multiWindowModeChanged, d->page.data(),
            [this] { d->reload(); });
    }
}

// Neither widget has this object as its parent, so both are deleted by hand. If a parent has
// already deleted one, its pointer is null and the delete does nothing.
AppearancePageController::~AppearancePageController()
{
    delete d->colorCard.data();
    delete d->page.data();
}

// Null once the page has been destroyed elsewhere.
QWidget* AppearancePageController::page()
{
    return d->page;
}

AppearancePage* AppearancePageController::appearancePage() const
{
    return d->page;
}

void AppearancePageController::reload()
{
    d->reload();
}

} // namespace ui::settings
