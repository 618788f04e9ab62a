#include "ui/widgets/InviteCodeWidget.h"
#include "ui/widgets/InviteCodeWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/LinkGeneratingWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::widgets {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

void InviteCodeWidgetPrivate::retranslate()
{
    const char* heading_ = kind == 0 ? "Or, invite a friend to Brevont using this link:"
                                     : "Or, invite a friend to the room by sharing this link:";
    heading->setText(QCoreApplication::translate("ContactList", heading_).toUpper());
    if (link.isEmpty())
        linkText->setText(QCoreApplication::translate("RoomsBrowser", "Generating link"));
    copyButton->setText(state == 1 ? QCoreApplication::translate("RoomsBrowser", "Copied")
                                   : QCoreApplication::translate("RoomsBrowser", "Copy Link"));
}

InviteCodeWidget::InviteCodeWidget(QWidget* parent, int kind)
    : QWidget(parent)
    , d(std::make_unique<InviteCodeWidgetPrivate>(this, kind))
{
    d->heading = new diduda::PlainText(this);
    d->heading->setFont(robotoMediumFontPt(8));
    d->heading->setTextColor(QColor(0, 0, 0, 140));

    auto* box = new QLabel(this);
    box->setObjectName(QStringLiteral("InviteLinkBox"));
    box->setStyleSheet(QStringLiteral("QLabel#InviteLinkBox {background: #F8F8F8;border: 1px solid rgba(0, "
                                      "0, 0, 0.15);border-radius: 3px;}"));
    box->setFixedHeight(dpiScaledY(40));
    d->generating = new LinkGeneratingWidget(box);
    d->linkText = new diduda::PlainText(box);
    d->linkText->setObjectName(QStringLiteral("InviteCode_Link"));
    // The link is the service's text: never guessed as markup.
    d->linkText->setTextFormat(Qt::PlainText);
    d->linkText->setFont(robotoNormalFontPt(9));
    d->linkText->setTextColor(QColor(0, 0, 0, 150));
    d->linkText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    d->copyButton = new diduda::FlatButton(box);
    d->copyButton->setFont(robotoMediumFontPt(9));
    d->copyButton->setFixedSize(dpiScaledX(100), dpiScaledY(30));
    d->copyButton->setContentAlignment(Qt::AlignCenter);
    d->copyButton->setBorderRadius(dpiScaledY(4));
    d->copyButton->setBorderVisible(false);
    d->copyButton->setBackgroundColors(diduda::StateColors(QColor(QStringLiteral("#6BDA3A")),
        QColor(QStringLiteral("#67E530")), QColor(QStringLiteral("#62D231")), QColor(107, 218, 58, 153)));
    d->copyButton->setTextColors(diduda::StateColors(Qt::white));
    d->copyButton->setCursor(Qt::PointingHandCursor);
    d->copyButton->setEnabled(false);

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 5, 5, 5)));
    row->setSpacing(dpiScaledX(8));
    row->addWidget(d->generating, 0, Qt::AlignVCenter);
    row->addWidget(d->linkText, 1, Qt::AlignVCenter);
    row->addWidget(d->copyButton, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(23, 8, 23, 8)));
    layout->setSpacing(dpiScaledY(6));
    layout->addWidget(d->heading);
    layout->addWidget(box);

    d->retranslate();
    connect(d->copyButton, &diduda::BaseButton::clicked, this, &InviteCodeWidget::copyLinkClicked);
}

InviteCodeWidget::~InviteCodeWidget() = default;

void InviteCodeWidget::setLink(const QString& link)
{
    d->link = link;
    d->linkText->setText(link);
    d->generating->hide();
    d->copyButton->setEnabled(true);
}

void InviteCodeWidget::setState(int state)
{
    d->state = state == 1 ? 1 : 0;
    d->copyButton->blockSignals(d->state == 1);
    d->retranslate();
}

int InviteCodeWidget::state() const
{
    return d->state;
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
