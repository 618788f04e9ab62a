// The text row: its layout agrees with computeTextMessageHeight, margins, final text, hover, painting.

#include "ui/chatlog/TextMessageWidget.h"
#include "ui/chatlog/TextMessageWidget_p.h"

#include "core/Core.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/emojione/EmojiStorage.h"
#include "support/Shots.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/chatlog/MessageStateWidgets.h"
#include "ui/chatlog/UrlPreviewWidget.h"
#include "ui/chatlog/UsernameWidget.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using ui::chatlog::FontScale;
using ui::chatlog::MessageBackgroundStyle;
using ui::chatlog::MessageRowData;
using ui::chatlog::TextMessageWidget;
using ui::chatlog::TextMessageWidgetPrivate;

namespace {

// Checks the text row against the size function that measures it: a record is measured first, a
// widget is filled from the same record and laid out at that size, and its children must then fit.
// The other tests set up single rows and look at margins, document text, links, painted pixels and
// emitted signals. They reach child widgets through the private class, and hover is simulated by
// sending enter and leave events. Rows that are never shown are checked with isVisibleTo, while
// geometry and mouse tests show the row first. This text has two addresses and an emoji, so
// wrapping is tried with mixed content.
const QString textRowLongText = QStringLiteral(
    "A longer message that wraps over several lines: see https://example.test/page and www.sim.test, "
    "then some more words so that the last line is nearly full at several widths 😀 and done");

// Fills a row the way the delegate does, from the same record the size function gets.
void fillTextRow(TextMessageWidget* row, const MessageRowData& data)
{
    row->setFontScale(data.fontScale);
    row->setUsername(QStringLiteral("bob"));
    row->setText(data.text);
    row->setMentions({});
    row->setTextColor(QColor(26, 29, 31));
    row->setTime(data.timeText, QStringLiteral("Thursday 21:05"));
    row->setAchievement(0);
    row->setGiftBadgeVisible(false);
    row->setFlair(QString());
    // The picture has exactly the avatar size of the record's scale, so the avatar column is as
    // wide as the size function assumes.
    QPixmap avatar(ui::chatlog::metrics::avatarSize(data.fontScale));
    avatar.fill(Qt::darkCyan);
    row->setAvatar(avatar);
    row->setUsernameColor(QColor(Qt::darkBlue));
    row->setBackgroundStyle(MessageBackgroundStyle::None);
    row->setHighlightWords(true);
    row->setAvatarHidden(data.avatarHidden);
    row->setGroupedWithPrevious(data.grouped);
    row->setLocalId(7);
    row->setActionFailed(data.actionFailed);
    // The text is emptied when nothing failed, as a reused row must not keep the message of an
    // earlier failure.
    row->setActionFailedText(data.actionFailed ? QStringLiteral("Delete failed") : QString());
    row->setFlagged(data.flagged);
    // Only a flagged message can have its text hidden. For an unflagged one the revealed field is
    // ignored and the text stays visible.
    row->setTextVisible(data.flagged ? data.revealed : true);
    row->setEdited(data.edited);
    row->setAdminLevel(0);
    row->setHasUrlPreview(data.hasUrlPreview);
    // The preview's presence and its content are set by separate calls, so a record without a
    // preview also clears the content explicitly.
    if (data.hasUrlPreview) {
        row->setUrlPreview(QUrl(QStringLiteral("https://example.test/page")), data.urlPreviewFaviconUrl,
            data.urlPreviewSiteName, data.urlPreviewTitle, data.urlPreviewDescription);
    } else {
        row->clearUrlPreview();
    }
}

// Forces the row to exactly the computed size, so a height that is too small shows up as
// overlapping or cut children instead of the row growing. The layout is activated and events are
// processed so that geometry read afterwards is final.
void layOutTextRow(QWidget* row, int width, int height)
{
    row->setFixedSize(width, height);
    row->show();
    row->layout()->activate();
    QApplication::processEvents();
}

// Every visible child of the row lies inside it, and the text is not cut.
void expectTextRowFits(TextMessageWidget* row)
{
    // Only direct children are taken, because their geometry is in the row's own coordinates and
    // can be compared with its rect without mapping.
    for (QWidget* child : row->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The floating menu button is pinned to the bottom edge of rows shorter than itself.
        const bool floatingButton = child == TextMessageWidgetPrivate::get(row)->menuButton
            && row->height() < child->height() && child->geometry().bottom() == row->height() - 2;
        if (child->isVisible() && !floatingButton) {
            EXPECT_TRUE(row->rect().contains(child->geometry()))
                << child->metaObject()->className() << " " << child->geometry().y() << "+"
                << child->geometry().height() << " in " << row->height();
        }
    }
    auto* d = TextMessageWidgetPrivate::get(row);
    if (d->avatar->isVisible()) {
        EXPECT_EQ(d->avatar->geometry().top(), 4) << "beside the name line";
    }
    // The preview is created on demand, so the pointer may be null here. When shown it must be at
    // least as wide as the text and get its full preferred height.
    if (d->urlPreview && d->urlPreview->isVisible()) {
        EXPECT_GE(d->urlPreview->width(), d->label->width());
        EXPECT_GE(d->urlPreview->height(), d->urlPreview->sizeHint().height());
    }
    if (d->label->isVisible()) {
        // The document's laid-out height must fit in the label, or the last lines would be cut.
        // This says something only if the document was wrapped at the viewport's real width, which
        // the next check makes sure of.
        EXPECT_LE(d->label->document()->size().height(), d->label->height());
        EXPECT_EQ(d->label->document()->textWidth(), d->label->viewport()->width());
    }
}

// One combination of row states for the layout test. The fields are filled by position in the
// table below, so their order matters, and a variant that leaves out the last one has no preview.
struct TextRowVariant
{
    const char* name;
    bool grouped;
    bool avatarHidden;
    bool failed;
    bool flagged;
    bool revealed;
    bool edited;
    // 0 none, 1 every line, 2 title and description only.
    int preview = 0;
};

// The states are combined where they affect each other's height: grouping drops the name line, a
// failure adds a strip, and a flagged message shows its notice in place of the text, also when it
// has a preview.
const TextRowVariant textRowVariants[] = {
    { "plain", false, false, false, false, false, false },
    { "grouped", true, false, false, false, false, true },
    { "no avatars", false, true, false, false, false, false },
    { "grouped, no avatars", true, true, false, false, false, false },
    { "failed", false, false, true, false, false, false },
    { "failed, grouped", true, false, true, false, false, false },
    { "flagged", false, false, false, true, false, false },
    { "flagged, revealed", false, false, false, true, true, true },
    { "preview", false, false, false, false, false, false, 1 },
    { "partial preview, grouped", true, false, false, false, false, false, 2 },
    { "preview, flagged", false, false, false, true, false, false, 1 },
    { "preview, failed, no avatars", false, true, true, false, false, false, 1 },
};

TEST(TextMessageWidgetTest, RowLayoutAgreesWithTheSizeFunction)
{
    // Twelve variants at three scales, two widths and two texts make 144 rows. The short text
    // tests the minimum heights, the long one the wrapping.
    for (const TextRowVariant& variant : textRowVariants) {
        for (int level : { 0, 2, 6 }) {
            for (int width : { 420, 760 }) {
                for (const QString& text : { QStringLiteral("hi"), textRowLongText }) {
                    SCOPED_TRACE(testing::Message() << variant.name << ", scale " << level << ", width "
                                                    << width << ", " << text.size() << " characters");
                    MessageRowData data;
                    data.text = text;
                    data.timeText = QStringLiteral("21:05");
                    data.grouped = variant.grouped;
                    data.avatarHidden = variant.avatarHidden;
                    data.actionFailed = variant.failed;
                    data.flagged = variant.flagged;
                    data.revealed = variant.revealed;
                    data.edited = variant.edited;
                    data.hasUrlPreview = variant.preview != 0;
                    // Only preview kind 1 gets a favicon and a site name. Kind 2 leaves both
                    // empty, so a preview without those parts is measured as well.
                    if (variant.preview == 1) {
                        data.urlPreviewFaviconUrl
                            = QStringLiteral("http://127.0.0.1:1/site/example.test/favicon.ico");
                        data.urlPreviewSiteName = QStringLiteral("Example");
                    }
                    if (variant.preview != 0) {
                        data.urlPreviewTitle = QStringLiteral("A title of the linked page");
                        data.urlPreviewDescription = textRowLongText;
                    }
                    data.fontScale = FontScale(level);
                    data.width = width;
                    // The height comes from the record alone, before a widget exists. The row is
                    // then filled from the same record, so a difference between the two
                    // calculations makes the fit check fail.
                    const QSize size = ui::chatlog::computeTextMessageHeight(data);
                    ASSERT_EQ(size.width(), width);
                    TextMessageWidget row;
                    fillTextRow(&row, data);
                    layOutTextRow(&row, width, size.height());
                    expectTextRowFits(&row);
                    // Hovering a grouped row appends the time; the row was measured with it.
                    QEvent enter(QEvent::Enter);
                    QApplication::sendEvent(&row, &enter);
                    QApplication::processEvents();
                    expectTextRowFits(&row);
                }
            }
        }
    }
}

TEST(TextMessageWidgetTest, HeightsOfTheEdgeCases)
{
    const FontScale scale = FontScale::Level2;
    const int rowMargin = ui::chatlog::metrics::rowMargin(scale);
    // The avatar column is the top margin of 4, the avatar itself and the bottom row margin. A row
    // with a name can't be lower than this, however short its text.
    const int avatarColumn = 4 + rowMargin + ui::chatlog::metrics::avatarSize(scale).height();
    MessageRowData data;
    data.text = QStringLiteral("hi");
    data.width = 500;
    // A one-line row is as tall as its avatar column; grouped it has neither name nor avatar minimum.
    EXPECT_EQ(ui::chatlog::computeTextMessageHeight(data).height(),
        std::max(avatarColumn,
            4 + rowMargin + ui::chatlog::metrics::nameGap(scale)
                + 2 * ui::chatlog::metrics::lineHeight(scale)));
    // Without the name line the top margin becomes the row margin too, so one line of text needs
    // two row margins and one line height.
    data.grouped = true;
    EXPECT_EQ(ui::chatlog::computeTextMessageHeight(data).height(),
        2 * rowMargin + ui::chatlog::metrics::lineHeight(scale));

    // Flagged and hidden: the notice is measured, not the text.
    data.grouped = false;
    // Four copies of the long text would need far more room than the notice. If the hidden text
    // were measured by mistake, the height would differ from that for "hi" below.
    data.text = textRowLongText.repeated(4);
    data.flagged = true;
    const int hidden = ui::chatlog::computeTextMessageHeight(data).height();
    data.text = QStringLiteral("hi");
    EXPECT_EQ(ui::chatlog::computeTextMessageHeight(data).height(), hidden);
    data.revealed = true;
    // Once revealed, even the two letters of "hi" make the row higher than it was with the text
    // hidden.
    EXPECT_GT(ui::chatlog::computeTextMessageHeight(data).height(), hidden);
}

TEST(TextMessageWidgetTest, FailureStripIsWideEnoughForItsTexts)
{
    // Goes through the scales 0 to 6. The strip's width is calculated by a function apart from the
    // widget, so it is compared with what the widget itself asks for at each scale, and it never
    // drops below 170.
    for (int level = 0; level <= 6; ++level) {
        SCOPED_TRACE(level);
        const FontScale scale = FontScale(level);
        ui::chatlog::MessageErrorWidget strip;
        strip.setFontScale(scale);
        strip.setText(QStringLiteral("Delete failed"));
        const int width = ui::chatlog::messageErrorStripWidth(scale);
        EXPECT_GE(width, 170);
        EXPECT_GE(width, strip.sizeHint().width());
    }
    // The minimum of 170 alone would satisfy the first check at small scales. This one proves that
    // the width really grows when the texts do.
    EXPECT_GT(ui::chatlog::messageErrorStripWidth(FontScale::Level6), 170)
        << "the large scale needs more room";
}

TEST(TextMessageWidgetTest, LeftMarginFollowsAvatarsAndGrouping)
{
    // The expected margins for each pairing of the two flags. The left value 2 * 10 + 41 is a
    // marker for "as wide as the avatar column" and is replaced by the real metrics in the loop; 0
    // and 16 are used as they stand.
    const struct
    {
        bool avatarHidden;
        bool grouped;
        int left;
        int top;
        bool avatarVisible;
        bool nameVisible;
    } rows[] = {
        { false, false, 0, 4, true, true },
        { false, true, 2 * 10 + 41, 8, false, false },
        { true, false, 16, 4, false, true },
        { true, true, 16, 8, false, false },
    };
    const FontScale scale = FontScale::Level2;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.avatarHidden << row.grouped);
        TextMessageWidget widget;
        widget.setAvatarHidden(row.avatarHidden);
        widget.setGroupedWithPrevious(row.grouped);
        auto* d = TextMessageWidgetPrivate::get(&widget);
        // A grouped row with avatars shown has no avatar of its own, but keeps its place free:
        // twice the avatar margin plus the avatar width. With avatars hidden there is no column,
        // and the plain margin of 16 is left.
        const int expectedLeft = row.left == 2 * 10 + 41
            ? 2 * ui::chatlog::metrics::avatarMargin(scale) + ui::chatlog::metrics::avatarSize(scale).width()
            : row.left;
        // For grouped rows the row margin of the scale counts and the table's top value isn't
        // read. Rows with a name use the 4 from the table.
        const int expectedTop = row.grouped ? ui::chatlog::metrics::rowMargin(scale) : row.top;
        EXPECT_EQ(d->root->contentsMargins(),
            QMargins(expectedLeft, expectedTop, 16, ui::chatlog::metrics::rowMargin(scale)));
        // The widget is never shown, so isVisible would be false for all its children. isVisibleTo
        // tells whether a child would appear if the row were shown.
        EXPECT_EQ(d->avatar->isVisibleTo(&widget), row.avatarVisible);
        EXPECT_EQ(d->username->isVisibleTo(&widget), row.nameVisible);
    }
}

