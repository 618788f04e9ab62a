/*
 * Creates, fills and sizes the widgets that stand for rows in the picker's bars, choosing a widget
 * type from the kind that picker::itemKindOf reads from the index. createItemWidget builds the
 * widget, updateItemWidget loads model data into it, and setItemWidgetSelected changes its look.
 * These switch on the same kind, so a new kind needs a case in each that applies, plus a size in
 * the constructor. Clicks on the store button leave through storeRequested.
 */
#include "ui/widgets/SliderItemDelegate.h"

#include "core/emote/Sticker.h"
#include "core/models/EmojiStickerTypes.h"
#include "diduda/IconedButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/animation/AnimationPlayer.h"
#include "diduda/base/MultiStateImage.h"
#include "ui/controls/SpinnerWithBg.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PickerItemShared.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMap>
#include <QPainter>
#include <QPointer>

namespace ui::widgets {

namespace {

// Paints one multi-state icon; the margins of 7 leave 40 - 14 = 26 units for it on each axis
// before scaling. The selected look is held only in the image's state, so it has to be applied
// after setImagePath.
class EmojiTitleWidget : public QWidget
{
public:
    explicit EmojiTitleWidget(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(helpers::dpiScaledSize(QSize(40, 40)));
        setContentsMargins(helpers::dpiScaledMargins(QMargins(7, 7, 7, 7)));
    }

    void setImagePath(const QString& path)
    {
        // The old image is released through the event loop, so one that is still emitting a signal
        // is not deleted underneath itself.
        if (image)
            image->deleteLater();
        image = new diduda::base::MultiStateImage(path, this);
        connect(image, &diduda::base::MultiStateImage::repaintNeeded, this, [this] { update(); });
        update();
    }

    void setSelected(bool selected)
    {
        if (image)
            image->setState(diduda::ButtonState(selected ? 1 : 0, diduda::base::VisualState::Normal));
        update();
    }

    // -1 stands for no image yet; setSelected uses variant 0 for the plain look and 1 for the
    // selected one.
    int imageVariant() const { return image ? image->state().variant() : -1; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!image)
            return;
        QPainter painter(this);
        image->paint(&painter, contentsRect());
    }

private:
    QPointer<diduda::base::MultiStateImage> image;
};

// Holds an animation player and a fixed icon in one layout, and setRecent makes exactly one of
// them visible. The margins of 5 leave 30 of the 40 units, just the player's size before scaling.
class StickerTitleWidget : public QWidget
{
public:
    explicit StickerTitleWidget(QWidget* parent)
        : QWidget(parent)
        , player(new diduda::animation::AnimationPlayer(helpers::dpiScaledSize(QSize(30, 30)), this))
        , recentIcon(new diduda::MultiStateImageWidget(QStringLiteral(":/resources/images/emoji/recent"), this))
    {
        setFixedSize(helpers::dpiScaledSize(QSize(40, 40)));
        player->setSkeletonEnabled(true);
        recentIcon->setFixedSize(helpers::dpiScaledSize(QSize(26, 26)));
        auto* layout = new QHBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(5, 5, 5, 5)));
        layout->addWidget(player, 0, Qt::AlignVCenter);
        layout->addWidget(recentIcon, 0, Qt::AlignVCenter);
    }

    void setRecent(bool recent)
    {
        player->setVisible(!recent);
        recentIcon->setVisible(recent);
    }

    void setAnimation(std::shared_ptr<diduda::animation::Animation> animation)
    {
        player->setAnimation(std::move(animation));
        update();
    }

    void setLoading(bool loading)
    {
        // Repeated calls with the same value change nothing: a spinner is created only when there
        // is none and removed only when there is one.
        if (loading && !spinner) {
            spinner = new controls::SpinnerWithBg(this);
            // Placed by hand, outside the layout, so that it overlays the icon instead of taking
            // space beside it.
            spinner->move(helpers::dpiScaledPoint(QPoint(3, 3)));
            spinner->show();
            spinner->raise();
        } else if (!loading && spinner) {
            spinner->deleteLater();
            // Cleared at once, since deleteLater leaves the object alive for a while: isLoading is
            // then right immediately, and a new load can create a fresh spinner.
            spinner = nullptr;
        }
    }

    void setSelected(bool value)
    {
        if (value == selected)
            return;
        selected = value;
        update();
    }

    bool isSelected() const { return selected; }
    bool isLoading() const { return spinner != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The highlight is painted on this widget itself, so the child icon and spinner are drawn
        // over it. The inner scope ends the painter before the base handler runs.
        if (selected) {
            QPainter painter(this);
            picker::paintHighlight(painter, this);
        }
        QWidget::paintEvent(event);
    }

private:
    bool selected = false;
    diduda::animation::AnimationPlayer* player;
    diduda::MultiStateImageWidget* recentIcon;
    QPointer<controls::SpinnerWithBg> spinner;
};

class StoreWidget : public diduda::IconedButton
{
public:
    explicit StoreWidget(QWidget* parent)
        : diduda::IconedButton(QStringLiteral(":/resources/images/common/sticker_picker_store_icon"), parent)
    {
        setObjectName(QStringLiteral("EmojiStickerPicker_StickersStoreButton"));
        setFixedSize(helpers::dpiScaledSize(QSize(40, 40)));
        // The context is spelled out because the class has no Q_OBJECT, so tr() would look under a
        // base class's name.
        setToolTip(QCoreApplication::translate("EmojiCategory", "Open sticker store"));
        setCursor(Qt::PointingHandCursor);
    }
};

} // namespace

