/*
 * Declares a tooltip painter that is both a QObject and a painter interface, keeping its working
 * state in a private object it alone owns.
 */
#pragma once

#include "diduda/CustomToolTipPainter.h"

#include <QObject>

#include <memory>

namespace diduda {

class CustomToolTipPainterImplPrivate;

class CustomToolTipPainterImpl : public QObject, public CustomToolTipPainter
{
    Q_OBJECT

public:
    explicit CustomToolTipPainterImpl(QWidget* widget);
    ~CustomToolTipPainterImpl() override;

    void setTextFormat(Qt::TextFormat format) override;

private:
    std::unique_ptr<CustomToolTipPainterImplPrivate> d;
};

} // namespace diduda