// A group's first row and its following rows start their text at one column, whether or not the
// sender's picture has come yet.
TEST(TextMessageWidgetTest, GroupTextLinesUpWhileThePictureIsMissing)
{
    const FontScale scale = FontScale::Level2;
    // Builds a fresh row for each call and returns the x of its label in row coordinates. A new
    // row keeps an avatar set in one case from influencing the next.
    const auto textLeft = [scale](bool grouped, bool withPicture) {
        TextMessageWidget row;
        row.setFontScale(scale);
        row.setUsername(QStringLiteral("bob"));
        row.setText(QStringLiteral("hello"));
        if (withPicture) {
            QPixmap avatar(ui::chatlog::metrics::avatarSize(scale));
            avatar.fill(Qt::darkCyan);
            row.setAvatar(avatar);
        }
        row.setGroupedWithPrevious(grouped);
        row.resize(400, 120);
        row.show();
        QCoreApplication::processEvents();
        auto* d = TextMessageWidgetPrivate::get(&row);
        return d->label->mapTo(&row, QPoint(0, 0)).x();
    };
    // The following row is the reference: its indent comes from margins alone. A first row without
    // a picture must still hold the avatar's width, or its text would jump sideways when the
    // picture arrives.
    const int following = textLeft(true, false);
    EXPECT_EQ(textLeft(false, true), following);
    EXPECT_EQ(textLeft(false, false), following);
}

