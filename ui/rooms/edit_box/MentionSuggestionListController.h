#pragma once

#include <QModelIndex>
#include <QObject>
#include <QSharedPointer>

#include <memory>

class QWidget;

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui {

class MentionSuggestionListControllerPrivate;
class MentionSuggestionListModel;

// The list of mention suggestions over the edit box, one at a time. While it is shown, Up, Down
// and Return typed into the edit field are passed on as keyPressed; it closes when the editor or
// its window hides and follows the window when it moves.
class MentionSuggestionListController : public QObject
{
    Q_OBJECT

public:
    MentionSuggestionListController(QSharedPointer<core::rooms::Session> session,
        MentionSuggestionListModel* model, QObject* parent = nullptr);
    ~MentionSuggestionListController() override;

    // False in a transient private room; true for the bare "@"; else when the word starts with
    // "@" and the model has rows.
    bool shouldShow(const QString& word) const;
    // Places the list above the cursor point (x, y in the edit box's coordinates).
    void show(QWidget* editBox, QWidget* editField, int x, int y);
    void hide();
    bool isShown() const;
    // The list while it is shown, else null.
    QWidget* list() const;
    // The view inside the list, or null.
    QWidget* view() const;

signals:
    void keyPressed(Qt::Key key);
    void itemClicked(const QModelIndex& index);

private:
    friend class MentionSuggestionListControllerPrivate;
    std::unique_ptr<MentionSuggestionListControllerPrivate> d;
};

} // namespace ui
