/*
 * Builds six overlays from one shared kit: an OverlayColumn on the constructor's stack lays out
 * the icon, texts and buttons from top to bottom, and the makeOverlay functions supply widgets
 * that are already styled. The constructors create their widgets first and set the translated
 * texts last through retranslate(), which changeEvent() runs again when the language changes.
 * Messages, names and the password state come in through setters, and the user's choices leave as
 * signals; no room is closed and no password is checked here. The banned and bounced overlays turn
 * names into escaped HTML on entry and keep them in that form, so a title can be rebuilt at any
 * time.
 */
#include "ui/rooms/overlays/RoomOverlays.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/Spinner.h"
#include "duzi/display/Fonts.h"
#include "duzi/utils/TextUtils.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/overlays/RoomOverlays_p.h"
#include "ui/style/Presets.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::rooms {

namespace {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

// The alpha runs from 0, invisible, to 255, solid black: 192 is about 75 percent and 51 is 20
// percent.
QColor blackAlpha(int alpha)
{
    return QColor(0, 0, 0, alpha);
}

// The text arrives as a variable, which lupdate cannot extract, so callers wrap the literal in
// QT_TRANSLATE_NOOP. The context named there must be the one used here, or the lookup finds no
// translation and the English source text is shown.
QString trBanned(const char* text)
{
    return QCoreApplication::translate("BannedMessage", text);
}

QString trBounced(const char* text)
{
    return QCoreApplication::translate("BouncedMessage", text);
}

// Both webcam overlays take their texts from this one context.
QString trWebcam(const char* text)
{
    return QCoreApplication::translate("WebcamRequiredMessage", text);
}

diduda::StateColors passwordNormalBorderColors()
{
    return { blackAlpha(39), blackAlpha(76), blackAlpha(76), blackAlpha(18) };
}

diduda::StateColors passwordFocusedBorderColors()
{
    return { QColor("#71C5FF"), QColor("#71C5FF"), QColor("#71C5FF"), blackAlpha(18) };
}

// Stands in for the normal and the focused set together while the error shows. The fourth colour
// is the same in the three sets, so switching between them does not change that state.
diduda::StateColors passwordErrorBorderColors()
{
    return { QColor("#F47A7D"), QColor("#EE464A"), QColor("#EE464A"), blackAlpha(18) };
}

} // namespace

// The column is put in the overlay's layout without an alignment, so when the overlay is wider
// than the scaled maximum width, the column stays in the middle. Widgets and layouts end up owned
// by the overlay through Qt's parents, which is why they outlive this helper object.
OverlayColumn::OverlayColumn(QWidget* overlay, const QString& iconFile, int maximumWidth)
{
    auto* outer = new QHBoxLayout(overlay);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QWidget;
    column->setMaximumWidth(dpiScaledX(maximumWidth));
    outer->addWidget(column);
    box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // This stretch and the one added by finish() share the spare height, which keeps the content
    // centred vertically.
    box->addStretch();
    auto* icon = new widgets::SvgImage(QStringLiteral(":/resources/images/rooms/overlay/") + iconFile,
        helpers::dpiScaledSize(QSize(64, 64)), overlay);
    box->addWidget(icon, 0, Qt::AlignCenter);
}

// Heights here and in the other helpers are unscaled design pixels; scaling happens inside, so a
// caller must not pass a value that is already scaled.
void OverlayColumn::addGap(int height)
{
    box->addSpacing(dpiScaledY(height));
}

// A centred row keeps its own preferred width, while any other row gets the full width of the
// column. Wrapped texts use the second form, since they need that width to break their lines
// against.
void OverlayColumn::addRow(QWidget* row, int gapBefore, bool centred)
{
    addGap(gapBefore);
    if (centred)
        box->addWidget(row, 0, Qt::AlignCenter);
    else
        box->addWidget(row);
}

// The line has a fixed size of 200 by 1 before scaling, so it goes in as a centred row and does
// not follow the column's width.
void OverlayColumn::addSeparator(int gapBefore)
{
    auto* line = new diduda::Separator;
    line->setColor(style::separatorColor());
    line->setFixedSize(dpiScaledX(200), dpiScaledY(1));
    addRow(line, gapBefore, true);
}