TEST(TextMessageWidgetTest, FinalTextByHoverGroupingAndEditing)
{
    // The time is appended only when a row is both grouped and hovered, since an ungrouped row
    // already shows it in the name line. The edited mark doesn't depend on hovering and comes
    // before the time.
    const struct
    {
        bool edited;
        bool hovered;
        bool grouped;
        const char* text;
    } rows[] = {
        { false, false, false, "" },
        { true, false, false, "(edited)" },
        { true, true, false, "(edited)" },
        { false, true, true, "21:05" },
        { true, true, true, "(edited) 21:05" },
        { true, false, true, "(edited)" },
        { false, false, true, "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(
            ui::chatlog::messageFinalText(row.edited, row.hovered, row.grouped, QStringLiteral("21:05")),
            QLatin1String(row.text));
        // The same states are now brought about in a real widget through its setters and an enter
        // event, to see that it puts the final text into the document just when the function
        // returns one.
        TextMessageWidget widget;
        widget.setText(QStringLiteral("hello"));
        widget.setTime(QStringLiteral("21:05"), QString());
        widget.setEdited(row.edited);
        widget.setGroupedWithPrevious(row.grouped);
        if (row.hovered) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(&widget, &enter);
        }
        const QString shown = ui::chatlog::documentPlainText(
            TextMessageWidgetPrivate::get(&widget)->label->document(), 0, INT_MAX);
        EXPECT_EQ(shown, QStringLiteral("hello")) << "the final text is not part of the copied text";
        // Qt counts the closing paragraph separator as a character: "hello" gives 5 + 1 = 6. The
        // final text is a single inline object, whatever its length, so with it the count is 7.
        const int objects = TextMessageWidgetPrivate::get(&widget)->label->document()->characterCount();
        EXPECT_EQ(objects, QString(row.text).isEmpty() ? 6 : 7);
    }
}

