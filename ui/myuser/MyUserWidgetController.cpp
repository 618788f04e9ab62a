#include "ui/myuser/MyUserWidgetController.h"
#include "ui/myuser/MyUserWidgetController_p.h"

#include "core/rooms/Manager.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "diduda/WindowPlacement.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/parser/NothingReplacer.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/Parser.h"
#include "duzi/parser/ParserFactory.h"
#include "duzi/utils/TextUtils.h"
#include "ui/controls/SearchEditWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/StatusName.h"
#include "ui/menu_events/MenuEvent.h"
#include "ui/myuser/MyStatusWidget.h"
#include "ui/myuser/MyUserWidget.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace ui {

namespace {

// Where the header's upgrade button sits, for the upgrade page and the analytics report.
const char* const upgradeButtonRef = "kvzulhead";
constexpr int upgradeButtonSource = 46;
// A custom message of exactly this text means none.
const char* const noStatusMessage = "n/a";

QString statusMessageHtml(const QString& message)
{
    using namespace duzi::parser;
    const QString escaped = message.toHtmlEscaped();
    ParserFactory* factory = parserFactory();
    if (!factory)
        return escaped;
    ParseOptions options;
    options.replacers[Link] = NothingReplacer();
    options.arguments[Emoji] = { true, helpers::dpiScaledX(13), helpers::dpiScaledY(13) };
    return factory->parser({ Link, Emoji })->parse(escaped, options)->render();
}

} // namespace

OwnStatusTexts ownStatusTexts(
    int status, const QString& statusMessage, bool roomBroadcast, const QString& roomName)
{
    const QString name = helpers::statusName(status);
    const bool noMessage = statusMessage.isEmpty() || statusMessage == QLatin1String(noStatusMessage);
    OwnStatusTexts texts;
    if (roomBroadcast) {
        // Room names are chosen by other users: never markup, no controls, an override kept inside.
        texts.statusLineHtml = roomName.isEmpty() ? name.toHtmlEscaped()
                                                  : duzi::utils::displayedLine(roomName).toHtmlEscaped();
        texts.statusLineText = roomName.isEmpty() ? name : duzi::utils::displayedLine(roomName);
        texts.popupText = !roomName.isEmpty()
            ? roomName
            : QStringLiteral("%1 - %2 :)")
                  .arg(QCoreApplication::translate("General", "You're not in a room"),
                      QCoreApplication::translate("General", "Go find one"));
    } else {
        texts.statusLineHtml = noMessage ? name.toHtmlEscaped() : statusMessageHtml(statusMessage);
        texts.statusLineText = noMessage ? name : statusMessage;
        texts.popupText = noMessage ? name : statusMessage;
    }
    return texts;
}

void MyUserWidgetControllerPrivate::fullRefresh()
{
    core::MyUserInfo* info = services.myUserInfo;
    if (!widget || !info)
        return;
    q->updateAvatar();
    updateFlair();
    widget->setNickname(info->nickname());
    widget->setBigSpenderTier(brevont::domain::BigSpenderTier(info->profileValue()));
    if (info->giftBadgeValue() != 0) {
        widget->setAchievement(0);
        widget->setGiftIconVisible(true);
    } else if (info->achievementValue() != 0) {
        widget->setAchievement(info->achievementValue());
        widget->setGiftIconVisible(false);
    } else {
        widget->setAchievement(0);
        widget->setGiftIconVisible(false);
    }
    widget->setServiceTier(info->serviceTier());
    updateStatus();
}

void MyUserWidgetControllerPrivate::updateFlair()
{
    if (!widget || !services.requestFlairIcon)
        return;
    duzi::base::Reply<QPixmap>* reply
        = services.requestFlairIcon(services.myUserInfo->flairIconName(), widget->flairSize());
    if (!reply)
        return;
    reply->subscribe(this, [this](duzi::base::Reply<QPixmap>* done) {
        if (widget)
            widget->setFlairPixmap(done->hasValue() ? done->value() : QPixmap());
    });
}

