#include "ui/room/member_list/MemberContentWidget.h"
#include "ui/room/member_list/MemberContentWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/base/StateColors.h"
#include "domain/BigSpenderTier.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/AdminLevel.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/CreateUsernameWidget.h"
#include "ui/widgets/PixmapWidget.h"
#include "ui/widgets/UsernameWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

namespace ui::rooms::member_list {

namespace {

QString memberText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

QPixmap memberBadgePicture(const char* name)
{
    return cachedSvgPixmap(QStringLiteral(":/resources/images/common/") + QLatin1String(name),
        helpers::dpiScaledSize(QSize(16, 16)), Qt::transparent);
}

widgets::PixmapWidget* memberBadge(QWidget* parent)
{
    auto* badge = new widgets::PixmapWidget(parent);
    badge->setFixedSize(helpers::dpiScaledSize(QSize(16, 16)));
    badge->hide();
    return badge;
}

} // namespace

MemberContentWidgetPrivate::MemberContentWidgetPrivate(MemberContentWidget* owner)
    : q(owner)
{
}

diduda::FlatButton* MemberContentWidgetPrivate::makeAdminButton()
{
    auto* button = new diduda::FlatButton(q);
    button->setFont(robotoNormalFontPx(helpers::dpiScaledY(11)));
    button->setFixedHeight(helpers::dpiScaledY(18));
    button->setBorderRadius(helpers::dpiScaledXF(9));
    button->setContentsMargins(helpers::dpiScaledMargins(QMargins(8, 0, 8, 0)));
    button->setBackgroundColors(
        diduda::StateColors(QColor(QStringLiteral("#EB5757")), QColor(QStringLiteral("#F06B6B")),
            QColor(QStringLiteral("#D94C4C")), QColor(QStringLiteral("#F2B4B4"))));
    button->setTextColors(diduda::StateColors(Qt::white));
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    rightParts->insertWidget(0, button);
    return button;
}

void MemberContentWidgetPrivate::applyBadge()
{
    QPixmap picture;
    if (presenter)
        picture = memberBadgePicture("room_member_presenter_icon.svg");
    else if (adminLevel != 0)
        picture = helpers::adminLevelIcon(adminLevel);
    if (!badgeWidget) {
        badgeWidget = memberBadge(q);
        badges->insertWidget(3, badgeWidget);
    }
    badgeWidget->setPixmap(picture);
    badgeWidget->setFixedSize(helpers::dpiScaledSize(QSize(16, 16)));
    badgeWidget->setVisible(!picture.isNull());
    badgeWidget->setToolTip(presenter ? memberText("Presenter")
            : adminLevel != 0         ? helpers::adminLevelDescription(adminLevel)
                                      : QString());
}

void MemberContentWidgetPrivate::applyAdminButtons()
{
    if (restrictButton)
        restrictButton->setVisible(hovered && canRestrict);
    if (unrestrictButton)
        unrestrictButton->setVisible(hovered && canUnrestrict);
}

void MemberContentWidgetPrivate::applyTexts()
{
    if (achievementWidget)
        achievementWidget->setToolTip(achievement != 0 && !displayName.isEmpty()
                ? memberText("%1 has reached achievement level %2!").arg(displayName).arg(achievement)
                : QString());
    if (giftWidget)
        giftWidget->setToolTip(gift != 0 && !displayName.isEmpty()
                ? memberText("%1 received Virtual Gift recently!").arg(displayName)
                : QString());
    if (ignoredIcon && !displayName.isEmpty())
        ignoredIcon->setToolTip(
            memberText("You have ignored %1 and will not see any of their text or hear their audio")
                .arg(displayName));
    switch (camButton->variant()) {
    case MemberContentWidget::Available:
        camButton->setToolTip(memberText("Click to view Webcam"));
        break;
    case MemberContentWidget::Viewing:
        camButton->setToolTip(memberText("You are viewing %1's video").arg(displayName));
        break;
    case MemberContentWidget::Restricted:
        camButton->setToolTip(
            memberText("%1 has been restricted by one of the chat room admins").arg(displayName));
        break;
    default:
        break;
    }
    for (diduda::FlatButton* button : { restrictButton, unrestrictButton }) {
        if (!button)
            continue;
        button->setText(button == restrictButton ? memberText("Restrict") : memberText("Unrestrict"));
        button->resize(button->minimumSizeHint());
    }
}

MemberContentWidget::MemberContentWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<MemberContentWidgetPrivate>(this))
{
    setFixedHeight(helpers::dpiScaledY(22));
    setMaximumWidth(helpers::dpiScaledX(360));

    d->nameWidget = widgets::createUsernameWidget(this);
    d->nameWidget->setFixedHeight(helpers::dpiScaledY(17));
    d->nameWidget->setTextHeight(helpers::dpiScaledY(17));
    d->nameWidget->setFontAndColor(robotoNormalFontPx(helpers::dpiScaledY(13)), blackAlpha180());

    d->camButton
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/room_member_button"), this);
    d->camButton->setFixedSize(helpers::dpiScaledSize(QSize(16, 16)));
    d->camButton->setAnimationDuration(0);
    d->camButton->setVariant(Hidden);
    d->camButton->hide();
    connect(d->camButton, &diduda::BaseButton::clicked, this, [this] {
        if (d->camButton->variant() == Available)
            emit camIconButtonClicked();
    });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(helpers::dpiScaledX(5));
    row->addWidget(d->nameWidget);
    d->badges = new QHBoxLayout();
    d->badges->setSpacing(helpers::dpiScaledX(5));
    row->addLayout(d->badges);
    row->addStretch();
    d->rightParts = new QHBoxLayout();
    d->rightParts->setSpacing(helpers::dpiScaledX(5));
    d->rightParts->addWidget(d->camButton);
    row->addLayout(d->rightParts);
    d->applyTexts();
}

