/*
 * Holds what a suggestion row remembers between events, its child widgets, and the delegate's back
 * pointer.
 */
#pragma once

#include <QObject>

namespace diduda {
class PlainText;
}
namespace ui::widgets {
class AchievementWidget;
class FlairWidget;
class PixmapWidget;
}

namespace ui {

class MentionSuggestionListItem;
class MentionSuggestionListItemDelegate;

class MentionSuggestionListItemPrivate : public QObject
{
public:
    bool hovered = false;
    // Takes precedence over hovered when the band is painted.
    bool highlighted = false;
    // The widgets below belong to the row through Qt parentage; these pointers do not own them.
    widgets::PixmapWidget* avatar = nullptr;
    diduda::PlainText* nickname = nullptr;
    widgets::AchievementWidget* achievement = nullptr;
    QWidget* achievementBox = nullptr;
    widgets::FlairWidget* flair = nullptr;
    QWidget* flairBox = nullptr;
    widgets::PixmapWidget* adminIcon = nullptr;
    diduda::PlainText* description = nullptr;
    MentionSuggestionListItem* q = nullptr;
};

class MentionSuggestionListItemDelegatePrivate : public QObject
{
public:
    MentionSuggestionListItemDelegate* q = nullptr;
};

} // namespace ui
