/*
 * Lays out the console as a column of header, log, separator and command row, and turns input into
 * signals. Return in the command line emits the text, Clear Log emits its own signal and changes
 * nothing here, and the arrow keys are caught by an event filter in the private object. In the
 * other direction the owner pushes content in through appendLines, clear and setCommandText.
 */
#include "ui/im/ImAdminConsoleWidget.h"
#include "ui/im/ImAdminConsoleWidget_p.h"

#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/Separator.h"
#include "diduda/TextEdit.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/im/ImWidgetTopPanel.h"
#include "ui/style/Presets.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextCursor>
#include <QVBoxLayout>

namespace ui::im {

ImAdminConsoleWidget::ImAdminConsoleWidget(ImWidgetTopPanel* header, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<ImAdminConsoleWidgetPrivate>(this))
{
    d->header = header;
    QPalette own = palette();
    own.setColor(QPalette::Window, Qt::white);
    setPalette(own);
    // A child widget does not paint its Window colour by itself; without this the white set above
    // would not show.
    setAutoFillBackground(true);

    d->log = new diduda::TextEdit(this);
    d->log->setObjectName(QStringLiteral("ImAdminConsole_Log"));
    d->log->setReadOnly(true);
    QFont courier(QStringLiteral("Courier"));
    // Whatever face fontconfig puts in Courier's place, it is a fixed-pitch one.
    courier.setStyleHint(QFont::TypeWriter);
    d->log->setFont(courier);
    d->log->setFrameShape(QFrame::NoFrame);
    d->log->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Fully transparent, so the white of the console shows through the log.
    d->log->setBackgroundColors(diduda::StateColors(QColor(0, 0, 0, 0)));
    d->log->setBorderColors(diduda::StateColors(Qt::white));
    QPalette logPalette = d->log->palette();
    logPalette.setColor(QPalette::Text, Qt::black);
    d->log->setPalette(logPalette);

    auto* separator = new diduda::Separator(this);
    separator->setFixedHeight(helpers::dpiScaledY(1));
    separator->setColor(style::separatorColor());

    d->command = new diduda::LineEdit(this);
    d->command->setObjectName(QStringLiteral("ImAdminConsole_Command"));
    d->command->setAttribute(Qt::WA_MacShowFocusRect, false);
    d->command->setFixedHeight(helpers::dpiScaledY(36));
    d->command->setFont(robotoNormalFontPt(11));
    d->command->setFrame(false);
    d->command->setBorderVisible(false);
    d->command->setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 0, 6, 0)));
    d->command->setPlaceholderText(QStringLiteral("Input a command..."));
    d->command->setPlaceholderColors(diduda::StateColors(QColor("#858585")));
    d->command->setBackgroundColors(diduda::StateColors(Qt::white));
    d->command->setFocusedBackgroundColors(diduda::StateColors(Qt::white));
    d->command->setTextColors(diduda::StateColors(Qt::black));
    // QLineEdit has no signal for the arrow keys, so the private object watches the key presses.
    d->command->installEventFilter(d.get());

    d->clearButton = new diduda::FlatButton(QStringLiteral("Clear Log"), this);
    d->clearButton->setObjectName(QStringLiteral("ImAdminConsole_Clear"));
    d->clearButton->setAttribute(Qt::WA_MacShowFocusRect, false);
    d->clearButton->setFixedHeight(helpers::dpiScaledY(28));
    d->clearButton->setFont(robotoNormalFontPt(11));
    // The qualified name calls QWidget's function directly, whatever FlatButton may declare under
    // the same name.
    d->clearButton->QWidget::setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 0, 6, 0)));
    d->clearButton->setBorderRadius(0);

    auto* commandRow = new QHBoxLayout;
    commandRow->setSpacing(0);
    commandRow->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 0, 5, 0)));
    commandRow->addWidget(d->command, 1);
    commandRow->addWidget(d->clearButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the header to the layout makes this widget its parent and so its owner. A null header
    // leaves the log at the top.
    if (header)
        layout->addWidget(header);
    layout->addWidget(d->log, 1);
    layout->addWidget(separator);
    layout->addLayout(commandRow);
    // Giving focus to the console puts the cursor in the command line.
    setFocusProxy(d->command);

    connect(d->command, &QLineEdit::returnPressed, this, [this] {
        // The text is copied before the line is cleared, and the line is cleared before the signal
        // goes out, so a listener that calls setCommandText does not have its text wiped. An empty
        // line is sent as well.
        const QString text = d->command->text();
        d->command->clear();
        emit sendCommandRequested(text);
    });
    connect(d->clearButton, &diduda::BaseButton::clicked, this, &ImAdminConsoleWidget::clearTextLogButtonClicked);
}

ImAdminConsoleWidget::~ImAdminConsoleWidget() = default;

// Reports Up and Down without consuming them: the base filter returns false, so the command line
// still receives the key.
bool ImAdminConsoleWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == command && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up)
            emit owner->keyUpPressed();
        else if (key == Qt::Key_Down)
            emit owner->keyDownPressed();
    }
    return QObject::eventFilter(watched, event);
}

void ImAdminConsoleWidget::appendLines(const QStringList& lines)
{
    // Inserted as plain text: a server line with markup shows its characters.
    QTextCursor cursor(d->log->document());
    cursor.movePosition(QTextCursor::End);
    // An empty log already has one empty paragraph, which the first text uses; adding a block
    // there would leave a blank line on top.
    if (!d->log->document()->isEmpty())
        cursor.insertBlock();
    // U+2028 breaks the line without starting a paragraph. The lines "a" and "b" become one
    // paragraph shown on two lines.
    cursor.insertText(lines.join(QChar(0x2028)));
    // The insertion used a separate cursor, so the view's own cursor is moved to bring the newest
    // text into view. This also drops any selection.
    d->log->moveCursor(QTextCursor::End);
}

void ImAdminConsoleWidget::clear()
{
    d->log->clear();
    d->command->clear();
}

void ImAdminConsoleWidget::setCommandText(const QString& text)
{
    d->command->setText(text);
}

} // namespace ui::im
