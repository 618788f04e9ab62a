/*
 * Builds and edits the text document behind a chat message. A document is created with its object
 * handler, reset to one formatted block, filled with text and links, then coloured, sealed or
 * given emoji images, and may end in one extra object drawn by the handler. Sealing and emoji
 * replacement change the number of characters, so work that uses offsets into the original text
 * has to come before them. Emoji take their size from the line height that resetDocument sets.
 * documentPlainText goes the other way and turns emoji images back into text.
 */
#include "ui/chatlog/MessageDocument.h"

#include "core/Core.h"
#include "core/helpers/WordHighlighter.h"
#include "diduda/FlatButton.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/emojione/Emoji.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EmojiImageHtml.h"
#include "duzi/parser/EntryPart.h"
#include "duzi/parser/LinkDetection.h"
#include "duzi/utils/TextUtils.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/helpers/Dpi.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QMap>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace ui::chatlog {

namespace {

// Marks the image names that insertEmojiImages creates; documentPlainText recognises emoji by it,
// so both have to use the same prefix.
const QString emojiImagePrefix = QStringLiteral("emoji-");

// Typed emoticons become their emoji by the rule the copied text and the notification cards follow
// (duzi::parser::emoticonSpans), addresses left whole. Done in the document, so links and mention
// colours stay on their characters.
void insertEmoticonEmoji(QTextDocument* document, const duzi::emojione::EmojiStorage* catalogue)
{
    // The document's own characters, one per position; its block breaks read as line breaks.
    const int length = document->characterCount() - 1;
    // characterCount includes the closing paragraph mark, which is left out: "ab" counts 3 and
    // gives a length of 2, an empty document gives 0.
    QString text(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i) {
        const QChar c = document->characterAt(i);
        text[i] = c == QChar::ParagraphSeparator ? QLatin1Char('\n') : c;
    }
    const std::vector<duzi::parser::EmoticonSpan> spans = duzi::parser::emoticonSpans(text, *catalogue);
    // From the last, so the positions still to edit stay valid.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
        QTextCursor cursor(document);
        cursor.setPosition(span->start);
        cursor.setPosition(span->start + span->length, QTextCursor::KeepAnchor);
        cursor.insertText(span->emoji->text());
    }
}

// Shared by the documents of the whole process and keyed by image path alone, so it holds one size
// per emoji. QPixmap ties its use to the GUI thread.
QMap<QString, QPixmap>& emojiPixmapCache()
{
    static QMap<QString, QPixmap> cache;
    return cache;
}

QTextCharFormat documentTextFormat(int fontKind, const QColor& color, FontScale scale)
{
    QTextCharFormat format;
    format.setFont(ui::chatlog::chatFont(fontKind, scale));
    format.setForeground(color);
    return format;
}

} // namespace

MessageFinalExtraTextObject::MessageFinalExtraTextObject(QObject* parent)
    : QObject(parent)
{
}

// Reserves the gap plus the text's width. With an average character width of 7 the gap is int(4.9)
// = 4, so a text 30 wide takes 34. drawObject computes the same gap; if the two differed, the text
// would no longer fit its place.
QSizeF MessageFinalExtraTextObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const QTextCharFormat charFormat = format.toCharFormat();
    const QFontMetrics metrics(charFormat.font());
    const int gap = int(metrics.averageCharWidth() * 0.7);
    const QString text = format.property(TextProperty).toString();
    // The huge rectangle sets no practical limit, so the text is measured at its natural width.
    const int width = metrics.boundingRect(0, 0, 0xffffff, 0xffffff, Qt::AlignVCenter, text).width();
    // The scale travels in the format because one handler serves objects of different scales.
    const FontScale scale = fontScaleFromVariant(format.property(FontScaleProperty));
    return QSizeF(gap + width, metrics::secondaryLineHeight(scale));
}

