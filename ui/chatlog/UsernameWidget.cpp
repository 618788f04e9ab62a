/*
 * Lays out the sender line of a row: the name, up to four badges after it, then whatever the row
 * appends. The badges are created hidden, and their setters show them when there is something to
 * show. Sizes are taken from the metrics for a font scale, first in the constructor and again in
 * setFontScale, so a new sized part has to be handled in both. The private object also filters the
 * name's mouse events, so that the row can receive those the name does not use.
 */
#include "ui/chatlog/UsernameWidget.h"
#include "ui/chatlog/UsernameWidget_p.h"

#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/helpers/AdminLevel.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/CreateUsernameWidget.h"
#include "ui/widgets/FlairWidget.h"
#include "ui/widgets/PixmapWidget.h"
#include "ui/widgets/SvgImage.h"
#include "ui/widgets/UsernameWidget.h"

#include <QEvent>
#include <QHBoxLayout>

namespace ui::chatlog {

UsernameWidgetPrivate::UsernameWidgetPrivate(UsernameWidget* q, int fontKind, FontScale scale)
    : q(q)
    , fontKind(fontKind)
    , fontScale(scale)
{
}

// Mouse events start out accepted, so a handler that leaves the flag alone would end them at the
// name. Clearing it beforehand lets such events travel on to the parent, while a handler that
// accepts one still keeps it.
bool UsernameWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The name still handles its presses (selection, the badge pop-up); what it leaves goes on to the row.
    if (watched == name
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseMove))
        event->ignore();
    // False passes the event on to the name; true would swallow it.
    return false;
}

UsernameWidget::UsernameWidget(int fontKind, FontScale scale, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<UsernameWidgetPrivate>(this, fontKind, scale))
{
    d->name = ui::widgets::createUsernameWidget(this);
    d->name->installEventFilter(d.get());
    // Leaves a context menu request to the parent widget.
    d->name->setContextMenuPolicy(Qt::NoContextMenu);
    d->name->setSelectable(true);
    d->name->setCursor(Qt::IBeamCursor);
    d->name->setTextHeight(metrics::usernameHeight(scale));
    // Black is the starting colour until setColor gives another.
    d->name->setFontAndColor(ui::chatlog::chatFont(fontKind, scale), Qt::black);

    d->achievement = new ui::widgets::AchievementWidget(this);
    d->achievement->setImageHeight(metrics::achievementHeight(scale));
    d->achievement->hide();

    d->giftIcon
        = new ui::widgets::SvgImage(QStringLiteral(":/resources/images/common/gift_icon_as_achievement.svg"),
            metrics::giftBadgeIconSize(scale), this);
    d->giftIcon->hide();

    d->flair = new ui::widgets::FlairWidget(this);
    d->flair->setFlairSize(metrics::flairIconSize(scale));
    d->flair->hide();

    d->adminLevel = new ui::widgets::PixmapWidget(this);
    d->adminLevel->hide();

    d->layout = new QHBoxLayout;
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(ui::helpers::dpiScaledX(4));
    d->layout->setAlignment(Qt::AlignLeft);
    // A long name gives way to the badges and the time beside it (cut, whole in its tool tip).
    d->name->setMinimumWidth(ui::helpers::dpiScaledX(24));
    // The order of these calls is the order on the line, and trailing widgets follow the last one.
    d->layout->addWidget(d->name, 0);
    d->layout->addWidget(d->achievement, 0, Qt::AlignVCenter);
    d->layout->addWidget(d->flair, 0, Qt::AlignVCenter);
    d->layout->addWidget(d->giftIcon, 0, Qt::AlignVCenter);
    d->layout->addWidget(d->adminLevel, 0, Qt::AlignVCenter);
    setLayout(d->layout);

    // Rows add up lineHeight for their own height, so the line is held to exactly that, whichever
    // badges are shown.
    setFixedHeight(lineHeight(scale));
}

UsernameWidget::~UsernameWidget() = default;

void UsernameWidget::setUsername(const QString& text)
{
    d->name->setUsername(text);
}

void UsernameWidget::setBigSpenderTier(brevont::domain::BigSpenderTier tier)
{
    // The name rebuilds its inner widget on every call; a refill with the same tier keeps it.
    if (tier == d->name->bigSpenderTier())
        return;
    d->name->setBigSpenderTier(tier);
}

void UsernameWidget::setColor(const QColor& color)
{
    // font() returns the font and the colour as a pair. The first part is handed back unchanged
    // here, as setFontScale does with the second.
    d->name->setFontAndColor(d->name->font().first, color);
}

void UsernameWidget::setAchievement(int achievement)
{
    d->achievement->setAchievement(achievement);
    // 0 stands for no badge and hides it.
    d->achievement->setVisible(achievement != 0);
}

void UsernameWidget::setFlair(const QString& flair)
{
    d->flair->setFlair(flair);
    d->flair->setVisible(!flair.isEmpty());
}

void UsernameWidget::setGiftIconVisible(bool visible)
{
    d->giftIcon->setVisible(visible);
}

void UsernameWidget::setAdminLevel(int level)
{
    d->adminLevel->setPixmap(ui::helpers::adminLevelIcon(level));
    d->adminLevel->setToolTip(ui::helpers::adminLevelDescription(level));
    // Levels of 0 and below hide the icon, though picture and tool tip are still replaced, so
    // nothing from an earlier level remains.
    d->adminLevel->setVisible(level > 0);
}

void UsernameWidget::setFontScale(FontScale scale)
{
    d->fontScale = scale;
    setFixedHeight(lineHeight(scale));
    // The font kind from construction picks the font at the new scale, and the current colour is
    // kept.
    d->name->setFontAndColor(ui::chatlog::chatFont(d->fontKind, scale), d->name->font().second);
    d->name->setTextHeight(metrics::usernameHeight(scale));
    d->achievement->setImageHeight(metrics::achievementHeight(scale));
    d->flair->setFlairSize(metrics::flairIconSize(scale));
    const QSize giftSize = metrics::giftBadgeIconSize(scale);
    // The widget's size and the size of the drawn image are separate settings and have to change
    // together.
    d->giftIcon->setFixedSize(giftSize);
    d->giftIcon->setImageSize(giftSize);
}

void UsernameWidget::clearSelection()
{
    d->name->clearSelection();
}

void UsernameWidget::addTrailingWidget(QWidget* widget)
{
    // The layout makes the widget a child of this line, which then deletes it along with its other
    // children. Several parts appear in the order they were added.
    d->layout->addWidget(widget, 0, Qt::AlignVCenter);
}

int UsernameWidget::lineHeight(FontScale scale)
{
    return metrics::lineHeight(scale);
}

} // namespace ui::chatlog
