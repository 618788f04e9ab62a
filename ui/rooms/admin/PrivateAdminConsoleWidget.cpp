/*
 * Builds the window of a private room's admin console and turns its controls into signals, leaving
 * loading, checking and saving to whoever listens. The constructor creates and lays out the
 * controls and ends by filling in their texts. User actions go out as signals of
 * PrivateAdminConsoleWidget, while results come back through its setters. Error labels trade
 * places with spacers of fixed height, so a validity change moves the form little. The Save button
 * depends on two stored flags, the owner's wish and the busy state, so the setters may come in
 * either order.
 */
#include "ui/rooms/admin/PrivateAdminConsoleWidget.h"

#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/StandInTitleBar.h"
#include "duzi/display/Fonts.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "duzi/utils/TextUtils.h"
#include "ui/controls/SpinnerWithBg.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/browser/CreatePrivateRoomWidget.h"
#include "ui/rooms/browser/RoomFields.h"
#include "ui/style/Presets.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledMargins;
using helpers::dpiScaledSize;
using helpers::dpiScaledX;
using helpers::dpiScaledY;

namespace {

// The form shares its texts with the private-room creation form and the common words.
QString privateConsoleBrowserText(const char* text)
{
    // The text comes in as a variable, so the extraction tool cannot tie it to this context.
    // Callers therefore wrap each literal in QT_TRANSLATE_NOOP with the same context name; with a
    // different one the lookup would miss and the English source text would show.
    return QCoreApplication::translate("RoomsBrowser", text);
}

QString privateConsoleGeneralText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

QString privateConsoleOwnText(const char* text)
{
    return QCoreApplication::translate("AdminConsole", text);
}

diduda::PlainText* privateConsoleLabel(QWidget* parent)
{
    auto* label = new diduda::PlainText(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(robotoNormalFontPt(11));
    label->setTextColor(QColor(QStringLiteral("#808080")));
    return label;
}

// Takes height and text margins unscaled and scales them here, so passing scaled values would
// scale them twice. The font is used as given. The corner radius is half the scaled height by
// integer division, which rounds the ends fully: a scaled height of 23 gives 11.
diduda::FlatButton* privateConsoleButton(int height, const QFont& font, const QMargins& textMargins,
    const QString& accessibleName, QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setFixedHeight(dpiScaledY(height));
    button->setBorderRadius(dpiScaledY(height) / 2);
    button->setFont(font);
    button->setTextContentsMargins(dpiScaledMargins(textMargins));
    button->setAccessibleName(accessibleName);
    button->setAccessibleDescription(accessibleName);
    return button;
}

// The line is one device pixel high at every scale, unlike the spacing around it, which is scaled.
diduda::Separator* privateConsoleSeparator(QWidget* parent)
{
    auto* line = new diduda::Separator(parent);
    line->setFixedHeight(1);
    line->setColor(QColor(QStringLiteral("#E1E1E1")));
    line->setBackgroundColor(QColor(QStringLiteral("#E1E1E1")));
    return line;
}

} // namespace

// State and child pointers of the window. It is a QObject so that it can be the context of the
// lambda connections: when it is destroyed with the window's members, before the child controls
// go, those connections end with it and cannot reach freed state. The child pointers are not owned
// here; Qt's parent chain deletes them.
class PrivateAdminConsoleWidgetPrivate : public QObject
{
public:
    // The owner's last wish for the Save button, kept apart from the button's real state so that
    // it survives a busy period.
    bool saveEnabled = false;
    bool busy = false;
    diduda::FlatButton* saveButton = nullptr;
    diduda::FlatButton* cancelButton = nullptr;
    diduda::FlatButton* regenerateButton = nullptr;
    diduda::FlatButton* clearButton = nullptr;
    diduda::FlatButton* deleteRoomButton = nullptr;
    diduda::PlainText* roomNameLabel = nullptr;
    diduda::PlainText* linkLabel = nullptr;
    diduda::PlainText* historyLabel = nullptr;
    diduda::PlainText* deletionLabel = nullptr;
    diduda::PlainText* passwordHint = nullptr;
    // Kept as a pointer because its top margin changes with the password's validity.
    QHBoxLayout* hintRow = nullptr;
    // The name as given, kept so that the title can be rebuilt after a language change.
    QString roomName;
    CreatePrivateRoomWidgetAvatar* picture = nullptr;
    diduda::PlainText* deletePictureLink = nullptr;
    QLabel* linkIcon = nullptr;
    widgets::SvgImage* historyIcon = nullptr;
    controls::SpinnerWithBg* clearSpinner = nullptr;
    QLabel* deletionIcon = nullptr;
    RoomFields* fields = nullptr;
    // Each spacer holds the place of an error label and is visible when that label is not.
    QWidget* nameErrorSpacer = nullptr;
    QWidget* passwordErrorSpacer = nullptr;
    QWidget* content = nullptr;
    // Back pointer, set first in the window's constructor; retranslate() needs it for the title.
    PrivateAdminConsoleWidget* q = nullptr;

