/*
 * Builds the header of a private conversation and keeps its layout in step with the values pushed
 * into it. The constructor creates the child widgets, passes their clicks on as the panel's own
 * signals and ends by placing the button panel, which floats over the row instead of sitting in a
 * layout. Setters forward to the children; a new name also lays the name row out again, while
 * badge changes come back as signals that decide which badge shows. A resize of the header or of
 * the button panel leads to placeButtonPanel, which keeps room for the buttons on the right.
 */
#include "ui/im/ImWidgetTopPanel.h"
#include "ui/im/ImWidgetTopPanel_p.h"

#include "diduda/FlatButton.h"
#include "diduda/FocusFrame.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/im/ImWidgetButtonPanel.h"
#include "ui/style/SkinManager.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/CreateUsernameWidget.h"
#include "ui/widgets/GiftWidget.h"
#include "ui/widgets/StatusMessageWidget.h"
#include "ui/widgets/UsernameWidget.h"

#include "diduda/PlainText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::im {

namespace {

using helpers::dpiScaledMargins;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

// Sizes before DPI scaling. Height and top margin grow together when detached, so with the row's
// bottom margin of 7 the content keeps the picture's height: 53 - 2 - 7 = 44 docked and 58 - 7 - 7
// = 44 detached.
constexpr int kDockedHeight = 53;
constexpr int kDetachedHeight = 58;
constexpr int kDockedTopMargin = 2;
constexpr int kDetachedTopMargin = 7;
constexpr int kButtonPanelRight = 10;
constexpr int kButtonPanelBottom = 7;

// Wraps a badge in a row of its own because only that row's bottom margin can lift the badge above
// the bottom of the name line. The row has no parent until addLayout takes it over.
QHBoxLayout* imBadgeRow(QWidget* badge)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 5)));
    row->setSpacing(0);
    row->addWidget(badge, 0, Qt::AlignBottom);
    return row;
}

} // namespace

