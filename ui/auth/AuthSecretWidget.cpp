/*
 * Builds the page that asks the secret question at log-in and hands the typed answer out by
 * signal; whether it is right is decided elsewhere and comes back through showIncorrectAnswer().
 * The submit button and Return both end in submit(), which emits the answer and resets the page.
 * The error bubble and the error border colours appear together; typing, submitting, Escape and
 * resetInputState() remove both, while a mouse press in the field restores just the colours.
 */
#include "ui/auth/AuthSecretWidget.h"
#include "ui/auth/AuthSecretWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/ErrorPopupWidget.h"
#include "ui/auth/helpers/AuthButton.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace ui::auth {

namespace {

diduda::PlainText* secretText(QWidget* page, const QFont& font)
{
    auto* text = new diduda::PlainText(page);
    text->setFont(font);
    text->setTextColor(Qt::white);
    return text;
}

// The fixed width gives the wrapped text a definite height, and the Minimum policy keeps the
// layout from going below its size hint, so a long question pushes the rest down instead of being
// squeezed.
void makeSecretParagraph(diduda::PlainText* text)
{
    text->setWordWrap(true);
    text->setFixedWidth(ui::helpers::dpiScaledX(340));
    text->setAlignment(Qt::AlignHCenter);
    text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
}

// The accessible name doubles as the description. It is fixed text that retranslate() leaves
// alone.
void nameSecretControl(QWidget* widget, const char* objectName, const char* accessibleName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setAccessibleName(QString::fromLatin1(accessibleName));
    widget->setAccessibleDescription(QString::fromLatin1(accessibleName));
}

} // namespace

