/*
 * Keeps the avatar's font scale, derives from it the side margins and the size to ask for while
 * there is no picture, and passes clicks on as clicked().
 */
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/AvatarWidget_p.h"

#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/widgets/ClickNotifier.h"

namespace ui::chatlog {

AvatarWidgetPrivate::AvatarWidgetPrivate(AvatarWidget* q, FontScale scale)
    : q(q)
    , fontScale(scale)
{
}

// The margins are stored in the widget and not worked out on demand, so each change of fontScale
// has to be followed by this call.
void AvatarWidgetPrivate::applyMargins()
{
    const int margin = AvatarWidget::horizontalMargin(fontScale);
    q->setContentsMargins(margin, 0, margin, 0);
}

AvatarWidget::AvatarWidget(FontScale scale, QWidget* parent)
    : ui::widgets::PixmapWidget(parent)
    , d(std::make_unique<AvatarWidgetPrivate>(this, scale))
{
    d->applyMargins();
    auto* notifier = new ui::widgets::ClickNotifier(this);
    connect(notifier, &ui::widgets::ClickNotifier::clicked, this, &AvatarWidget::clicked);
}

AvatarWidget::~AvatarWidget() = default;

void AvatarWidget::setFontScale(FontScale scale)
{
    d->fontScale = scale;
    d->applyMargins();
}

FontScale AvatarWidget::fontScale() const
{
    return d->fontScale;
}

int AvatarWidget::horizontalMargin(FontScale scale)
{
    return metrics::avatarMargin(scale);
}

QSize AvatarWidget::avatarSize(FontScale scale)
{
    return metrics::avatarSize(scale);
}

QSize AvatarWidget::sizeHint() const
{
    // With a picture set, its own size decides.
    if (!pixmap().isNull())
        return PixmapWidget::sizeHint();
    const QMargins m = contentsMargins();
    // If the avatar is 32 by 32 and the side margins are 4 each, the hint is 40 by 32.
    return avatarSize(d->fontScale) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

} // namespace ui::chatlog
