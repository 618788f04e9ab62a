/*
 * Keeps a card with the room presenter's picture, name and status up to date. A presenter who is
 * in the room is shown from the member data; otherwise the card turns to the contact list, and
 * failing that to a user query whose answer arrives later. Absent presenters get a muted name, a
 * grey picture and the status "DISCONNECTED". The presenter's id, name and coloured picture are
 * remembered between signals, so joining and leaving can be matched to the presenter and the card
 * adjusted.
 */
#include "ui/rooms/presenter/PresenterInfoWidgetController.h"

#include "core/Core.h"
#include "core/IZul.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Session.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/UserGeneralInfo.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Pixmaps.h"
#include "ui/rooms/presenter/PresenterInfoWidgetController_p.h"
#include "ui/rooms/presenter/PresenterWidgets.h"

#include <QCoreApplication>
#include <QImage>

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

// Looks the picture up and shows it in colour or grey, depending on whether the user is in the
// room now. The coloured one is kept, so greyPicture() can be made from it later without another
// lookup.
void PresenterInfoWidgetControllerPrivate::updatePicture(const QString& name, int uid)
{
    auto* core = core::Core::instance();
    const auto pictures = core ? core->userProfilePictureRepository() : nullptr;
    if (!pictures || !card)
        return;
    const QPixmap shown = pictures->profilePicture(uid, name, PresenterInfoWidget::avatarSize()).pixmap;
    picture = shown.isNull() ? QPixmap() : circularPixmap(shown);
    card->setAvatar(session->member(uid) ? picture : greyPicture());
}

// An empty picture stays empty. The greyscale format has no transparency, which would fill in the
// corners outside the circle, so the round cut is applied again.
QPixmap PresenterInfoWidgetControllerPrivate::greyPicture() const
{
    if (picture.isNull())
        return picture;
    return circularPixmap(QPixmap::fromImage(picture.toImage().convertToFormat(QImage::Format_Grayscale16)));
}

void PresenterInfoWidgetControllerPrivate::updatePresenter()
{
    // Forgotten first, so the former presenter's face cannot turn up in grey for the next one.
    picture = QPixmap();
    const std::optional<int> id = session->presenterId();
    const std::optional<QString> name = session->presenterName();
    // With either value missing, the card and the remembered presenter stay as they were.
    if (!id || !name)
        return;
    presenterId = *id;
    presenterName = *name;
    showPresenter(presenterName, presenterId);
}

// Tries the sources in order: room member, contact, then query. The first that knows the user
// fills the card.
void PresenterInfoWidgetControllerPrivate::showPresenter(const QString& name, int uid)
{
    if (const auto member = session->member(uid)) {
        updatePicture(name, uid);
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

// Returns false without touching the card when the user is no contact, which tells the caller to
// go on with the query. Name and picture are taken from the contact, not from the session.
bool PresenterInfoWidgetControllerPrivate::showContactPresenter(int uid)
{
    auto* core = core::Core::instance();
    const auto* zuls = core ? core->zulManager() : nullptr;
    const auto contact = zuls ? zuls->findZul(uid) : nullptr;
    if (!contact)
        return false;
    updatePicture(contact->nickname(), contact->userId());
    Card c;
    c.name = contact->nickname();
    c.nameColor = absentNameColor();
    c.bigSpenderTier = contact->bigSpenderTier().value();
    c.giftId = contact->gift().value();
    c.achievement = contact->achievement().value();
    c.status = absentText();
    updateCard(c);
    return true;
}

// Until the answer arrives the card keeps what it showed before; if no query can be made, it
// simply stays that way.
void PresenterInfoWidgetControllerPrivate::requestPresenterInfo(int uid)
{
    auto* core = core::Core::instance();
    auto* query = core ? core->userInfoQuery() : nullptr;
    if (!query)
        return;
    const auto replies = query->query({ uid });
    if (replies.isEmpty() || !replies.first())
        return;
    // The id is captured by value for the comparison below: if user 5 was asked for and the
    // presenter is 7 by the time of the answer, it is dropped.
    replies.first()->subscribe(this, [this, uid](duzi::base::Reply<brevont::domain::UserGeneralInfo>* reply) {
        // A late answer for a former presenter, or one that arrived after the presenter joined.
        if (uid != presenterId || session->member(uid) || !reply->hasValue() || reply->value().userId == 0)
            return;
        updatePicture(reply->value().nickname, reply->value().userId);
        // Tier, gift and achievement are not filled from the reply and keep the defaults of Card.
        Card c;
        c.name = reply->value().nickname;
        c.nameColor = absentNameColor();
        c.status = absentText();
        updateCard(c);
    });
}

// Writes everything but the avatar, which updatePicture() handles. A gift takes precedence over an
// achievement: gift 3 with achievement 8 shows the gift icon and sets achievement 0, while gift 0
// with achievement 8 hides the icon and shows the achievement.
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
    // Created before the session is checked, so widget() has a card to return even without a
    // session.
    d->card = new PresenterInfoWidget();
    if (!d->session)
        return;
    // Fills the card once at the start, as the signals connected below report later changes only.
    d->updatePresenter();
    if (auto* core = core::Core::instance(); core && core->userProfilePictureRepository()) {
        connect(core->userProfilePictureRepository().get(),
            &brevont::domain::UserProfilePictureRepository::profilePictureChanged, d.get(),
            [this](brevont::domain::UserId userId) {
                const std::optional<int> id = d->session->presenterId();
                const std::optional<QString> name = d->session->presenterName();
                // Pictures of other users change too; this lets through just the current
                // presenter's, and only in presentation mode.
                if (d->session->isPresentationMode() && id && *id == userId && name)
                    d->updatePicture(*name, *id);
            });
    }
    core::rooms::Session* s = d->session.data();
    connect(s, &core::rooms::Session::presenterChanged, d.get(), [this] { d->updatePresenter(); });
    connect(s, &core::rooms::Session::membersJoined, d.get(), [this](const QVector<qint32>& ids) {
        // An id of 0 means that no presenter is known yet.
        if (d->presenterId == 0 || !ids.contains(d->presenterId))
            return;
        d->picture = QPixmap();
        if (const auto member = d->session->member(d->presenterId)) {
            d->updatePicture(d->presenterName, d->presenterId);
            // If the member cannot be found despite the signal, the same fallbacks as in
            // showPresenter() apply.
            d->showMember(*member);
        } else if (!d->showContactPresenter(d->presenterId))
            d->requestPresenterInfo(d->presenterId);
    });
    connect(s, &core::rooms::Session::memberExited, d.get(),
        [this](const QSharedPointer<core::rooms::IMember>& member) {
            if (!member || d->presenterId == 0 || member->uid() != d->presenterId || !d->card)
                return;
            // Name, tier and icons stay.
            d->card->setAvatar(d->greyPicture());
            d->card->setNameColor(absentNameColor());
            d->card->setSubtitle(absentText());
        });
}

PresenterInfoWidgetController::~PresenterInfoWidgetController()
{
    // The card is created without a parent, so it is deleted here.
    delete d->card.data();
}

QWidget* PresenterInfoWidgetController::widget() const
{
    return d->card;
}

} // namespace ui::rooms
