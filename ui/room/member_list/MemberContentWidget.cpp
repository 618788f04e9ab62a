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
    button->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(2, 1, 2, 0)));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setAnimationDuration(0);
    button->setBorderVisible(true);
    button->setBackgroundColors(diduda::StateColors(
        QColor(Qt::transparent), QColor(113, 197, 255), QColor(81, 176, 242), QColor(249, 249, 249)));
    button->setBorderColors(diduda::StateColors(
        QColor(212, 212, 212), QColor(113, 197, 255), QColor(81, 176, 242), QColor(225, 225, 225)));
    button->setTextColors(diduda::StateColors(
        QColor(128, 128, 128), QColor(Qt::white), QColor(Qt::white), QColor(127, 137, 144, 127)));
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
    // Display names are free text: escaped, and the tool tip always read as rich text.
    const QString name = displayName.toHtmlEscaped();
    auto rich = [](const QString& text) { return QStringLiteral("<qt>%1</qt>").arg(text); };
    if (achievementWidget)
        achievementWidget->setToolTip(achievement != 0 && !displayName.isEmpty()
                ? rich(memberText("%1 has reached achievement level %2!").arg(name).arg(achievement))
                : QString());
    if (giftWidget)
        giftWidget->setToolTip(gift != 0 && !displayName.isEmpty()
                ? rich(memberText("%1 received Virtual Gift recently!").arg(name))
                : QString());
    if (ignoredIcon && !displayName.isEmpty())
        ignoredIcon->setToolTip(
            rich(memberText("You have ignored %1 and will not see any of their text or hear their audio")
                     .arg(name)));
    switch (camButton->variant()) {
    case MemberContentWidget::Available:
        camButton->setToolTip(memberText("Click to view Webcam"));
        break;
    case MemberContentWidget::Viewing:
        camButton->setToolTip(rich(memberText("You are viewing %1's video").arg(name)));
        break;
    case MemberContentWidget::Restricted:
        camButton->setToolTip(
            rich(memberText("%1 has been restricted by one of the chat room admins").arg(name)));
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
        d->unrestrictButton->setMaximumWidth(helpers::dpiScaledX(75));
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
