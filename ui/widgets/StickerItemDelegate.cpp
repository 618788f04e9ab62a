/*
 * Builds, fills and measures the cells of a sticker grid. The row's kind, read through itemKindOf,
 * picks the widget class, the update and the size, so these switches have to agree.
 * createItemWidget makes a cell without its title or picture; updateItemWidget supplies them and
 * may run again, as when a picture arrives. A sticker cell then swaps its shimmering placeholder
 * for an animation player. Title rows are measured by titleSize both for the grid and for the
 * widget, which keeps the two heights equal.
 */
#include "ui/widgets/StickerItemDelegate.h"

#include "core/emote/Sticker.h"
#include "core/models/EmojiStickerTypes.h"
#include "diduda/PlainText.h"
#include "diduda/animation/AnimationPlayer.h"
#include "diduda/animation/SkeletonShimmerEffect.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PickerItemShared.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace ui::widgets {

namespace {

// Shared by the title label and titleSize; with different fonts the measured height would not fit
// the drawn text.
QFont stickerTitleFont()
{
    return robotoNormalFontPx(helpers::dpiScaledY(20));
}

class SpinnerItemWidget : public QWidget
{
public:
    explicit SpinnerItemWidget(QWidget* parent)
        : QWidget(parent)
        , shimmer(new diduda::animation::SkeletonShimmerEffect(this))
    {
        // The same size and margins as the sticker cell; 64 less 5 on either side leaves a 54 x 54
        // area before scaling.
        setFixedSize(helpers::dpiScaledSize(QSize(64, 64)));
        setContentsMargins(helpers::dpiScaledMargins(QMargins(5, 5, 5, 5)));
        connect(shimmer, &diduda::animation::SkeletonShimmerEffect::animated, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect area = contentsRect();
        QPainterPath clip;
        clip.addRoundedRect(area, helpers::dpiScaledX(6), helpers::dpiScaledY(6));
        painter.setClipPath(clip);
        shimmer->paint(painter, area, helpers::dpiScaledX(6), helpers::dpiScaledY(6));
    }

private:
    diduda::animation::SkeletonShimmerEffect* shimmer;
};

// One sticker cell. After setImageData it holds either a player or a placeholder, not both; before
// the first call it holds neither.
class StickerItemWidget : public QWidget
{
public:
    explicit StickerItemWidget(QWidget* parent)
        : QWidget(parent)
        , layout(new QHBoxLayout(this))
    {
        setFixedSize(helpers::dpiScaledSize(QSize(64, 64)));
        setContentsMargins(helpers::dpiScaledMargins(QMargins(5, 5, 5, 5)));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }

    void setImageData(const std::shared_ptr<core::emote::ImageData>& data)
    {
        // Missing image data and data without an animation are treated alike: both lead to the
        // placeholder.
        std::shared_ptr<diduda::animation::Animation> animation = data ? data->animation() : nullptr;
        if (animation) {
            if (placeholder) {
                placeholder->deleteLater();
                layout->removeWidget(placeholder);
                placeholder = nullptr;
            }
            // An existing player is kept and only given the new animation. A new one can take its
            // size from contentsRect even before the cell is shown, because the constructor has
            // fixed the cell's size.
            if (!player) {
                player = new diduda::animation::AnimationPlayer(contentsRect().size(), this);
                player->setSkeletonEnabled(true);
                layout->addWidget(player, 0, Qt::AlignVCenter);
            }
            player->setAnimation(std::move(animation));
        } else {
            // A cell that loses its picture, for instance when it is updated for another sticker,
            // goes back to the placeholder.
            if (player) {
                player->deleteLater();
                layout->removeWidget(player);
                player = nullptr;
            }
            if (!placeholder) {
                placeholder = new SpinnerItemWidget(this);
                layout->addWidget(placeholder, 0, Qt::AlignVCenter);
            }
        }
        update();
    }

    bool showsPlaceholder() const { return placeholder != nullptr; }

protected:
    void enterEvent(QEvent* event) override
    {
        hovered = true;
        update();
        QWidget::enterEvent(event);
    }

    void leaveEvent(QEvent* event) override
    {
        hovered = false;
        update();
        QWidget::leaveEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Only a cell with a player is highlighted; one still waiting for its picture does not
        // react to the mouse.
        if (hovered && player)
            picker::paintHighlight(painter, this);
        painter.end();
        QWidget::paintEvent(event);
    }

private:
    bool hovered = false;
    // Guarded pointers, which become null by themselves if the child is destroyed elsewhere.
    QPointer<diduda::animation::AnimationPlayer> player;
    QPointer<SpinnerItemWidget> placeholder;
    QHBoxLayout* layout;
};

class StickerPackTitleItemWidget : public QWidget
{
public:
    explicit StickerPackTitleItemWidget(QWidget* parent)
        : QWidget(parent)
        , label(new diduda::PlainText(this))
    {
        label->setAlignment(Qt::AlignLeft);
        label->setWordWrap(true);
        label->setFont(stickerTitleFont());
        label->setTextColor(picker::titleColor());
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(5, 0, 0, 0)));
        layout->setSpacing(0);
        layout->addWidget(label);
    }

