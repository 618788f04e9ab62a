/*
 * Keeps the controller's data: a share of the session and watched pointers to the model and
 * widgets.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui {

class MentionSuggestionList;
class MentionSuggestionListController;
class MentionSuggestionListModel;
class MentionSuggestionListView;

class MentionSuggestionListControllerPrivate : public QObject
{
public:
    void place();

    MentionSuggestionListController* q = nullptr;
    QSharedPointer<core::rooms::Session> session;
    // From here to editBox the pointers own nothing and turn null once their object is destroyed.
    QPointer<MentionSuggestionListModel> model;
    QPointer<MentionSuggestionList> list;
    QPointer<MentionSuggestionListView> view;
    QPointer<QWidget> editBox;
    int anchorX = 0;
};

} // namespace ui
