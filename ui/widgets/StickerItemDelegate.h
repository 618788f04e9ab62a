#pragma once

#include "ui/widgets/BaseItemDelegate.h"

namespace ui::widgets {

class StickerItemDelegatePrivate;

// The sticker grid's widgets: a wrapped upper-case title per pack and a 64 x 64 animated cell per
// sticker, shimmering until the sticker's picture is there.
class StickerItemDelegate : public BaseItemDelegate
{
    Q_OBJECT

public:
    explicit StickerItemDelegate(QObject* parent = nullptr);
    ~StickerItemDelegate() override;

    // The grid size of a pack title: 320 wide (scaled), as tall as the upper-cased text wraps.
    static QSize titleSize(const QString& text);
    // The text of a pack title row: the pack's display name, or "Frequently Used" for recent.
    static QString titleText(const QModelIndex& index);

protected:
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent) const override;
    void connectItemWidget(QWidget* widget, const QModelIndex& index) const override;
    void disconnectItemWidget(QWidget* widget) const override;
    void updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const override;
    void setItemWidgetSelected(QWidget* widget, const QModelIndex& index, bool selected) const override;
    QSize itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int itemWidgetKind(const QModelIndex& index) const override;

private:
    std::unique_ptr<StickerItemDelegatePrivate> d;
};

} // namespace ui::widgets
