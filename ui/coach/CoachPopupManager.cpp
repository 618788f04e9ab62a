#include "ui/coach/CoachPopupManager.h"
#include "ui/coach/CoachPopupManager_p.h"

#include "core/Core.h"
#include "core/session/SessionState.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/display/DisplayScale.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

using core::CoachPopupType;

CoachPopupManagerServices CoachPopupManagerServices::fromCore()
{
    CoachPopupManagerServices s;
    if (core::Core* c = core::Core::instance()) {
        s.settings = c->applicationSettingsRepository();
        s.sessionState = c->sessionState();
    }
    return s;
}

bool CoachPopupManagerPrivate::isRead(CoachPopupType type) const
{
    return services.settings && core::isCoachPopupRead(*services.settings, type);
}

bool CoachPopupManagerPrivate::allRead(std::initializer_list<CoachPopupType> types) const
{
    for (CoachPopupType t : types) {
        if (!isRead(t))
            return false;
    }
    return true;
}

void CoachPopupManagerPrivate::markRead(CoachPopupType type)
{
    if (services.settings)
        core::markCoachPopupRead(*services.settings, type);
}

void CoachPopupManagerPrivate::hideCard()
{
    if (!current)
        return;
    const CoachPopupType shown = *current;
    current.reset();
    if (card)
        card->hide();
    emit q->coachPopupHided(shown);
}

void CoachPopupManagerPrivate::showNext()
{
    while (!pending.isEmpty()) {
        const Pending entry = pending.takeFirst();
        if (isRead(entry.type) || !entry.widget || !entry.widget->isVisible())
            continue;
        current = entry.type;
        ensureCard();
        fillCard();
        place(entry);
        card->show();
        card->raise();
        return;
    }
}