void MessageFinalExtraTextObject::drawObject(
    QPainter* painter, const QRectF& rect, QTextDocument* document, int position, const QTextFormat& format)
{
    const QFont font = format.toCharFormat().font();
    const int gap = int(QFontMetrics(font).averageCharWidth() * 0.7);
    // A paragraph read right to left ends at its left: the gap then lies on the object's right,
    // between it and the message.
    const bool rightToLeft = document && document->findBlock(position).textDirection() == Qt::RightToLeft;
    // The painter is in the middle of drawing the document, so font, pen and direction have to be
    // restored for what follows.
    painter->save();
    painter->setFont(font);
    painter->setPen(colors::secondaryText());
    painter->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // For an object from x = 100 to 134 with a gap of 4, the text gets 104 to 134, or 100 to 130
    // when read right to left. AlignAbsolute stops Qt from swapping left and right under the
    // right-to-left direction.
    painter->drawText(rightToLeft ? rect.adjusted(0, 0, -gap, 0) : rect.adjusted(gap, 0, 0, 0),
        Qt::AlignVCenter | Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft),
        format.property(TextProperty).toString());
    painter->restore();
}

QTextDocument* createMessageDocument(QObject* parent)
{
    auto* document = new QTextDocument(parent);
    document->setDocumentMargin(0);
    document->setIndentWidth(0);
    // The handler belongs to this document's layout and is its child, so it goes with the
    // document. Without it the object added by appendFinalExtraText would have neither size nor
    // drawing.
    document->documentLayout()->registerHandler(
        finalExtraTextObjectType, new MessageFinalExtraTextObject(document));
    return document;
}

namespace {

// The alignment in the default text option is the sole record of mirroring. Setting that alignment
// elsewhere would also change the direction of paragraphs.
bool documentMirrored(const QTextDocument* document)
{
    return document->defaultTextOption().alignment().testFlag(Qt::AlignRight);
}

Qt::LayoutDirection paragraphDirection(const QTextDocument* document)
{
    return documentMirrored(document) ? Qt::LayoutDirectionAuto : Qt::LeftToRight;
}

} // namespace

// Updates the default option and then the blocks already there, so it works before or after the
// text is filled in; resetDocument reads the same option for its new block.
void setDocumentLayoutDirection(
    QTextDocument* document, Qt::LayoutDirection direction, ParagraphDirection paragraphs)
{
    QTextOption option = document->defaultTextOption();
    const bool mirrored = direction == Qt::RightToLeft;
    option.setAlignment(mirrored ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft);
    // Mirrored paragraphs carry no direction of their own, so this one, when set, holds for them.
    option.setTextDirection(mirrored && paragraphs == ParagraphDirection::Row
            ? Qt::RightToLeft
            : Qt::LayoutDirectionAuto);
    document->setDefaultTextOption(option);
    // Read after the option is stored, because it is derived from the new alignment.
    const Qt::LayoutDirection blockDirection = paragraphDirection(document);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().layoutDirection() == blockDirection)
            continue;
        // setBlockFormat replaces the whole format, so a changed copy is used to keep the line
        // height.
        QTextBlockFormat format = block.blockFormat();
        format.setLayoutDirection(blockDirection);
        QTextCursor(block).setBlockFormat(format);
    }
}

// Clearing drops the block format, so direction and line height are set again on the one empty
// block that remains; blocks split from it later inherit them.
void resetDocument(QTextDocument* document, FontScale scale)
{
    document->clear();
    QTextBlockFormat block;
    block.setLayoutDirection(paragraphDirection(document));
    // A minimum, so taller content can still stretch a line. insertEmojiImages reads this number
    // as the side of its images.
    block.setLineHeight(metrics::lineHeight(scale), QTextBlockFormat::MinimumHeight);
    QTextCursor(document).setBlockFormat(block);
}

namespace {

// The document takes U+FDD0 and U+FDD1 (its own frame marks) in inserted text as line breaks, so a
// sealed document could no longer drop them. Swapped for another noncharacter of the same length,
// which the document keeps as a character: positions found in the text stay valid and the seal
// drops it.
QString insertableText(QString text)
{
    for (QChar& unit : text) {
        if (unit.unicode() == 0xfdd0 || unit.unicode() == 0xfdd1)
            unit = QChar(0xffff);
    }
    return text;
}

} // namespace

