/*
 * Shows a presence dot and the first line of a status message as rich text. setMessage escapes
 * that line, lets the parser turn links and emoji into markup, adds the link picture in a second
 * pass and hands the result to the text widget. Link colour and emoji size are built into that
 * markup, whereas font and text colour go straight to the text widget. A clicked link is first
 * signalled, then opened.
 */
#include "ui/widgets/StatusMessageWidget.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/parser/ParseResult.h"
#include "duzi/parser/Parser.h"
#include "duzi/parser/ParserFactory.h"
#include "duzi/svg/CachedSvgPixmap.h"
#include "ui/helpers/Dpi.h"
#include "ui/url/UrlOpener.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <set>

namespace ui::widgets {

class StatusMessageWidgetPrivate
{
public:
    QLabel* icon = nullptr;
    diduda::PlainText* text = nullptr;
    QHBoxLayout* outer = nullptr;
    QColor linkColor = Qt::white;
    QString message;
    // In unscaled pixels; setMessage scales it for the screen.
    int emojiSize = 13;
    QString linkPicturePath;
    QSize linkPictureSize;
};

StatusMessageWidget::StatusMessageWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<StatusMessageWidgetPrivate>())
{
    d->icon = new QLabel(this);
    d->icon->setFixedWidth(helpers::dpiScaledX(6));
    d->icon->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 1, 0, 0)));
    d->text = new diduda::PlainText(this);
    // The text is rendered as markup, which is why setMessage has to escape what people typed.
    d->text->setTextFormat(Qt::RichText);
    d->text->setFont(robotoNormalFontPt(9));
    d->text->setTextColor(QColor(QStringLiteral("#ffffff")));
    connect(d->text, &diduda::PlainText::linkActivated, this, [this](const QString& link) {
        emit linkActivated(link);
        // fromUserInput also accepts an address typed without a scheme.
        url::openUrlWithLinkChecker(QUrl::fromUserInput(link), this);
    });
    auto* inner = new QHBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->addWidget(d->icon, 0, Qt::AlignVCenter);
    d->outer = new QHBoxLayout(this);
    d->outer->setContentsMargins(helpers::dpiScaledMargins(QMargins(2, 0, 0, 0)));
    d->outer->setSpacing(0);
    d->outer->addLayout(inner);
    d->outer->addWidget(d->text, 0, Qt::AlignVCenter);
    // The stretch takes the spare width, so dot and text stay together at the left.
    d->outer->addStretch();
}

StatusMessageWidget::~StatusMessageWidget() = default;

void StatusMessageWidget::setStatus(int presence)
{
    // Any value other than 1, 2 or 3 ends up with the offline picture.
    QString path = QStringLiteral(":/resources/images/common/status-offline.svg");
    if (presence == 1)
        path = QStringLiteral(":/resources/images/common/status-online.svg");
    else if (presence == 2)
        path = QStringLiteral(":/resources/images/common/status-away.svg");
    else if (presence == 3)
        path = QStringLiteral(":/resources/images/common/status-dnd.svg");
    d->icon->setPixmap(cachedSvgPixmap(path, helpers::dpiScaledSize(QSize(6, 6)), Qt::transparent));
}

void StatusMessageWidget::setMessage(
    const QString& text, const QString& linkPicturePath, const QSize& linkPictureSize)
{
    // The whole text is kept for message(), although only its first line is shown.
    d->message = text;
    d->linkPicturePath = linkPicturePath;
    d->linkPictureSize = linkPictureSize;
    // Escaping comes before parsing, so typed markup stays visible text while the parser's own
    // tags survive: "a<b" followed by a second line becomes "a&lt;b". Without a parser factory
    // this escaped line is shown as it is.
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0).toHtmlEscaped();
    QString html = firstLine;
    // Links and emoji pictures only: what people type as ":)" or "--" stays as they typed it.
    if (duzi::parser::ParserFactory* factory = duzi::parser::parserFactory()) {
        const int emoji = helpers::dpiScaledX(d->emojiSize);
        duzi::parser::ParseOptions options;
        options.arguments[duzi::parser::Link] = { d->linkColor.name(QColor::HexArgb) };
        options.arguments[duzi::parser::Emoji] = { true, emoji, emoji };
        // Every emoji has a character beyond ASCII: a plain-ASCII line is not searched for them, and
        // the catalogue (megabytes with its search tables) waits for the first line that may hold one.
        const bool mayHoldEmoji
            = std::any_of(firstLine.cbegin(), firstLine.cend(), [](QChar c) { return c.unicode() > 0x7f; });
        // "Back at 5" is searched for links only; "Café" is searched for both kinds, as é is above
        // 0x7f. Escaping adds nothing but ASCII, so testing the escaped line gives the same answer
        // as testing the typed one.
        const std::set<int> kinds = mayHoldEmoji ? std::set<int> { duzi::parser::Link, duzi::parser::Emoji }
                                                 : std::set<int> { duzi::parser::Link };
        html = factory->parser(kinds)->parse(html, options)->render();
        // This pass works on the first one's output, where the links are already markup, so the
        // two cannot change places. An empty path leaves the links without a picture.
        if (!linkPicturePath.isEmpty()) {
            // The caller gives the picture's size for this screen already.
            duzi::parser::ParseOptions icon;
            // The picture travels inside the markup as base64 PNG data, with its width and height
            // passed as strings.
            icon.arguments[duzi::parser::LinkIcon]
                = { pixmapToBase64Png(cachedSvgPixmap(linkPicturePath, linkPictureSize, Qt::transparent)),
                      QString::number(linkPictureSize.width()), QString::number(linkPictureSize.height()) };
            html = factory->parser({ duzi::parser::LinkIcon })->parse(html, icon)->render();
        }
    }
    d->text->setText(html);
    updateGeometry();
}

QString StatusMessageWidget::message() const
{
    return d->message;
}

void StatusMessageWidget::setLinkColor(const QColor& color)
{
    d->linkColor = color;
}

void StatusMessageWidget::setEmojiSize(int size)
{
    // The markup already shown keeps its emoji size; the new one counts from the next setMessage.
    d->emojiSize = size;
}

void StatusMessageWidget::setTextColor(const QColor& color)
{
    d->text->setTextColor(color);
}

void StatusMessageWidget::setTextFont(const QFont& font)
{
    d->text->setFont(font);
}

void StatusMessageWidget::setBackgroundColor(const QColor& color)
{
    QPalette palette = d->text->palette();
    palette.setColor(QPalette::Window, color);
    d->text->setPalette(palette);
}

void StatusMessageWidget::setLayoutContentsMargins(const QMargins& margins)
{
    // Taken as given, without the DPI scaling the constructor applies to its own margins.
    d->outer->setContentsMargins(margins);
}

void StatusMessageWidget::setLayoutSpacing(int spacing)
{
    // This is the gap between dot and text, since the inner layout holds the dot alone.
    d->outer->setSpacing(spacing);
}

diduda::PlainText* StatusMessageWidget::textLabel() const
{
    return d->text;
}

QSize StatusMessageWidget::sizeHint() const
{
    const QMargins margins = d->outer->contentsMargins();
    const QSize text = d->text->sizeHint();
    // The width adds up what stands in the row: margins of 2 and 0, a dot of 6, no spacing and a
    // text of 80 make 88.
    return { margins.left() + d->icon->width() + d->outer->spacing() + margins.right() + text.width(),
        text.height() };
}

} // namespace ui::widgets
