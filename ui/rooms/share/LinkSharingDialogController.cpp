/*
 * Creates the link-sharing card, gives it the link and, on its copy click, puts the link on the
 * clipboard and shows a short-lived tip above the copy button. createDialog must come first:
 * setLink works on the newest card and does nothing once that card is gone, which the QPointer
 * notices. Each tip deletes itself when hidden, and a closer object hides it at the next press,
 * key or wheel turn.
 */
#include "ui/rooms/share/LinkSharingDialogController.h"

#include "diduda/PlainText.h"
#include "diduda/Popup.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/share/LinkSharingDialog.h"
#include "ui/rooms/share/LinkSharingDialogController_p.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QCoreApplication>
#include <QGuiApplication>

namespace ui::rooms {

namespace {

// Takes the "Link Copied" tip away at the next press anywhere, which goes on where it was aimed:
// the tip never holds the pointer the way a pop-up does.
class LinkCopiedTipCloser : public QObject
{
public:
    explicit LinkCopiedTipCloser(diduda::Popup* tip)
        : QObject(tip)
        , tip_(tip)
    {
        // Filters the whole application. The closer is the tip's child, so it goes with the tip,
        // and Qt then drops the filter.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel)
            tip_->hide();
        return QObject::eventFilter(watched, event);
    }

private:
    diduda::Popup* tip_;
};

} // namespace

void LinkSharingDialogControllerPrivate::copyLink(
    const QString& link, LinkSharingEntireDialog* dialog, bool confirm)
{
    QGuiApplication::clipboard()->setText(link, QClipboard::Clipboard);
    if (!confirm || !dialog)
        return;
    LinkSharingDialog* content = dialog->content();
    auto* popup = new diduda::Popup(dialog);
    popup->setObjectName(QStringLiteral("LinkCopiedPopup"));
    popup->setArrowVisible(true);
    popup->setArrowPosition(diduda::Popup::Bottom, helpers::dpiScaledX(37));
    popup->setShadowVisible(true);
    popup->setToolTipWindow(true);
    popup->setTransparentForMouseEvents(true);
    new LinkCopiedTipCloser(popup);
    auto* text = new diduda::PlainText(QCoreApplication::translate("RoomsBrowser", "Link Copied"));
    text->setAlignment(Qt::AlignCenter);
    text->setFont(robotoNormalFontPt(9));
    text->setTextColor(blackAlpha204());
    popup->setWidget(text);
    const QSize contentSize(text->sizeHint().width() + helpers::dpiScaledX(20), helpers::dpiScaledY(32));
    popup->setContentSize(contentSize);
    const QRect box = content->linkBoxGeometry();
    // The box is in the dialog's coordinates. The tip is centred half a button's width in from the
    // box's right edge, then moved left by the grid's right margin.
    const int x = box.x() + box.width() - content->copyButtonWidth() / 2 - content->layoutMargins().right()
        - contentSize.width() / 2;
    // The tip's own height is the last 32; unscaled, its top is 3 + 9 + 32 = 44 above the box.
    const int y = box.y() - content->verticalSpacing() - helpers::dpiScaledY(9) - helpers::dpiScaledY(32);
    // Hiding is the tip's end; deleteLater, as it is itself emitting here.
    connect(popup, &diduda::Popup::visibleChanged, popup, [popup](bool visible) {
        if (!visible)
            popup->deleteLater();
    });
    popup->showAt(dialog->mapToGlobal(QPoint(x, y)));
}

LinkSharingDialogController::LinkSharingDialogController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<LinkSharingDialogControllerPrivate>())
{
    d->q = this;
}

LinkSharingDialogController::~LinkSharingDialogController() = default;

QWidget* LinkSharingDialogController::createDialog()
{
    d->dialog = new LinkSharingEntireDialog();
    return d->dialog;
}

void LinkSharingDialogController::setLink(const QString& link)
{
    LinkSharingEntireDialog* dialog = d->dialog;
    if (!dialog)
        return;
    dialog->setLink(link);
    // A second link replaces the first: one copy per click.
    QObject::disconnect(d->copyConnection);
    // The lambda holds the dialog as a raw pointer, but runs only on that dialog's own signal,
    // while it exists.
    d->copyConnection = connect(dialog, &LinkSharingEntireDialog::copyLinkClicked, d.get(),
        [this, link, dialog] { d->copyLink(link, dialog, true); });
}

} // namespace ui::rooms
