/*
 * Holds the child widgets behind the strip's three small parts and, for two of them, the number of
 * the current text. Each private object belongs to a unique_ptr in its widget and points back to
 * it through q.
 */
#pragma once

#include "ui/rooms/microphone/TalkingNowParts.h"

#include <QObject>

class QLabel;

namespace diduda {
class PlainText;
class Spinner;
} // namespace diduda

namespace ui::rooms {

class TalkingNowTitleWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit TalkingNowTitleWidgetPrivate(TalkingNowTitleWidget* q);

    void refresh();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TalkingNowTitleWidget* q;
    diduda::PlainText* label = nullptr;
    int textId = 0;
};

class NobodyTalksWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit NobodyTalksWidgetPrivate(NobodyTalksWidget* q)
        : q(q)
    {
    }

    void refresh();

    NobodyTalksWidget* q;
    QLabel* icon = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* hint = nullptr;
    int textType = 0;
};

class TalkingReconnectWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    // The widget is also the QObject parent. Its unique_ptr goes before the QWidget base deletes
    // children, so this object is deleted once.
    explicit TalkingReconnectWidgetPrivate(TalkingReconnectWidget* q)
        : QObject(q)
        , q(q)
    {
    }

    TalkingReconnectWidget* q;
    QLabel* icon = nullptr;
    diduda::Spinner* spinner = nullptr;
    diduda::PlainText* text = nullptr;
};

} // namespace ui::rooms
