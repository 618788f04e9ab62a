/*
 * Builds the name and password inputs of a private room inside a widget the caller supplies, and
 * sets their enabled state, colours and error lines. The checkbox governs the password edit: a
 * change of it empties the edit and drops its error before passwordEnabledChanged goes out.
 * Validation is left to the caller, who can listen to the edit signals and report the verdict
 * through setRoomNameValid() and setPasswordValid(). Error heights depend on the labels' current
 * width, so updateErrorLabels() has to follow a change of width.
 */
#include "ui/rooms/browser/RoomFields.h"

#include "diduda/CheckBox.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"

#include <QFontMetrics>

#include <cmath>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// The fixed height is a starting value; fitErrorLabelHeight() replaces it once a message is set or
// cleared.
diduda::PlainText* makeRoomFieldError(QWidget* host)
{
    auto* line = new diduda::PlainText(host);
    line->setFont(robotoNormalFontPt(9));
    line->setTextColor(QColor(255, 62, 62, 193));
    line->setFixedHeight(dpiScaledY(20));
    line->setWordWrap(true);
    return line;
}

// Colour index 0 is the normal look and 1 the error look, chosen later with setVariant(). The
// focused border has its own red for index 1, so focus does not hide an error.
diduda::LineEdit* makeRoomFieldEdit(QWidget* host, int pointSize, const QString& accessibleName)
{
    auto* edit = new diduda::LineEdit(host);
    edit->setTextColors(diduda::StateColors(Qt::black));
    edit->setPlaceholderColors(diduda::StateColors(blackAlpha76()));
    edit->setFixedHeight(dpiScaledY(30));
    edit->setFont(robotoNormalFontPt(pointSize));
    edit->setBorderVisible(true);
    const QColor red(QStringLiteral("#F47A7D"));
    const QColor deepRed(QStringLiteral("#EE464A"));
    diduda::StateColors border;
    border.setColors(0, QColor(0, 0, 0, 38), QColor(0, 0, 0, 76), QColor(0, 0, 0, 76), QColor(0, 0, 0, 18));
    border.setColors(1, red, deepRed, deepRed, red);
    edit->setBorderColors(border);
    diduda::StateColors focusedBorder;
    const QColor blue(QStringLiteral("#71C5FF"));
    focusedBorder.setColors(0, blue, blue, blue, blue);
    focusedBorder.setColors(1, red, deepRed, deepRed, red);
    edit->setFocusedBorderColors(focusedBorder);
    const QColor grey(QStringLiteral("#F8F8F8"));
    diduda::StateColors background;
    background.setColors(0, grey, grey, grey, grey);
    edit->setBackgroundColors(background);
    diduda::StateColors focusedBackground;
    focusedBackground.setColors(0, Qt::white, Qt::white, Qt::white, Qt::white);
    edit->setFocusedBackgroundColors(focusedBackground);
    edit->setAccessibleName(accessibleName);
    edit->setAccessibleDescription(accessibleName);
    return edit;
}

// As many text lines as the message needs at the line's width; at least one.
void fitErrorLabelHeight(diduda::PlainText* line)
{
    const QFontMetrics metrics(line->font());
    const int textWidth = metrics.horizontalAdvance(line->text());
    int lines = 1;
    // The cast keeps the fraction that integer division would lose: 450 pixels of text on a 200
    // pixel line give 2.25, hence 3 lines. A label without a width yet counts as one line, which
    // also avoids dividing by zero.
    if (line->width() > 0 && line->width() < textWidth)
        lines = int(std::ceil(double(textWidth) / line->width()));
    line->setFixedHeight(lines * metrics.height());
}

} // namespace

// Holds plain pointers: the widgets belong to the host through Qt's parent relation, so destroying
// RoomFields alone leaves them in place.
class RoomFieldsPrivate
{
public:
    // Shared by typing, toggling and setPasswordValid(true). The text is emptied before the height
    // is fitted, which brings the label back to one line.
    void clearPasswordError()
    {
        passwordError->setText(QString());
        passwordError->hide();
        passwordEdit->setVariant(0);
        fitErrorLabelHeight(passwordError);
    }

    QWidget* host = nullptr;
    RoomFields* q = nullptr;
    diduda::LineEdit* roomNameEdit = nullptr;
    diduda::CheckBox* requirePassword = nullptr;
    diduda::LineEdit* passwordEdit = nullptr;
    diduda::PlainText* passwordError = nullptr;
    diduda::PlainText* roomNameError = nullptr;
};