// The stretches on both sides keep one button, or a pair, in the middle. `second` may be null, and
// then the 10 pixel gap between the buttons is left out too, so a single button is not pushed off
// centre.
void OverlayColumn::addButtons(int gapBefore, diduda::FlatButton* first, diduda::FlatButton* second)
{
    addGap(gapBefore);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(first);
    if (second) {
        row->addSpacing(dpiScaledX(10));
        row->addWidget(second);
    }
    row->addStretch();
    box->addLayout(row);
}

// Call this last: its stretch balances the one from the constructor, and a row added afterwards
// would land below it, at the bottom of the overlay.
void OverlayColumn::finish()
{
    box->addStretch();
}

// Made without a parent, like the other widgets from these functions; the layout it is added to
// gives it one, and until then nobody else deletes it.
diduda::PlainText* makeOverlayTitle()
{
    auto* title = new diduda::PlainText;
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(robotoNormalFontPt(13));
    title->setTextColor(blackAlpha(192));
    return title;
}

// `wrap` and `centred` concern the text inside the label. Where the label itself sits is decided
// separately, by addRow(). The font is left at the label's default.
diduda::PlainText* makeOverlayBody(int alpha, bool wrap, bool centred)
{
    auto* body = new diduda::PlainText;
    body->setWordWrap(wrap);
    if (centred)
        body->setAlignment(Qt::AlignCenter);
    body->setTextColor(blackAlpha(alpha));
    return body;
}

// Gives the shape shared by the overlay buttons and one of four colour schemes. The width is only
// a minimum, so a longer translation can widen the button, while the height is fixed.
diduda::FlatButton* makeOverlayButton(OverlayButtonColors colors, int minimumWidth)
{
    auto* button = new diduda::FlatButton;
    button->setFont(robotoNormalFontPt(12));
    button->setFixedHeight(dpiScaledY(37));
    // Half of the height of 37, which rounds the ends into half circles. Whoever changes the
    // height has to change the radius with it, as the bounced overlay does with 16 and 8.
    button->setBorderRadius(helpers::dpiScaledXF(18.5));
    button->setMinimumWidth(dpiScaledX(minimumWidth));
    const QColor white(Qt::white);
    const QColor transparentWhite(255, 255, 255, 0);
    // There is no default branch, so a new scheme needs its own case here; without one the button
    // would keep the colours it was created with.
    switch (colors) {
    case OverlayButtonColors::Outlined:
        button->setBackgroundColors(
            { transparentWhite, QColor("#71C5FF"), QColor("#51B0F2"), transparentWhite });
        button->setTextColors({ QColor("#59BAFF"), white, white, white });
        button->setBorderColors(diduda::StateColors(QColor("#98D5F1")));
        break;
    case OverlayButtonColors::Green:
        button->setBackgroundColors(
            { QColor("#6BDA3A"), QColor("#67E530"), QColor("#62D231"), transparentWhite });
        button->setTextColors({ white, white, white, blackAlpha(64) });
        button->setBorderColors({ QColor("#6BDA3A"), QColor("#67E530"), QColor("#62D231"), blackAlpha(26) });
        break;
    case OverlayButtonColors::Secondary:
        button->setBackgroundColors(style::secondaryButtonBackgroundColors());
        button->setTextColors({ QColor("#59BAFF"), white, white, blackAlpha(64) });
        button->setBorderColors({ QColor("#98D5F1"), QColor("#98D5F1"), QColor("#98D5F1"), blackAlpha(26) });
        break;
    case OverlayButtonColors::Webcam:
        button->setBackgroundColors(
            { QColor("#6BDA3A"), QColor("#67E530"), QColor("#62D231"), QColor("#1981AF") });
        button->setTextColors({ white, white, white, QColor("#53A1C3") });
        button->setBorderColors(
            { QColor("#6BDA3A"), QColor("#67E530"), QColor("#62D231"), QColor("#1981AF") });
        break;
    }
    return button;
}

QString boldEscaped(const QString& value)
{
    // An empty name must stay empty. Wrapped in tags it would become "<b></b>", and the isEmpty()
    // tests in the updateTitle() methods would take it for a real name.
    if (value.isEmpty())
        return {};
    // Names are others' text: in their own isolate, without controls, and escaped.
    return QStringLiteral("<b>%1</b>").arg(duzi::utils::displayedText(value).toHtmlEscaped());
}