void MyUserWidgetControllerPrivate::updateStatus()
{
    core::MyUserInfo* info = services.myUserInfo;
    if (!info)
        return;
    const bool broadcast = info->isRoomBroadcast();
    const OwnStatusTexts texts = ownStatusTexts(info->status(), info->statusMessage(), broadcast,
        services.broadcastRoomName ? services.broadcastRoomName() : QString());
    const bool multiWindow
        = services.settings && services.settings->hasCurrentUser() && services.settings->multiWindowMode();
    if (widget) {
        widget->setStatusLineText(texts.statusLineText);
        widget->setStatus(texts.statusLineHtml, info->status(), broadcast, multiWindow);
    }
    if (statusWidget)
        statusWidget->setStatusMessage(texts.popupText);
}

void MyUserWidgetControllerPrivate::updateInRoom()
{
    if (statusWidget)
        statusWidget->setInRoom(services.roomCount && services.roomCount() > 0);
}

void MyUserWidgetControllerPrivate::showStatusPopup()
{
    if (!statusWidget || !widget)
        return;
    statusWidget->setRoomBroadcast(services.myUserInfo && services.myUserInfo->isRoomBroadcast());
    statusWidget->move(widget->statusPopupPosition());
    statusWidget->show();
}

void MyUserWidgetControllerPrivate::openUpgradePage()
{
    const QUrl url = services.upgradeSubscriptionUrl
        ? services.upgradeSubscriptionUrl(QLatin1String(upgradeButtonRef))
        : QUrl();
    if (services.openUrl)
        services.openUrl(url);
    if (services.reportUpgradePageOpened)
        services.reportUpgradePageOpened(upgradeButtonSource);
}

void MyUserWidgetControllerPrivate::setOwnStatus(int status)
{
    if (services.myUserInfo)
        services.myUserInfo->setStatus(status);
}

