#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class QInputEvent;
class QKeyEvent;

namespace ui::zez {

class LayeredBackground;
class LayeredWidget;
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

    // Where the keyboard was in the covered window before the first card came: it goes back there
    // when the last card leaves.
    QPointer<QWidget> focusBefore;
    bool filtering = false;
    // Keys and buttons the presented card took going down: a repeat, release or double click
    // without one is not the card's.
    QSet<int> keysPressed;
    Qt::MouseButtons buttonsPressed;
    // The answer for the key event last judged: one a child ignores goes on to its parents,
    // judged once.
    struct Judged
    {
        int type = 0;
        unsigned long stamp = 0;
        int what = 0;
        bool repeat = false;
        bool blocked = false;
    } judged;

    void dropWidget(QWidget* widget);
    void takeKeyboard();
    void giveKeyboardBack();
    void cardPresented();
    bool inLayer(const QObject* object) const;
    bool coversWindowOf(const QObject* object) const;
    bool blocksOnCard(const LayeredWidget* card, const QInputEvent* input);
    // Sends a key the covered window got to the card's field instead; false when it is not the
    // card's.
    bool forwardToCard(const QKeyEvent* key);
    // The release of a key pressed before the card came (a push-to-talk key held) ends that press
    // where it began.
    void giveReleaseBack(const QKeyEvent* key);
    // Forgets widgets deleted without finishing and brings up what is left.
    void dropLostWidgets();
    void presenterFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui::zez
