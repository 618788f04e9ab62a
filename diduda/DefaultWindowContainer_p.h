/*
 * Keeps a window container's back pointer and a guarded pointer to its content, null once that
 * widget is destroyed.
 */
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace diduda {

class DefaultWindowContainer;

class DefaultWindowContainerPrivate : public QObject
{
public:
    explicit DefaultWindowContainerPrivate(DefaultWindowContainer* q);

    DefaultWindowContainer* q = nullptr;
    QPointer<QWidget> content;
};

} // namespace diduda
