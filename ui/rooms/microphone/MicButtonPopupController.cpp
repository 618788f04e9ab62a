/*
 * Decides when the microphone-queue balloon is visible and what it says. Queue changes and
 * approval-mode changes lead to a refresh that recomputes both texts from the waiting list and the
 * user's id, and a click on the balloon's button is turned into a join or leave signal. The
 * balloon is created on the first showAt(); until then refreshes do nothing, and creation fills in
 * the current texts. A single-shot timer delays hiding so that the pointer can travel onto the
 * balloon.
 */
#include "ui/rooms/microphone/MicButtonPopupController.h"
#include "ui/rooms/microphone/MicButtonPopupController_p.h"

#include "core/Core.h"
#include "core/languages/Languages.h"
#include "core/rooms/WaitingList.h"
#include "core/session/MyUserInfo.h"
#include "ui/rooms/microphone/MicButtonPopup.h"

#include <QCoreApplication>

namespace ui::rooms {

namespace {

// The text arrives here as a variable, so callers wrap their literals in QT_TRANSLATE_NOOP to let
// the translation tools find them.
QString generalText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

} // namespace

QString queueOrdinal(int position)
{
    const int lastTwo = position % 100;
    QString suffix = QStringLiteral("th");
    // Numbers ending in 11, 12 or 13 keep "th" whatever their last digit: 112 leaves 12 and skips
    // the switch, while 122 leaves 22 and becomes "122nd".
    if (lastTwo < 11 || lastTwo > 13) {
        switch (position % 10) {
        case 1:
            suffix = QStringLiteral("st");
            break;
        case 2:
            suffix = QStringLiteral("nd");
            break;
        case 3:
            suffix = QStringLiteral("rd");
            break;
        default:
            break;
        }
    }
    return QString::number(position) + suffix;
}

MicButtonPopupControllerPrivate::MicButtonPopupControllerPrivate(
    MicButtonPopupController* q, QSharedPointer<core::rooms::WaitingList> list)
    : q(q)
    , hideTimer(new QTimer(q))
    , waitingList(std::move(list))
{
    // Single shot, so one startHideTimer() leads to one hide, half a second later unless stopped.
    hideTimer->setSingleShot(true);
    hideTimer->setInterval(500);
}

// Falls back to 0 when there is no core or no user info yet.
int MicButtonPopupControllerPrivate::myUid() const
{
    if (userIdSource)
        return userIdSource();
    const core::Core* core = core::Core::instance();
    return core && core->myUserInfo() ? core->myUserInfo()->uid() : 0;
}

// Approval mode comes first and hides all counts and places. Otherwise the text depends on whether
// the user is queued and where. A null list counts as not queued with zero members, so the
// position lookup further down is reached only with a list.
QString MicButtonPopupControllerPrivate::statusText() const
{
    const int uid = myUid();
    const bool queued = waitingList && waitingList->contains(uid);
    if (approvalMode)
        return queued ? generalText(QT_TRANSLATE_NOOP("General", "Please wait. The Admin will approve your request shortly"))
                      : generalText(QT_TRANSLATE_NOOP("General", "An admin must approve your request to use the mic"));
    const int n = waitingList ? static_cast<int>(waitingList->entries().size()) : 0;
    if (!queued) {
        if (n == 1)
            return generalText(QT_TRANSLATE_NOOP("General", "There is 1 member \n in the queue for the mic"));
        return generalText(QT_TRANSLATE_NOOP("General", "There are %1 members \n in the queue for the mic")).arg(core::localNumberText(n));
    }
    const int p = waitingList->position(uid);
    // Tested before the last-place case, so a user alone in the queue (p = 1, n = 1) is told they
    // are next, not that 0 people are ahead.
    if (p == 1)
        return generalText(QT_TRANSLATE_NOOP("General", "You are next \n in queue for the mic"));
    // The last in line sees how many are ahead: p = n = 4 gives 3. Someone in the middle, such as
    // p = 3 of 5, gets their place instead.
    if (p == n) {
        if (p == 2)
            return generalText(QT_TRANSLATE_NOOP("General", "There is 1 member ahead of you in the queue"));
        return generalText(QT_TRANSLATE_NOOP("General", "There are %1 people ahead of you in the queue")).arg(core::localNumberText(n - 1));
    }
    // The ordinal suffixes are English, so other languages get the plain localized number.
    const QString place = core::currentLanguage() == core::English ? queueOrdinal(p) : core::localNumberText(p);
    return generalText(QT_TRANSLATE_NOOP("General", "You are the %1 \n in queue for the mic")).arg(place);
}

QString MicButtonPopupControllerPrivate::buttonText() const
{
    const bool queued = waitingList && waitingList->contains(myUid());
    if (approvalMode)
        return queued ? generalText(QT_TRANSLATE_NOOP("General", "Cancel Request")) : generalText(QT_TRANSLATE_NOOP("General", "Request Mic to Talk"));
    return queued ? generalText(QT_TRANSLATE_NOOP("General", "Leave Queue")) : generalText(QT_TRANSLATE_NOOP("General", "Join Queue to Talk"));
}

void MicButtonPopupControllerPrivate::refresh()
{
    if (popup)
        popup->setTexts(statusText(), buttonText());
}

// The balloon has no parent widget, so this object's pointer is what keeps track of it. Entering
// it cancels a pending hide; leaving it hides it at once, without the delay.
void MicButtonPopupControllerPrivate::createPopup()
{
    delete popup;
    popup = new MicButtonPopup();
    refresh();
    connect(popup, &diduda::Popup::mouseEntered, this, [this] { hideTimer->stop(); });
    connect(popup, &diduda::Popup::mouseLeaved, this, [this] { popup->hide(); });
    connect(popup, &MicButtonPopup::buttonClicked, this, &MicButtonPopupControllerPrivate::buttonClicked);
}

void MicButtonPopupControllerPrivate::buttonClicked()
{
    // Decided by the queue now, not by the text shown.
    if (waitingList && waitingList->contains(myUid()))
        emit q->leaveWaitingListButtonClicked();
    else
        emit q->joinWaitingListButtonClicked();
    if (popup)
        popup->hide();
}

MicButtonPopupController::MicButtonPopupController(
    QSharedPointer<core::rooms::WaitingList> waitingList, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MicButtonPopupControllerPrivate>(this, std::move(waitingList)))
{
    connect(d->hideTimer, &QTimer::timeout, this, [this] {
        if (d->popup)
            d->popup->hide();
    });
    if (d->waitingList)
        connect(d->waitingList.data(), &core::rooms::WaitingList::changed, this, [this] { d->refresh(); });
}

MicButtonPopupController::~MicButtonPopupController()
{
    d->waitingList.reset();
    // Deleted by hand because it was created without a parent; the timer is a child of the
    // controller and goes with it.
    delete d->popup;
}

void MicButtonPopupController::showAt(const QPoint& anchor)
{
    // Cancels a hide still pending from an earlier startHideTimer(), which would otherwise close
    // the balloon just shown.
    d->hideTimer->stop();
    if (!d->popup)
        d->createPopup();
    d->popup->showAt(anchor);
}

void MicButtonPopupController::startHideTimer()
{
    // Starting a running timer restarts it, so repeated calls push the hide back to a full
    // interval.
    d->hideTimer->start();
}

void MicButtonPopupController::hide()
{
    if (d->popup)
        d->popup->hide();
}

void MicButtonPopupController::setApprovalMode(bool approvalMode)
{
    if (approvalMode == d->approvalMode)
        return;
    d->approvalMode = approvalMode;
    d->refresh();
}

MicButtonPopup* MicButtonPopupController::popup() const
{
    return d->popup;
}

// Does not rebuild the texts; the new source is asked at the next refresh or button click.
void MicButtonPopupController::setUserIdSource(std::function<int()> source)
{
    d->userIdSource = std::move(source);
}

} // namespace ui::rooms