ImWidgetTopPanel::ImWidgetTopPanel(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ImWidgetTopPanelPrivate>(this))
{
    // Starts docked, in agreement with the initial value of d->detached; setDetached(false) on a
    // new panel therefore has nothing to do.
    setFixedHeight(dpiScaledY(kDockedHeight));
    // The header's accent blue: rings that show on it.
    diduda::setFocusRingsOnDarkBackground(this);

    d->picture = new widgets::Avatar(this);
    d->picture->setObjectName(QStringLiteral("IM_AvatarIcon"));
    d->picture->setPictureGeometry(helpers::dpiScaledSize(QSize(44, 44)), helpers::dpiScaledSize(QSize(20, 20)),
        helpers::dpiScaledPoint(QPoint(-3, 27)));

    d->achievement = new widgets::AchievementWidget(this);
    d->achievement->setObjectName(QStringLiteral("IM_AchievementLabel"));
    d->achievement->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // Both badges start hidden; applyBadgeRule shows one once there is an image for it.
    d->achievement->hide();

    d->gift = new widgets::GiftWidget(3, this);
    d->gift->setObjectName(QStringLiteral("IM_GiftLabel"));
    d->gift->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    d->gift->hide();

    d->name = widgets::createUsernameWidget(this);
    d->name->setObjectName(QStringLiteral("IM_UsernameLabel"));
    d->name->setTextHeight(dpiScaledY(20));
    d->name->setFixedHeight(dpiScaledY(20));
    d->name->setFontAndColor(robotoNormalFontPt(13), Qt::white);

    d->statusMessage = new widgets::StatusMessageWidget(this);
    d->statusMessage->setObjectName(QStringLiteral("IM_StatusMessageLabel"));
    d->statusMessage->setMinimumHeight(QFontMetrics(d->statusMessage->textLabel()->font()).lineSpacing() + 4);
    d->statusMessage->setLayoutSpacing(dpiScaledX(9));
    d->statusMessage->setTextColor(QColor(255, 255, 255, 165));
    d->statusMessage->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    d->statusMessage->setLayoutContentsMargins(dpiScaledMargins(QMargins(7, 0, 0, 2)));

    d->roomButton = new diduda::FlatButton(this);
    d->roomButton->setObjectName(QStringLiteral("IM_StatusRoomMessageLabel"));
    d->roomButton->setIcon(QStringLiteral(":/resources/images/common/status_room_3"));
    d->roomButton->setText(QString());
    d->roomButton->setFont(robotoNormalFontPt(9));
    d->roomButton->setMinimumHeight(QFontMetrics(robotoNormalFontPt(9)).lineSpacing() + 4);
    d->roomButton->setBorderVisible(false);
    d->roomButton->setBorderRadius(dpiScaledX(9));
    d->roomButton->setContentsMargins(dpiScaledMargins(QMargins(5, 2, 7, 2)));
    d->roomButton->setAnimationDuration(20);
    d->roomButton->setSpacing(dpiScaledX(6));
    d->roomButton->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->roomButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    d->roomButton->setTextContentsMargins(QMargins());
    diduda::StateColors text;
    diduda::StateColors fill;
    const QColor clear(255, 255, 255, 0);
    // The two colour sets, 0 and 1, correspond to the values that setRoomButtonVariant takes.
    text.setColors(0, QColor("#B4DDF0"), Qt::white, Qt::white, Qt::white);
    text.setColors(1, QColor("#BECCDB"), Qt::white, Qt::white, Qt::white);
    fill.setColors(0, clear, QColor("#5E81A6"), QColor("#5E81A6"), clear);
    fill.setColors(1, clear, QColor("#45AADB"), QColor("#45AADB"), clear);
    d->roomButton->setTextColors(text);
    d->roomButton->setBackgroundColors(fill);

    // The page order matters: setStatusMessage selects index 0 and setRoomStatus index 1.
    d->statusStack = new QStackedWidget(this);
    d->statusStack->addWidget(d->statusMessage);
    d->statusStack->addWidget(d->roomButton);
    d->statusStack->setCurrentIndex(0);
    d->statusStack->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    d->buttonPanel = new ImWidgetButtonPanel(this);
    // The button panel can change its size while the header keeps its own, and no layout would
    // then move it, so its resizes are watched.
    d->buttonPanel->installEventFilter(d.get());

    auto* nameLine = new QHBoxLayout;
    nameLine->setContentsMargins(dpiScaledMargins(QMargins(3, 0, 0, 0)));
    nameLine->setSpacing(dpiScaledX(5));
    nameLine->addWidget(d->name);
    nameLine->addLayout(imBadgeRow(d->achievement));
    nameLine->addLayout(imBadgeRow(d->gift));
    nameLine->addStretch();
    // A widget instead of a nested layout, so that the line can have a fixed height whichever
    // badge is shown. It becomes the parent of the name, which is how relayoutNameLine finds the
    // layout.
    auto* nameLineWidget = new QWidget(this);
    nameLineWidget->setFixedHeight(dpiScaledY(23));
    nameLineWidget->setLayout(nameLine);

    auto* statusLine = new QHBoxLayout;
    statusLine->setSpacing(0);
    statusLine->setContentsMargins(dpiScaledMargins(QMargins(0, 2, 0, 0)));
    statusLine->addWidget(d->statusStack, 0, Qt::AlignLeft);

    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(0);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->addWidget(nameLineWidget);
    textColumn->addLayout(statusLine);
    // Takes up the spare height, so that both lines stay at the top of the column.
    textColumn->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    d->mainRow = new QHBoxLayout(this);
    d->mainRow->setSpacing(dpiScaledX(5));
    d->mainRow->setContentsMargins(dpiScaledMargins(QMargins(10, 0, 0, 7)));
    d->mainRow->addWidget(d->picture);
    d->mainRow->addLayout(textColumn);
    d->mainRow->addStretch();
    // Margins are read back and changed one side at a time, since the top depends on docking and
    // the right side is set by placeButtonPanel.
    QMargins margins = d->mainRow->contentsMargins();
    margins.setTop(dpiScaledY(kDockedTopMargin));
    d->mainRow->setContentsMargins(margins);

    d->setPictureToolTip();

    // Either badge may change first, so both signals run the same rule.
    connect(d->achievement, &widgets::AchievementWidget::achievementImageChanged, d.get(),
        &ImWidgetTopPanelPrivate::applyBadgeRule);
    connect(d->gift, &widgets::GiftWidget::imageChanged, d.get(), &ImWidgetTopPanelPrivate::applyBadgeRule);
    connect(d->picture, &widgets::Avatar::mouseLeftButtonClicked, this, &ImWidgetTopPanel::userAvatarClicked);
    connect(d->achievement, &widgets::AchievementWidget::clicked, this, &ImWidgetTopPanel::userAchievementImageClicked);
    connect(d->gift, &widgets::GiftWidget::clicked, this, &ImWidgetTopPanel::userGiftImageClicked);
    connect(d->name, &widgets::UsernameWidget::clicked, this, &ImWidgetTopPanel::userDisplayNameClicked);
    connect(d->roomButton, &diduda::BaseButton::clicked, this, &ImWidgetTopPanel::statusButtonClicked);
    connect(d->buttonPanel, &ImWidgetButtonPanel::addZulButtonClicked, this, &ImWidgetTopPanel::addZulButtonClicked);
    connect(d->buttonPanel, &ImWidgetButtonPanel::giftButtonClicked, this, &ImWidgetTopPanel::giftButtonClicked);
    connect(d->buttonPanel, &ImWidgetButtonPanel::menuButtonClicked, this, &ImWidgetTopPanel::menuButtonClicked);
    connect(d->buttonPanel, &ImWidgetButtonPanel::callButtonClicked, this, &ImWidgetTopPanel::callButtonClicked);

    d->background = new style::SkinDependentColor(style::SkinDependentColor::Accent, d.get());
    connect(d->background, &style::SkinDependentColor::changed, this, [this] { update(); });
    // Comes last because it reads the button panel, the picture, the status message and the main
    // row, which must all exist by now.
    d->placeButtonPanel();
}