    // Puts the spacing below the password back to its valid layout as soon as the user types,
    // without waiting for the next setPasswordValidity(). The margins must match the valid case
    // there, or the hint would jump.
    void onPasswordTyped()
    {
        passwordErrorSpacer->show();
        hintRow->setContentsMargins(dpiScaledMargins(QMargins(12, 8, 0, 0)));
    }

    // Resets the spacing as typing does, then sets the hint's strength: full black when a password
    // is required, otherwise black at alpha 51 of 255, which is 20 percent.
    void onPasswordToggled(bool checked)
    {
        onPasswordTyped();
        passwordHint->setTextColor(checked ? QColor(0, 0, 0) : QColor(0, 0, 0, 51));
    }

    // Sets all visible texts again from the current translation. It uses nearly every child
    // pointer without a check, so it may run only once the constructor has created them all.
    void retranslate()
    {
        // The name goes in through a single arg() call, so a room name that itself contains "%1"
        // is inserted as it stands.
        q->setWindowTitle(QCoreApplication::translate("General", "Admin Console: %1")
                              .arg(duzi::utils::displayedLine(roomName)));
        fields->requirePasswordCheckBox()->setText(privateConsoleBrowserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Require a password")));
        fields->passwordEdit()->setPlaceholderText(privateConsoleBrowserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Password")));
        // Underlined by its font, so the text stays plain.
        deletePictureLink->setText(privateConsoleGeneralText(QT_TRANSLATE_NOOP("General", "Delete")));
        regenerateButton->setText(privateConsoleBrowserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Regenerate")));
        deleteRoomButton->setText(privateConsoleGeneralText(QT_TRANSLATE_NOOP("General", "Delete")));
        clearButton->setText(privateConsoleOwnText(QT_TRANSLATE_NOOP("AdminConsole", "Clear")));
        cancelButton->setText(privateConsoleGeneralText(QT_TRANSLATE_NOOP("General", "Cancel")));
        saveButton->setText(privateConsoleBrowserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Save Changes")));
        roomNameLabel->setText(privateConsoleBrowserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Room Name")));
        linkLabel->setText(privateConsoleBrowserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Regenerate room link")));
        historyLabel->setText(privateConsoleOwnText(QT_TRANSLATE_NOOP("AdminConsole", "Clear chat history")));
        deletionLabel->setText(privateConsoleBrowserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Delete this room")));
        passwordHint->setText(privateConsoleBrowserText(QT_TRANSLATE_NOOP("RoomsBrowser", "Only people who know the password can join your chat room.")));
    }
};

PrivateAdminConsoleWidget::PrivateAdminConsoleWidget()
    : QWidget(nullptr)
    , d(std::make_unique<PrivateAdminConsoleWidgetPrivate>())
{
    // Must precede retranslate(), which reaches the window through this pointer.
    d->q = this;
    setObjectName(QStringLiteral("PrivateAdminConsoleWidget"));
    // Turns off the default title bar hints, so that the maximise and full-screen buttons can be
    // left out of this fixed-size window.
    setWindowFlag(Qt::CustomizeWindowHint, true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(QStringLiteral("#FFFFFF")));
    setPalette(p);
    setAutoFillBackground(true);

    d->picture = new CreatePrivateRoomWidgetAvatar(this);
    d->picture->setCursor(Qt::PointingHandCursor);
    connect(d->picture, &CreatePrivateRoomWidgetAvatar::clicked, this, &PrivateAdminConsoleWidget::changeAvatarClicked);

    d->linkIcon = new QLabel(this);
    d->linkIcon->setFixedSize(dpiScaledSize(QSize(14, 12)));
    d->linkIcon->setPixmap(cachedSvgPixmap(QStringLiteral(":/resources/images/common/refresh.svg"),
        dpiScaledSize(QSize(14, 12)), QColor(Qt::transparent)));
    d->deletionIcon = new QLabel(this);
    d->deletionIcon->setFixedSize(dpiScaledSize(QSize(12, 12)));
    d->deletionIcon->setPixmap(cachedSvgPixmap(QStringLiteral(":/resources/images/common/delete.svg"),
        dpiScaledSize(QSize(12, 12)), QColor(Qt::transparent)));
    d->historyIcon = new widgets::SvgImage(QStringLiteral(":/resources/images/admin_console/clear_private_chatlog_icon.svg"),
        dpiScaledSize(QSize(14, 18)), this);
    d->clearSpinner = new controls::SpinnerWithBg(this);
    d->clearSpinner->setObjectName(QStringLiteral("PrivateConsole_ClearSpinner"));
    d->clearSpinner->setFixedSize(dpiScaledSize(QSize(23, 23)));
    d->clearSpinner->setArcColor(Qt::white);
    d->clearSpinner->setBackgroundColor(QColor(QStringLiteral("#868686")));
    d->clearSpinner->setBackgroundWidth(dpiScaledX(3));
    d->clearSpinner->setArcWidth(dpiScaledX(4));
    d->clearSpinner->setArcLength(30);
    // The explicit hide keeps the spinner from appearing together with the window, and makes
    // isClearingHistory() false from the start.
    d->clearSpinner->hide();

    d->roomNameLabel = privateConsoleLabel(this);
    d->linkLabel = privateConsoleLabel(this);
    d->historyLabel = privateConsoleLabel(this);
    d->deletionLabel = privateConsoleLabel(this);
    d->passwordHint = new diduda::PlainText(this);
    d->passwordHint->setTextFormat(Qt::PlainText);
    QFont hintFont = robotoNormalFontPt(9);
    hintFont.setWeight(25);
    d->passwordHint->setFont(hintFont);
    // Same colour as onPasswordToggled() sets for an unchecked box, since no toggle has happened
    // yet.
    d->passwordHint->setTextColor(QColor(0, 0, 0, 51));
    d->passwordHint->setWordWrap(true);

    d->fields = new RoomFields(this);
    d->fields->requirePasswordCheckBox()->setTextColor(QColor(QStringLiteral("#808080")));
    // Both error labels start hidden and both spacers start shown, which is the valid state of the
    // two validity setters.
    d->fields->roomNameErrorLabel()->hide();
    d->fields->passwordErrorLabel()->hide();
    // textEdited reports user typing but not setText(), so filling in a password from code does
    // not pass through here.
    connect(d->fields->passwordEdit(), &QLineEdit::textEdited, d.get(), [this] { d->onPasswordTyped(); });
    connect(d->fields->requirePasswordCheckBox(), &diduda::BaseButton::toggled, d.get(),
        [this](bool checked) { d->onPasswordToggled(checked); });
    // These signals are passed on unchanged, so the owner can listen to the window without knowing
    // its form controls.
    connect(d->fields, &RoomFields::roomNameEdited, this, &PrivateAdminConsoleWidget::roomNameEdited);
    connect(d->fields, &RoomFields::passwordEdited, this, &PrivateAdminConsoleWidget::passwordEdited);
    connect(d->fields, &RoomFields::passwordEnabledChanged, this, &PrivateAdminConsoleWidget::passwordEnabledChanged);

    d->deletePictureLink = new diduda::PlainText(this);
    d->deletePictureLink->setObjectName(QStringLiteral("PrivateConsole_DeletePicture"));
    QFont linkFont = robotoNormalFontPt(10);
    linkFont.setUnderline(true);
    d->deletePictureLink->setFont(linkFont);
    d->deletePictureLink->setTextColor(QColor(QStringLiteral("#FF745F")));
    d->deletePictureLink->setClickable(true);
    d->deletePictureLink->setCursor(Qt::PointingHandCursor);
    // Stays hidden until the owner calls setDeletePictureVisible(true).
    d->deletePictureLink->hide();

    // Shared look of the three action buttons at the right edge of their rows; they differ in
    // font, text margins and accessible name.
    const auto rowButton = [this](const QFont& font, const QMargins& margins, const QString& name) {
        auto* button = privateConsoleButton(23, font, margins, name, this);
        button->setContentAlignment(Qt::AlignCenter);
        button->setContentsMargins(QMargins());
        button->setBackgroundColors(ui::style::secondaryButtonBackgroundColors());
        button->setBorderColors(ui::style::secondaryButtonBorderColors());
        button->setTextColors(ui::style::secondaryButtonTextColors());
        button->setAnimationDuration(100);
        return button;
    };
    d->regenerateButton = rowButton(robotoNormalFontPt(10), QMargins(21, 0, 20, 0), QStringLiteral("Regenerate Room Link"));
    // This font is sized in pixels, so the size is scaled before it is passed; the point sizes of
    // the other buttons are passed unscaled.
    d->clearButton = rowButton(robotoNormalFontPx(dpiScaledY(13)), QMargins(18, 0, 18, 0), QStringLiteral("Clear Chat History"));
    d->deleteRoomButton = rowButton(robotoNormalFontPt(10), QMargins(22, 0, 21, 0), QStringLiteral("Delete This Room"));
    d->saveButton = privateConsoleButton(37, robotoNormalFontPt(11), QMargins(14, 0, 13, 0), QStringLiteral("Save Changes"), this);
    d->saveButton->setBorderVisible(false);
    const QColor white(QStringLiteral("#ffffff"));
    d->saveButton->setBackgroundColors(diduda::StateColors(QColor(QStringLiteral("#5ab9fb")),
        QColor(QStringLiteral("#71c5ff")), QColor(QStringLiteral("#51b0f2")), QColor(QStringLiteral("#A9DBFE"))));
    d->saveButton->setTextColors(diduda::StateColors(white, white, white, white));
    d->saveButton->setAnimationDuration(0);
    // Agrees with the initial saveEnabled of false; the button waits for setSaveEnabled(true).
    d->saveButton->setEnabled(false);
    d->cancelButton = privateConsoleButton(37, robotoNormalFontPt(11), QMargins(29, 0, 28, 0), QStringLiteral("Cancel"), this);
    d->cancelButton->setBackgroundColors(ui::style::outlinedButtonBackgroundColors());
    d->cancelButton->setTextColors(ui::style::outlinedButtonTextColors());
    d->cancelButton->setBorderColors(ui::style::outlinedButtonBorderColors());
    d->cancelButton->setAnimationDuration(0);
    // Object names are fixed identifiers and do not follow the language, so controls can be found
    // by them whatever their text.
    d->regenerateButton->setObjectName(QStringLiteral("PrivateConsole_Regenerate"));
    d->clearButton->setObjectName(QStringLiteral("PrivateConsole_Clear"));
    d->deleteRoomButton->setObjectName(QStringLiteral("PrivateConsole_DeleteRoom"));
    d->saveButton->setObjectName(QStringLiteral("PrivateConsole_Save"));
    d->cancelButton->setObjectName(QStringLiteral("PrivateConsole_Cancel"));

    connect(d->deletePictureLink, &diduda::PlainText::clicked, this, &PrivateAdminConsoleWidget::deleteAvatarClicked);
    connect(d->regenerateButton, &diduda::BaseButton::clicked, this, &PrivateAdminConsoleWidget::regenerateClicked);
    connect(d->clearButton, &diduda::BaseButton::clicked, this, &PrivateAdminConsoleWidget::clearHistoryClicked);
    connect(d->deleteRoomButton, &diduda::BaseButton::clicked, this, &PrivateAdminConsoleWidget::deleteRoomClicked);
    connect(d->cancelButton, &diduda::BaseButton::clicked, this, &PrivateAdminConsoleWidget::cancelClicked);
    connect(d->saveButton, &diduda::BaseButton::clicked, this, &PrivateAdminConsoleWidget::saveChangesClicked);

    setContentsMargins(0, 0, 0, 0);
    // The size is fixed, so the column below must absorb height changes itself, which its stretch
    // does.
    setFixedSize(dpiScaledX(516), dpiScaledY(608));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(new diduda::StandInTitleBar(this), 0, 0);
    // The controls were created as children of the window; adding them to the layouts below makes
    // them children of this widget.
    d->content = new QWidget(this);
    grid->addWidget(d->content, 1, 0);
    auto* column = new QVBoxLayout(d->content);
    column->setContentsMargins(dpiScaledMargins(QMargins(30, 30, 30, 15)));
    column->setSpacing(0);

    auto* pictureRow = new QHBoxLayout;
    pictureRow->setContentsMargins(0, 0, 0, 0);
    pictureRow->setSpacing(0);
    pictureRow->addWidget(d->picture, 0, Qt::AlignCenter);
    pictureRow->addSpacing(dpiScaledX(21));
    pictureRow->addWidget(d->deletePictureLink, 0, Qt::AlignLeft | Qt::AlignVCenter);
    pictureRow->addStretch(1);
    column->addLayout(pictureRow);
    column->addSpacing(dpiScaledY(29));
    column->addWidget(d->roomNameLabel);
    column->addSpacing(dpiScaledY(17));
    // The form's edits, labels and check box are placed one by one, so that spacers and separators
    // can stand between them.
    column->addWidget(d->fields->roomNameEdit());
    column->addSpacing(dpiScaledY(2));
    // A hidden widget takes no room in a box layout, so either this spacer or the error label
    // after it counts towards the height.
    d->nameErrorSpacer = new QWidget(this);
    d->nameErrorSpacer->setFixedHeight(dpiScaledY(16));
    column->addWidget(d->nameErrorSpacer);
    column->addWidget(d->fields->roomNameErrorLabel());
    // Adds the scaled gap before the line, the line itself and a fixed gap of 20 after it. The gap
    // is 2 after the fields, whose spacers already add room, and 20 between the action rows.
    const auto separatorBlock = [&](int before) {
        column->addSpacing(dpiScaledY(before));
        column->addWidget(privateConsoleSeparator(this));
        column->addSpacing(dpiScaledY(20));
    };
    separatorBlock(2);
    column->addWidget(d->fields->requirePasswordCheckBox(), 0, Qt::AlignLeft);
    column->addSpacing(dpiScaledY(16));
    column->addWidget(d->fields->passwordEdit());
    column->addSpacing(dpiScaledY(2));
    column->addWidget(d->fields->passwordErrorLabel());
    d->hintRow = new QHBoxLayout;
    d->hintRow->setContentsMargins(dpiScaledMargins(QMargins(12, 8, 0, 0)));
    d->hintRow->addWidget(d->passwordHint);
    column->addLayout(d->hintRow);
    d->passwordErrorSpacer = new QWidget(this);
    d->passwordErrorSpacer->setFixedHeight(dpiScaledY(17));
    column->addWidget(d->passwordErrorSpacer);
    separatorBlock(2);
    // Builds one row of icon, label and button, with an optional spinner; null means no spinner.
    // The stretch sits left of the spinner, so showing the spinner takes space from the stretch
    // and the button stays where it is.
    const auto actionRow = [&](QWidget* icon, QWidget* label, QWidget* spinner, QWidget* button) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(icon, 0, Qt::AlignCenter);
        row->addSpacing(dpiScaledX(9));
        row->addWidget(label, 0, Qt::AlignVCenter);
        row->addStretch(1);
        if (spinner) {
            row->addWidget(spinner, 0, Qt::AlignCenter);
            row->addSpacing(dpiScaledX(5));
        }
        row->addWidget(button, 0, Qt::AlignCenter);
        column->addLayout(row);
    };
    actionRow(d->linkIcon, d->linkLabel, nullptr, d->regenerateButton);
    separatorBlock(20);
    actionRow(d->historyIcon, d->historyLabel, d->clearSpinner, d->clearButton);
    separatorBlock(20);
    actionRow(d->deletionIcon, d->deletionLabel, nullptr, d->deleteRoomButton);
    column->addSpacing(dpiScaledY(30));
    // Takes up the spare height, keeping Cancel and Save at the bottom when an error label is
    // taller or shorter than its spacer.
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch(1);
    buttons->addWidget(d->cancelButton);
    buttons->addSpacing(dpiScaledX(13));
    buttons->addWidget(d->saveButton);
    column->addLayout(buttons);
    // Comes last because it writes to controls created throughout the constructor.
    d->retranslate();
}

// Defined here, where the private class is complete, because unique_ptr needs the full type to
// delete it.
PrivateAdminConsoleWidget::~PrivateAdminConsoleWidget() = default;

// Changes the title, not the name field; setRoomData() fills the field and leaves the title alone.
void PrivateAdminConsoleWidget::setRoomName(const QString& name)
{
    d->roomName = name;
    d->retranslate();
}

// Fills the form from loaded values; an empty password means that none is required. The check box
// is handled before the texts, so the password is written after any reaction to the toggle.
void PrivateAdminConsoleWidget::setRoomData(const QString& name, const QString& password)
{
    diduda::CheckBox* box = d->fields->requirePasswordCheckBox();
    const bool wanted = !password.isEmpty();
    // setChecked() signals nothing when the state stays the same, so the signal is then sent by
    // hand and listeners still learn the state. With an unchecked box and an empty password, for
    // example, wanted is false and passwordEnabledChanged(false) is emitted here.
    if (box->isChecked() != wanted)
        box->setChecked(wanted);
    else
        emit d->fields->passwordEnabledChanged(wanted);
    {
        // Blocks the edit's own signals so that loaded text does not pass for a change. The inner
        // scope ends the block right after the password is set; the name's block lasts to the end
        // of the method.
        const QSignalBlocker blockPassword(d->fields->passwordEdit());
        d->fields->passwordEdit()->setText(password);
    }
    const QSignalBlocker blockName(d->fields->roomNameEdit());
    d->fields->roomNameEdit()->setText(name);
}

void PrivateAdminConsoleWidget::setPicture(const QPixmap& picture)
{
    // A null picture is ignored and the present one stays; clearPicture() is the way to remove it.
    // The delete link is not touched here.
    if (!picture.isNull())
        d->picture->setPicture(picture);
}

void PrivateAdminConsoleWidget::clearPicture()
{
    d->picture->reset();
    d->deletePictureLink->hide();
}

void PrivateAdminConsoleWidget::setDeletePictureVisible(bool visible)
{
    d->deletePictureLink->setVisible(visible);
}

// Independent of setBusy(), which leaves the clear button alone, so clearing can run while the
// rest of the form is usable. No flag is stored: isClearingHistory() reads the state back from the
// spinner.
void PrivateAdminConsoleWidget::setClearingHistory(bool clearing)
{
    d->clearButton->setEnabled(!clearing);
    d->clearSpinner->setVisible(clearing);
}

// Swaps the error label and its spacer, then passes the result and text to the form. The hint's
// top margin drops from 8 to 2 unscaled units while the error shows, and onPasswordTyped()
// restores it.
void PrivateAdminConsoleWidget::setPasswordValidity(bool valid, const QString& text)
{
    d->fields->passwordErrorLabel()->setVisible(!valid);
    d->passwordErrorSpacer->setVisible(valid);
    d->fields->setPasswordValid(valid, text);
    d->hintRow->setContentsMargins(dpiScaledMargins(valid ? QMargins(12, 8, 0, 0) : QMargins(12, 2, 0, 0)));
}

void PrivateAdminConsoleWidget::setNameValidity(bool valid, const QString& text)
{
    d->fields->roomNameErrorLabel()->setVisible(!valid);
    d->nameErrorSpacer->setVisible(valid);
    d->fields->setRoomNameValid(valid, text);
}

// Stores the wish even while busy. After setBusy(true), setSaveEnabled(true) leaves the button
// disabled, and setBusy(false) then enables it.
void PrivateAdminConsoleWidget::setSaveEnabled(bool enabled)
{
    d->saveEnabled = enabled;
    d->saveButton->setEnabled(enabled && !d->busy);
}

// Locks the form and its actions, apart from clearing the history, which has its own state. When
// the lock ends, Save returns to the stored wish rather than simply being enabled.
void PrivateAdminConsoleWidget::setBusy(bool busy)
{
    d->busy = busy;
    d->fields->setBusy(busy);
    d->cancelButton->setEnabled(!busy);
    d->regenerateButton->setEnabled(!busy);
    d->deleteRoomButton->setEnabled(!busy);
    // The link is switched by its clickable flag, so its visibility remains with
    // setDeletePictureVisible().
    d->deletePictureLink->setClickable(!busy);
    d->picture->setEnabled(!busy);
    d->saveButton->setEnabled(!busy && d->saveEnabled);
}

// Picture size in scaled pixels, with each side scaled along its own axis, so the result need not
// be square.
QSize PrivateAdminConsoleWidget::pictureSize()
{
    return QSize(dpiScaledX(73), dpiScaledY(73));
}

RoomFields* PrivateAdminConsoleWidget::roomFields() const
{
    return d->fields;
}

bool PrivateAdminConsoleWidget::isBusy() const
{
    return d->busy;
}

// Reports the effective state, so it is false during a busy period even if saving was allowed
// before.
bool PrivateAdminConsoleWidget::isSaveButtonEnabled() const
{
    return d->saveButton->isEnabled();
}

// Uses isHidden() and not isVisible(), which would also be false whenever the window itself is not
// shown. isDeletePictureVisible() does the same.
bool PrivateAdminConsoleWidget::isClearingHistory() const
{
    return !d->clearSpinner->isHidden();
}

bool PrivateAdminConsoleWidget::isDeletePictureVisible() const
{
    return !d->deletePictureLink->isHidden();
}

void PrivateAdminConsoleWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Runs after the base handler, so that the error labels are updated for the new size.
    d->fields->updateErrorLabels();
}

// Qt sends LanguageChange when a translator is installed or removed; the texts are then set again
// in the open window, with no need to rebuild it.
void PrivateAdminConsoleWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms
