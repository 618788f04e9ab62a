#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <functional>

class QWidget;

namespace ui::zez {

// The one rule for every card nobody asked for (a coach card, a room's walkthrough, the daily
// check-in, a reminder to register, a card the service pushes, a gift or welcome card): it shows
// only while the user is not busy with the program and has left keys and mouse alone long enough,
// one such card at a time, and a card just shown takes no click or key meant for what lay beneath.
class UserAttention : public QObject
{
    Q_OBJECT

public:
    // The watcher of the program's input, made on first use.
    static UserAttention* instance();

    // Milliseconds since the last key, click, wheel turn or pointer move anywhere in the program,
    // or since a window was last moved or resized.
    static qint64 quietFor();

    // A card is up (over a window or in a window of its own) or a menu is open.
    static bool cardOrMenuOpen();
    // A text field holds a line not sent yet: the one with the keyboard, or any shown field that
    // registered itself, wherever the keyboard is.
    static bool writing();
    // A modal window or a window that holds every card back (a call, a room's own hint) is shown.
    static bool holdingWindowOpen();
    // Any of the above, or a mouse button held down.
    static bool busy();

    // A message box registers once: a line left in it holds every card back, focused or not.
    static void registerTextField(QWidget* field);
    // While this widget is shown no card comes (a call window, the muted-audio card).
    static void registerHoldingWindow(QWidget* widget);

    // Shows a card when the program has been quiet for `minimumQuietMs` (never less than
    // minimumQuiet()) and the user is not busy, after the cards asked for before it, and while
    // `ready` (if given) says yes. `show` puts the card on screen and returns it; the next card
    // waits until it is gone. A null answer: the card is no longer wanted, or it stands aside (a
    // notification in the corner of the screen) and holds the next one back no longer than its
    // own turn. The request goes with `owner`. Returns a ticket for cancelSlot().
    int requestSlot(
        QObject* owner, int minimumQuietMs, std::function<QWidget*()> show, std::function<bool()> ready = {});
    void cancelSlot(int ticket);
    // A card that is no hint (a message of the service) comes at once, whatever the user is doing
    // and whatever waits: `show` puts it on screen and returns it. Its first moments are fresh as
    // a hint's, and last while the user goes on typing.
    QWidget* showAtOnce(const std::function<QWidget*()>& show);
    // Something a waiting card's `ready` asks may have changed: its turn may be now.
    void recheck();
    bool isWaiting(int ticket) const;

    // The shortest quiet any card needs: 2000 ms unless a test wants it shorter.
    static void setMinimumQuiet(int milliseconds);
    static int minimumQuiet();
    // For this long after a card showed, a click or key on it goes to what lies beneath.
    // (A card that takes no press for longer stays fresh as long.)
    static constexpr int kFreshCardMs = 500;
    // True while `card` is in its first moments on screen.
    bool isFresh(const QWidget* card) const;

signals:
    // A card or a menu came up, or a character was typed into a text field: what a hint on screen
    // gives way to.
    void attentionTaken();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UserAttention();

    struct Request
    {
        int ticket = 0;
        QPointer<QObject> owner;
        int minimumQuietMs = 0;
        std::function<QWidget*()> show;
        std::function<bool()> ready;
    };

    void noteInput();
    // A pointer that moved since the last look, whether or not its move has come in yet.
    void notePointerOnItsWay();
    void schedule();
    void pump();
    bool slotHeld();
    void freshen(QWidget* card, QWidget* focusBefore);
    void endFreshness();
    // The card or its layer, which a fresh card's input falls through.
    bool inFreshCard(const QObject* watched) const;
    bool passOnFreshKey(QObject* watched, QEvent* event);
    // A card in a window of its own cannot be seen through: a click of its first moments is sent
    // to the widget of the covered window under the pointer instead.
    bool passOnFreshClick(QObject* watched, QEvent* event);

    QElapsedTimer clock_;
    qint64 lastInputMs_ = -1;
    QPoint lastPointer_;
    bool pointerKnown_ = false;
    QPoint cursorSample_;
    bool cursorSampled_ = false;

    QVector<Request> requests_;
    int nextTicket_ = 1;
    QTimer pumpTimer_;
    bool pumping_ = false;
    QPointer<QWidget> slotCard_;
    bool slotCardSeen_ = false;
    qint64 slotShownMs_ = 0;

    QPointer<QWidget> freshCard_;
    QPointer<QWidget> freshLayer_;
    QPointer<QWidget> focusBeforeCard_;
    // Where a click passed on went down: its release follows it there.
    QPointer<QWidget> pressedBeneath_;
    bool cardWasTransparent_ = false;
    bool layerWasTransparent_ = false;
    QTimer freshTimer_;
    int freshMs_ = kFreshCardMs;

    QList<QPointer<QWidget>> fields_;
    QList<QPointer<QWidget>> holding_;
};

} // namespace ui::zez