// --- join failed ---

void JoinRoomFailedMessageOverlayWidgetPrivate::retranslate()
{
    closeButton->setText(trBanned(QT_TRANSLATE_NOOP("BannedMessage", "Close Room")));
}

JoinRoomFailedMessageOverlayWidget::JoinRoomFailedMessageOverlayWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<JoinRoomFailedMessageOverlayWidgetPrivate>())
{
    OverlayColumn column(this, QStringLiteral("banned_icon.svg"));
    d->title = makeOverlayTitle();
    column.addRow(d->title, 21);
    d->closeButton = makeOverlayButton(OverlayButtonColors::Outlined, 130);
    column.addButtons(41, d->closeButton);
    column.finish();
    connect(d->closeButton, &diduda::FlatButton::clicked, this,
        &JoinRoomFailedMessageOverlayWidget::closeRoomButtonClicked);
    // Runs after the widgets exist, because retranslate() uses the pointers stored in `d` without
    // checking them.
    d->retranslate();
}

JoinRoomFailedMessageOverlayWidget::~JoinRoomFailedMessageOverlayWidget() = default;

// The message arrives as finished text and retranslate() does not touch it, so after a language
// change it stays as it was set while the button is translated.
void JoinRoomFailedMessageOverlayWidget::setMessage(const QString& message)
{
    d->title->setText(message);
}