AuthSecretWidget::AuthSecretWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthSecretWidgetPrivate>())
{
    using namespace ui::helpers;
    d->q = this;

    d->backButton = auth::helpers::makeBackButton(this);
    // Placed by hand, outside the layout, so its width does not shift the centred title.
    d->backButton->move(dpiScaledPoint(QPoint(12, 24)));
    connect(d->backButton, &diduda::FlatButton::clicked, this, &AuthSecretWidget::secretQuestionCancelled);

    d->title = secretText(this, robotoMediumFontPx(dpiScaledY(18)));
    d->heading = secretText(this, robotoMediumFontPx(dpiScaledY(29)));
    d->intro = secretText(this, robotoNormalFontPx(dpiScaledY(16)));
    makeSecretParagraph(d->intro);
    d->questionCaption = secretText(this, robotoMediumFontPx(dpiScaledY(16)));
    makeSecretParagraph(d->questionCaption);
    d->question = secretText(this, robotoNormalFontPx(dpiScaledY(16)));
    makeSecretParagraph(d->question);
    d->question->setObjectName(QStringLiteral("SecretQuestion_Question"));

    d->answer = new diduda::LineEdit(this);
    nameSecretControl(d->answer, "SecretQuestion_Answer", "Secret Answer (Text Box)");
    d->answer->setFont(robotoNormalFontPx(dpiScaledY(15)));
    d->answer->setBorderVisible(true);
    d->answer->setBorderRadius(dpiScaledX(3));
    d->answer->setFixedSize(dpiScaledX(302), dpiScaledY(36));
    d->answer->setContentsMargins(dpiScaledMargins(QMargins(12, 0, 6, 0)));
    // Printable ASCII only, 1 to 27 characters: what the service stores as an answer.
    d->answer->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(^[ -~]{1,27}$)")), d->answer));
    d->answer->setBackgroundColors(auth::helpers::authFieldBackgroundColors());
    d->answer->setFocusedBackgroundColors(auth::helpers::authFieldFocusedBackgroundColors());
    d->answer->setTextColors(auth::helpers::authFieldTextColors());
    d->answer->setPlaceholderColors(auth::helpers::authFieldPlaceholderColors());
    d->restoreBorderColors();

    d->supportLink = new diduda::FlatButton(this);
    d->supportLink->setFocusPolicy(Qt::TabFocus);
    nameSecretControl(d->supportLink, "SecretQuestion_SupportLink", "Need help? Contact support (Hyperlink)");
    d->supportLink->setFont(robotoMediumFontPx(dpiScaledY(13)));
    d->supportLink->setBorderVisible(false);
    d->supportLink->setBackgroundVisible(false);
    d->supportLink->setTextColors(diduda::StateColors(Qt::white));
    d->supportLink->setAnimationDuration(0);
    d->supportLink->setCursor(Qt::PointingHandCursor);
    connect(
        d->supportLink, &diduda::FlatButton::clicked, this, &AuthSecretWidget::invalidAnswerLinkActivated);

    d->submitButton = new diduda::FlatButton(this);
    d->submitButton->setFocusPolicy(Qt::TabFocus);
    nameSecretControl(d->submitButton, "SecretQuestion_SubmitButton", "Submit (Button)");
    d->submitButton->setFont(robotoNormalFontPx(dpiScaledY(15)));
    d->submitButton->setBorderVisible(false);
    d->submitButton->setFixedSize(dpiScaledX(302), dpiScaledY(37));
    d->submitButton->setBorderRadius(dpiScaledX(18));
    d->submitButton->setBackgroundColors(auth::helpers::authPrimaryButtonBackgroundColors());
    d->submitButton->setTextColors(auth::helpers::authPrimaryButtonTextColors());
    d->submitButton->setAnimationDuration(40);
    d->submitButton->setCursor(Qt::PointingHandCursor);

    // Needs the widgets above to exist, since it sets their texts; the back button also takes its
    // size here.
    d->retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(24, 22, 24, 28)));
    layout->setSpacing(0);
    layout->addWidget(d->title, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(42));
    layout->addWidget(d->heading, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(8));
    layout->addWidget(d->intro, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(33));
    layout->addWidget(d->questionCaption, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(8));
    layout->addWidget(d->question, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(23));
    layout->addWidget(d->answer, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(23));
    layout->addWidget(d->submitButton, 0, Qt::AlignHCenter);
    layout->addStretch();
    // Comes after the stretch, so the link stays at the bottom when the page grows taller.
    layout->addWidget(d->supportLink, 0, Qt::AlignHCenter);

    // The field starts empty; checkText() enables the button with the first character.
    d->submitButton->setEnabled(false);

    connect(d->answer, &diduda::LineEdit::returnPressed, d.get(), &AuthSecretWidgetPrivate::submit);
    connect(d->submitButton, &diduda::FlatButton::clicked, d.get(), &AuthSecretWidgetPrivate::submit);
    connect(d->answer, &diduda::LineEdit::textChanged, d.get(), &AuthSecretWidgetPrivate::checkText);
    connect(
        d->answer, &diduda::LineEdit::mousePressed, d.get(), &AuthSecretWidgetPrivate::restoreBorderColors);
}

// Tested first because closeErrorBubble() clears the pointer; a bubble closed that way is left to
// its pending deleteLater().
AuthSecretWidget::~AuthSecretWidget()
{
    // The bubble's handle has no parent: it goes with the page.
    if (d->errorBubble)
        delete d->errorBubble.data();
}

// An empty question blanks the label but leaves the focus where it is, so clearing the page does
// not pull the focus into the field.
void AuthSecretWidget::setQuestion(const QString& question)
{
    // The service's text: plain, never markup.
    d->question->setText(question);
    if (!question.isEmpty())
        d->answer->setFocus();
}

QString AuthSecretWidget::question() const
{
    return d->question->text();
}

