#include "ui/rooms/presenter/PresenterInfoWidgetController.h"

#include "core/Core.h"
#include "core/IZul.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Session.h"
#include "domain/UserGeneralInfo.h"
#include "duzi/base/Reply.h"
#include "ui/rooms/presenter/PresenterInfoWidgetController_p.h"
#include "ui/rooms/presenter/PresenterWidgets.h"

#include <QCoreApplication>

namespace ui::rooms {

namespace {

QColor absentNameColor()
{
    return QColor(0, 0, 0, 140);
}

QString presentText()
{
    return QCoreApplication::translate("General", "PRESENTER");
}

QString absentText()
{
    return QCoreApplication::translate("General", "DISCONNECTED");
}

} // namespace

void PresenterInfoWidgetControllerPrivate::updatePresenter()
{
    const std::optional<int> id = session->presenterId();
    const std::optional<QString> name = session->presenterName();
    if (!id || !name)
        return;
    presenterId = *id;
    presenterName = *name;
    showPresenter(presenterName, presenterId);
}

void PresenterInfoWidgetControllerPrivate::showPresenter(const QString& name, int uid)
{
    Q_UNUSED(name);
    if (const auto member = session->member(uid)) {
        showMember(*member);
        return;
    }
    if (!showContactPresenter(uid))
        requestPresenterInfo(uid);
}

void PresenterInfoWidgetControllerPrivate::showMember(const core::rooms::IMember& member)
{
    Card c;
    // The name delivered with the presenter id, not the member's current one.
    c.name = presenterName;
    c.nameColor = member.nameColor();
    c.bigSpenderTier = member.bigSpenderTier().value();
    c.giftId = member.gift().value();
    c.achievement = member.achievement().value();
    c.status = presentText();
    updateCard(c);
}

bool PresenterInfoWidgetControllerPrivate::showContactPresenter(int uid)
{
    auto* core = core::Core::instance();
    const auto* zuls = core ? core->zulManager() : nullptr;
    const auto contact = zuls ? zuls->findZul(uid) : nullptr;
    if (!contact)
        return false;
    Card c;
    c.name = contact->nickname();
    c.nameColor = absentNameColor();
    c.status = absentText();
    updateCard(c);
    return true;
}

void PresenterInfoWidgetControllerPrivate::requestPresenterInfo(int uid)
{
    auto* core = core::Core::instance();
    auto* query = core ? core->userInfoQuery() : nullptr;
    if (!query)
        return;
    const auto replies = query->query({ uid });
    if (replies.isEmpty() || !replies.first())
        return;
    replies.first()->subscribe(this, [this, uid](duzi::base::Reply<brevont::domain::UserGeneralInfo>* reply) {
        // A late answer for a former presenter, or one that arrived after the presenter joined.
        if (uid != presenterId || session->member(uid) || !reply->hasValue() || reply->value().userId == 0)
            return;
        Card c;
        c.name = reply->value().nickname;
        c.nameColor = absentNameColor();
        c.status = absentText();
        updateCard(c);
    });
}

void PresenterInfoWidgetControllerPrivate::updateCard(const Card& c)
{
    if (!card)
        return;
    card->setUsername(c.name);
    card->setNameColor(c.nameColor);
    card->setBigSpenderTier(c.bigSpenderTier);
    if (c.giftId != 0) {
        card->setAchievementId(0);
        card->setGiftIconVisible(true);
    } else {
        card->setAchievementId(c.achievement);
        card->setGiftIconVisible(false);
    }
    card->setSubtitle(c.status);
}

PresenterInfoWidgetController::PresenterInfoWidgetController(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<PresenterInfoWidgetControllerPrivate>())
{
    d->q = this;
    d->session = std::move(session);
    d->card = new PresenterInfoWidget();
    if (!d->session)
        return;
    d->updatePresenter();
    core::rooms::Session* s = d->session.data();
    connect(s, &core::rooms::Session::presenterChanged, d.get(), [this] { d->updatePresenter(); });
    connect(s, &core::rooms::Session::membersJoined, d.get(), [this](const QVector<qint32>& ids) {
        if (d->presenterId == 0 || !ids.contains(d->presenterId))
            return;
        if (const auto member = d->session->member(d->presenterId))
            d->showMember(*member);
        else if (!d->showContactPresenter(d->presenterId))
            d->requestPresenterInfo(d->presenterId);
    });
    connect(s, &core::rooms::Session::memberExited, d.get(),
        [this](const QSharedPointer<core::rooms::IMember>& member) {
            if (!member || d->presenterId == 0 || member->uid() != d->presenterId || !d->card)
                return;
            // Name, tier and icons stay.
            d->card->setNameColor(absentNameColor());
            d->card->setSubtitle(absentText());
        });
}

PresenterInfoWidgetController::~PresenterInfoWidgetController()
{
    delete d->card.data();
}

QWidget* PresenterInfoWidgetController::widget() const
{
    return d->card;
}

} // namespace ui::rooms