// Defined here because unique_ptr needs the complete private class to delete it. That object goes
// before QWidget deletes the children, and Qt drops its event filter and connections with it.
ImWidgetTopPanel::~ImWidgetTopPanel() = default;

// Computes both visibilities afresh each time. With a gift and an achievement set only the gift
// shows; once the gift's image is null, the next run brings the achievement back.
void ImWidgetTopPanelPrivate::applyBadgeRule()
{
    // A gift hides the achievement.
    const bool hasGift = !gift->isImageNull();
    gift->setVisible(hasGift);
    achievement->setVisible(!hasGift && !achievement->isEmpty());
}

// Builds the text from the stored name, so it can run again after a language change. An empty name
// clears the tooltip instead of leaving a gap in the sentence.
void ImWidgetTopPanelPrivate::setPictureToolTip()
{
    picture->setToolTip(displayName.isEmpty()
            ? QString()
            : QCoreApplication::translate("General", "View %1's profile and pictures")
                  .arg(duzi::utils::displayedText(displayName)));
}

void ImWidgetTopPanelPrivate::relayoutNameLine()
{
    // The name's row keeps its size when the name changes, so nothing else lays it out again.
    if (QLayout* line = name->parentWidget() ? name->parentWidget()->layout() : nullptr) {
        // Dropping the cached size hints first makes the activation measure the name anew and move
        // the badges along with it.
        line->invalidate();
        line->activate();
    }
}

// Anchors the buttons to the bottom right corner and keeps the row clear of them. At 100% scaling,
// with a header 600 by 53 and a button panel 120 by 30, the panel goes to x = 600 - 10 - 120 = 470
// and y = 53 - 30 - 7 = 16. The right margin becomes 120 + 5 + 10 = 135, so the row ends at 465, 5
// pixels before the buttons.
void ImWidgetTopPanelPrivate::placeButtonPanel()
{
    const int width = owner->width();
    buttonPanel->move(width - dpiScaledX(kButtonPanelRight) - buttonPanel->width(),
        owner->height() - buttonPanel->height() - dpiScaledY(kButtonPanelBottom));
    QMargins margins = mainRow->contentsMargins();
    margins.setRight(buttonPanel->width() + dpiScaledX(5) + dpiScaledX(10));
    mainRow->setContentsMargins(margins);
    // Clamped because a narrow header makes the difference negative: 150 - 120 - 50 - 30 = -50
    // gives 0.
    statusMessage->setMaximumWidth(std::max(0, width - buttonPanel->width() - picture->width() - dpiScaledX(30)));
}

bool ImWidgetTopPanelPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // Moving the panel causes no further resize of it, so this can't loop. The event is passed on,
    // and the panel still handles it itself.
    if (watched == buttonPanel && event->type() == QEvent::Resize)
        placeButtonPanel();
    return QObject::eventFilter(watched, event);
}

void ImWidgetTopPanel::setDisplayName(const QString& name)
{
    // Stored before setPictureToolTip, which reads it; the row is laid out last, when the name
    // widget already has the new text.
    d->displayName = name;
    d->name->setUsername(name);
    d->buttonPanel->setPeerName(name);
    d->setPictureToolTip();
    d->relayoutNameLine();
}

void ImWidgetTopPanel::setBigSpenderLevel(int level)
{
    d->name->setBigSpenderTier(brevont::domain::BigSpenderTier(level));
    d->relayoutNameLine();
}

void ImWidgetTopPanel::setProfilePicture(const QPixmap& picture)
{
    d->picture->setPixmap(picture);
}