void AuthSecretWidget::showIncorrectAnswer()
{
    using namespace ui::helpers;
    // The pointer holds just one bubble: overwriting it would leave the old one with nobody to
    // delete it.
    d->closeErrorBubble();
    d->errorBubble = new ErrorPopupWidget(this);
    d->errorBubble->setText(
        QCoreApplication::translate("Authentication", "Incorrect answer. Please try again."));
    d->errorBubble->setRadius(dpiScaledXF(4));
    // Beside the field: the question above it stays readable.
    d->errorBubble->showBeside(QRect(d->answer->mapTo(this, QPoint()), d->answer->size()));
    // Both sets of colours are replaced, since the field gets the focus below and would otherwise
    // show its normal focused border.
    d->answer->setBorderColors(auth::helpers::authFieldErrorBorderColors());
    d->answer->setFocusedBorderColors(auth::helpers::authFieldErrorFocusedBorderColors());
    d->answer->setFocus();
}

// Removes the error display only. The typed answer stays; clearAnswer() is the call for that.
void AuthSecretWidget::resetInputState()
{
    d->restoreBorderColors();
    d->closeErrorBubble();
}

void AuthSecretWidget::clearAnswer()
{
    d->answer->clear();
}

// Three ways lead here: Return in the field, the button and the page's own key handler. An empty
// field is ignored, so a second call for the same key press does nothing.
void AuthSecretWidgetPrivate::submit()
{
    const QString text = answer->text();
    if (text.isEmpty())
        return;
    // The verdict has to arrive after this method returns: the reset below also closes a bubble
    // shown from within a slot of this signal.
    emit q->secretQuestionAnswered(text);
    // Emptied at once, so the same Return reaching the page finds nothing to send again.
    answer->clear();
    submitButton->setEnabled(false);
    closeErrorBubble();
    restoreBorderColors();
}

// Runs on text changes, so an error display lasts no longer than the next edit. One character,
// even a space, is enough to enable the button.
void AuthSecretWidgetPrivate::checkText()
{
    submitButton->setEnabled(!answer->text().isEmpty());
    restoreBorderColors();
    closeErrorBubble();
}

void AuthSecretWidgetPrivate::restoreBorderColors()
{
    answer->setBorderColors(auth::helpers::authFieldBorderColors());
    answer->setFocusedBorderColors(auth::helpers::authFieldFocusedBorderColors());
}

// Hides the bubble at once but leaves its deletion to the event loop, so this can be called while
// the bubble is still handling an event. Clearing the pointer makes a second call return early and
// makes room for the next bubble.
void AuthSecretWidgetPrivate::closeErrorBubble()
{
    if (!errorBubble)
        return;
    errorBubble->hide();
    errorBubble->deleteLater();
    errorBubble.clear();
}

// Leaves the question alone: it comes from setQuestion(), so a language change does not alter it.
void AuthSecretWidgetPrivate::retranslate()
{
    title->setText(QCoreApplication::translate("General", "Log In"));
    heading->setText(QCoreApplication::translate("General", "Security verification"));
    intro->setText(QCoreApplication::translate(
        "Authentication", "To confirm this is your account, please answer the question below:"));
    questionCaption->setText(QCoreApplication::translate("General", "Secret Question"));
    supportLink->setText(QCoreApplication::translate("General", "Need help? Contact support"));
    backButton->setText(QCoreApplication::translate("Settings", "Back"));
    // Outside the layout: it takes the size of its text itself.
    backButton->adjustSize();
    answer->setPlaceholderText(QCoreApplication::translate("General", "Secret answer"));
    submitButton->setText(QCoreApplication::translate("Authentication", "Submit"));
}

void AuthSecretWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// Escape cancels: the signal goes out first, then the page is put back to its empty state. Return
// reaches the page when the focused child does not consume it.
void AuthSecretWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        emit secretQuestionCancelled();
        d->answer->clear();
        d->submitButton->setEnabled(false);
        d->closeErrorBubble();
        d->restoreBorderColors();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        d->submit();
        break;
    default:
        break;
    }
    // The base class ignores the key, so it travels on to the parent widget even after being
    // handled here.
    QWidget::keyPressEvent(event);
}

} // namespace ui::auth
