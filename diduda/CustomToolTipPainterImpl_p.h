/*
 * Holds the tooltip painter's state in a QObject, so that it can be installed as an event filter.
 */
#pragma once

#include "diduda/ToolTip.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace diduda {

class CustomToolTipPainterImpl;

class CustomToolTipPainterImplPrivate : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

    CustomToolTipPainterImpl* q = nullptr;
    QWidget* widget = nullptr;
    // Turns null by itself once the tooltip is destroyed.
    QPointer<ToolTip> toolTip;
    Qt::TextFormat textFormat = Qt::PlainText;
};

} // namespace diduda
