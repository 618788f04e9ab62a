#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace ui::zez {

class LayeredBackground;
class LayeredPresenter;

class LayeredBackgroundPrivate : public QObject
{
    Q_OBJECT

public:
    explicit LayeredBackgroundPrivate(LayeredBackground* q);

    LayeredBackground* q;
    QList<QPointer<QWidget>> widgets;
    LayeredPresenter* presenter = nullptr;
    QPointer<QWidget> window;
    bool ownWindow = false;
    bool leftPressed = false;
    // Set once it has decided to go: a new widget then gets a fresh layer.
    bool leaving = false;

    void dropWidget(QWidget* widget);
    // Forgets widgets deleted without finishing and brings up what is left.
    void dropLostWidgets();
    void presenterFinished();
};

} // namespace ui::zez