class SliderItemDelegatePrivate : public QObject
{
public:
    QMap<int, QSize> sizes;
};

SliderItemDelegate::SliderItemDelegate(QObject* parent)
    : BaseItemDelegate(parent)
    , d(std::make_unique<SliderItemDelegatePrivate>())
{
    const QSize size = helpers::dpiScaledSize(QSize(40, 40));
    d->sizes.insert(core::models::EmojiCategoryTitle, size);
    d->sizes.insert(core::models::StickerPackTitle, size);
    d->sizes.insert(core::models::ShopItem, size);
}

SliderItemDelegate::~SliderItemDelegate() = default;

QString SliderItemDelegate::categoryIconPath(int category)
{
    // File names do not follow the enumerators: Symbols loads bell, Travel loads auto and Objects
    // loads digits, so a path cannot be derived from the category's name.
    switch (category) {
    case core::models::Recent:
        return QStringLiteral(":/resources/images/emoji/recent");
    case core::models::Smile:
        return QStringLiteral(":/resources/images/emoji/smiles");
    case core::models::Nature:
        return QStringLiteral(":/resources/images/emoji/nature");
    case core::models::Symbols:
        return QStringLiteral(":/resources/images/emoji/bell");
    case core::models::Travel:
        return QStringLiteral(":/resources/images/emoji/auto");
    case core::models::Objects:
        return QStringLiteral(":/resources/images/emoji/digits");
    default:
        return QString();
    }
}

QWidget* SliderItemDelegate::createItemWidget(const QModelIndex& index, QWidget* parent) const
{
    QWidget* widget = nullptr;
    switch (picker::itemKindOf(index)) {
    case core::models::EmojiCategoryTitle: {
        auto* title = new EmojiTitleWidget(parent);
        title->setImagePath(categoryIconPath(index.data(core::models::CategoryTypeRole).toInt()));
        widget = title;
        break;
    }
    case core::models::StickerPackTitle:
        widget = new StickerTitleWidget(parent);
        break;
    case core::models::ShopItem: {
        auto* store = new StoreWidget(parent);
        // Unique: refills and recycling never add a second connection.
        connect(store, &diduda::BaseButton::clicked, this, &SliderItemDelegate::storeRequested, Qt::UniqueConnection);
        widget = store;
        break;
    }
    default:
        widget = new QWidget(parent);
        break;
    }
    // Applied to every kind, so clicking or tabbing does not move keyboard focus onto an item
    // widget.
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

void SliderItemDelegate::connectItemWidget(QWidget*, const QModelIndex&) const
{
}

void SliderItemDelegate::disconnectItemWidget(QWidget* widget) const
{
    if (!widget)
        return;
    widget->disconnect(d.get());
    // The store button keeps its one connection to storeRequested across recycling.
    if (!dynamic_cast<StoreWidget*>(widget))
        widget->disconnect(this);
}

void SliderItemDelegate::updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>&) const
{
    if (!widget)
        return;
    switch (picker::itemKindOf(index)) {
    case core::models::EmojiCategoryTitle:
        // This is dynamic_cast because the local widget classes lack Q_OBJECT, which qobject_cast
        // needs. A widget whose type does not match the index's kind is left unchanged.
        if (auto* title = dynamic_cast<EmojiTitleWidget*>(widget))
            title->setImagePath(categoryIconPath(index.data(core::models::CategoryTypeRole).toInt()));
        break;
    case core::models::StickerPackTitle:
        if (auto* title = dynamic_cast<StickerTitleWidget*>(widget)) {
            title->setRecent(index.data(core::models::RecentRole).toBool());
            // A row without an icon yields a null pointer, which is passed on as a null animation
            // rather than skipping the call for a reused widget.
            const auto icon = index.data(core::models::IconRole).value<std::shared_ptr<core::emote::ImageData>>();
            title->setAnimation(icon ? icon->animation() : nullptr);
            title->setLoading(index.data(core::models::LoadingRole).toBool());
        }
        break;
    case core::models::ShopItem:
        if (auto* store = dynamic_cast<StoreWidget*>(widget))
            connect(store, &diduda::BaseButton::clicked, this, &SliderItemDelegate::storeRequested, Qt::UniqueConnection);
        break;
    default:
        break;
    }
}

void SliderItemDelegate::setItemWidgetSelected(QWidget* widget, const QModelIndex& index, bool selected) const
{
    if (!widget)
        return;
    switch (picker::itemKindOf(index)) {
    case core::models::EmojiCategoryTitle:
        if (auto* title = dynamic_cast<EmojiTitleWidget*>(widget))
            title->setSelected(selected);
        break;
    case core::models::StickerPackTitle:
        if (auto* title = dynamic_cast<StickerTitleWidget*>(widget))
            title->setSelected(selected);
        break;
    default:
        break;
    }
}

QSize SliderItemDelegate::itemSizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // A kind without an entry gets an invalid QSize.
    return d->sizes.value(picker::itemKindOf(index), QSize());
}

int SliderItemDelegate::itemWidgetKind(const QModelIndex& index) const
{
    // createItemWidget switches on the same function, so equal kinds mean the same widget type.
    return picker::itemKindOf(index);
}

} // namespace ui::widgets