void JoinRoomFailedMessageOverlayWidget::changeEvent(QEvent* event)
{
    // Qt sends this event after a translator is installed or removed. Texts set from code are not
    // refreshed by themselves, so they are set again here, and the event then goes on to the base
    // class.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// --- password ---

void PasswordRequiredOverlayWidgetPrivate::retranslate()
{
    // These texts come from two contexts, "General" and "RoomsBrowser"; moving a string to the
    // other one would lose its translation.
    title->setText(QCoreApplication::translate("General", "This room requires a password"));
    passwordEdit->setPlaceholderText(QCoreApplication::translate("RoomsBrowser", "Password"));
    errorLabel->setText(QCoreApplication::translate("RoomsBrowser", "Incorrect password"));
    verifyingLabel->setText(QCoreApplication::translate("General", "Verifying..."));
    enterButton->setText(QCoreApplication::translate("RoomsBrowser", "Enter"));
    cancelButton->setText(QCoreApplication::translate("RoomsBrowser", "Cancel"));
}

// Keeps the error label and the border colours in step, so callers use this and do not switch
// either one alone.
void PasswordRequiredOverlayWidgetPrivate::setErrorShown(bool shown)
{
    errorLabel->setVisible(shown);
    const diduda::StateColors borders = shown ? passwordErrorBorderColors() : passwordNormalBorderColors();
    passwordEdit->setBorderColors(borders);
    // The field usually has the focus when a password is refused, so the focused colours have to
    // turn red as well; otherwise the blue focus border would hide the error state.
    passwordEdit->setFocusedBorderColors(shown ? borders : passwordFocusedBorderColors());
}

PasswordRequiredOverlayWidget::PasswordRequiredOverlayWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PasswordRequiredOverlayWidgetPrivate>())
{
    OverlayColumn column(this, QStringLiteral("locked_icon.svg"));
    d->title = makeOverlayTitle();
    column.addRow(d->title, 15);

    d->passwordEdit = new diduda::LineEdit;
    d->passwordEdit->setMinimumWidth(dpiScaledX(220));
    d->passwordEdit->setFixedHeight(dpiScaledY(29));
    d->passwordEdit->setFont(robotoNormalFontPt(10));
    d->passwordEdit->setEchoMode(QLineEdit::Password);
    d->passwordEdit->setContentsMargins(helpers::dpiScaledMargins(QMargins(3, 0, 0, 0)));
    d->passwordEdit->setBorderRadius(helpers::dpiScaledXF(3));
    d->passwordEdit->setTextColors({ blackAlpha(166), blackAlpha(180), blackAlpha(180), blackAlpha(51) });
    d->passwordEdit->setPlaceholderColors(
        { blackAlpha(76), blackAlpha(76), blackAlpha(180), blackAlpha(51) });
    d->passwordEdit->setBackgroundColors(diduda::StateColors(QColor("#F8F8F8")));
    d->passwordEdit->setFocusedBackgroundColors(diduda::StateColors(QColor("#FFFFFF")));
    column.addRow(d->passwordEdit, 29, true);

    // The row keeps its height while the error is hidden, so nothing moves when it shows.
    auto* errorRow = new QWidget;
    errorRow->setFixedHeight(dpiScaledY(15));
    auto* errorBox = new QHBoxLayout(errorRow);
    errorBox->setContentsMargins(0, 0, 0, 0);
    errorBox->setSpacing(0);
    d->errorLabel = new diduda::PlainText;
    // The error label, the verifying row and the password field share the minimum width of 220, so
    // whichever of the two is on this line starts under the field's left edge.
    d->errorLabel->setMinimumWidth(dpiScaledX(220));
    d->errorLabel->setTextColor(QColor(0xFF, 0x3E, 0x3E, 191));
    errorBox->addWidget(d->errorLabel);
    d->verifyingRow = new QWidget;
    auto* verifyingBox = new QHBoxLayout(d->verifyingRow);
    verifyingBox->setContentsMargins(0, 0, 0, 0);
    verifyingBox->setSpacing(dpiScaledX(6));
    auto* dots = new diduda::Spinner(Qt::Horizontal, blackAlpha(102), Qt::transparent);
    dots->setSizes(dpiScaledX(6), dpiScaledX(3), dpiScaledX(3));
    verifyingBox->addWidget(dots, 0, Qt::AlignVCenter);
    d->verifyingLabel = new diduda::PlainText;
    d->verifyingLabel->setTextColor(blackAlpha(153));
    verifyingBox->addWidget(d->verifyingLabel, 0, Qt::AlignVCenter);
    verifyingBox->addStretch();
    d->verifyingRow->setMinimumWidth(dpiScaledX(220));
    // Hidden explicitly, because a child that was never hidden would appear together with its
    // parent. isVerifying() also reads this flag, so the overlay starts out as not verifying.
    d->verifyingRow->hide();
    errorBox->addWidget(d->verifyingRow);
    column.addRow(errorRow, 2, true);

    d->enterButton = makeOverlayButton(OverlayButtonColors::Green, 108);
    d->cancelButton = makeOverlayButton(OverlayButtonColors::Secondary, 108);
    column.addButtons(13, d->enterButton, d->cancelButton);
    column.finish();

    // The button and the Return key share this one path. The text goes out exactly as typed,
    // without trimming and even when it is empty.
    auto enter = [this] { emit enterButtonClicked(d->passwordEdit->text()); };
    connect(d->enterButton, &diduda::FlatButton::clicked, this, enter);
    connect(d->passwordEdit, &QLineEdit::returnPressed, this, enter);
    connect(d->cancelButton, &diduda::FlatButton::clicked, this,
        &PasswordRequiredOverlayWidget::cancelButtonClicked);
    // The first edit after a refusal clears the error, since the message was about the previous
    // text. This also happens when the text is changed from code.
    connect(d->passwordEdit, &QLineEdit::textChanged, this, [this] { d->setErrorShown(false); });
    // Sets the starting border colours as well as hiding the label, so it is needed although no
    // error has occurred yet.
    d->setErrorShown(false);
    d->retranslate();
}

PasswordRequiredOverlayWidget::~PasswordRequiredOverlayWidget() = default;

// Leaves the verifying row as it is. The caller ends the check with setVerifying(false), or the
// busy dots stay beside the error.
void PasswordRequiredOverlayWidget::showIncorrectPasswordError()
{
    d->setErrorShown(true);
}

// Starting a check removes the error of the last attempt, because both use the same line. Ending
// one only hides the dots: whether the password was wrong is reported separately through
// showIncorrectPasswordError().
void PasswordRequiredOverlayWidget::setVerifying(bool verifying)
{
    if (verifying)
        d->setErrorShown(false);
    d->verifyingRow->setVisible(verifying);
}

bool PasswordRequiredOverlayWidget::isVerifying() const
{
    // Reads the row's own hidden flag. isVisible() would also turn false while the overlay or its
    // window is hidden, and a running check would then look finished.
    return !d->verifyingRow->isHidden();
}

void PasswordRequiredOverlayWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// Focus given to the overlay as a whole is passed on to the field, so the user can type at once
// and the caller need not know about the field inside.
void PasswordRequiredOverlayWidget::focusInEvent(QFocusEvent* event)
{
    d->passwordEdit->setFocus();
    QWidget::focusInEvent(event);
}