void CoachPopupManagerPrivate::ensureCard()
{
    if (card)
        return;
    // A tool window of the main window, so it stays above it without taking the focus.
    card = new QFrame(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    card->setObjectName(QStringLiteral("CoachPopupWidget"));
    card->setAttribute(Qt::WA_ShowWithoutActivating);
    card->setFixedWidth(dpiScaledX(300));
    card->setStyleSheet(
        QStringLiteral("QFrame#CoachPopupWidget { background: #FFFFFF; border: 1px solid #1795D2; "
                       "border-radius: %1px; }")
            .arg(dpiScaledX(6)));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(dpiScaledMargins(QMargins(16, 14, 16, 14)));
    layout->setSpacing(dpiScaledY(8));
    title = new QLabel(card);
    title->setObjectName(QStringLiteral("CoachPopupWidget_Title"));
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(
        QStringLiteral("color: #1795D2; font-family: Roboto; font-weight: bold; font-size: %1px;")
            .arg(dpiScaledY(15)));
    text = new QLabel(card);
    text->setObjectName(QStringLiteral("CoachPopupWidget_Text"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setStyleSheet(
        QStringLiteral("color: #333333; font-family: Roboto; font-size: %1px;").arg(dpiScaledY(13)));
    auto* buttons = new QHBoxLayout;
    skipAll = new QPushButton(card);
    skipAll->setObjectName(QStringLiteral("CoachPopupWidget_SkipAllButton"));
    skipAll->setFlat(true);
    skipAll->setCursor(Qt::PointingHandCursor);
    skipAll->setStyleSheet(
        QStringLiteral("color: #1795D2; border: none; font-family: Roboto; font-size: %1px;")
            .arg(dpiScaledY(12)));
    gotIt = new QPushButton(card);
    gotIt->setObjectName(QStringLiteral("CoachPopupWidget_GotItButton"));
    gotIt->setCursor(Qt::PointingHandCursor);
    gotIt->setFixedHeight(dpiScaledY(28));
    gotIt->setStyleSheet(QStringLiteral("QPushButton { color: #FFFFFF; background: #1795D2; border: none; "
                                        "border-radius: %1px; padding: 0 %2px; font-family: Roboto; "
                                        "font-size: %3px; }")
                             .arg(dpiScaledX(4))
                             .arg(dpiScaledX(14))
                             .arg(dpiScaledY(13)));
    buttons->addWidget(skipAll);
    buttons->addStretch();
    buttons->addWidget(gotIt);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addLayout(buttons);

    QObject::connect(gotIt, &QPushButton::clicked, q, [this] {
        if (!current)
            return;
        markRead(*current);
        hideCard();
        showNext();
    });
    QObject::connect(skipAll, &QPushButton::clicked, q, [this] {
        for (int i = 0; i < core::coachPopupTypeCount; ++i)
            markRead(static_cast<CoachPopupType>(i));
        pending.clear();
        hideCard();
    });
}

void CoachPopupManagerPrivate::fillCard()
{
    if (!card || !current)
        return;
    title->setText(core::coachPopupTitle(*current));
    gotIt->setText(QCoreApplication::translate("General", "Got it!"));
    skipAll->setText(QCoreApplication::translate("General", "Skip All"));
    text->setText(core::coachPopupText(*current));
    card->adjustSize();
}

void CoachPopupManagerPrivate::place(const Pending& entry)
{
    // The card's corner sits a little below and beside the point it explains.
    const QPoint point = entry.widget->mapToGlobal(QPoint(entry.x, entry.y));
    card->move(point + QPoint(dpiScaledX(8), dpiScaledY(8)));
}

CoachPopupManager::CoachPopupManager(QWidget* mainWindow, QObject* parent, CoachPopupManagerServices services)
    : QObject(parent)
    , d(std::make_unique<CoachPopupManagerPrivate>())
{
    qRegisterMetaType<core::CoachPopupType>();
    d->q = this;
    d->services = services;
    d->mainWindow = mainWindow;
    if (d->services.sessionState)
        connect(d->services.sessionState, &core::SessionState::loggedOut, this, [this] { hide(); });
}

CoachPopupManager::~CoachPopupManager()
{
    if (d->card)
        delete d->card.data();
}

void CoachPopupManager::hide()
{
    d->pending.clear();
    d->hideCard();
}

void CoachPopupManager::showSequence(const QVector<CoachPopupAnchor>& anchors)
{
    hide();
    for (const CoachPopupAnchor& a : anchors)
        d->pending.append({ a.type, a.widget, a.x, a.y });
    d->showNext();
}

void CoachPopupManager::retranslate()
{
    d->fillCard();
}

bool CoachPopupManager::imGroupRead() const
{
    if (!d->imRead)
        d->imRead = d->allRead({ CoachPopupType::ImAddZulButton, CoachPopupType::RecentsNode,
            CoachPopupType::ImProfilePicture, CoachPopupType::ImSendGiftButton });
    return d->imRead;
}

bool CoachPopupManager::roomBrowserGroupRead() const
{
    if (!d->roomBrowserRead)
        d->roomBrowserRead = d->allRead({ CoachPopupType::AllRoomsTab, CoachPopupType::SearchRooms,
            CoachPopupType::HomeButton, CoachPopupType::ActiveRoomsNode });
    return d->roomBrowserRead;
}

bool CoachPopupManager::roomGroupRead() const
{
    if (!d->roomRead)
        d->roomRead = roomFirstGroupRead() && roomSecondGroupRead();
    return d->roomRead;
}

bool CoachPopupManager::roomFirstGroupRead() const
{
    return d->allRead({ CoachPopupType::RoomChatlog, CoachPopupType::RoomMemberList,
        CoachPopupType::TalkingNow, CoachPopupType::RoomToggleAudioButton,
        CoachPopupType::RoomToggleVideoButton, CoachPopupType::RoomTitleInActiveRooms });
}

bool CoachPopupManager::roomSecondGroupRead() const
{
    return d->allRead({ CoachPopupType::FollowRoomButton, CoachPopupType::WaitingList,
        CoachPopupType::MicButton, CoachPopupType::RoomMenuButton });
}

QWidget* CoachPopupManager::popupWidget() const
{
    return d->current ? d->card.data() : nullptr;
}

std::optional<core::CoachPopupType> CoachPopupManager::currentType() const
{
    return d->current;
}

} // namespace ui
