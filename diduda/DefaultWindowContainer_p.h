#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace diduda {

class DefaultWindowContainer;

class DefaultWindowContainerPrivate : public QObject
{
public:
    explicit DefaultWindowContainerPrivate(DefaultWindowContainer* owner);

    DefaultWindowContainer* owner = nullptr;
    QPointer<QWidget> content;
};

} // namespace diduda
