/*
 * Declares the private state behind MemberContentWidget: the values its setters receive, the part
 * widgets, and the bookkeeping that ties a part to its ContentSlot. The public class owns one
 * instance through a unique_ptr and forward-declares it, so changes here do not touch the public
 * header. Being a QObject, it can have signals and slots of its own.
 */
#pragma once

#include "ui/rooms/member_list/MemberContentWidget.h"

#include <QObject>

#include <QMap>
#include <QVector>

namespace diduda {
class FlatButton;
class IconedButton;
} // namespace diduda
namespace ui::widgets {
class AchievementWidget;
class FlairWidget;
class GiftWidget;
class PixmapWidget;
class SmartLayout;
class UsernameWidget;
} // namespace ui::widgets

namespace ui::rooms::member_list {

// The fixed left-to-right order of a member line's parts.
enum class ContentSlot {
    // The numbers carry the order, so a new part in the middle shifts the later ones: one placed
    // between GiftBadge (3) and LevelBadge (4) takes 4, LevelBadge becomes 5 and CamButton 9.
    Name = 0,
    AchievementBadge = 1,
    FlairBadge = 2,
    GiftBadge = 3,
    LevelBadge = 4,
    IgnoredBadge = 5,
    RestrictButton = 6,
    UnrestrictButton = 7,
    CamButton = 8,
};

class MemberContentWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MemberContentWidgetPrivate(MemberContentWidget* q);

    void registerPart(QWidget* widget, ContentSlot slot);
    void putIntoRow(QWidget* widget, Qt::Alignment alignment = Qt::Alignment());
    void takeOutOfRow(QWidget* widget);
    void renewGiveWayOrder();
    diduda::FlatButton* makeAdminButton();
    void applyBadge();
    void applyAdminButtons();
    void applyTexts();

    MemberContentWidget* q;
    QString displayName;
    int achievement = 0;
    QString flair;
    int gift = 0;
    int adminLevel = 0;
    int bigSpenderTier = 0;
    bool presenter = false;
    bool ignored = false;
    bool canRestrict = false;
    bool canUnrestrict = false;
    // The part pointers start null, so a null one means that part does not exist at that moment.
    QWidget* nameBox = nullptr;
    widgets::UsernameWidget* nameWidget = nullptr;
    widgets::AchievementWidget* achievementWidget = nullptr;
    widgets::GiftWidget* giftWidget = nullptr;
    widgets::FlairWidget* flairWidget = nullptr;
    widgets::PixmapWidget* badgeWidget = nullptr;
    widgets::PixmapWidget* ignoredIcon = nullptr;
    diduda::IconedButton* camButton = nullptr;
    diduda::FlatButton* restrictButton = nullptr;
    diduda::FlatButton* unrestrictButton = nullptr;
    QVector<int> slotsInRow;
    QMap<QWidget*, int> widgetSlots;
    bool hovered = false;
    widgets::SmartLayout* layout = nullptr;
};

} // namespace ui::rooms::member_list