MyUserWidgetController::MyUserWidgetController(MyUserServices services)
    : d(std::make_unique<MyUserWidgetControllerPrivate>())
{
    d->q = this;
    d->services = std::move(services);

    auto* search = new controls::SearchEditWidget(nullptr);
    d->searchEdit = search;
    search->setAccessiblePrefix(QStringLiteral("Contact List"));
    search->setAccessibleName(QStringLiteral("Contact List Search Text Box"));
    search->setAccessibleDescription(QStringLiteral("Contact List Search Text Box"));
    search->setMaxLength(std::max(core::Router::roomSearchMaxLength(), core::Router::nicknameMaxLength()));
    connect(search, &controls::SearchEditWidget::closed, this, &MyUserWidgetController::closeSearchEdit);
    connect(
        search, &controls::SearchEditWidget::textEdited, this, &MyUserWidgetController::searchPatternChanged);
    connect(search, &controls::SearchEditWidget::enterKeyPressed, this,
        &MyUserWidgetController::enterKeyInSearchEditPressed);

    auto* panel = new widgets::MyUserWidget(search, nullptr);
    // The user's own header stays in sight of windows opening over the launcher.
    diduda::keepInSight(panel);
    d->widget = panel;
    connect(panel, &widgets::MyUserWidget::avatarClicked, this, &MyUserWidgetController::avatarClicked);
    connect(panel, &widgets::MyUserWidget::usernameClicked, this, &MyUserWidgetController::avatarClicked);
    connect(panel, &widgets::MyUserWidget::settingsButtonClicked, this,
        &MyUserWidgetController::settingsButtonClicked);
    connect(panel, &widgets::MyUserWidget::addZulButtonClicked, this,
        &MyUserWidgetController::addZulButtonClicked);
    connect(panel, &widgets::MyUserWidget::statusButtonClicked, d.get(), [this] { d->showStatusPopup(); });
    connect(
        panel, &widgets::MyUserWidget::subscriptionButtonClicked, d.get(), [this] { d->openUpgradePage(); });
    connect(panel, &widgets::MyUserWidget::escapeKeyPressed, this, &MyUserWidgetController::closeSearchEdit);
    connect(panel, &widgets::MyUserWidget::languageChanged, d.get(), [this] { d->updateStatus(); });

    auto* status = new widgets::MyStatusWidget(d->widget);
    d->statusWidget = status;
    connect(
        status, &widgets::MyStatusWidget::onlineStatusButtonClicked, d.get(), [this] { d->setOwnStatus(1); });
    connect(
        status, &widgets::MyStatusWidget::awayStatusButtonClicked, d.get(), [this] { d->setOwnStatus(2); });
    connect(status, &widgets::MyStatusWidget::doNotDisturbStatusButtonClicked, d.get(),
        [this] { d->setOwnStatus(3); });
    connect(status, &widgets::MyStatusWidget::invisibleStatusButtonClicked, d.get(),
        [this] { d->setOwnStatus(4); });
    connect(status, &widgets::MyStatusWidget::roomBroadcastButtonClicked, d.get(), [this](bool checked) {
        // The switch shows the choice before the own information (and the status line) follows.
        if (d->statusWidget)
            d->statusWidget->setRoomBroadcast(checked);
        if (d->services.myUserInfo)
            d->services.myUserInfo->setRoomBroadcast(checked);
    });
    connect(status, &widgets::MyStatusWidget::okButtonClicked, d.get(), [this](const QString& message) {
        if (d->services.myUserInfo)
            d->services.myUserInfo->setStatusMessage(message);
    });
    connect(status, &widgets::MyStatusWidget::browseRoomsLinkClicked, this,
        &MyUserWidgetController::browseRoomsLinkClicked);

    if (core::MyUserInfo* info = d->services.myUserInfo)
        connect(info, &core::MyUserInfo::changed, d.get(), [this] { d->fullRefresh(); });
    if (core::rooms::Manager* rooms = d->services.roomManager) {
        connect(rooms, &core::rooms::Manager::roomJoined, d.get(), [this] { d->updateInRoom(); });
        connect(rooms, &core::rooms::Manager::roomExited, d.get(), [this] { d->updateInRoom(); });
        connect(
            rooms, &core::rooms::Manager::broadcastRoomNameChanged, d.get(), [this] { d->updateStatus(); });
    }
    if (brevont::domain::SettingsRepository* settings = d->services.settings) {
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            [this] { d->updateStatus(); });
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d.get(),
            [this] { d->updateStatus(); });
    }
    if (core::SessionState* session = d->services.sessionState) {
        connect(session, &core::SessionState::loggedIn, d.get(), [this] { d->fullRefresh(); });
        connect(session, &core::SessionState::loggedOut, this, &MyUserWidgetController::closeSearchEdit);
    }
    if (d->services.subscribeProfilePictureChanged) {
        d->services.subscribeProfilePictureChanged(d.get(), [this](int userId) {
            if (d->services.myUserInfo && userId == d->services.myUserInfo->uid())
                updateAvatar();
        });
    }
}

MyUserWidgetController::~MyUserWidgetController()
{
    // The search box and the status pop-up are the header's children and go with it.
    if (d->widget)
        delete d->widget.data();
}

widgets::MyUserWidget* MyUserWidgetController::widget() const
{
    return d->widget.data();
}

QString MyUserWidgetController::searchText() const
{
    return d->searchEdit ? d->searchEdit->text() : QString();
}

void MyUserWidgetController::closeSearchEdit()
{
    if (d->widget)
        d->widget->hideSearchEdit();
    if (d->searchEdit)
        d->searchEdit->clear();
    emit searchEditClosed();
}

void MyUserWidgetController::updateAvatar()
{
    core::MyUserInfo* info = d->services.myUserInfo;
    if (!d->widget || !info || !d->services.profilePicture)
        return;
    const QPixmap picture
        = d->services.profilePicture(info->uid(), info->nickname(), d->widget->avatarSize());
    d->widget->setAvatarPixmap(circularPixmap(picture));
}

void MyUserWidgetController::focusSearch()
{
    if (!d->searchEdit)
        return;
    d->searchEdit->lineEdit()->setFocus();
    d->searchEdit->lineEdit()->selectAll();
}

void MyUserWidgetController::onMenuEvent(ui::menu_events::MenuEvent* event)
{
    if (event && event->type() == ui::menu_events::SetCustomMessage)
        d->showStatusPopup();
}

} // namespace ui