// --- banned ---

void RoomBannedOverlayWidgetPrivate::updateTitle()
{
    // The two-argument form of arg() fills both places in one pass, so a room called "%2" is shown
    // as it is; with two chained calls the second would replace it by the admin's name. With only
    // the room known the title leaves out who did it, and with neither name it is empty.
    if (!adminName.isEmpty())
        title->setText(trBanned(QT_TRANSLATE_NOOP("BannedMessage", "You have been banned from %1 by %2.")).arg(roomName, adminName));
    else if (!roomName.isEmpty())
        title->setText(trBanned(QT_TRANSLATE_NOOP("BannedMessage", "You have been banned from %1.")).arg(roomName));
    else
        title->clear();
}

// The title is rebuilt along with the fixed texts, from the stored names, so the setters need not
// be called again after a language change.
void RoomBannedOverlayWidgetPrivate::retranslate()
{
    firstBody->setText(trBanned(QT_TRANSLATE_NOOP("BannedMessage", "You will not be able to join this room again unless your ban is removed.")));
    secondBody->setText(
        trBanned(QT_TRANSLATE_NOOP("BannedMessage", "You may want to reach out to the room owner and request the ban be removed.")));
    closeButton->setText(trBanned(QT_TRANSLATE_NOOP("BannedMessage", "Close Room")));
    updateTitle();
}

RoomBannedOverlayWidget::RoomBannedOverlayWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomBannedOverlayWidgetPrivate>())
{
    OverlayColumn column(this, QStringLiteral("banned_icon.svg"));
    d->title = makeOverlayTitle();
    d->title->setTextFormat(Qt::RichText); // built from escaped names only
    column.addRow(d->title, 21);
    d->firstBody = makeOverlayBody(102, true, true);
    column.addRow(d->firstBody, 19);
    column.addSeparator(25);
    d->secondBody = makeOverlayBody(153, true, true);
    column.addRow(d->secondBody, 24);
    d->closeButton = makeOverlayButton(OverlayButtonColors::Outlined, 130);
    column.addButtons(41, d->closeButton);
    column.finish();
    connect(
        d->closeButton, &diduda::FlatButton::clicked, this, &RoomBannedOverlayWidget::closeRoomButtonClicked);
    d->retranslate();
}

RoomBannedOverlayWidget::~RoomBannedOverlayWidget() = default;

void RoomBannedOverlayWidget::setRoomName(const QString& roomName)
{
    // Stored already bold and escaped, since the title is rich text. A name put into this field
    // without boldEscaped() would be read as markup.
    d->roomName = boldEscaped(roomName);
    d->updateTitle();
}

// May come before or after setRoomName(), because each setter rebuilds the title from what is
// known so far. An empty name brings back the shorter sentence without "by".
void RoomBannedOverlayWidget::setAdminUsername(const QString& adminName)
{
    d->adminName = boldEscaped(adminName);
    d->updateTitle();
}

void RoomBannedOverlayWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// --- bounced ---

void RoomBouncedOverlayWidgetPrivate::updateTitle()
{
    // Follows the same three cases as the banned title, but with strings from the "BouncedMessage"
    // context, so a change of the rules has to be made in both methods.
    if (!adminName.isEmpty())
        title->setText(trBounced(QT_TRANSLATE_NOOP("BouncedMessage", "You have been bounced from %1 by %2.")).arg(roomName, adminName));
    else if (!roomName.isEmpty())
        title->setText(trBounced(QT_TRANSLATE_NOOP("BouncedMessage", "You have been bounced from %1.")).arg(roomName));
    else
        title->clear();
}

