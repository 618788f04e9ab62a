/*
 * Keeps the state of a day caption row: its child widgets, its layout, and the time and scale from
 * which caption and sizes are derived.
 */
#pragma once

#include "ui/chatlog/FontScale.h"

#include <QDateTime>
#include <QObject>

class QHBoxLayout;

namespace diduda {
class PlainText;
class Separator;
} // namespace diduda

namespace ui::chatlog {

class TimestampMessageWidget;

class TimestampMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit TimestampMessageWidgetPrivate(TimestampMessageWidget* q);

    // Needs the full TimestampMessageWidget, which is just declared here, so its public header
    // must be included first.
    static TimestampMessageWidgetPrivate* get(TimestampMessageWidget* row) { return row->d.get(); }

    void applyScale();
    void writeCaption();

    TimestampMessageWidget* q;
    diduda::PlainText* caption = nullptr;
    diduda::Separator* leftLine = nullptr;
    diduda::Separator* rightLine = nullptr;
    QHBoxLayout* layout = nullptr;
    int localId = -1;
    FontScale fontScale = FontScale::Level2;
    // Invalid until setTime gives a valid one.
    QDateTime time;
    bool selected = false;
};

} // namespace ui::chatlog
