/*
 * Shows one thing at a time at the right end of a contact row: the close button, the unread badge
 * or a short text, in that order of priority. The setters store their value and call refresh(),
 * which alone decides visibility, emptiness and size and reports them through emptyStateChanged
 * and sizeChanged. The background colour setters only store the colour and leave the layout alone.
 */
#include "ui/contact_list/ZulRightPartWidget.h"
#include "ui/contact_list/RowMirroring.h"
#include "ui/contact_list/ZulRightPartWidget_p.h"

#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/CounterBadge.h"

#include <QFontMetrics>
#include <QLabel>

namespace ui::contact_list {

QSize contactPictureSize()
{
    return helpers::dpiScaledSize(QSize(35, 35));
}

void ZulRightPartWidgetPrivate::refresh()
{
    // The close button needs both hover and a recent contact, and while it shows it displaces the
    // badge and the text. With 3 unread messages, hovering a recent row swaps the badge for the
    // button, and leaving it brings the badge back.
    const bool closing = hovered && removable;
    const bool hasText = !text->text().isEmpty();
    closeButton->setVisible(closing);
    badge->setVisible(!closing && count >= 1);
    const bool textShown = !closing && count == 0 && hasText;
    text->setVisible(textShown);
    const bool nowEmpty = !closing && count == 0 && !hasText;
    // Signalled only when the state flips. The widget still has its old size at this point;
    // sizeChanged follows below on every refresh, even if the size is the same.
    if (nowEmpty != empty) {
        empty = nowEmpty;
        q->update();
        emit q->emptyStateChanged();
    }
    // The badge and the button fit the minimum width; only a visible text can widen it. At a scale
    // of 1, a text 40 pixels wide gives 40 by 35, and one of 20 pixels stays at 27 by 35.
    int width = helpers::dpiScaledX(27);
    if (textShown)
        width = qMax(width, QFontMetrics(text->font()).horizontalAdvance(text->text()));
    const QSize size(width, helpers::dpiScaledY(35));
    if (textShown)
        text->setFixedSize(size);
    q->setFixedSize(size);
    emit q->sizeChanged();
}

ZulRightPartWidget::ZulRightPartWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ZulRightPartWidgetPrivate>(this))
{
    d->badge = new QLabel(this);
    d->badge->setObjectName(QStringLiteral("ContactListWidget_Item_UnreadBadge"));
    d->badge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeMirrored(d->badge, helpers::dpiScaledPoint(QPoint(0, 5)));
    d->badge->setFixedSize(helpers::dpiScaledSize(QSize(27, 25)));
    d->badge->hide();
    d->text = new diduda::PlainText(this);
    d->text->setTextFormat(Qt::PlainText);
    d->text->setFont(robotoNormalFontPt(9));
    d->text->setTextColor(blackAlpha127());
    d->text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->text->setFixedSize(helpers::dpiScaledSize(QSize(25, 25)));
    d->closeButton = new diduda::IconedButton(QStringLiteral(":/resources/images/common/cross-icon"), this);
    d->closeButton->setFixedSize(helpers::dpiScaledSize(QSize(20, 20)));
    d->closeButton->setIconSize(d->closeButton->imageSize());
    d->closeButton->setAnimationDuration(100);
    placeMirrored(d->closeButton, helpers::dpiScaledPoint(QPoint(7, 8)));
    d->closeButton->hide();
    connect(d->closeButton, &diduda::IconedButton::clicked, this, &ZulRightPartWidget::removeButtonClicked);
}

ZulRightPartWidget::~ZulRightPartWidget() = default;

void ZulRightPartWidget::setCount(int count)
{
    // Moving between two counts above 99 changes nothing: with 120 stored, 150 returns early and
    // 120 stays stored, while 99 goes through and gets a new pixmap.
    if (count == d->count || (count > 99 && d->count > 99))
        return;
    d->count = count;
    // At zero the old pixmap stays in the label, which refresh() hides.
    if (count > 0)
        d->badge->setPixmap(widgets::counterBadgePixmap(count, false));
    d->refresh();
}

void ZulRightPartWidget::setText(const QString& text)
{
    d->text->setText(text);
    d->refresh();
}

void ZulRightPartWidget::setHovered(bool hovered)
{
    if (d->hovered == hovered)
        return;
    d->hovered = hovered;
    d->refresh();
}

void ZulRightPartWidget::setRecent(bool recent)
{
    if (d->removable == recent)
        return;
    d->removable = recent;
    d->refresh();
}

bool ZulRightPartWidget::isEmpty() const
{
    return d->empty;
}

void ZulRightPartWidget::setBackgroundColor(const QColor& color)
{
    d->color = color;
}

void ZulRightPartWidget::resetBackgroundColor()
{
    d->color = QColor(255, 255, 255, 255);
}

void ZulRightPartWidget::setCloseButtonObjectName(const QString& first, const QString& second)
{
    // The second argument comes first in the name: "Row" and "List" give "ListCloseButton_Row".
    // Passing both to one arg() call keeps a percent sign in either name from being taken as a
    // placeholder.
    d->closeButton->setObjectName(QStringLiteral("%1CloseButton_%2").arg(second, first));
}

} // namespace ui::contact_list
