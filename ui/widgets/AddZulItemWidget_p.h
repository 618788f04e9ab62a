/*
 * Holds the state and child widgets of one search-result row, which owns it through a unique_ptr,
 * while `q` leads back to the row.
 */
#pragma once

#include <QObject>
#include <QString>

namespace diduda {
class FlatButton;
class IconedButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {

class AchievementWidget;
class AddZulItemWidget;
class Avatar;
class SvgImage;

class AddZulItemWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    AddZulItemWidgetPrivate(AddZulItemWidget* q, int userId);

    void build();
    void retranslate();
    void updateBadgeToolTip();

    AddZulItemWidget* q = nullptr;
    int userId = 0;
    // The row's public highlight() documents three values for this state: 0 normal, 1 hovered, 2
    // menu open.
    int highlight = 0;
    Avatar* avatar = nullptr;
    diduda::PlainText* nameLabel = nullptr;
    AchievementWidget* badge = nullptr;
    QWidget* achievementBox = nullptr;
    diduda::IconedButton* moreOptionsButton = nullptr;
    diduda::FlatButton* addButton = nullptr;
    diduda::FlatButton* profileButton = nullptr;
    SvgImage* addedIcon = nullptr;
    int achievementLevel = 0;
    QString nickname;
    bool zul = false;
};

} // namespace ui::widgets
