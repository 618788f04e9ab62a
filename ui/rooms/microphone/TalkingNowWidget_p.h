/*
 * Keeps the strip's child widgets and the state from which its refresh methods work out what is
 * shown.
 */
#pragma once

#include "ui/rooms/microphone/TalkingNowWidget.h"

#include <QObject>
#include <QVector>

class QVBoxLayout;

namespace diduda {
class PlainText;
}

namespace ui::rooms {

class TalkingNowTitleWidget;
class NobodyTalksWidget;
class TalkingReconnectWidget;

class TalkingNowWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit TalkingNowWidgetPrivate(TalkingNowWidget* q)
        : QObject(q)
        , q(q)
    {
    }

    void applyVisibility();
    void refreshMicTime();
    void fitNobodyTalks();

    TalkingNowWidget* q;
    // Does not own the rows, which are child widgets of the strip. A row must leave through
    // removeTalker() before it is deleted on its own.
    QVector<TalkerWidget*> rows;
    TalkingNowTitleWidget* title = nullptr;
    diduda::PlainText* micTimeLabel = nullptr;
    NobodyTalksWidget* nobodyTalks = nullptr;
    TalkingReconnectWidget* reconnect = nullptr;
    QVBoxLayout* rowsLayout = nullptr;
    bool audioConnected = false;
    // In seconds; zero or less hides the label.
    int remainingMicTime = 0;
};

} // namespace ui::rooms
