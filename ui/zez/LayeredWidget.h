#pragma once

#include "duzi/base/Reply.h"

#include <QWidget>

class QInputEvent;

#include <memory>

namespace ui::zez {

class LayeredWidgetPrivate;

// A frameless page or card shown over a window on a tinted layer (LayeredBackground), or in a
// window of its own when the host window is smaller than its minimum size. Made without a parent,
// deleted on close. Its one reply completes on a later event-loop turn with true (accept) or false
// (reject, a close, or destruction before either).
class LayeredWidget : public QWidget
{
    Q_OBJECT

public:
    LayeredWidget();
    ~LayeredWidget() override;

    // While set (the default) the widget's rectangle is painted white, else left transparent.
    void setOpaquePaint(bool opaque);
    bool isOpaquePaint() const;

    // The result once accepted or rejected.
    bool isFinished() const;
    bool result() const;

    // Every layered widget alive, in creation order.
    static QList<LayeredWidget*> allLayeredWidgets();

public slots:
    virtual void accept();
    virtual void reject();

public:
    // Resizes to the size hint, at most the available size less 20 scaled pixels each way.
    virtual void fitInto(const QSize& available);
    // Shows the widget over the top-level window of `host` and returns its one reply.
    virtual duzi::base::Reply<bool>* showOver(QWidget* host);
    // A left click on the tinted layer rejects the widget.
    virtual bool closesOnOutsideClick() const;
    // Return or Enter accept, Escape rejects. Escape closes the other cards too, as a close request.
    virtual bool handlesKeys() const;
    // What the layer asks; the same as handlesKeys unless a card answers it itself.
    virtual bool handlesDialogKeys() const;
    // The keys it has no use for that type nothing (a push-to-talk key, a modifier) go on to the
    // window beneath (false unless a card says so).
    virtual bool letsKeysThrough() const;
    // Showing it rejects every other layered widget first.
    virtual bool closesOtherOverlays() const;
    // A close request without a result rejects; when false it is ignored until a result is set.
    virtual bool rejectsOnClose() const;
    // The size at the time of showing becomes fixed.
    virtual bool fixesSizeOnShow() const;
    // What the layer asks; the same as fixesSizeOnShow unless a card answers it itself.
    virtual bool keepsFixedSize() const;
    virtual bool isAcceptKey(int key) const;
    virtual bool isRejectKey(int key) const;
    // Gives the keyboard to the widget's focus proxy, else its first text field, else the widget.
    void takeFocus();
    // Called once the widget is on screen: presses that happened before are not its own.
    void markShown();
    // A widget that comes by itself (a server's message, the walkthrough), not as the answer to
    // what the user did, may appear under a press already on its way: it also lets kArmMs pass.
    void setComesUnasked(bool unasked);
    // False for a press that happened before the widget was shown (or, coming unasked, less than
    // kArmMs after), by the press's own time stamp: the moment it happened, however late it is
    // delivered.
    bool takesPress(const QInputEvent* press) const;
    bool isArmed() const;
    static constexpr int kArmMs = 500;
    // How long a widget coming unasked takes no press (kArmMs unless set; longer for one whose
    // answer changes the program).
    void setArmMs(int milliseconds);
    int armMs() const;
    // Shown over its window without raising or activating it while the user is in a menu or in
    // another of the program's windows: a card that comes while the user works elsewhere.
    void setLeavesTheUserWhereTheyAre(bool leaves);
    // True when the widget cannot be laid over the window of `host` (none, or smaller than the
    // widget's minimum size).
    virtual bool showsInOwnWindow(QWidget* host) const;

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab and Backtab go round the widget's own controls, never into the window beneath.
    bool focusNextPrevChild(bool next) override;

    // Sets the result, completes the reply and emits finished(), once; false when already done.
    bool finish(bool accepted);

private:
    std::unique_ptr<LayeredWidgetPrivate> d;
};

} // namespace ui::zez