// Another person's text: controls gone, an override kept inside the line's own isolate so the time
// after it stays in the row's direction, and a mention still marks its own characters.
TEST(TextMessageWidgetTest, OthersTextIsSealedInItsIsolate)
{
    TextMessageWidget widget;
    // The raw text mixes control characters, a right-to-left override, a Hebrew letter and a stray
    // closing isolate on the second line. The closing isolate must go, or the text could end the
    // isolate that the row puts around it.
    const QString text = QString::fromUtf16(u"\u0007@bob \u0001hi\u202E\u05e9evil\u001b\nnext\u2069 line");
    brevont::domain::ExtractedMention mention;
    // Positions count in the raw text, where the control character at 0 pushes "@bob" to 1 through
    // 4; the end 5 is exclusive. Removing characters must shift the mention along with its name.
    mention.start = 1;
    mention.end = 5;
    widget.setText(text);
    widget.setMentions({ mention });
    widget.setTime(QStringLiteral("21:05"), QString());
    // Grouping and hovering together bring the time into the document, which is needed to see
    // where it lands relative to the isolate.
    widget.setGroupedWithPrevious(true);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&widget, &enter);
    QTextDocument* document = TextMessageWidgetPrivate::get(&widget)->label->document();
    const QTextBlock first = document->firstBlock();
    EXPECT_EQ(first.text(), QString::fromUtf16(u"\u2068@bob hi\u05e9evil\u2069"))
        << "the override goes, the right-to-left letter stays";
    EXPECT_EQ(first.next().text(), QString::fromUtf16(u"next line\ufffc"))
        << "a line without direction marks stays as it is, the time after it";
    QTextCursor at(document);
    // A cursor's charFormat describes the character before it. Position 2 therefore reads the "@"
    // at index 1, and position 7 below reads the "h" at index 6, just past the mention and the
    // space.
    at.setPosition(first.position() + 2); // inside "@bob", after the isolate mark
    const QColor background = at.charFormat().background().color();
    at.setPosition(first.position() + 7); // inside "hi"
    EXPECT_NE(background, at.charFormat().background().color()) << "the mention keeps to its name";
}