MemberContentWidget::~MemberContentWidget() = default;

void MemberContentWidget::setDisplayName(const QString& name)
{
    if (name == d->displayName)
        return;
    d->displayName = name;
    d->nameWidget->setUsername(name);
    d->applyTexts();
}

QString MemberContentWidget::displayName() const
{
    return d->displayName;
}

void MemberContentWidget::setNameColor(const QColor& color)
{
    d->nameWidget->setFontAndColor(d->nameWidget->font().first, color);
}

QColor MemberContentWidget::nameColor() const
{
    return d->nameWidget->font().second;
}

void MemberContentWidget::setBigSpenderTier(int tier)
{
    d->nameWidget->setBigSpenderTier(brevont::domain::BigSpenderTier(tier));
}

void MemberContentWidget::setAchievement(int achievement)
{
    if (achievement == d->achievement)
        return;
    d->achievement = achievement;
    if (!d->achievementWidget) {
        d->achievementWidget = new widgets::AchievementWidget(this);
        d->badges->insertWidget(0, d->achievementWidget);
    }
    d->achievementWidget->setAchievement(achievement);
    d->achievementWidget->setVisible(achievement != 0);
    d->applyTexts();
}

void MemberContentWidget::setFlair(const QString& flair)
{
    // Flair pictures come with the member list's own badges; the name is kept for them.
    d->flair = flair;
}

void MemberContentWidget::setGift(int gift)
{
    if (gift == d->gift)
        return;
    d->gift = gift;
    if (!d->giftWidget) {
        d->giftWidget = memberBadge(this);
        d->giftWidget->setPixmap(memberBadgePicture("gift_icon_as_achievement.svg"));
        d->badges->insertWidget(d->achievementWidget ? 1 : 0, d->giftWidget);
    }
    d->giftWidget->setVisible(gift != 0);
    d->applyTexts();
}

void MemberContentWidget::setAdminLevel(int level)
{
    if (level == d->adminLevel)
        return;
    d->adminLevel = level;
    d->applyBadge();
}

void MemberContentWidget::setPresenter(bool presenter)
{
    if (presenter == d->presenter)
        return;
    d->presenter = presenter;
    d->applyBadge();
}

void MemberContentWidget::setIgnored(bool ignored)
{
    if (ignored == d->ignored)
        return;
    d->ignored = ignored;
    if (!d->ignoredIcon) {
        d->ignoredIcon = memberBadge(this);
        d->ignoredIcon->setPixmap(memberBadgePicture("room_member_ignored_icon.svg"));
        d->badges->addWidget(d->ignoredIcon);
        d->applyTexts();
    }
    d->ignoredIcon->setVisible(ignored);
}

void MemberContentWidget::setRestrictButtonAvailable(bool available)
{
    if (available == d->canRestrict)
        return;
    d->canRestrict = available;
    if (!d->restrictButton) {
        d->restrictButton = d->makeAdminButton();
        d->restrictButton->setObjectName(QStringLiteral("MemberContent_Restrict"));
        connect(
            d->restrictButton, &diduda::BaseButton::clicked, this, [this] { emit restrictButtonClicked(); });
        d->applyTexts();
    }
    d->applyAdminButtons();
}

void MemberContentWidget::setUnrestrictButtonAvailable(bool available)
{
    if (available == d->canUnrestrict)
        return;
    d->canUnrestrict = available;
    if (!d->unrestrictButton) {
        d->unrestrictButton = d->makeAdminButton();
        d->unrestrictButton->setObjectName(QStringLiteral("MemberContent_Unrestrict"));
        connect(d->unrestrictButton, &diduda::BaseButton::clicked, this,
            [this] { emit unrestrictButtonClicked(); });
        d->applyTexts();
    }
    d->applyAdminButtons();
}

void MemberContentWidget::setCamState(int state)
{
    if (state == d->camButton->variant())
        return;
    d->camButton->setVariant(state);
    d->camButton->setVisible(state != Hidden);
    d->applyTexts();
}

int MemberContentWidget::camState() const
{
    return d->camButton->variant();
}

void MemberContentWidget::setHovered(bool hovered)
{
    d->hovered = hovered;
    if (hovered && !d->displayName.isEmpty())
        d->nameWidget->setToolTip(
            d->nameWidget->width() < d->nameWidget->sizeHint().width() ? d->displayName : QString());
    d->applyAdminButtons();
}

QWidget* MemberContentWidget::nameWidget() const
{
    return d->nameWidget;
}
QWidget* MemberContentWidget::badgeWidget() const
{
    return d->badgeWidget;
}
QWidget* MemberContentWidget::ignoredIcon() const
{
    return d->ignoredIcon;
}
QWidget* MemberContentWidget::giftWidget() const
{
    return d->giftWidget;
}
QWidget* MemberContentWidget::achievementWidget() const
{
    return d->achievementWidget;
}
QWidget* MemberContentWidget::camButton() const
{
    return d->camButton;
}
QWidget* MemberContentWidget::restrictButton() const
{
    return d->restrictButton;
}
QWidget* MemberContentWidget::unrestrictButton() const
{
    return d->unrestrictButton;
}

void MemberContentWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->applyTexts();
        if (d->badgeWidget)
            d->applyBadge();
    }
    QWidget::changeEvent(event);
}

} // namespace ui::rooms::member_list
