/*
 * Shows two paragraphs explaining why a message is hidden, inside a pop-up frame that exists only
 * while needed. showAt picks a side of the anchor and has makeFrame wrap the widget; close takes
 * the widget out again and discards the frame. The widget's height is fixed from its measured
 * texts, so it is recomputed whenever they change.
 */
#include "ui/chatlog/FlaggedMessagePopUp.h"
#include "ui/chatlog/FlaggedMessagePopUp_p.h"

#include "diduda/PlainText.h"
#include "diduda/Popup.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QVBoxLayout>

#include <climits>

namespace ui::chatlog {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

FlaggedMessagePopUpPrivate::FlaggedMessagePopUpPrivate(FlaggedMessagePopUp* q)
    : q(q)
{
}

// Wraps the text at the paragraph's current width with practically unlimited height, so the width
// must be set before measuring.
int FlaggedMessagePopUpPrivate::paragraphHeight(const diduda::PlainText* paragraph) const
{
    return QFontMetrics(paragraph->font())
        .boundingRect(QRect(0, 0, paragraph->width(), INT_MAX), Qt::TextWordWrap, paragraph->text())
        .height();
}

void FlaggedMessagePopUpPrivate::retranslateAndResize()
{
    explanation->setText(QCoreApplication::translate("General",
        "This message has been hidden because it may contain inappropriate content or an unsafe "
        "link. It was either flagged by community members or detected by our systems for "
        "violating community safety rules."));
    reassurance->setText(QCoreApplication::translate("General",
        "We\u2019ve hidden it to help maintain a respectful and secure chat experience for everyone."));
    // The fixed parts add up to 72 before scaling; at a scaling of 1, paragraphs 76 and 38 high
    // give 186.
    q->setFixedHeight(dpiScaledY(47) + paragraphHeight(explanation) + dpiScaledY(15)
        + paragraphHeight(reassurance) + dpiScaledY(10));
}

// Does nothing while a frame exists; close clears popup, so the next showAt builds a new one.
void FlaggedMessagePopUpPrivate::makeFrame(QWidget* window, int arrowSide)
{
    if (popup)
        return;
    // Noted before setWidget, which puts the widget under the frame and so changes its parent.
    home = q->parentWidget();
    popup = new diduda::Popup(window);
    popup->setArrowPosition(diduda::Popup::ArrowSide(arrowSide), q->width() / 2);
    popup->setArrowVisible(true);
    popup->setShadowVisible(true);
    popup->setBorderRadius(17);
    popup->setWidget(q);
    popup->setToolTipWindow(true);
}

FlaggedMessagePopUp::FlaggedMessagePopUp(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<FlaggedMessagePopUpPrivate>(this))
{
    setFixedWidth(dpiScaledX(356));
    const auto makeParagraph = [this] {
        auto* paragraph = new diduda::PlainText(this);
        paragraph->setFont(robotoNormalFontPx(dpiScaledX(16)));
        paragraph->setTextColor(d->textColor);
        paragraph->setWordWrap(true);
        paragraph->setAlignment(Qt::AlignHCenter);
        paragraph->setFixedWidth(dpiScaledX(308));
        return paragraph;
    };
    d->explanation = makeParagraph();
    d->reassurance = makeParagraph();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(26, 22, 26, 24)));
    layout->setSpacing(0);
    layout->addWidget(d->explanation, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(15));
    layout->addWidget(d->reassurance, 0, Qt::AlignHCenter);

    d->retranslateAndResize();
}

FlaggedMessagePopUp::~FlaggedMessagePopUp()
{
    // The frame must not outlive its content, nor delete it twice.
    if (d->popup) {
        setParent(nullptr);
        delete d->popup.data();
    }
}

void FlaggedMessagePopUp::showAt(QWidget* anchor)
{
    if (!anchor)
        return;
    QWidget* window = anchor->window();
    const QPoint p = anchor->mapToGlobal(QPoint(0, 0));
    const int h = height();
    // Above the anchor is tried first. With a height of 186 and a scaling of 1, an anchor at y 300
    // puts the top at 104; one at y 150 is under the limit of 191, so the pop-up goes below it.
    // Horizontally the pop-up is centred 4 to the right of the anchor's left edge.
    int side = 3;
    QPoint position(p.x() + dpiScaledX(4) - width() / 2, p.y() - h - dpiScaledY(10));
    if (p.y() < h + dpiScaledY(5)) {
        side = 1;
        position = QPoint(p.x() - width() / 2 + dpiScaledX(4), p.y() + anchor->height() + dpiScaledY(10));
    }
    d->makeFrame(window, side);
    d->popup->showAt(position);
}

void FlaggedMessagePopUp::close()
{
    if (!d->popup)
        return;
    diduda::Popup* frame = d->popup;
    // Cleared first, so isShown is false and another close returns at once while the frame is
    // being taken down.
    d->popup = nullptr;
    frame->hide();
    // Back to the creator's window before the frame goes, which would otherwise delete its content.
    setParent(d->home);
    hide();
    // Deletion waits for the event loop, as the frame may still be handling the event that led
    // here.
    frame->deleteLater();
}

// The pointer becomes null by itself if the frame is destroyed elsewhere, for example with its
// window.
bool FlaggedMessagePopUp::isShown() const
{
    return d->popup && d->popup->isVisible();
}

void FlaggedMessagePopUp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslateAndResize();
    QWidget::changeEvent(event);
}

} // namespace ui::chatlog
