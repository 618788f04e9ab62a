/*
 * State behind StateWidget. As a QObject it is the context of the queued notifier connections, so
 * calls still pending are dropped once it is destroyed.
 */
#pragma once

#include <QColor>
#include <QObject>

class QWidget;

namespace ui::helpers {
class ILoadNotifier;
} // namespace ui::helpers

namespace ui::widgets {

class StateWidget;

class StateWidgetPrivate : public QObject
{
public:
    explicit StateWidgetPrivate(StateWidget* q);

    void showOverlay();
    void hideOverlay();

    StateWidget* q = nullptr;
    QColor color = QColor(0xff, 0xff, 0xff, 0xff);
    helpers::ILoadNotifier* notifier = nullptr;
    QWidget* overlay = nullptr;
    QWidget* content = nullptr;
};

} // namespace ui::widgets
