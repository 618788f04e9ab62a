#pragma once

#include "domain/chatlog/Mention.h"
#include "ui/chatlog/FontScale.h"

#include <QColor>
#include <QObject>
#include <QTextObjectInterface>
#include <QVector>

class QTextDocument;
class QWidget;

namespace diduda {
class FlatButton;
} // namespace diduda

namespace duzi::emojione {
class EmojiStorage;
} // namespace duzi::emojione

namespace ui::chatlog {

// The object type of the final extra text ("(edited)", the time of a grouped row).
constexpr int finalExtraTextObjectType = QTextFormat::UserObject + 1;

// Draws the final extra text: a short gap after the message, the text in the secondary colour,
// centred on a line of the secondary line height.
class MessageFinalExtraTextObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    enum Property {
        TextProperty = 1,
        FontScaleProperty = 2,
    };

    explicit MessageFinalExtraTextObject(QObject* parent = nullptr);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
        const QTextFormat& format) override;
};

// A document with margins 0 and the final extra text handler registered.
QTextDocument* createMessageDocument(QObject* parent);
// Empties the document; its lines are at least the chat line height of the scale.
void resetDocument(QTextDocument* document, FontScale scale);
// How a mirrored document's paragraphs read: people's words in the direction of each paragraph's
// own first letter, the program's own lines (which may start with a name) in the row's.
enum class ParagraphDirection { OwnFirstLetter, Row };
// Lays the document out for a row of that direction. Left to right every paragraph reads left to
// right from the left edge; right to left the lines start at the right edge, beside the sender.
void setDocumentLayoutDirection(QTextDocument* document, Qt::LayoutDirection direction,
    ParagraphDirection paragraphs = ParagraphDirection::OwnFirstLetter);
// Inserts the text as plain characters with web links and e-mail addresses as anchors.
void fillMessageDocument(
    QTextDocument* document, const QString& text, int fontKind, const QColor& color, FontScale scale);
// Text from other people as it is shown (duzi::utils::displayedText), applied to a filled document
// once its ranges are marked: controls dropped, each line isolated so an override stays inside.
void sealOthersText(QTextDocument* document);
void insertPlainText(
    QTextDocument* document, const QString& text, int fontKind, const QColor& color, FontScale scale);
// Marks the user's chosen words (the core word highlighter) on a light yellow background.
void highlightChosenWords(QTextDocument* document, int fontKind, const QColor& foreground, FontScale scale);
void highlightDocumentRanges(
    QTextDocument* document, const QVector<brevont::domain::ExtractedMention>& mentions);
// Colours the characters [start, end), keeping their font and anchors.
void highlightRange(
    QTextDocument* document, int start, int end, const QColor& foreground, const QColor& background);
// Replaces emoji characters by pictures of the line height, from the application's catalogue.
void insertEmojiImages(QTextDocument* document);
void insertEmojiImages(QTextDocument* document, const duzi::emojione::EmojiStorage* catalogue);
void appendFinalExtraText(QTextDocument* document, const QString& text, int fontKind, FontScale scale);
void removeFinalExtraText(QTextDocument* document);
// The plain text of positions [start, end) of the document: emoji pictures give their characters
// back, line breaks stay, the final extra text and other objects are left out.
QString documentPlainText(const QTextDocument* document, int start, int end);
// The address a link's text opens: mailto for e-mail addresses, http when no scheme is written.
QString linkTarget(const QString& linkText);

// The small menu button floating over the bottom-right corner of a hovered row.
diduda::FlatButton* createShowMenuButton(QWidget* parent);

} // namespace ui::chatlog
