/*
 * Holds the wrapper's shadow painter and content container; the container belongs to the wrapper's
 * widget tree, not to this object.
 */
#pragma once

#include "diduda/base/DropShadow.h"

#include <QObject>

class QWidget;

namespace ui::zez {

class ZezWidgetWrapper;

class ZezWidgetWrapperPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ZezWidgetWrapperPrivate(ZezWidgetWrapper* q);

    ZezWidgetWrapper* q;
    diduda::base::DropShadow shadow;
    QWidget* container = nullptr;
};

} // namespace ui::zez
