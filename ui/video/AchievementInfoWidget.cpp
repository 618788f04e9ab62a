/*
 * Shows a badge and a recent-gift line over a video tile and decides which of them are visible.
 * The setters store a value and then run an update method, which combines it with the two display
 * settings and finishes by recomputing the gradient. The recent gift comes by two ways, a look
 * into the room session's records and a signal for gifts that arrive later. Both fill the same
 * text and flag, and the row is drawn from those alone.
 */
#include "ui/video/AchievementInfoWidget.h"

#include "core/Core.h"
#include "core/gifts/GiftRecords.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "diduda/PlainText.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/video/ViewerGradientWidget.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/GiftWidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>

namespace ui::video {

// A QObject so that it can be the context of the connections below: their lambdas stop being
// called once it is destroyed.
class AchievementInfoWidget::Impl : public QObject
{
public:
    // Both values go into one arg() call, which replaces them in a single pass: a gift name that
    // itself contains "%2" is not filled in with the sender.
    static QString giftLine(const core::gifts::UserToUserGift& gift)
    {
        return QCoreApplication::translate("Gifts", "%1 from %2")
            .arg(duzi::utils::displayedText(gift.giftName), duzi::utils::displayedText(gift.senderUsername));
    }

    // Looked up anew at each call, not kept. Null when there is no core, no room manager or no
    // room id yet, so callers must check.
    QSharedPointer<core::rooms::Session> session() const
    {
        auto* rooms = core::Core::instance() ? core::Core::instance()->roomManager() : nullptr;
        return rooms && !roomId.isEmpty() ? rooms->findSession(roomId) : nullptr;
    }

    // The gradient backs both the badge and the gift row, so it stays as long as either is shown.
    // With crown points switched off, only the gift row can keep it visible.
    void applyGradient()
    {
        const bool badge = (achievement.value() != 0 || giftId.value() != 0) && showCrownPoints;
        gradient->setVisible(badge || (showRecentGifts && hasRecentGift));
    }

    // A gift takes precedence over an achievement, and the two never show together: with
    // achievement 5 and gift 7 set, only the gift container can appear. The condition for showing
    // must match the one in applyGradient.
    void updateBadges()
    {
        const bool shown = (achievement.value() != 0 || giftId.value() != 0) && showCrownPoints;
        if (giftId.value() != 0) {
            achievementContainer->hide();
            giftContainer->setVisible(shown);
        } else {
            giftContainer->hide();
            achievementContainer->setVisible(shown);
        }
        applyGradient();
    }

    void updateRecentGift()
    {
        const bool shown = hasRecentGift && showRecentGifts;
        recentGiftRow->setVisible(shown);
        // The label is written only when the row is shown, so while hidden it keeps its former
        // text.
        if (shown)
            recentGiftLabel->setText(recentGiftText);
        applyGradient();
    }

    void rereadRecentGift()
    {
        // Cleared first, so that a missing session or a user without a recorded gift ends up as
        // "no gift". The old text may remain, but it is not shown while the flag is false.
        hasRecentGift = false;
        const auto s = session();
        if (!s)
            return;
        const auto gifts = s->highlightGifts();
        // A user without an entry yields a null pointer, which the check below relies on.
        const auto gift = gifts.value(userId);
        if (gift) {
            recentGiftText = giftLine(*gift);
            hasRecentGift = true;
        }
    }

