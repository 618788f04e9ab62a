/*
 * Lays out a question card from the shared card pieces and lets setters fill it in. The
 * constructor creates every part at once; the optional ones start hidden, and their setters show
 * them for non-empty content and hide them again for empty content. The two buttons lead to accept
 * and reject of the base class.
 */
#include "ui/zez/ConfirmationMessageBox.h"
#include "ui/zez/ConfirmationMessageBox_p.h"

#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"
#include "ui/zez/BoxLook.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::zez {

ConfirmationMessageBox::ConfirmationMessageBox()
    : d(std::make_unique<ConfirmationMessageBoxPrivate>())
{
    setObjectName(QStringLiteral("ConfirmationMessageBox"));
    QVBoxLayout* layout = boxlook::cardLayout(this);
    d->title = boxlook::titleLabel(this);
    d->title->setObjectName(QStringLiteral("ConfirmationMessageBox_Title"));
    d->text = boxlook::bodyLabel(this);
    d->text->setObjectName(QStringLiteral("ConfirmationMessageBox_Text"));
    d->points = boxlook::bodyLabel(this);
    d->points->setObjectName(QStringLiteral("ConfirmationMessageBox_Points"));
    // bodyLabel centres its text; a bulleted list needs a common left edge.
    d->points->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden explicitly, so showing the card does not bring it up before setPoints has given it
    // content. The same holds for the other optional parts.
    d->points->hide();
    d->note = boxlook::bodyLabel(this);
    d->note->setObjectName(QStringLiteral("ConfirmationMessageBox_Note"));
    d->note->hide();
    d->checkBox = new diduda::CheckBox(this);
    d->checkBox->setObjectName(QStringLiteral("ConfirmationMessageBox_CheckBox"));
    d->checkBox->setFont(robotoLightFontPt(10));
    d->checkBox->setTextColor(blackAlpha180());
    d->checkBox->hide();
    // Created before the accept button, so the default Tab order, which follows creation, matches
    // the order on screen.
    d->rejectButton = boxlook::secondaryButton(QString(), this);
    d->rejectButton->setObjectName(QStringLiteral("ConfirmationMessageBox_RejectButton"));
    d->rejectButton->hide();
    d->acceptButton = boxlook::button(QString(), this);
    d->acceptButton->setObjectName(QStringLiteral("ConfirmationMessageBox_AcceptButton"));
    d->acceptButton->hide();
    connect(d->acceptButton, &diduda::FlatButton::clicked, this, &ConfirmationMessageBox::accept);
    connect(d->rejectButton, &diduda::FlatButton::clicked, this, &ConfirmationMessageBox::reject);

    layout->addWidget(d->title);
    // The fixed gaps of 12, 8 and 16 are layout items of their own and stay when a neighbouring
    // part is hidden.
    layout->addSpacing(dpiScaledY(12));
    layout->addWidget(d->text);
    layout->addSpacing(dpiScaledY(8));
    layout->addWidget(d->points);
    layout->addWidget(d->note);
    auto* checkRow = new QHBoxLayout;
    // Equal stretches on both sides centre the check box, and likewise the buttons below.
    checkRow->addStretch();
    checkRow->addWidget(d->checkBox);
    checkRow->addStretch();
    layout->addLayout(checkRow);
    layout->addSpacing(dpiScaledY(16));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(dpiScaledX(10));
    buttons->addStretch();
    buttons->addWidget(d->rejectButton);
    buttons->addWidget(d->acceptButton);
    buttons->addStretch();
    layout->addLayout(buttons);
}

// Defined here, where the private class is complete, as unique_ptr needs it to delete.
ConfirmationMessageBox::~ConfirmationMessageBox() = default;

void ConfirmationMessageBox::setTitle(const QString& title)
{
    d->title->setText(title);
    d->title->setVisible(!title.isEmpty());
}

QString ConfirmationMessageBox::title() const
{
    return d->title->text();
}

void ConfirmationMessageBox::setText(const QString& text)
{
    // Unlike the title, the text label stays visible when empty.
    d->text->setText(text);
}

QString ConfirmationMessageBox::text() const
{
    return d->text->text();
}

// Replaces the whole list, one bulleted line per point: "A" and "B" become two lines joined by a
// line break. An empty list clears and hides the label.
void ConfirmationMessageBox::setPoints(const QStringList& points)
{
    QStringList lines;
    for (const QString& point : points)
        lines.append(QStringLiteral("\u2022  ") + point);
    d->points->setText(lines.join(QLatin1Char('\n')));
    d->points->setVisible(!points.isEmpty());
}

void ConfirmationMessageBox::setNote(const QString& note)
{
    d->note->setText(note);
    d->note->setVisible(!note.isEmpty());
}

void ConfirmationMessageBox::setAcceptButtonText(const QString& text)
{
    d->acceptButton->setText(text);
    // A hidden button cannot be clicked, so an empty text removes that answer for the mouse.
    d->acceptButton->setVisible(!text.isEmpty());
}

void ConfirmationMessageBox::setRejectButtonText(const QString& text)
{
    d->rejectButton->setText(text);
    d->rejectButton->setVisible(!text.isEmpty());
}

void ConfirmationMessageBox::setCheckBoxText(const QString& text)
{
    d->checkBox->setText(text);
    d->checkBox->setVisible(!text.isEmpty());
}

// Reads the box whether or not it is visible.
bool ConfirmationMessageBox::isChecked() const
{
    return d->checkBox->isChecked();
}

bool ConfirmationMessageBox::handlesKeys() const
{
    return true;
}

} // namespace ui::zez