// A lone ":/" shows as a picture; the ":/" of an address on the same line stays, and so does the link.
TEST(TextMessageWidgetTest, AnAddressIsNeverCutByAnEmoticon)
{
    // The services hold only a pointer to this storage, so it is declared first and stays alive
    // until Core is destroyed at the end of the test.
    duzi::emojione::EmojiStorage emoji { QStringLiteral(":/test/sliders/emoji/") };
    // Without the alias no row could show a picture and the failures below would be misleading, so
    // the test stops here if it wasn't loaded.
    ASSERT_NE(emoji.emojiByAsciiAlias(QStringLiteral(":/")), nullptr) << "fixture not loaded";
    core::Core::init();
    core::Core::Services services;
    services.emojiFileManager = &emoji;
    core::Core::instance()->publish(services);
    // An inline picture takes up one object replacement character in the plain text, which makes a
    // replaced emoticon visible in a string comparison.
    const QString picture(QChar::ObjectReplacementCharacter);
    const struct
    {
        QString text;
        QString shown;
        QStringList links;
    } rows[] = {
        { "x :/ y http://example.test/a z", "x " + picture + " y http://example.test/a z",
            { "http://example.test/a" } },
        { "x :/ y file:///x", "x " + picture + " y file:///x", {} },
        { ":/\nsee https://example.test/a:/b", picture + "\nsee https://example.test/a:/b",
            { "https://example.test/a:/b" } },
        { "http://example.test/a and file:///x", "http://example.test/a and file:///x",
            { "http://example.test/a" } },
        { "well :/ ok", "well " + picture + " ok", {} },
    };
    for (const auto& row : rows) {
        TextMessageWidget widget;
        widget.setText(row.text);
        const QTextDocument* document = TextMessageWidgetPrivate::get(&widget)->label->document();
        QStringList links;
        // Walks all fragments and notes each anchor as its text and its target, joined by ">". A
        // link broken by a picture would give several entries or a shortened target, and either
        // would differ from the expected list.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isAnchor())
                    links << it.fragment().text() + '>' + it.fragment().charFormat().anchorHref();
            }
        }
        QStringList expectedLinks;
        for (const QString& link : row.links)
            expectedLinks << link + '>' + link;
        EXPECT_EQ(document->toPlainText(), row.shown) << row.text.toStdString();
        EXPECT_EQ(links, expectedLinks) << row.text.toStdString();
    }
    // Core goes before the local storage it was given a pointer to, and later tests start without
    // these services.
    core::Core::destroy();
}

// Right to left, the text starts at the right edge beside its sender, each paragraph in its own
// direction, and a link is hit where it is drawn; left to right nothing is mirrored.
TEST(TextMessageWidgetTest, TextStartsBesideItsSenderInEitherDirection)
{
    const QString link = QStringLiteral("https://example.test/a");
    const struct
    {
        const char* name;
        QString text;
        Qt::LayoutDirection ownDirection;
    } texts[] = {
        { "English", "see " + link + " at 10:30?", Qt::LeftToRight },
        { "Arabic", QString::fromUtf16(u"\u0627\u0646\u0638\u0631 ") + link
                + QString::fromUtf16(u" \u0627\u0644\u0633\u0627\u0639\u0629 10:30"),
            Qt::RightToLeft },
    };
    // Two row directions, two languages and two scales give eight rows. The row direction decides
    // the side of the sender and the text; the language should matter only for how the paragraph
    // itself reads.
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        for (const auto& text : texts) {
            for (int level : { 0, 6 }) {
                SCOPED_TRACE(testing::Message() << text.name << (direction == Qt::RightToLeft ? ", mirrored" : "")
                                                << ", scale " << level);
                MessageRowData data;
                data.text = text.text;
                data.timeText = QStringLiteral("21:05");
                data.fontScale = FontScale(level);
                data.width = 640;
                const QSize size = ui::chatlog::computeTextMessageHeight(data);
                TextMessageWidget row;
                row.setLayoutDirection(direction);
                fillTextRow(&row, data);
                layOutTextRow(&row, data.width, size.height());
                auto* d = TextMessageWidgetPrivate::get(&row);
                const QRect area(d->label->mapTo(&row, QPoint(0, 0)), d->label->size());
                const QRect avatar(d->avatar->mapTo(&row, QPoint(0, 0)), d->avatar->size());

                // Where the text's ink lies.
                const QImage image = row.grab().toImage();
                // Both bounds start outside the area on the wrong sides. If no dark pixel is
                // found, the left one stays greater than the right one, and the assertion after
                // the loop catches it.
                int inkLeft = area.right() + 1;
                int inkRight = area.left() - 1;
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    for (int x = area.left(); x <= area.right(); ++x) {
                        // The text colour set by fillTextRow has a grey value of about 28, so a
                        // limit of 160 also takes in the darker part of smoothed edges while
                        // leaving out a light background.
                        if (qGray(image.pixel(x, y)) < 160) {
                            inkLeft = std::min(inkLeft, x);
                            inkRight = std::max(inkRight, x);
                        }
                    }
                }
                ASSERT_LE(inkLeft, inkRight) << "no text drawn";
                // One line, shorter than the column.
                if (direction == Qt::RightToLeft) {
                    // The label fills the whole column, so its position alone says nothing about
                    // alignment. The ink must begin within 6 pixels of the sender's side and leave
                    // over 60 free on the other, which rules out centred text and text at the
                    // wrong edge.
                    EXPECT_GE(avatar.left(), area.right()) << "the sender at the right";
                    EXPECT_LE(area.right() - inkRight, 6) << "from the right edge, beside the sender";
                    EXPECT_GT(inkLeft - area.left(), 60);
                } else {
                    EXPECT_LE(avatar.right(), area.left()) << "the sender at the left";
                    EXPECT_LE(inkLeft - area.left(), 6) << "from the left edge, beside the sender";
                    EXPECT_GT(area.right() - inkRight, 60);
                }
                // The next message of the group lines up under it.
                MessageRowData next = data;
                // The grouped row has no avatar and gets its indent from margins, which have to be
                // mirrored too. Comparing both edges finds a margin left on the wrong side.
                next.grouped = true;
                TextMessageWidget nextRow;
                nextRow.setLayoutDirection(direction);
                fillTextRow(&nextRow, next);
                layOutTextRow(&nextRow, next.width, ui::chatlog::computeTextMessageHeight(next).height());
                auto* nextLabel = TextMessageWidgetPrivate::get(&nextRow)->label;
                const QRect nextArea(nextLabel->mapTo(&nextRow, QPoint(0, 0)), nextLabel->size());
                EXPECT_EQ(nextArea.left(), area.left());
                EXPECT_EQ(nextArea.right(), area.right());

                // In a mirrored row the English paragraph still reads left to right, though it
                // sits at the right edge. In an unmirrored row even the Arabic one is laid out
                // left to right.
                const QTextBlock block = d->label->document()->firstBlock();
                EXPECT_EQ(block.textDirection(),
                    direction == Qt::RightToLeft ? text.ownDirection : Qt::LeftToRight)
                    << "the paragraph reads in its own direction";

                // The middle of the address, where the document drew it, is the link.
                const int linkStart = block.position() + block.text().indexOf(link);
                ASSERT_GE(linkStart, block.position());
                QTextCursor inLink(d->label->document());
                // The middle of the address is far from both ends, so rounding at a link border
                // can't affect the hit. The cursor rectangle gives the place where the document
                // believes this character is drawn.
                inLink.setPosition(linkStart + link.size() / 2);
                const QPoint at = d->label->cursorRect(inLink).center();
                const QPoint atInRow = d->label->viewport()->mapTo(&row, at);
                // The calculated place must lie between the ink bounds measured from the image. If
                // painting were shifted without the document knowing, anchorAt could still agree
                // with cursorRect while the user clicked beside the visible link.
                EXPECT_GT(atInRow.x(), inkLeft);
                EXPECT_LT(atInRow.x(), inkRight);
                EXPECT_EQ(d->label->anchorAt(at), link);
                QSignalSpy clicked(&row, &TextMessageWidget::linkClicked);
                // A real click goes through the viewport's mouse handling, so the way from the
                // press to the row's own signal is covered as well as the lookup.
                QTest::mouseClick(d->label->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                ASSERT_EQ(clicked.count(), 1);
                EXPECT_EQ(clicked.at(0).at(0).toUrl(), QUrl(link));
            }
        }
    }
}

