/*
 * Shows one talking member as a row: a microphone icon beside a member content widget that does
 * the real drawing. Setters hand their values on to that content, and its button signals are
 * passed out as the row's own. The row itself handles only clicks, hover and the highlighted
 * background, which stays on while either the pointer is over it or its context menu is open.
 */
#include "ui/rooms/microphone/TalkerWidget.h"
#include "ui/rooms/microphone/TalkerWidget_p.h"

#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/member_list/MemberContentWidget.h"
#include "ui/widgets/PixmapWidget.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace ui::rooms {

// The content keeps its own hover state, so it is told as well; update() then repaints the row's
// background.
void TalkerWidgetPrivate::setHovered(bool value)
{
    content->setHovered(value);
    hovered = value;
    q->update();
}

TalkerWidget::TalkerWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<TalkerWidgetPrivate>(this))
{
    setFixedHeight(helpers::dpiScaledY(22));
    setCursor(Qt::PointingHandCursor);
    // Right clicks arrive as customContextMenuRequested, leaving the menu to whoever uses the row.
    setContextMenuPolicy(Qt::CustomContextMenu);

    const QSize iconSize = helpers::dpiScaledSize(QSize(16, 16));
    d->micIcon = new widgets::PixmapWidget(
        cachedSvgPixmap(
            QStringLiteral(":/resources/images/common/green_mic_icon.svg"), iconSize, Qt::transparent),
        this);
    d->micIcon->setFixedSize(iconSize);
    d->content = new member_list::MemberContentWidget(this);

    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 0, 12, 0)));
    d->layout->setSpacing(helpers::dpiScaledX(5));
    d->layout->addWidget(d->micIcon);
    d->layout->addWidget(d->content);

    // The content's camera button leaves the row under the more general name rightButtonClicked().
    connect(d->content, &member_list::MemberContentWidget::camIconButtonClicked, this,
        &TalkerWidget::rightButtonClicked);
    connect(d->content, &member_list::MemberContentWidget::restrictButtonClicked, this,
        &TalkerWidget::restrictButtonClicked);
    connect(d->content, &member_list::MemberContentWidget::unrestrictButtonClicked, this,
        &TalkerWidget::unrestrictButtonClicked);
}

TalkerWidget::~TalkerWidget() = default;

void TalkerWidget::setName(const QString& name)
{
    d->content->setDisplayName(name);
}

void TalkerWidget::setNameColor(const QColor& color)
{
    d->content->setNameColor(color);
}

void TalkerWidget::setAdminLevel(int level)
{
    d->content->setAdminLevel(level);
}

void TalkerWidget::setAchievementId(int id)
{
    d->content->setAchievement(id);
}

void TalkerWidget::setBigSpenderTier(int tier)
{
    d->content->setBigSpenderTier(tier);
}

void TalkerWidget::setGiftId(int id)
{
    d->content->setGift(id);
}

void TalkerWidget::setFlairIcon(const QString& name)
{
    d->content->setFlair(name);
}

void TalkerWidget::setIgnored(bool ignored)
{
    d->content->setIgnored(ignored);
}

void TalkerWidget::setPresenter(bool presenter)
{
    d->content->setPresenter(presenter);
}

void TalkerWidget::setCameraState(int state)
{
    // A state of 2 reaches the content as 2, while 3 or -1 becomes Hidden.
    d->content->setCamState(state >= 0 && state <= 2 ? state : member_list::MemberContentWidget::Hidden);
}

void TalkerWidget::setRestrictButtonVisible(bool visible)
{
    d->content->setRestrictButtonAvailable(visible);
}

void TalkerWidget::setUnrestrictButtonVisible(bool visible)
{
    d->content->setUnrestrictButtonAvailable(visible);
}

// Kept apart from hover because an open menu can take the pointer off the row; the highlight then
// remains until this is cleared.
void TalkerWidget::setContextMenuShown(bool shown)
{
    d->contextMenuShown = shown;
    update();
}

member_list::MemberContentWidget* TalkerWidget::content() const
{
    return d->content;
}

bool TalkerWidget::isHighlighted() const
{
    return d->hovered || d->contextMenuShown;
}

// Qt keeps sending mouse events to the pressed widget even outside it, so the position check lets
// the user cancel a click by dragging away before release.
void TalkerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void TalkerWidget::enterEvent(QEvent* event)
{
    d->setHovered(true);
    QWidget::enterEvent(event);
}

void TalkerWidget::leaveEvent(QEvent* event)
{
    d->setHovered(false);
    QWidget::leaveEvent(event);
}

// The parent paints before its children, so the fill lies behind the icon and the member's line.
void TalkerWidget::paintEvent(QPaintEvent* event)
{
    if (isHighlighted()) {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(QStringLiteral("#EDF9FF")));
    }
    QWidget::paintEvent(event);
}

} // namespace ui::rooms