    void setText(const QString& text)
    {
        // titleSize upper-cases the text itself, so it gets the original here, and the label is
        // fixed to the very width the wrapping was measured with.
        const QSize size = StickerItemDelegate::titleSize(text);
        label->setText(text.toUpper());
        setFixedHeight(size.height());
        label->setFixedWidth(size.width());
    }

private:
    diduda::PlainText* label;
};

} // namespace

// Carries no state; disconnectItemWidget passes it to disconnectCell as a QObject.
class StickerItemDelegatePrivate : public QObject
{
};

StickerItemDelegate::StickerItemDelegate(QObject* parent)
    : BaseItemDelegate(parent)
    , d(std::make_unique<StickerItemDelegatePrivate>())
{
}

StickerItemDelegate::~StickerItemDelegate() = default;

QSize StickerItemDelegate::titleSize(const QString& text)
{
    const int width = helpers::dpiScaledX(320);
    const QFontMetrics metrics(stickerTitleFont());
    // The upper-cased text is measured because that is what is drawn: capitals are usually wider
    // and may need another line. The height limit of 16777215 is far beyond any title, so the
    // width alone decides the wrapping.
    const QRect bounds
        = metrics.boundingRect(0, 0, width, (1 << 24) - 1, Qt::AlignLeft | Qt::TextWordWrap, text.toUpper());
    return QSize(width, bounds.height());
}

QString StickerItemDelegate::titleText(const QModelIndex& index)
{
    // A recent row gets the translated fixed title, whatever its TitleRole holds.
    if (index.data(core::models::RecentRole).toBool())
        return QCoreApplication::translate("EmojiCategory", "Frequently Used");
    return index.data(core::models::TitleRole).toString();
}

QWidget* StickerItemDelegate::createItemWidget(const QModelIndex& index, QWidget* parent) const
{
    QWidget* widget = nullptr;
    switch (picker::itemKindOf(index)) {
    case core::models::StickerPackTitle:
        widget = new StickerPackTitleItemWidget(parent);
        break;
    case core::models::StickerItem:
        widget = new StickerItemWidget(parent);
        widget->setObjectName(QStringLiteral("EmojiStickerPicker_") + index.data(core::models::ObjectIdRole).toString());
        break;
    default:
        // Rows of other kinds still get a widget, an empty one, to which itemSizeHint gives no
        // room.
        widget = new QWidget(parent);
        break;
    }
    // Clicking a cell leaves the keyboard focus where it was.
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

void StickerItemDelegate::connectItemWidget(QWidget*, const QModelIndex&) const
{
}

void StickerItemDelegate::disconnectItemWidget(QWidget* widget) const
{
    picker::disconnectCell(widget, d.get(), this);
}

// The changed roles are ignored and the cell is refilled as a whole. A widget whose class does not
// match the row's kind is left untouched.
void StickerItemDelegate::updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>&) const
{
    if (!widget)
        return;
    switch (picker::itemKindOf(index)) {
    case core::models::StickerPackTitle:
        // The cell classes have no Q_OBJECT, so qobject_cast could not tell them apart.
        if (auto* title = dynamic_cast<StickerPackTitleItemWidget*>(widget))
            title->setText(titleText(index));
        break;
    case core::models::StickerItem:
        if (auto* cell = dynamic_cast<StickerItemWidget*>(widget)) {
            // The name carries the sticker's id, so it is renewed in case the widget now stands
            // for another row.
            cell->setObjectName(QStringLiteral("EmojiStickerPicker_") + index.data(core::models::ObjectIdRole).toString());
            // A variant that holds no image data yields a null pointer, which setImageData answers
            // with the placeholder.
            cell->setImageData(index.data(core::models::ImageRole).value<std::shared_ptr<core::emote::ImageData>>());
        }
        break;
    default:
        break;
    }
}

void StickerItemDelegate::setItemWidgetSelected(QWidget*, const QModelIndex&, bool) const
{
}

QSize StickerItemDelegate::itemSizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    switch (picker::itemKindOf(index)) {
    case core::models::StickerPackTitle:
        return titleSize(titleText(index));
    case core::models::StickerItem:
        return helpers::dpiScaledSize(QSize(64, 64));
    default:
        return QSize(0, 0);
    }
}

int StickerItemDelegate::itemWidgetKind(const QModelIndex& index) const
{
    // The same value that selects the widget class in createItemWidget.
    return picker::itemKindOf(index);
}

} // namespace ui::widgets
