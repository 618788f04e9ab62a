#pragma once

#include "domain/BigSpenderTier.h"
#include "domain/gateway/GiftRecords.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

class QColor;
class QPainter;
class QWidget;
namespace diduda {
class FlatButton;
} // namespace diduda
namespace ui::widgets {
class AchievementWidget;
class FlairWidget;
class GiftWidget;
class SmartLayout;
class UsernameWidget;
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

// The name row's widgets and the values behind its badges, held alike by both contact rows' private
// parts; the setters are the bodies of the rows' own setters.
struct ZulNameParts
{
    // Builds the nickname in its container and the achievement and gift badges into the name row's
    // container; the row adds the flair and the item order.
    void buildNameRow(QWidget* container);

    // Also names the row and the nickname widget after the nickname and sets the row's accessible texts.
    void setNickname(QWidget* row, const QString& nickname);
    void setNicknameColor(const QColor& color);
    void setAchievement(brevont::domain::Achievement achievement);
    void setBigSpenderTier(const brevont::domain::BigSpenderTier& tier);
    void setGift(brevont::domain::Gift gift);
    void setFlair(const QString& flairName);
    void refreshToolTips();

    widgets::UsernameWidget* nicknameWidget = nullptr;
    QWidget* nameContainer = nullptr;
    widgets::FlairWidget* flair = nullptr;
    // What the name row shows for the flair: the flair itself or a container around it.
    QWidget* flairItem = nullptr;
    widgets::AchievementWidget* achievementWidget = nullptr;
    widgets::GiftWidget* giftWidget = nullptr;
    widgets::SmartLayout* nameLayout = nullptr;
    ZulNameRow* nameRow = nullptr;
    QString nickname;
    brevont::domain::Achievement achievement;
    brevont::domain::Gift gift;
};

// Fills the row's rectangle in the colour of its look; a plain row stays unfilled.
void paintZulRowBackground(QWidget* row, bool selected, bool menuShown, bool hovered);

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