void RoomBouncedOverlayWidgetPrivate::retranslate()
{
    hoursText->setText(trBounced(QT_TRANSLATE_NOOP("BouncedMessage", "You will not be able to join this room again for 24 hours.")));
    // Without a core or a router the address is an empty URL. The paragraph is still shown, only
    // with an empty link target.
    const core::Core* core = core::Core::instance();
    const QUrl url = core && core->router() ? core->router()->etiquetteUrl() : QUrl();
    // Encoded and escaped: a quote in the configured address must not end the attribute.
    // The attribute is single-quoted and an encoded address may still hold that quote.
    QString address = url.toString(QUrl::FullyEncoded);
    // toHtmlEscaped() converts the double quote, the ampersand and the angle brackets but leaves
    // the single quote alone, so that one is percent-encoded by hand.
    address.replace(QLatin1Char('\''), QStringLiteral("%27"));
    const QString opening
        = QStringLiteral("<a href='%1' style=\"color:#5FB7F7\">").arg(address.toHtmlEscaped());
    // The sentence is escaped before the tags go in; done the other way round, the link's own
    // markup would appear as text. Escaping leaves the braces untouched, so they can still be
    // found afterwards.
    QString paragraph
        = trBounced(QT_TRANSLATE_NOOP("BouncedMessage", "Each chat room tends to have its own set of {rules/etiquette} often listed in "
                    "welcome message shown when you join the room."))
              .toHtmlEscaped();
    // The braces mark the words that become the link, so a translation must keep them:
    // "{rules/etiquette}" turns into an opening tag, "rules/etiquette" and a closing tag. The
    // second replacement also runs over the address just inserted, which is harmless because full
    // encoding writes a closing brace as %7D.
    paragraph.replace(QLatin1Char('{'), opening);
    paragraph.replace(QLatin1Char('}'), QStringLiteral("</a>"));
    etiquette->setText(paragraph);
    listHeading->setText(trBounced(QT_TRANSLATE_NOOP("BouncedMessage", "Below we have compiled the most common Brevont room etiquette:")));
    bullets[0]->setText(trBounced(QT_TRANSLATE_NOOP("BouncedMessage", "Respect the room rating")));
    bullets[1]->setText(
        trBounced(QT_TRANSLATE_NOOP("BouncedMessage", "Join the Mic Queue (if available) and wait to be called before speaking.")));
    bullets[2]->setText(trBounced(QT_TRANSLATE_NOOP("BouncedMessage", "Don't harass other members.")));
    bullets[3]->setText(trBounced(QT_TRANSLATE_NOOP("BouncedMessage", "Typing in CAPS is considered as SHOUTING in chat text.")));
    ratingInfoButton->setText(trBounced(QT_TRANSLATE_NOOP("BouncedMessage", "Room rating info")));
    closeButton->setText(trBounced(QT_TRANSLATE_NOOP("BouncedMessage", "Close Room")));
    updateTitle();
}

namespace {

// One item of the etiquette list: a dot and a wrapped line.
QWidget* bouncedBulletedText(diduda::PlainText*& text)
{
    auto* item = new QWidget;
    auto* box = new QHBoxLayout(item);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(dpiScaledX(10));
    box->addWidget(
        new widgets::SvgImage(QStringLiteral(":/resources/images/rooms/overlay/list_item_bullet.svg"),
            helpers::dpiScaledSize(QSize(4, 4))),
        0, Qt::AlignLeft);
    // Handed back through the reference, so the caller can store the label in its `bullets` array
    // and retranslate() can set its text later. The label is empty until then.
    text = new diduda::PlainText;
    text->setWordWrap(true);
    text->setFont(robotoLightFontPt(8));
    text->setTextColor(blackAlpha(102));
    box->addWidget(text, 0, Qt::AlignLeft);
    return item;
}

} // namespace

