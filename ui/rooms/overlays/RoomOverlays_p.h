/*
 * Declares what the room overlays share: a column builder that stacks their rows, factories for
 * their texts and buttons, and one private data class per overlay. The data classes hold raw
 * pointers that start null and have no destructor, so they delete nothing themselves and the
 * widgets' lifetime must be settled elsewhere. Texts are set apart from construction, in
 * retranslate(), which makes a change of language possible without building the overlay again.
 */
#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

namespace diduda {
class FlatButton;
class LineEdit;
class PlainText;
} // namespace diduda

namespace ui::rooms {

class PasswordRequiredOverlayWidget;

// The column every overlay centres in itself: stretch, icon, the member's rows, button row, stretch.
class OverlayColumn
{
public:
    OverlayColumn(QWidget* overlay, const QString& iconFile, int maximumWidth = 480);

    void addGap(int height);
    void addRow(QWidget* row, int gapBefore, bool centred = false);
    void addSeparator(int gapBefore);
    // One button or two, 10 apart, centred.
    void addButtons(int gapBefore, diduda::FlatButton* first, diduda::FlatButton* second = nullptr);
    void finish();

    // Null until a layout is assigned; it is a plain pointer, so destroying the OverlayColumn
    // leaves the layout alone.
    QVBoxLayout* box = nullptr;
};

diduda::PlainText* makeOverlayTitle();
diduda::PlainText* makeOverlayBody(int alpha, bool wrap, bool centred);

enum class OverlayButtonColors { Outlined, Green, Secondary, Webcam };
diduda::FlatButton* makeOverlayButton(OverlayButtonColors colors, int minimumWidth);

// "<b>value</b>" with the value escaped, or empty.
QString boldEscaped(const QString& value);

class JoinRoomFailedMessageOverlayWidgetPrivate
{
public:
    void retranslate();

    diduda::PlainText* title = nullptr;
    diduda::FlatButton* closeButton = nullptr;
};

class PasswordRequiredOverlayWidgetPrivate
{
public:
    void retranslate();
    void setErrorShown(bool shown);

    diduda::PlainText* title = nullptr;
    diduda::LineEdit* passwordEdit = nullptr;
    diduda::PlainText* errorLabel = nullptr;
    // In the error line's place while the password is being checked.
    QWidget* verifyingRow = nullptr;
    diduda::PlainText* verifyingLabel = nullptr;
    diduda::FlatButton* enterButton = nullptr;
    diduda::FlatButton* cancelButton = nullptr;
};

class RoomBannedOverlayWidgetPrivate
{
public:
    void retranslate();
    void updateTitle();

    diduda::PlainText* title = nullptr;
    diduda::PlainText* firstBody = nullptr;
    diduda::PlainText* secondBody = nullptr;
    diduda::FlatButton* closeButton = nullptr;
    // Kept as values and not just inside the title's text, so a new title can be composed when a
    // name or the language changes.
    QString roomName;
    QString adminName;
};

class RoomBouncedOverlayWidgetPrivate
{
public:
    void retranslate();
    void updateTitle();

    diduda::PlainText* title = nullptr;
    diduda::PlainText* hoursText = nullptr;
    diduda::PlainText* etiquette = nullptr;
    diduda::PlainText* listHeading = nullptr;
    // The empty braces set all four entries to null.
    diduda::PlainText* bullets[4] = {};
    diduda::FlatButton* ratingInfoButton = nullptr;
    diduda::FlatButton* closeButton = nullptr;
    QString roomName;
    QString adminName;
};

class WebcamRequiredOverlayWidgetPrivate
{
public:
    void retranslate();

    diduda::PlainText* title = nullptr;
    diduda::PlainText* body = nullptr;
    diduda::FlatButton* startButton = nullptr;
    diduda::FlatButton* exitButton = nullptr;
};

class WebcamTurnedOffOverlayWidgetPrivate
{
public:
    void retranslate();
    void updateElidedButtonToolTips();

    // Unlike the other private classes here, this one carries a pointer to a widget. No
    // constructor takes it, so it has to be assigned before anything uses it.
    QWidget* q = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* body = nullptr;
    diduda::FlatButton* keepButton = nullptr;
    diduda::FlatButton* exitButton = nullptr;
};

} // namespace ui::rooms