    AchievementInfoWidget* q = nullptr;
    QWidget* achievementContainer = nullptr;
    widgets::AchievementWidget* achievementWidget = nullptr;
    QWidget* giftContainer = nullptr;
    widgets::GiftWidget* giftWidget = nullptr;
    diduda::PlainText* recentGiftLabel = nullptr;
    QWidget* recentGiftRow = nullptr;
    int userId = -1;
    brevont::domain::Achievement achievement;
    brevont::domain::Gift giftId;
    QString recentGiftText;
    bool hasRecentGift = false;
    core::rooms::Id roomId;
    // These two defaults hold when no settings repository can be reached.
    bool showCrownPoints = true;
    bool showRecentGifts = true;
    // Kept so that the connections can be cut by hand; disconnecting one that was never made does
    // nothing.
    QMetaObject::Connection settingsConnection;
    QMetaObject::Connection sessionConnection;
    ViewerGradientWidget* gradient = nullptr;
};

AchievementInfoWidget::AchievementInfoWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Impl>())
{
    d->q = this;
    // Created before its siblings, which puts it beneath them in the stacking order. It is in no
    // layout; resizeEvent sizes it.
    d->gradient = new ViewerGradientWidget(
        QColor(0, 0, 0, 102), Qt::transparent, helpers::dpiScaledY(55), helpers::dpiScaledY(55), this);
    d->achievementWidget = new widgets::AchievementWidget();
    d->achievementContainer = new QWidget(this);
    d->giftWidget = new widgets::GiftWidget(1);
    d->giftContainer = new QWidget(this);
    // Wraps a badge in its container. Adding it to the row also gives the parentless badge its
    // owner. The margin belongs to the container, so hiding that removes the gap together with the
    // badge.
    auto holder = [](QWidget* container, QWidget* badge, const QMargins& margins) {
        auto* row = new QHBoxLayout(container);
        row->setContentsMargins(helpers::dpiScaledMargins(margins));
        row->setSpacing(0);
        row->addWidget(badge, 0, Qt::AlignTop);
    };
    holder(d->achievementContainer, d->achievementWidget, QMargins(0, 2, 10, 0));
    holder(d->giftContainer, d->giftWidget, QMargins(0, 0, 10, 2));
    auto* top = new QHBoxLayout();
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(d->achievementContainer);
    top->addWidget(d->giftContainer);
    top->addStretch();
    auto* icon = new QLabel(this);
    const QSize iconSize = helpers::dpiScaledSize(QSize(12, 12));
    icon->setFixedSize(iconSize);
    icon->setPixmap(cachedSvgPixmap(QStringLiteral(":/resources/images/common/video_recent_gift.svg"), iconSize, Qt::transparent));
    d->recentGiftLabel = new diduda::PlainText(this);
    d->recentGiftLabel->setTextColor(Qt::white);
    d->recentGiftLabel->setFont(robotoMediumFontPt(9));
    d->recentGiftRow = new QWidget(this);
    auto* giftRow = new QHBoxLayout(d->recentGiftRow);
    giftRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 2, 0, 0)));
    giftRow->setSpacing(0);
    giftRow->addStretch();
    giftRow->addWidget(icon);
    giftRow->addSpacing(helpers::dpiScaledX(5));
    giftRow->addWidget(d->recentGiftLabel);
    giftRow->addStretch();
    icon->setParent(d->recentGiftRow);
    d->recentGiftLabel->setParent(d->recentGiftRow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(8, 6, 8, 8)));
    layout->setSpacing(0);
    layout->addLayout(top);
    // Pushes the badges to the top edge and the gift row to the bottom one.
    layout->addStretch();
    layout->addWidget(d->recentGiftRow);
    if (auto* settings = core::Core::instance() ? core::Core::instance()->applicationSettingsRepository() : nullptr) {
        d->showCrownPoints = settings->showCrownPoints();
        d->showRecentGifts = settings->showRecentGifts();
        // The lambda reaches the widget through this, so the connection must not outlive it; the
        // context object and the destructor both see to that.
        d->settingsConnection = connect(settings,
            &brevont::domain::SettingsRepository::showRecentlyGiftedIndicatorOnTheVideoChanged, d.get(),
            [this](bool value) {
                d->showRecentGifts = value;
                d->updateRecentGift();
            });
    }
    // Starts from empty badges and then applies the visibility rules once, as no setter has run
    // yet.
    d->achievementWidget->setAchievement(0);
    d->giftWidget->setGift(brevont::domain::Gift());
    d->updateBadges();
    d->updateRecentGift();
}

AchievementInfoWidget::~AchievementInfoWidget()
{
    QObject::disconnect(d->settingsConnection);
    QObject::disconnect(d->sessionConnection);
}

// Gifts are recorded by receiver, so a new user needs a fresh look. Before a room is set there is
// no session, and the row is simply hidden.
void AchievementInfoWidget::setUserId(int userId)
{
    d->userId = userId;
    d->rereadRecentGift();
    d->updateRecentGift();
}

void AchievementInfoWidget::setRoomId(const core::rooms::Id& roomId)
{
    // Cut before anything else, so that gifts from the former room no longer arrive and repeated
    // calls do not pile up connections.
    QObject::disconnect(d->sessionConnection);
    d->roomId = roomId;
    if (roomId.isEmpty()) {
        d->applyGradient();
        return;
    }
    const auto s = d->session();
    if (!s) {
        d->applyGradient();
        return;
    }
    d->sessionConnection = connect(s.data(), &core::rooms::Session::userToUserGiftReceived, d.get(),
        [this](QSharedPointer<core::gifts::UserToUserGift> gift) {
            // The user is compared when the gift arrives, not when connecting, so setUserId need
            // not connect again.
            if (!gift || gift->receiverUserId != d->userId)
                return;
            d->recentGiftText = Impl::giftLine(*gift);
            d->hasRecentGift = true;
            d->updateRecentGift();
        });
    // The signal brings only gifts from now on; earlier ones come from the session's records.
    d->rereadRecentGift();
    d->updateRecentGift();
}

void AchievementInfoWidget::setAchievement(const brevont::domain::Achievement& achievement)
{
    d->achievement = achievement;
    d->achievementWidget->setAchievement(achievement.value());
    d->updateBadges();
}

void AchievementInfoWidget::setGiftId(const brevont::domain::Gift& giftId)
{
    d->giftId = giftId;
    d->giftWidget->setGift(giftId);
    d->updateBadges();
}

bool AchievementInfoWidget::isAchievementShown() const
{
    // isHidden() tells whether this container itself was hidden. isVisible() would also be false
    // whenever the surrounding tile is not on screen.
    return !d->achievementContainer->isHidden();
}

bool AchievementInfoWidget::isGiftShown() const
{
    return !d->giftContainer->isHidden();
}

bool AchievementInfoWidget::isRecentGiftShown() const
{
    return !d->recentGiftRow->isHidden();
}

QString AchievementInfoWidget::recentGiftText() const
{
    return d->recentGiftLabel->text();
}

void AchievementInfoWidget::resizeEvent(QResizeEvent* event)
{
    d->gradient->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace ui::video