RoomBouncedOverlayWidget::RoomBouncedOverlayWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomBouncedOverlayWidgetPrivate>())
{
    OverlayColumn column(this, QStringLiteral("bounced_icon.svg"));
    d->title = makeOverlayTitle();
    d->title->setTextFormat(Qt::RichText); // built from escaped names only
    column.addRow(d->title, 17);
    d->hoursText = makeOverlayBody(102, true, true);
    column.addRow(d->hoursText, 15);
    column.addSeparator(25);
    d->etiquette = makeOverlayBody(153, true, false);
    // Needed for the link that retranslate() builds; as plain text the tags themselves would be
    // shown.
    d->etiquette->setTextFormat(Qt::RichText);
    column.addRow(d->etiquette, 24);
    d->listHeading = makeOverlayBody(153, true, false);
    column.addRow(d->listHeading, 26);

    d->ratingInfoButton = makeOverlayButton(OverlayButtonColors::Outlined, 102);
    // Turns the large button into a small one by overriding what makeOverlayButton() set: a height
    // of 16 with half of it as the radius, and a lighter, smaller font.
    d->ratingInfoButton->setBorderRadius(helpers::dpiScaledXF(8));
    d->ratingInfoButton->setFont(robotoLightFontPt(8));
    d->ratingInfoButton->setFixedHeight(dpiScaledY(16));

    auto* list = new QVBoxLayout;
    list->setContentsMargins(helpers::dpiScaledMargins(QMargins(10, 0, 0, 0)));
    list->setSpacing(0);
    // The first item shares its line with the rating button, so it is laid out by hand and the
    // loop below starts at index 1.
    auto* firstRow = new QHBoxLayout;
    firstRow->setSpacing(0);
    firstRow->addWidget(bouncedBulletedText(d->bullets[0]), 0, Qt::AlignLeft);
    firstRow->addSpacing(dpiScaledX(7));
    firstRow->addWidget(d->ratingInfoButton, 0, Qt::AlignLeft);
    firstRow->addStretch();
    list->addLayout(firstRow);
    // The gap above items 1, 2 and 3. Item i reads gaps[i - 1], so item 1 gets 8 and the other two
    // get 9; another bullet needs another entry here and a higher loop limit.
    const int gaps[] = { 8, 9, 9 };
    for (int i = 1; i < 4; ++i) {
        list->addSpacing(dpiScaledY(gaps[i - 1]));
        list->addWidget(bouncedBulletedText(d->bullets[i]), 0, Qt::AlignLeft);
    }
    // addRow() takes only widgets, so a nested layout gets its gap separately and goes straight
    // into the column's box.
    column.addGap(13);
    column.box->addLayout(list);

    d->closeButton = makeOverlayButton(OverlayButtonColors::Outlined, 130);
    column.addButtons(40, d->closeButton);
    column.finish();

    // Passes on the target of the clicked link, which is the address retranslate() wrote into the
    // paragraph. This overlay does not open it.
    connect(d->etiquette, &diduda::PlainText::linkActivated, this, &RoomBouncedOverlayWidget::linkActivated);
    connect(d->ratingInfoButton, &diduda::FlatButton::clicked, this,
        &RoomBouncedOverlayWidget::ratingInfoButtonClicked);
    connect(d->closeButton, &diduda::FlatButton::clicked, this,
        &RoomBouncedOverlayWidget::closeRoomButtonClicked);
    d->retranslate();
}

RoomBouncedOverlayWidget::~RoomBouncedOverlayWidget() = default;

void RoomBouncedOverlayWidget::setRoomName(const QString& roomName)
{
    d->roomName = boldEscaped(roomName);
    d->updateTitle();
}

void RoomBouncedOverlayWidget::setAdminUsername(const QString& adminName)
{
    d->adminName = boldEscaped(adminName);
    d->updateTitle();
}

void RoomBouncedOverlayWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// --- webcam required ---

void WebcamRequiredOverlayWidgetPrivate::retranslate()
{
    title->setText(trWebcam(QT_TRANSLATE_NOOP("WebcamRequiredMessage", "Webcam required Chat Room")));
    body->setText(trWebcam(QT_TRANSLATE_NOOP("WebcamRequiredMessage", "The owner of this chat room requires that everyone turns on their webcam\u2026")));
    startButton->setText(trWebcam(QT_TRANSLATE_NOOP("WebcamRequiredMessage", "Start Webcam")));
    exitButton->setText(trWebcam(QT_TRANSLATE_NOOP("WebcamRequiredMessage", "Exit Room")));
}

WebcamRequiredOverlayWidget::WebcamRequiredOverlayWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<WebcamRequiredOverlayWidgetPrivate>())
{
    OverlayColumn column(this, QStringLiteral("webcam_required_icon.svg"));
    d->title = makeOverlayTitle();
    column.addRow(d->title, 17);
    column.addSeparator(23);
    d->body = makeOverlayBody(153, true, true);
    column.addRow(d->body, 24);
    d->startButton = makeOverlayButton(OverlayButtonColors::Webcam, 108);
    // Padding for the text inside the button: 20 on each side here and 34 for the exit button, in
    // unscaled pixels.
    d->startButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(20, 0, 20, 0)));
    d->exitButton = makeOverlayButton(OverlayButtonColors::Outlined, 108);
    d->exitButton->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(34, 0, 34, 0)));
    column.addButtons(42, d->startButton, d->exitButton);
    column.finish();
    // Accept stands for starting the webcam and decline for leaving the room. The overlay stays as
    // it is after either click until its owner reacts.
    connect(d->startButton, &diduda::FlatButton::clicked, this,
        &WebcamRequiredOverlayWidget::acceptButtonClicked);
    connect(d->exitButton, &diduda::FlatButton::clicked, this,
        &WebcamRequiredOverlayWidget::declineButtonClicked);
    d->retranslate();
}

