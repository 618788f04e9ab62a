/*
 * The event filter behind ClickNotifier, which keeps the widget it watches and whether handled
 * events travel on.
 */
#pragma once

#include "ui/widgets/ClickNotifier.h"

namespace ui::widgets {

class ClickNotifierPrivate : public QObject
{
    Q_OBJECT

public:
    ClickNotifierPrivate(ClickNotifier* q, QWidget* watched);

    bool eventFilter(QObject* watched, QEvent* event) override;

    ClickNotifier* q;
    QWidget* watched;
    bool propagate = true;
};

} // namespace ui::widgets