RoomFields::RoomFields(QWidget* parent)
    : QObject(parent)
    , d(std::make_unique<RoomFieldsPrivate>())
{
    d->host = parent;
    d->q = this;
    d->passwordError = makeRoomFieldError(parent);
    d->passwordError->hide();
    d->roomNameError = makeRoomFieldError(parent);
    d->roomNameEdit = makeRoomFieldEdit(parent, 11, QStringLiteral("Room Name"));

    d->requirePassword = new diduda::CheckBox(parent);
    d->requirePassword->setWordWrap(true);
    d->requirePassword->setMaximumWidth(dpiScaledX(551));
    d->requirePassword->setMinimumHeight(dpiScaledY(18));
    d->requirePassword->setMaximumHeight(dpiScaledY(36));
    d->requirePassword->setFont(robotoNormalFontPt(10));
    d->requirePassword->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    d->requirePassword->setIndicatorAlignment(Qt::AlignTop);
    d->requirePassword->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 3, 0, 0)));
    d->requirePassword->setTextAlignment(Qt::AlignTop);
    d->requirePassword->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(0, 1, 0, 0)));
    d->requirePassword->setFont(robotoNormalFontPt(11));
    d->requirePassword->setAccessibleName(QStringLiteral("Require Password (Checkbox)"));
    d->requirePassword->setAccessibleDescription(QStringLiteral("Require Password (Checkbox)"));

    d->passwordEdit = makeRoomFieldEdit(parent, 10, QStringLiteral("Password"));
    // Typed as any password is: not readable over the user's shoulder.
    d->passwordEdit->setEchoMode(QLineEdit::Password);

    connect(d->roomNameEdit, &QLineEdit::textEdited, this, &RoomFields::roomNameEdited);
    // The old error is dropped before the signal goes out, so a listener that validates at once
    // can set a new one that lasts.
    connect(d->passwordEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        d->clearPasswordError();
        emit passwordEdited(text);
    });
    // Runs on ticking as well as unticking, so a typed password does not outlive a change of the
    // box. Clearing the edit from code raises no textEdited, hence no passwordEdited.
    connect(d->requirePassword, &diduda::BaseButton::toggled, this, [this](bool checked) {
        d->passwordEdit->setEnabled(checked);
        d->passwordEdit->clear();
        d->clearPasswordError();
        emit passwordEnabledChanged(checked);
    });
    d->requirePassword->setChecked(false);
    // Set directly, since an already unticked box need not emit toggled on setChecked(false).
    d->passwordEdit->setEnabled(false);
    QPalette palette = d->passwordEdit->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 51));
    d->passwordEdit->setPalette(palette);
}

RoomFields::~RoomFields() = default;

diduda::LineEdit* RoomFields::roomNameEdit() const
{
    return d->roomNameEdit;
}

diduda::CheckBox* RoomFields::requirePasswordCheckBox() const
{
    return d->requirePassword;
}

diduda::LineEdit* RoomFields::passwordEdit() const
{
    return d->passwordEdit;
}

diduda::PlainText* RoomFields::roomNameErrorLabel() const
{
    return d->roomNameError;
}

diduda::PlainText* RoomFields::passwordErrorLabel() const
{
    return d->passwordError;
}

// Texts are returned untrimmed. Unticking the box has emptied the password edit, so the password
// is then empty unless code filled it.
PrivateRoomData RoomFields::data() const
{
    return { d->roomNameEdit->text(), d->passwordEdit->text() };
}

// Clearing from code raises no edit signals, but unticking a ticked box runs the toggled handler,
// so listeners get passwordEnabledChanged(false).
void RoomFields::clear()
{
    d->passwordEdit->clear();
    d->roomNameEdit->clear();
    d->requirePassword->setChecked(false);
}

void RoomFields::setRoomNameValid(bool valid, const QString& message)
{
    if (valid) {
        // The label is emptied but not hidden, so it keeps the height of one line, whereas the
        // password's label disappears.
        d->roomNameError->setText(QString());
        d->roomNameEdit->setVariant(0);
    } else {
        d->roomNameError->setText(message);
        d->roomNameEdit->setVariant(1);
    }
    fitErrorLabelHeight(d->roomNameError);
}

void RoomFields::setPasswordValid(bool valid, const QString& message)
{
    if (valid) {
        d->clearPasswordError();
        return;
    }
    d->passwordError->setText(message);
    d->passwordError->show();
    d->passwordEdit->setVariant(1);
    fitErrorLabelHeight(d->passwordError);
}

void RoomFields::setBusy(bool busy)
{
    d->roomNameEdit->setEnabled(!busy);
    d->requirePassword->setEnabled(!busy);
    // Leaving the busy state must not open the password edit by itself: with the box unticked,
    // setBusy(false) keeps it disabled.
    d->passwordEdit->setEnabled(!busy && d->requirePassword->isChecked());
}

void RoomFields::updateErrorLabels()
{
    fitErrorLabelHeight(d->roomNameError);
    fitErrorLabelHeight(d->passwordError);
}

} // namespace ui::rooms