TEST(TextMessageWidgetTest, MenuButtonOnHoverExceptWhileAFailureStripShows)
{
    // The row is placed in a parent at a fixed 400 by 80, so the button's position can be worked
    // out. The parent is shown because isVisible needs the whole chain to be visible.
    QWidget list;
    auto* row = new TextMessageWidget(&list);
    row->setGeometry(0, 0, 400, 80);
    list.show();
    auto* d = TextMessageWidgetPrivate::get(row);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &enter);
    EXPECT_TRUE(d->menuButton->isVisible());
    // The 24 pixel button keeps 12 from the right edge and 1 from the bottom: x is 400 - 24 - 12 =
    // 364 and y is 80 - 24 - 1 = 55.
    EXPECT_EQ(d->menuButton->geometry(), QRect(400 - 24 - 12, 80 - 24 - 1, 24, 24));
    QApplication::sendEvent(row, &leave);
    EXPECT_FALSE(d->menuButton->isVisible());

    row->setActionFailed(true);
    QApplication::sendEvent(row, &enter);
    EXPECT_FALSE(d->menuButton->isVisible()) << "the failure strip replaces the menu button";
    // The widget refilled for a message that did not fail (or a retry that went through).
    row->setActionFailed(false);
    // The pointer hasn't left since the last enter event, so clearing the failure must bring the
    // button back by itself, without waiting for another one.
    EXPECT_TRUE(d->menuButton->isVisible());
    QApplication::sendEvent(row, &leave);
    QApplication::sendEvent(row, &enter);
    EXPECT_TRUE(d->menuButton->isVisible()) << "no state left from an earlier failure";

    QSignalSpy menu(row, &QWidget::customContextMenuRequested);
    // Emitting the child's signal stands in for a click. The row passes it on as its ordinary
    // context menu request, placed at the button's centre, so whoever listens handles both ways of
    // opening the menu alike.
    emit d->menuButton->clicked();
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toPoint(), d->menuButton->geometry().center());
    QSignalSpy retry(row, &TextMessageWidget::retryRequested);
    emit d->errorWidget->retryRequested();
    EXPECT_EQ(retry.count(), 1);
}

