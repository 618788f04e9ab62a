/*
 * Holds the filter installed on the watched objects; its guarded pointers own nothing and turn
 * null when those objects die.
 */
#pragma once

#include <QObject>
#include <QPointer>

namespace ui {

class MentionEditorEventFilter;

class MentionEditorEventFilterPrivate : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool popupShown() const;

    QPointer<QObject> editor;
    QPointer<QObject> window;
    QPointer<QObject> keySource;
    MentionEditorEventFilter* q = nullptr;
};

} // namespace ui