void ImWidgetTopPanel::setFlairPixmap(const QPixmap& flair)
{
    d->picture->setOverlayPixmap(flair);
}

// Leaves visibility alone: the badge's image signal runs applyBadgeRule, which also takes the gift
// into account. setGift works the same way.
void ImWidgetTopPanel::setAchievement(int level)
{
    d->achievement->setAchievement(level);
}

void ImWidgetTopPanel::setGift(const brevont::domain::Gift& gift)
{
    d->gift->setGift(gift);
}

void ImWidgetTopPanel::setStatusMessage(int status, const QString& message)
{
    d->statusMessage->setStatus(status);
    d->statusMessage->setMessage(message, QStringLiteral(":/resources/images/common/status_url_white.svg"),
        helpers::dpiScaledSize(QSize(11, 11)));
    d->statusStack->setCurrentIndex(0);
    // A stacked widget's size hint covers all its pages, so without this cap a long room text
    // would keep the stack wide behind a short status. The hint is read after the message is set.
    d->statusStack->setMaximumWidth(d->statusMessage->sizeHint().width());
}

void ImWidgetTopPanel::setRoomStatus(const QString& text)
{
    d->roomButton->setText(text);
    d->statusStack->setCurrentIndex(1);
    const QMargins margins = d->roomButton->contentsMargins();
    // Adds up the button's parts around the new text. Margins of 5 and 7, an icon of 16, spacing
    // of 6 and a text of 80 give 114. The font must stay the one the constructor gave the button,
    // or the text is measured wrongly.
    d->statusStack->setMaximumWidth(margins.left() + margins.right() + d->roomButton->iconSize().width()
        + d->roomButton->spacing() + QFontMetrics(robotoNormalFontPt(9)).horizontalAdvance(text));
}

// Changes only the height and the top margin; the resize that follows moves the buttons to the new
// bottom edge.
void ImWidgetTopPanel::setDetached(bool detached)
{
    if (d->detached == detached)
        return;
    d->detached = detached;
    setFixedHeight(dpiScaledY(detached ? kDetachedHeight : kDockedHeight));
    QMargins margins = d->mainRow->contentsMargins();
    margins.setTop(dpiScaledY(detached ? kDetachedTopMargin : kDockedTopMargin));
    d->mainRow->setContentsMargins(margins);
}

void ImWidgetTopPanel::setUserInfoEnabled(bool enabled)
{
    d->picture->setEnabled(enabled);
    d->roomButton->setEnabled(enabled);
    d->achievement->setEnabled(enabled);
    // The name is silenced instead of disabled, which holds back every signal of that widget, not
    // just its clicks.
    d->name->blockSignals(!enabled);
}

void ImWidgetTopPanel::setButtonsEnabled(bool enabled)
{
    d->buttonPanel->setButtonsEnabled(enabled);
}

void ImWidgetTopPanel::setAddZulButtonVisible(bool visible)
{
    d->buttonPanel->setAddZulButtonVisible(visible);
}

void ImWidgetTopPanel::setCallButtonVisible(bool visible)
{
    d->buttonPanel->setCallButtonVisible(visible);
}

void ImWidgetTopPanel::setRoomButtonVariant(int variant)
{
    d->roomButton->setVariant(variant);
}

CoachPopupAnchor ImWidgetTopPanel::addZulButtonAnchor() const
{
    return d->buttonPanel->addZulButtonAnchor();
}

// Points at the middle of the picture's bottom edge, one scaled pixel to the right: a picture 50
// wide and 46 high gives 26 and 46 at 100% scaling.
CoachPopupAnchor ImWidgetTopPanel::profilePictureAnchor() const
{
    return { core::CoachPopupType::ImProfilePicture, d->picture, d->picture->width() / 2 + dpiScaledX(1),
        d->picture->height() };
}

CoachPopupAnchor ImWidgetTopPanel::sendGiftButtonAnchor() const
{
    return d->buttonPanel->sendGiftButtonAnchor();
}

ImWidgetButtonPanel* ImWidgetTopPanel::buttonPanel() const
{
    return d->buttonPanel;
}

void ImWidgetTopPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), d->background->color());
    // Ended before the base handler runs, since a widget can have only one active painter at a
    // time.
    painter.end();
    QWidget::paintEvent(event);
}

void ImWidgetTopPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The button panel is in no layout, so each new width or height has to be applied to it by
    // hand.
    d->placeButtonPanel();
}

void ImWidgetTopPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->setPictureToolTip();
    QWidget::changeEvent(event);
}

} // namespace ui::im
