/*
 * Keeps the state behind OfflineServerWidget: its child widgets, the background pixmap and a
 * gradient, in an object the widget owns through its d pointer.
 */
#pragma once

#include "ui/auth/OfflineServerWidget.h"

#include <QLinearGradient>
#include <QObject>
#include <QPixmap>

class QLabel;
class QVBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
class ScrollArea;
class Spinner;
} // namespace diduda

namespace ui::auth {

class OfflineServerWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    void refresh();

    // Non-owning pointer back to the widget, null until it is assigned after construction.
    OfflineServerWidget* q = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QLabel* icon = nullptr;
    diduda::Spinner* spinner = nullptr;
    QWidget* textBlock = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* message = nullptr;
    diduda::PlainText* hint = nullptr;
    diduda::FlatButton* retryButton = nullptr;
    diduda::ScrollArea* scrollArea = nullptr;
    QPixmap background;
    bool maintenance = true;
    // Computed on the first paint.
    bool gradientReady = false;
    // Default-constructed until it is computed; gradientReady tells whether that has happened.
    QLinearGradient topBand;
};

} // namespace ui::auth