// Expects an empty document, as the cursor starts at position 0. Text between links is inserted
// with the plain format given explicitly; without it, text after a link would take over the link's
// format.
void fillMessageDocument(
    QTextDocument* document, const QString& original, int fontKind, const QColor& color, FontScale scale)
{
    const QString text = insertableText(original);
    duzi::parser::initTopLevelDomains();
    const QTextCharFormat plain = documentTextFormat(fontKind, color, scale);
    QTextCursor cursor(document);
    int from = 0;
    // The catalogue the row's emoticons are drawn from, so an emoticon after an address is left out
    // of it by the same list.
    core::Core* core = core::Core::instance();
    // Without a Core the links are still found, just without the emoticon list.
    const duzi::emojione::EmojiStorage* emoticons = core ? core->emojiFileManager() : nullptr;
    const std::vector<duzi::parser::LinkRange> links
        = emoticons ? duzi::parser::findLinks(text, emoticons) : duzi::parser::findLinks(text);
    for (const duzi::parser::LinkRange& link : links) {
        if (link.first > from)
            cursor.insertText(text.mid(from, link.first - from), plain);
        // second is the link's last character, hence the + 1: a link from 4 to 8 takes 5
        // characters, and the plain text goes on at 9.
        const QString linkText = text.mid(link.first, link.second - link.first + 1);
        QTextCharFormat anchor = plain;
        anchor.setForeground(colors::link());
        anchor.setAnchor(true);
        anchor.setAnchorHref(linkTarget(linkText));
        anchor.setFontUnderline(true);
        cursor.insertText(linkText, anchor);
        from = link.second + 1;
    }
    // The rest after the last link, or the whole text when there is none.
    if (from < text.size())
        cursor.insertText(text.mid(from), plain);
}

