#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class QListView;
class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui {

class MentionSuggestionListController;
class MentionSuggestionListModel;

class MentionSuggestionListControllerPrivate : public QObject
{
    Q_OBJECT

public:
    MentionSuggestionListController* owner = nullptr;
    QSharedPointer<core::rooms::Session> session;
    QPointer<MentionSuggestionListModel> model;
    QPointer<QListView> list;
    QPointer<QWidget> editBox;
    QPointer<QWidget> editField;
    int anchorX = 0;

    void place();
    void followCurrentRow();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
