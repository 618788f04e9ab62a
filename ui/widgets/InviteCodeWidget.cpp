/*
 * Shows a caption above a link field and turns both a click on the field's copy button and the
 * copy shortcut into `copyLinkClicked`. It does not touch the clipboard itself: whoever handles
 * the signal does the copying and can call `setState(1)` to make the button read "Copied". Texts
 * are set in `retranslate`, at construction and again on a language change.
 */
#include "ui/widgets/InviteCodeWidget.h"
#include "ui/widgets/InviteCodeWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/LinkField.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::widgets {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

void InviteCodeWidgetPrivate::retranslate()
{
    // Any `kind` other than 0 or 1 leaves the caption as it is.
    if (kind == 0)
        caption->setText(QCoreApplication::translate("ContactList", "Or, invite a friend to Brevont using this link:").toUpper());
    else if (kind == 1)
        caption->setText(QCoreApplication::translate("ContactList", "Or, invite a friend to the room by sharing this link:").toUpper());
    // Once the field is ready its label is left alone, so a language change does not replace the
    // link with the waiting text.
    if (!linkField->isReady())
        linkField->label()->setText(QCoreApplication::translate("RoomsBrowser", "Generating link"));
    updateButtonText();
}

void InviteCodeWidgetPrivate::updateButtonText()
{
    const QString copied = QCoreApplication::translate("RoomsBrowser", "Copied");
    const QString copyLink = QCoreApplication::translate("RoomsBrowser", "Copy Link");
    const QFontMetrics metrics(robotoNormalFontPt(11));
    // Sized for the longer of the two texts, so the button keeps its width when the state changes.
    // At a scale of 1, texts of 40 and 60 pixels give 60 + 15 = 75, and the limit is 130.
    const int width = std::max(metrics.horizontalAdvance(copied), metrics.horizontalAdvance(copyLink)) + dpiScaledX(15);
    linkField->copyButton()->setFixedWidth(std::min(width, dpiScaledX(130)));
    linkField->copyButton()->setText(linkField->state() == 1 ? copied : copyLink);
}

bool InviteCodeWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == linkField && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        emit q->copyLinkClicked();
        // The key press is consumed, so the field does not handle it too.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

InviteCodeWidget::InviteCodeWidget(QWidget* parent, int kind)
    : QWidget(parent)
    , d(new InviteCodeWidgetPrivate(this, kind))
{
    d->linkField = new LinkField(this);
    d->linkField->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    d->linkField->setFixedHeight(dpiScaledY(43));

    d->caption = new diduda::PlainText(this);
    d->caption->setWordWrap(true);
    d->caption->setFixedWidth(dpiScaledX(371));
    d->caption->setTextColor(blackAlpha180());
    QFont captionFont = robotoNormalFontPt(9);
    captionFont.setWeight(57);
    d->caption->setFont(captionFont);

    connect(d->linkField->copyButton(), &diduda::BaseButton::clicked, this, &InviteCodeWidget::copyLinkClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(24, 0, 25, 0)));
    layout->setSpacing(0);
    auto* captionRow = new QHBoxLayout;
    captionRow->setSpacing(0);
    captionRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(1, 0, 0, 0)));
    captionRow->addWidget(d->caption);
    layout->addLayout(captionRow);
    layout->addSpacing(dpiScaledY(7));
    layout->addWidget(d->linkField);
    layout->addStretch();

    // Needs both the caption and the link field, so it comes after they are made.
    d->retranslate();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // A plain QWidget does not paint its palette's window colour without this.
    setAutoFillBackground(true);
}

void InviteCodeWidget::setLink(const QString& link)
{
    d->link = link;
    d->linkField->setLink(link);
    d->linkField->removeEventFilter(d);
    // The shortcut works from the first `setLink` on; repeated calls still leave a single filter
    // installed.
    d->linkField->installEventFilter(d);
}

void InviteCodeWidget::setState(int state)
{
    // Any value but 1 becomes 0. The field is set first because `updateButtonText` reads the state
    // from it.
    d->linkField->setState(state == 1 ? 1 : 0);
    d->updateButtonText();
}

int InviteCodeWidget::state() const
{
    return d->linkField->state();
}

QString InviteCodeWidget::shownLink() const
{
    return d->link;
}

void InviteCodeWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::widgets
