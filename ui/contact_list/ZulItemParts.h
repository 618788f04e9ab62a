#pragma once

#include "domain/gateway/GiftRecords.h"

#include <QHash>
#include <QObject>
#include <QVector>

class QWidget;
namespace diduda {
class FlatButton;
} // namespace diduda
namespace ui::widgets {
class SmartLayout;
} // namespace ui::widgets

namespace ui::contact_list {

// The order keys of the name row's widgets: visible badges always stand in this order.
enum ZulNameRowKey : int {
    NameRowNickname = 0,
    NameRowAchievement = 1,
    NameRowFlair = 2,
    NameRowGift = 3,
};

// The nickname and its badges in one row, shared by both contact rows.
class ZulNameRow : public QObject
{
    Q_OBJECT

public:
    explicit ZulNameRow(widgets::SmartLayout* layout, QObject* parent = nullptr);

    void registerWidget(QWidget* widget, int key);
    void put(QWidget* widget);
    void take(QWidget* widget);
    void putIf(QWidget* widget, bool shown) { shown ? put(widget) : take(widget); }
    // Without a tier the nickname is narrowed first; with one the badges give way first.
    void setItemOrder(bool hasTier, QWidget* name, QWidget* flair, QWidget* achievement, QWidget* gift);
    // The keys of the widgets in the row, ascending.
    QVector<int> keys() const { return shown_; }

private:
    widgets::SmartLayout* layout_;
    QHash<QWidget*, int> keyOf_;
    QVector<int> shown_;
};

// Empty for a zero achievement or an empty nickname.
QString zulAchievementToolTip(const QString& nickname, brevont::domain::Achievement achievement);
QString zulGiftToolTip(const QString& nickname, brevont::domain::Gift gift);

// The green "Add" button of a directory result row.
diduda::FlatButton* createZulAddButton(QWidget* parent, const QString& nickname);

// The colours of a contact row: selected, context menu open, hovered.
QColor zulRowSelectedColor();
QColor zulRowMenuColor();
QColor zulRowHoverColor();

} // namespace ui::contact_list