TEST(TextMessageWidgetTest, FlaggedRowHidesTheTextUntilRevealed)
{
    TextMessageWidget row;
    row.setText(QStringLiteral("secret"));
    row.setFlagged(true);
    row.setTextVisible(false);
    auto* d = TextMessageWidgetPrivate::get(&row);
    // The test ends here if flagging the row didn't create the notice, since the lines below
    // dereference it.
    ASSERT_NE(d->flaggedNotice, nullptr);
    EXPECT_TRUE(d->flaggedNotice->isVisibleTo(&row));
    EXPECT_FALSE(d->label->isVisibleTo(&row));
    QSignalSpy show(&row, &TextMessageWidget::showTextRequested);
    // The notice only asks: the row forwards the request, and the text appears when setTextVisible
    // is called from outside.
    emit d->flaggedNotice->showTextRequested();
    EXPECT_EQ(show.count(), 1);
    row.setTextVisible(true);
    EXPECT_TRUE(d->label->isVisibleTo(&row));
    // A reused row for an unflagged message.
    row.setFlagged(false);
    // Clearing the flag alone must hide the notice, as the widget may next be used for an ordinary
    // message.
    EXPECT_FALSE(d->flaggedNotice->isVisibleTo(&row));
}

TEST(TextMessageWidgetTest, PreviewIsMadeOnlyWhenShownAndHiddenWithAFlaggedText)
{
    TextMessageWidget row;
    auto* d = TextMessageWidgetPrivate::get(&row);
    // These are the calls a row without a preview receives when filled. They must not create the
    // widget, so plain text rows don't pay for one.
    row.setHasUrlPreview(false);
    row.clearUrlPreview();
    EXPECT_EQ(d->urlPreview, nullptr) << "an absent preview that stays hidden is not made";
    row.setHasUrlPreview(true);
    // The favicon address and the description are empty here, and the preview still has to be
    // created and shown.
    row.setUrlPreview(QUrl(QStringLiteral("https://example.test/")), QString(), QStringLiteral("Example"),
        QStringLiteral("Title"), QString());
    ASSERT_NE(d->urlPreview, nullptr);
    EXPECT_TRUE(d->urlPreview->isVisibleTo(&row));
    row.setFlagged(true);
    row.setTextVisible(false);
    // A preview would give away what a flagged message links to, so it is hidden along with the
    // text and returns when the text is revealed.
    EXPECT_FALSE(d->urlPreview->isVisibleTo(&row));
    row.setTextVisible(true);
    EXPECT_TRUE(d->urlPreview->isVisibleTo(&row));
    QSignalSpy links(&row, &TextMessageWidget::linkClicked);
    // A click on the preview leaves the row through the same signal as a link in the text, so
    // listeners need just one connection.
    emit d->urlPreview->linkClicked(QUrl(QStringLiteral("https://example.test/")));
    EXPECT_EQ(links.count(), 1);
}

TEST(TextMessageWidgetTest, BackgroundsSelectionHoverAndHighlightIcon)
{
    // Left and right are given separately because the highlighted style runs from one colour to
    // another across the row. The last entry selects such a row and expects one flat colour:
    // selection replaces the style's background.
    const struct
    {
        MessageBackgroundStyle style;
        bool selected;
        QColor left;
        QColor right;
    } rows[] = {
        { MessageBackgroundStyle::None, false, Qt::white, Qt::white },
        { MessageBackgroundStyle::Marked, false, QColor("#FEF9D8"), QColor("#FEF9D8") },
        { MessageBackgroundStyle::MarkedOwn, false, QColor("#FFE69C"), QColor("#FFE69C") },
        { MessageBackgroundStyle::Highlighted, false, QColor("#FFD5E3"), QColor("#DBF3FF") },
        { MessageBackgroundStyle::Highlighted, true, QColor("#9EDEFF"), QColor("#9EDEFF") },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.style));
        TextMessageWidget widget;
        // The row's own window colour is made white, so the style's colour is painted over a known
        // base and the unstyled row has a definite value to compare.
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, Qt::white);
        widget.setPalette(palette);
        widget.resize(600, 80);
        widget.setBackgroundStyle(row.style);
        widget.setSelected(row.selected);
        const QImage image = widget.grab().toImage();
        // The bottom corners are sampled, away from the text and the avatar, so only the
        // background counts.
        EXPECT_EQ(image.pixelColor(0, 79), row.left);
        const QColor right = image.pixelColor(599, 79);
        // The last pixel of a gradient may fall just short of its end colour, so red and blue
        // together may be off by 6. The left edge has to match exactly.
        EXPECT_LE(std::abs(right.red() - row.right.red()) + std::abs(right.blue() - row.right.blue()), 6);
    }
    TextMessageWidget hovered;
    hovered.setAutoFillBackground(true);
    QPalette white = hovered.palette();
    white.setColor(QPalette::Window, Qt::white);
    hovered.setPalette(white);
    hovered.resize(300, 60);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&hovered, &enter);
    // Black at 2 % over white leaves 255 * 0.98 = 249.9, rounded to 250 in each channel.
    EXPECT_EQ(hovered.grab().toImage().pixelColor(0, 59), QColor(250, 250, 250)) << "2 % dark over white";
}