WebcamRequiredOverlayWidget::~WebcamRequiredOverlayWidget() = default;

void WebcamRequiredOverlayWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

// --- webcam turned off ---

void WebcamTurnedOffOverlayWidgetPrivate::retranslate()
{
    title->setText(trWebcam(QT_TRANSLATE_NOOP("WebcamRequiredMessage", "Turning your webcam off will exit this chat room.")));
    body->setText(trWebcam(QT_TRANSLATE_NOOP("WebcamRequiredMessage", "Are you sure you would like to turn off your webcam and exit?")));
    keepButton->setText(trWebcam(QT_TRANSLATE_NOOP("WebcamRequiredMessage", "Keep webcam on")));
    exitButton->setText(trWebcam(QT_TRANSLATE_NOOP("WebcamRequiredMessage", "Yes, Exit")));
    // The new texts can change the button widths only once the layout has run, so measuring here
    // would use the old widths. The zero timer waits for the event loop, and with `q` as its
    // context it is dropped if the overlay is destroyed first.
    QTimer::singleShot(0, q, [this] { updateElidedButtonToolTips(); });
}

// Gives a button its full text as a tooltip only when the text does not fit, and clears the
// tooltip otherwise, so none is left over from a longer translation. For example, a width of 184
// with margins of 26 on both sides leaves 132: a text 150 wide gets a tooltip, one 120 wide does
// not.
void WebcamTurnedOffOverlayWidgetPrivate::updateElidedButtonToolTips()
{
    for (diduda::FlatButton* button : { keepButton, exitButton }) {
        const QMargins margins = button->contentsMargins();
        const int room = button->width() - margins.left() - margins.right();
        const bool cut = QFontMetrics(button->font()).horizontalAdvance(button->text()) > room;
        button->setToolTip(cut ? button->text() : QString());
    }
}

WebcamTurnedOffOverlayWidget::WebcamTurnedOffOverlayWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<WebcamTurnedOffOverlayWidgetPrivate>())
{
    // Has to be set before retranslate() runs at the end of this constructor, because that call
    // hands `q` to the timer.
    d->q = this;
    OverlayColumn column(this, QStringLiteral("webcam_required_icon.svg"), 560);
    d->title = makeOverlayTitle();
    column.addRow(d->title, 17);
    column.addSeparator(23);
    // Neither wrapped nor centred inside, so the text stays on one line and is centred as a whole
    // row instead.
    d->body = makeOverlayBody(153, false, false);
    column.addRow(d->body, 24, true);
    d->keepButton = makeOverlayButton(OverlayButtonColors::Webcam, 184);
    d->exitButton = makeOverlayButton(OverlayButtonColors::Outlined, 108);
    // Set as contents margins because updateElidedButtonToolTips() subtracts exactly those from
    // the width. Padding given in another way would be missed there, and cut texts could go
    // without a tooltip.
    for (diduda::FlatButton* button : { d->keepButton, d->exitButton })
        button->setContentsMargins(helpers::dpiScaledMargins(QMargins(26, 0, 26, 0)));
    column.addButtons(41, d->keepButton, d->exitButton);
    column.finish();
    // Accept means that the webcam stays on and decline that the user leaves, although the title
    // speaks of turning it off. Swapping the two would make the harmless button exit the room.
    connect(d->keepButton, &diduda::FlatButton::clicked, this,
        &WebcamTurnedOffOverlayWidget::acceptButtonClicked);
    connect(d->exitButton, &diduda::FlatButton::clicked, this,
        &WebcamTurnedOffOverlayWidget::declineButtonClicked);
    d->retranslate();
}

WebcamTurnedOffOverlayWidget::~WebcamTurnedOffOverlayWidget() = default;

void WebcamTurnedOffOverlayWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