// Applies the edits that displayedLineEdits finds for each block: closing marks at its end,
// dropped ranges within it, and an isolate mark at its start.
void sealOthersText(QTextDocument* document)
{
    // Blocks from the last, each edited from its end, so the positions still to edit stay valid.
    for (QTextBlock block = document->lastBlock(); block.isValid(); block = block.previous()) {
        const QString text = block.text();
        const duzi::utils::DisplayedLineEdits edits = duzi::utils::displayedLineEdits(text, 0, text.size());
        // The edits count from the block's start: in a block at position 10, a dropped pair (3, 2)
        // selects 13 to 15.
        const int start = block.position();
        QTextCursor cursor(document);
        if (edits.closingMarks > 0) {
            cursor.setPosition(start + text.size());
            cursor.insertText(QString(edits.closingMarks, duzi::utils::isolateEndMark()));
        }
        for (int i = edits.dropped.size() - 1; i >= 0; --i) {
            cursor.setPosition(start + edits.dropped.at(i).first);
            cursor.setPosition(
                start + edits.dropped.at(i).first + edits.dropped.at(i).second, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        if (edits.isolated) {
            cursor.setPosition(start);
            cursor.insertText(QString(duzi::utils::lineIsolateMark()));
        }
    }
}

QString linkTarget(const QString& linkText)
{
    if (duzi::parser::hasKnownScheme(linkText))
        return linkText;
    // An address without a scheme and with an @ before any slash is an e-mail address.
    const int at = linkText.indexOf(QLatin1Char('@'));
    const int slash = linkText.indexOf(QLatin1Char('/'));
    if (at > 0 && (slash < 0 || at < slash)
        && !linkText.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return QStringLiteral("mailto:") + linkText;
    if (linkText.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return linkText;
    return QStringLiteral("http://") + linkText;
}

// Inserts at the start of the document and looks for no links, but makes the same character swap
// as fillMessageDocument.
void insertPlainText(
    QTextDocument* document, const QString& text, int fontKind, const QColor& color, FontScale scale)
{
    QTextCursor(document).insertText(insertableText(text), documentTextFormat(fontKind, color, scale));
}

void highlightChosenWords(QTextDocument* document, int fontKind, const QColor& foreground, FontScale scale)
{
    core::Core* c = core::Core::instance();
    core::helpers::WordHighlighter* highlighter = c ? c->wordHighlighter() : nullptr;
    if (!highlighter)
        return;
    QTextCharFormat format = documentTextFormat(fontKind, foreground, scale);
    format.setBackground(QColor(0xff, 0xf3, 0xb8));
    // toPlainText yields one character per document position, so the offsets found in it can be
    // used for the cursor directly.
    const auto found = highlighter->highlight(document->toPlainText());
    for (const auto& part : found.parts) {
        QTextCursor cursor(document);
        cursor.setPosition(part->start);
        // end is the last character of the word, while a cursor stands between characters: 4 to 6
        // selects 4 up to 7, three characters.
        cursor.setPosition(part->end + 1, QTextCursor::KeepAnchor);
        // Replaces the whole format, which is why font and colour were built above; highlightRange
        // merges instead.
        cursor.setCharFormat(format);
    }
}

// Offsets refer to the text as it was filled in. Where mentions overlap, the later one's colours
// win.
void highlightDocumentRanges(
    QTextDocument* document, const QVector<brevont::domain::ExtractedMention>& mentions)
{
    for (const brevont::domain::ExtractedMention& mention : mentions) {
        const QColor background
            = mention.mention.addressesOthers ? colors::lightBlueE9F5FB() : colors::lightYellowFDF4CC();
        highlightRange(document, mention.start, mention.end, colors::blue1895D2(), background);
    }
}

void highlightRange(
    QTextDocument* document, int start, int end, const QColor& foreground, const QColor& background)
{
    // The last position a cursor can take. With five characters it is 5: a range of 3 to 9 shrinks
    // to 3 to 5, while 7 to 9 becomes 5 to 5 and is skipped. An end before the start collapses to
    // the start. Unbounded, setPosition would refuse the value and leave the cursor where it was.
    const int last = document->characterCount() - 1;
    start = qBound(0, start, last);
    end = qBound(start, end, last);
    if (start == end)
        return;
    QTextCharFormat format;
    format.setForeground(foreground);
    format.setBackground(background);
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // Merging changes the two colours and keeps the font and a link's target.
    cursor.mergeCharFormat(format);
}

void insertEmojiImages(QTextDocument* document)
{
    core::Core* c = core::Core::instance();
    insertEmojiImages(document, c ? c->emojiFileManager() : nullptr);
}

// Turns emoticons into emoji text first, so that the walk below has one form to look for, then
// replaces each emoji it finds with an image. Without a catalogue the document stays as it is.
void insertEmojiImages(QTextDocument* document, const duzi::emojione::EmojiStorage* catalogue)
{
    if (!catalogue || document->isEmpty())
        return;
    insertEmoticonEmoji(document, catalogue);
    QTextCursor cursor(document);
    while (!cursor.atEnd()) {
        // One step can cover several code units, such as a surrogate pair, and the whole selection
        // is looked up.
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        duzi::emojione::Emoji* emoji = catalogue->emojiByText(cursor.selectedText());
        if (!emoji) {
            // Moves the anchor up to the cursor; otherwise the next step would extend the
            // selection instead of starting a new one.
            cursor.clearSelection();
            continue;
        }
        const int side = int(cursor.blockFormat().lineHeight());
        const QSize size(side, side);
        const QString path = emoji->imagePath();
        QMap<QString, QPixmap>& cache = emojiPixmapCache();
        // A change of font scale or screen scale asks for another size, so the old picture is
        // dropped and rendered again. A line height of 20 at a pixel ratio of 2 needs 40 × 40
        // device pixels.
        if (cache.contains(path) && cache.value(path).size() != ui::helpers::toDevicePixels(size))
            cache.remove(path);
        if (!cache.contains(path))
            cache.insert(path, renderSvgPixmap(path, size, Qt::transparent));
        const QPixmap pixmap = cache.value(path);
        const QString name = emojiImagePrefix + emoji->name();
        cursor.removeSelectedText();
        // Registered under its name before the image is inserted, so the layout can find it.
        document->addResource(QTextDocument::ImageResource, QUrl(name), pixmap);
        QTextImageFormat image;
        image.setName(name);
        // The pixmap counts device pixels, but the layout works in logical ones; the 40 × 40
        // picture has to take up 20 × 20.
        const QSize logical = ui::helpers::fromDevicePixels(pixmap.size());
        image.setWidth(logical.width());
        image.setHeight(logical.height());
        // The image leaves just an object character in the text, so the emoji's own text is kept
        // here for documentPlainText.
        image.setProperty(QTextFormat::UserProperty, emoji->text());
        image.setVerticalAlignment(QTextCharFormat::AlignBottom);
        cursor.insertImage(image);
        cursor.clearSelection();
    }
}

// Adds one object character at the end; its text lives in the format's properties, where the
// handler reads it to measure and draw. A second call adds a second object, so an old one has to
// be removed first.
void appendFinalExtraText(QTextDocument* document, const QString& text, int fontKind, FontScale scale)
{
    QTextCharFormat format;
    format.setObjectType(finalExtraTextObjectType);
    format.setProperty(MessageFinalExtraTextObject::TextProperty, text);
    format.setProperty(MessageFinalExtraTextObject::FontScaleProperty, fontScaleToVariant(scale));
    format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    format.setFont(ui::chatlog::chatFont(fontKind, scale));
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

void removeFinalExtraText(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // At the end of the document charFormat describes the character before the cursor, so this
    // tests whether the last character is the extra object. If it is not, nothing is removed.
    if (cursor.charFormat().objectType() != finalExtraTextObjectType)
        return;
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// Takes document positions, end excluded. For "Hi", an emoji image and "!", the range 1 to 3 gives
// "i" and the emoji's text. Other object characters, such as the final extra text, are left out.
QString documentPlainText(const QTextDocument* document, int start, int end)
{
    QString text;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.position() >= end)
            break;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool emoji = format.isImageFormat()
                && format.toImageFormat().name().startsWith(emojiImagePrefix, Qt::CaseSensitive);
            const QString fragmentText = fragment.text();
            // Neighbouring images with the same format share a fragment, so a repeated emoji has
            // to be written once per character, not once per fragment.
            for (int i = 0; i < fragmentText.size(); ++i) {
                const int position = fragment.position() + i;
                if (position < start || position >= end)
                    continue;
                if (emoji)
                    text += format.property(QTextFormat::UserProperty).toString();
                else if (fragmentText.at(i) != QChar::ObjectReplacementCharacter)
                    text += fragmentText.at(i);
            }
        }
        // A block's length includes its separator: "ab" at position 0 has length 3 and its
        // separator at 2. The last block's closing mark is not a line break and is skipped.
        const int separator = block.position() + block.length() - 1;
        if (block.next().isValid() && separator >= start && separator < end)
            text += QLatin1Char('\n');
    }
    return text;
}

diduda::FlatButton* createShowMenuButton(QWidget* parent)
{
    auto* button = new diduda::FlatButton(parent);
    button->setIcon(QStringLiteral(":/resources/images/common/message_show_menu_button_icon"));
    button->setFixedSize(ui::helpers::dpiScaledSize(QSize(24, 24)));
    button->setContentsMargins(QMargins());
    button->setBorderRadius(ui::helpers::dpiScaledXF(5.0));
    button->setBorderVisible(true);
    button->setBackgroundVisible(true);
    button->setAnimationDuration(0);
    button->setCursor(Qt::PointingHandCursor);
    // Black at 38 of 255, about 15 percent opaque, so the border darkens what lies beneath it
    // instead of having a fixed grey.
    button->setBorderColors(diduda::StateColors(QColor(0, 0, 0, 38)));
    const QColor white(255, 255, 255);
    const QColor hover(0xFA, 0xFA, 0xFA);
    button->setBackgroundColors(diduda::StateColors(white, hover, hover, white));
    return button;
}

} // namespace ui::chatlog
