#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace ui {

class MentionEditorEventFilterPrivate;

// Watches the editor beside a mention pop-up, its window and (for the suggestion list) the text
// field: the pop-up is to close, to be placed again, or to take one of the steering keys.
class MentionEditorEventFilter : public QObject
{
    Q_OBJECT

public:
    // `keySource` may be null: then no key is ever taken.
    MentionEditorEventFilter(QObject* parent, QObject* editor, QWidget* window, QObject* keySource);
    ~MentionEditorEventFilter() override;

signals:
    void hidden();
    void updated();
    void keyPressed(Qt::Key key);

private:
    std::unique_ptr<MentionEditorEventFilterPrivate> d;
};

} // namespace ui