TEST(TextMessageWidgetTest, SelectingClearsTheTextSelection)
{
    TextMessageWidget row;
    row.setText(QStringLiteral("hello world"));
    auto* d = TextMessageWidgetPrivate::get(&row);
    QSignalSpy selection(&row, &TextMessageWidget::selectionChanged);
    // The id is set before anything is selected, because the signal carries it to tell which
    // message the selected text belongs to.
    row.setLocalId(42);
    d->label->selectAll();
    // Selecting may report more than once, so the count is only a lower limit and the last report
    // is the one examined.
    ASSERT_GE(selection.count(), 1);
    EXPECT_EQ(selection.last().at(0).value<brevont::domain::ClientMessageId>(), 42u);
    EXPECT_EQ(selection.last().at(1).toString(), QStringLiteral("hello world"));
    // Selecting the row as a whole and selecting text inside it exclude each other: the first
    // drops the cursor's selection, and deselecting the row doesn't bring it back.
    row.setSelected(true);
    EXPECT_FALSE(d->label->textCursor().hasSelection());
    row.setSelected(false);
    EXPECT_FALSE(d->label->textCursor().hasSelection()) << "not restored";
}

TEST(TextMessageWidgetTest, UnchangedScaleChangesNothing)
{
    TextMessageWidget row;
    row.setText(QStringLiteral("text"));
    auto* d = TextMessageWidgetPrivate::get(&row);
    EXPECT_EQ(d->fontScale, FontScale::Level2) << "never given a scale";
    QTextDocument* document = d->label->document();
    // The document's revision goes up when its content or formatting is edited, so an equal number
    // shows that setting the same scale left the document alone. A reused row often gets the scale
    // it already has, and formatting again would be wasted work.
    const int revision = document->revision();
    row.setFontScale(FontScale::Level2);
    EXPECT_EQ(document->revision(), revision);
    row.setFontScale(FontScale::Level6);
    // The counterpart: a new scale must reach both the document and the row's margins, or the
    // early exit would be hiding a real change.
    EXPECT_NE(document->revision(), revision);
    EXPECT_EQ(d->root->contentsMargins().bottom(), ui::chatlog::metrics::rowMargin(FontScale::Level6));
}

} // namespace

namespace {

// The longest nickname sign-up allows never pushes the time of its line out of the row: the name
// gives way, cut by its label, the whole name in its tool tip.
TEST(TextMessageWidgetTest, TheLongestNicknameLeavesTheTimeInSight)
{
    // 26 letters and 4 digits make 30 characters without a space, so the name can't wrap and has
    // to be cut when room is short.
    const QString name = QStringLiteral("Abcdefghijklmnopqrstuvwxyz1234");
    ASSERT_EQ(name.size(), 30);
    for (int width : { 260, 320, 420, 700 }) {
        SCOPED_TRACE(width);
        TextMessageWidget row;
        row.setFontScale(FontScale::Level2);
        row.setUsername(name);
        // The achievement takes further room in the name line, which makes the narrow widths
        // harder.
        row.setAchievement(3);
        row.setText(QStringLiteral("hello"));
        row.setTime(QStringLiteral("21:05"), QStringLiteral("21:05:00"));
        QPixmap avatar(ui::chatlog::metrics::avatarSize(FontScale::Level2));
        avatar.fill(Qt::darkCyan);
        row.setAvatar(avatar);
        row.resize(width, 120);
        row.show();
        // The name is cut according to the width its label really gets, so pending layout work
        // must be finished before positions and texts are read.
        testsupport::flushLayouts();
        auto* d = TextMessageWidgetPrivate::get(&row);
        ASSERT_TRUE(d->timeLabel->isVisible());
        const QRect time(d->timeLabel->mapTo(&row, QPoint(0, 0)), d->timeLabel->size());
        EXPECT_TRUE(row.rect().contains(time)) << time.x() << ".." << time.right() << " in " << width;
        // Being inside the row isn't enough, as the time label could have been squeezed. It must
        // also keep the width its text needs.
        EXPECT_GE(time.width(), d->timeLabel->sizeHint().width());
        const QRect nameRect(d->username->mapTo(&row, QPoint(0, 0)), d->username->size());
        EXPECT_LE(nameRect.right(), row.width() - 1);
        // Cut with an ellipsis where the row is narrow, whole where it is wide.
        auto* label = d->username->findChild<QLabel*>();
        ASSERT_TRUE(label);
        // At 260 and 320 the name has to end in an ellipsis; at 420 and 700 it fits whole. The
        // tool tip is set only for a cut name, since otherwise it would repeat what is already
        // visible.
        const bool cut = width < 420;
        EXPECT_EQ(label->text().endsWith(QChar(0x2026)), cut) << label->text().toStdString();
        EXPECT_EQ(label->toolTip(), cut ? name : QString());
        if (!cut)
            EXPECT_EQ(label->text(), name);
        // The point at the label's full width lies one pixel past its last column, so name and
        // time may touch but not overlap.
        EXPECT_LE(label->mapTo(&row, QPoint(label->width(), 0)).x(), time.x());
    }
}

} // namespace
