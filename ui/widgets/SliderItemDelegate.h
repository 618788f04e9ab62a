#pragma once

#include "ui/widgets/BaseItemDelegate.h"

namespace ui::widgets {

class SliderItemDelegatePrivate;

// The bars under the picker's grids: a 40 x 40 icon per emoji category or sticker pack (selected
// look for the group in view) and the sticker store button.
class SliderItemDelegate : public BaseItemDelegate
{
    Q_OBJECT

public:
    explicit SliderItemDelegate(QObject* parent = nullptr);
    ~SliderItemDelegate() override;

    // The bar icon of an emoji category; empty outside 0 to 5.
    static QString categoryIconPath(int category);

signals:
    void storeRequested();

protected:
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent) const override;
    void connectItemWidget(QWidget* widget, const QModelIndex& index) const override;
    void disconnectItemWidget(QWidget* widget) const override;
    void updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const override;
    void setItemWidgetSelected(QWidget* widget, const QModelIndex& index, bool selected) const override;
    QSize itemSizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int itemWidgetKind(const QModelIndex& index) const override;

private:
    std::unique_ptr<SliderItemDelegatePrivate> d;
};

} // namespace ui::widgets
