// Deleted-message and gift rows: layouts against their size functions, the gift sentence, badge strips,
// queued rebuilds, the thanks block and the hover time of grouped deleted rows.

#include "ui/chatlog/DeletedMessageWidget.h"
#include "ui/chatlog/DeletedMessageWidget_p.h"
#include "ui/chatlog/GiftMessageWidget.h"
#include "ui/chatlog/GiftMessageWidget_p.h"

#include "support/FakeAchievementsManager.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/Button.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/GiftImageWidget.h"
#include "ui/chatlog/MessageDocument.h"
#include "ui/chatlog/ThanksGiftBlock.h"
#include "ui/chatlog/UsernameWidget.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

using core::chatlog::messages::Gift;
using ui::chatlog::DeletedMessageWidget;
using ui::chatlog::DeletedMessageWidgetPrivate;
using ui::chatlog::FontScale;
using ui::chatlog::GiftMessageWidget;
using ui::chatlog::GiftMessageWidgetPrivate;

namespace {

// A single flat colour means one sampled pixel is enough to tell which picture was drawn, as
// BadgeStrips does.
QPixmap deletedGiftPicture(const QSize& size, const QColor& color)
{
    QPixmap picture(size);
    picture.fill(color);
    return picture;
}

// Several passes, because handling one event can post the next: a queued rebuild changes the text,
// and the layout request that follows is handled in a later pass. A test that wants to see the
// state between two steps must call processEvents itself instead.
void deletedGiftSettle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// Works only on a row that has been shown: before that no child counts as visible and the loop
// checks nothing.
void expectDeletedGiftChildrenInside(QWidget* row)
{
    for (QWidget* child : row->findChildren<QWidget*>()) {
        // findChildren also returns grandchildren, whose geometry is relative to their own parent.
        // Comparing that with the row's rectangle would be meaningless, so only direct children
        // are kept.
        if (!child->isVisible() || child->parentWidget() != row)
            continue;
        EXPECT_TRUE(row->rect().contains(child->geometry()))
            << child->metaObject()->className() << " " << child->geometry().y() << "+"
            << child->geometry().height() << " in " << row->height();
    }
}

// The row is fixed to exactly the size the function returns, so a disagreement shows up either as
// a child reaching outside the row or as text taller than its label. The four variants, three
// scales and two widths give 24 combinations.
TEST(DeletedAndGiftRowsTest, DeletedLayoutAgreesWithTheSizeFunction)
{
    const struct
    {
        bool grouped;
        bool avatarHidden;
    } variants[] = { { false, false }, { true, false }, { false, true }, { true, true } };
    for (const auto& variant : variants) {
        for (int level : { 0, 2, 6 }) {
            for (int width : { 300, 760 }) {
                SCOPED_TRACE(testing::Message()
                    << "grouped " << variant.grouped << ", avatars hidden " << variant.avatarHidden
                    << ", scale " << level << ", width " << width);
                const FontScale scale = FontScale(level);
                const QString notice
                    = QStringLiteral("Deleted by an Administrator for breaking the room rules");
                // The width goes in and the height comes out. The setters below must get the same
                // notice, time, flags and scale, otherwise the comparison says nothing.
                const QSize size = ui::chatlog::deletedRowSize(
                    notice, QStringLiteral("21:05"), variant.avatarHidden, variant.grouped, scale, width);
                DeletedMessageWidget row;
                row.setLocalId(2);
                row.setFontScale(scale);
                row.setUsername(QStringLiteral("bob"));
                row.setTime(QStringLiteral("21:05"), QString());
                row.setAvatar(deletedGiftPicture(ui::chatlog::metrics::avatarSize(scale), Qt::darkCyan));
                row.setText(notice);
                row.setAvatarHidden(variant.avatarHidden);
                row.setGroupedWithPrevious(variant.grouped);
                row.setFixedSize(size);
                row.show();
                // Applies the child geometries at once instead of waiting for the posted layout
                // request.
                row.layout()->activate();
                auto* d = DeletedMessageWidgetPrivate::get(&row);
                // The size was computed once, without knowing about the mouse, so the same height
                // has to hold the row both with and without its hover time.
                for (bool hovered : { false, true }) {
                    QEvent event(hovered ? QEvent::Enter : QEvent::Leave);
                    QApplication::sendEvent(&row, &event);
                    deletedGiftSettle();
                    expectDeletedGiftChildrenInside(&row);
                    // A document taller than its label would have its last line cut off.
                    EXPECT_LE(d->messageLabel->document()->size().height(), d->messageLabel->height());
                }
                // An ungrouped row must at least hold the avatar below its top spacing. Grouped
                // rows show no avatar and may be lower; the bound is also checked with avatars
                // hidden, since only grouping is asked here.
                if (!variant.grouped) {
                    EXPECT_GE(size.height(),
                        4 + ui::chatlog::metrics::rowMargin(scale)
                            + ui::chatlog::metrics::avatarSize(scale).height());
                }
            }
        }
    }
}

// The hover time is recognised by the length of the document: on a grouped row it adds exactly one
// character, however long the time text is, and on an ungrouped row it adds none.
TEST(DeletedAndGiftRowsTest, DeletedHoverTimeOnlyOnGroupedRows)
{
    for (bool grouped : { false, true }) {
        SCOPED_TRACE(grouped);
        DeletedMessageWidget row;
        row.setText(QStringLiteral("Message deleted"));
        row.setTime(QStringLiteral("21:05"), QString());
        row.setGroupedWithPrevious(grouped);
        auto* d = DeletedMessageWidgetPrivate::get(&row);
        // Taken after the setters, so later differences come from the hover events alone.
        const int plain = d->messageLabel->document()->characterCount();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&row, &enter);
        EXPECT_EQ(d->messageLabel->document()->characterCount(), plain + (grouped ? 1 : 0));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&row, &leave);
        // Leaving has to take the character out again, or repeated hovering would pile up times in
        // the text.
        EXPECT_EQ(d->messageLabel->document()->characterCount(), plain);
        // isVisibleTo answers whether the child would be visible if the row were. The row is never
        // shown here, so isVisible would be false in both cases.
        EXPECT_EQ(d->username->isVisibleTo(&row), !grouped);
        EXPECT_EQ(d->avatar->isVisibleTo(&row), !grouped);
    }
}

TEST(DeletedAndGiftRowsTest, DeletedMarginsSelectionAndAvatarMenu)
{
    // The row gets no scale of its own in this test, so the metrics below match only if a new row
    // starts at this scale.
    const FontScale scale = FontScale::Level2;
    DeletedMessageWidget row;
    auto* d = DeletedMessageWidgetPrivate::get(&row);
    row.setAvatarHidden(true);
    EXPECT_EQ(d->rowLayout->contentsMargins().left(), 16);
    row.setAvatarHidden(false);
    // A grouped row has no avatar but still indents by the avatar's width and its margin on both
    // sides, which keeps its text under the text of the row above.
    row.setGroupedWithPrevious(true);
    EXPECT_EQ(d->rowLayout->contentsMargins().left(),
        2 * ui::chatlog::metrics::avatarMargin(scale) + ui::chatlog::metrics::avatarSize(scale).width());
    EXPECT_EQ(d->rowLayout->contentsMargins().top(), ui::chatlog::metrics::rowMargin(scale));

    row.setText(QStringLiteral("Deleted by an Administrator"));
    // Selecting the whole row replaces a text selection inside it. The selection is dropped rather
    // than stored, so deselecting the row does not bring it back.
    d->messageLabel->selectAll();
    row.setSelected(true);
    EXPECT_FALSE(d->messageLabel->textCursor().hasSelection());
    row.setSelected(false);
    EXPECT_FALSE(d->messageLabel->textCursor().hasSelection()) << "not restored";

    // Ungrouping makes the avatar visible again, and only a shown row with an activated layout
    // gives it the real geometry that the menu position is compared with.
    row.setGroupedWithPrevious(false);
    row.resize(400, 80);
    row.show();
    row.layout()->activate();
    QSignalSpy menu(&row, &QWidget::customContextMenuRequested);
    emit d->avatar->clicked();
    ASSERT_EQ(menu.count(), 1);
    // The position is in the row's coordinates, as customContextMenuRequested requires. The
    // avatar's geometry is already relative to the row, so its centre needs no mapping.
    EXPECT_EQ(menu.at(0).at(0).toPoint(), d->avatar->geometry().center());
}

// One gift row to be measured and built; name only labels the failure trace.
struct GiftRowCase
{
    const char* name;
    Gift::Subtype subtype;
    const char* giftName;
    const char* message;
    // Whether a 24 by 12 picture follows the sender's name. It takes part in the computed size and
    // is then written into the live document too.
    bool badges;
};

// Covers the inputs that change the row's shape: a note that wraps, an empty note that hides its
// label, a missing gift name, the subtype with the thanks block, and None, which has no sentence
// but still needs a valid size.
const GiftRowCase giftRowCases[] = {
    { "to the room", Gift::Subtype::ToRoom, "Rose", "for all of you, with a longer note that wraps", true },
    { "to a user", Gift::Subtype::ToUser, "Rose", "", false },
    { "unnamed", Gift::Subtype::ToUser, "", "thanks", true },
    { "to me", Gift::Subtype::ToMe, "Teddy bear", "for you", true },
    { "none", Gift::Subtype::None, "Rose", "hello", false },
};

// Checks the size function from both sides: nothing may stick out of the row, and the final sum
// allows no spare height either.
TEST(DeletedAndGiftRowsTest, GiftLayoutAgreesWithTheSizeFunction)
{
    for (const GiftRowCase& gift : giftRowCases) {
        for (int level : { 0, 2, 6 }) {
            for (int width : { 420, 760 }) {
                SCOPED_TRACE(testing::Message() << gift.name << ", scale " << level << ", width " << width);
                const FontScale scale = FontScale(level);
                // A null pixmap means that there is no badge, so no room is reserved for one.
                const QPixmap crown = gift.badges ? deletedGiftPicture(QSize(24, 12), Qt::yellow) : QPixmap();
                const QSize size = ui::chatlog::giftRowSize(gift.subtype, QLatin1String(gift.giftName),
                    QStringLiteral("bob the sender"), crown, QPixmap(), QStringLiteral("alice"), QPixmap(),
                    QPixmap(), QLatin1String(gift.message), scale, width);
                GiftMessageWidget row;
                row.setLocalId(4);
                row.setFontScale(scale);
                row.setGiftId(12);
                row.setGiftName(QLatin1String(gift.giftName));
                row.setSubtype(gift.subtype);
                row.setUsername(QStringLiteral("bob the sender"));
                row.setUsernameColor(Qt::darkRed);
                row.setRecipientName(QStringLiteral("alice"));
                row.setRecipientNameColor(Qt::darkBlue);
                row.setText(QLatin1String(gift.message));
                row.setFixedSize(size);
                row.show();
                // The setters only queue the rebuild of the sentence, so events have to run before
                // the document holds anything to measure.
                deletedGiftSettle();
                row.layout()->activate();
                auto* d = GiftMessageWidgetPrivate::get(&row);
                if (gift.badges) {
                    // The picture the controller would bring: placed into the document as the size function
                    // did.
                    d->textBrowser->document()->clear();
                    ui::chatlog::buildGiftText(d->textBrowser->document(), gift.subtype,
                        QLatin1String(gift.giftName), QStringLiteral("bob the sender"), Qt::darkRed, crown,
                        QPixmap(), QStringLiteral("alice"), Qt::darkBlue, QPixmap(), QPixmap(), scale);
                    // The order matters: the width decides the wrapping, the wrapping decides the
                    // document's height, the browser takes that height, and only then can the
                    // layout place what lies below it.
                    d->textBrowser->document()->setTextWidth(d->textBrowser->width());
                    d->textBrowser->setFixedHeight(int(d->textBrowser->document()->size().height()));
                    row.layout()->activate();
                }
                expectDeletedGiftChildrenInside(&row);
                // The same containment check one level deeper. These parts are positioned relative
                // to the content widget, so they are compared with its rectangle and not with the
                // row's.
                for (QWidget* part :
                    d->content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (part->isVisible()) {
                        EXPECT_TRUE(d->content->rect().contains(part->geometry()))
                            << part->metaObject()->className() << " " << part->geometry().y() << "+"
                            << part->geometry().height() << " in " << d->content->height();
                    }
                }
                // The spare pixel covers the fraction lost when the height is cut to an int: a
                // document of 40.6 in a browser of 40 still passes.
                EXPECT_LE(d->textBrowser->document()->size().height(), d->textBrowser->height() + 1);
                // The label is hidden for an empty note; otherwise it must be as high as its
                // wrapped text needs at the width it got.
                if (d->messageLabel->isVisible()) {
                    EXPECT_GE(
                        d->messageLabel->height(), d->messageLabel->heightForWidth(d->messageLabel->width()));
                }
                EXPECT_EQ(d->thanksBlock->isVisibleTo(&row), gift.subtype == Gift::Subtype::ToMe);
                // Neither too short nor too tall: the lower column ends 16 px over the bottom line.
                const int columns
                    = std::max(d->whatsThisButton->geometry().bottom(), d->giftImage->geometry().bottom());
                // A hidden block keeps its old height, so it has to be counted as zero explicitly.
                const int thanks = d->thanksBlock->isVisibleTo(&row) ? d->thanksBlock->height() : 0;
                // QRect::bottom() is the last pixel inside, hence the 1 after columns to turn it
                // into a height. With the lower column ending at 120 and no thanks block the row
                // must be 1 + 120 + 1 + 16 + 0 + 1 = 139 high.
                EXPECT_EQ(1 + columns + 1 + 16 + thanks + 1, row.height());
            }
        }
    }
}

// Builds the sentence in a scratch document without any widget. Raw text separates paragraphs with
// U+2029, which becomes a newline here so that the expected strings can be written as ordinary
// literals.
QString giftSentence(Gift::Subtype subtype, const QString& giftName, const QString& sender,
    const QString& recipient, const QPixmap& achievement = QPixmap(), const QPixmap& flair = QPixmap())
{
    QTextDocument document;
    ui::chatlog::buildGiftText(&document, subtype, giftName, sender, Qt::red, achievement, flair, recipient,
        Qt::blue, QPixmap(), QPixmap(), FontScale::Level2);
    // The raw characters: toPlainText would turn the no-break space into a space.
    return document.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

TEST(DeletedAndGiftRowsTest, GiftSentences)
{
    // The no-break space ties the badge to the name, so a line break cannot separate them.
    const QString nbsp(QChar(0x00A0));
    // QTextDocument stores an inline image as this one character, U+FFFC, whatever the image
    // shows.
    const QString image(QChar(0xFFFC));
    // The placeholder row shows why inserted names must not be searched again: the gift is called
    // "%%user_to%%", and replacing the recipient after the gift over the whole string would turn
    // that name into the recipient's. The ToRoom rows show that the recipient is ignored, and None
    // gives an empty sentence.
    const struct
    {
        Gift::Subtype subtype;
        const char* gift;
        const char* sender;
        const char* recipient;
        bool badge;
        QString text;
    } rows[] = {
        { Gift::Subtype::ToRoom, "Rose", "bob", "alice", false,
            QStringLiteral("bob sent the room \na Rose!") },
        { Gift::Subtype::ToUser, "Rose", "bob", "alice", false, QStringLiteral("bob sent alice \na Rose!") },
        { Gift::Subtype::ToMe, "", "bob", "alice", false, QStringLiteral("bob sent alice \na gift!") },
        { Gift::Subtype::None, "Rose", "bob", "alice", false, QString() },
        // Placeholders inside names are the names' own characters.
        { Gift::Subtype::ToUser, "%%user_to%%", "%%gift%% fan", "al%%user_from%%", false,
            QStringLiteral("%%gift%% fan sent al%%user_from%% \na %%user_to%%!") },
        { Gift::Subtype::ToRoom, "Rose", "bob", "", true,
            QStringLiteral("bob") + nbsp + image + " sent the room \na Rose!" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        const QPixmap badge = row.badge ? deletedGiftPicture(QSize(10, 10), Qt::yellow) : QPixmap();
        // The badge is passed in the flair position with the achievement left null, so one picture
        // alone must be enough to get the strip.
        EXPECT_EQ(giftSentence(row.subtype, QLatin1String(row.gift), QLatin1String(row.sender),
                      QLatin1String(row.recipient), QPixmap(), badge),
            row.text);
    }
}

// A strip is one transparent pixel, then the pictures, with a gap of 4 only between two of them.
// Its height is the text line's, whatever the heights of the pictures.
TEST(DeletedAndGiftRowsTest, BadgeStrips)
{
    const FontScale scale = FontScale::Level2;
    const int line = ui::chatlog::metrics::lineHeight(scale);
    // With nothing to draw the result is null instead of an empty strip, so callers can leave out
    // the image altogether.
    EXPECT_TRUE(ui::chatlog::composeBadgePixmap(scale, QPixmap(), QPixmap()).isNull());
    const QPixmap crown = deletedGiftPicture(QSize(24, 12), Qt::yellow);
    const QPixmap flair = deletedGiftPicture(QSize(19, 19), Qt::red);
    const struct
    {
        QPixmap achievement;
        QPixmap flair;
        QSize size;
    } rows[] = {
        { crown, QPixmap(), QSize(1 + 24, line) },
        { QPixmap(), flair, QSize(1 + 19, line) },
        { crown, flair, QSize(1 + 24 + 4 + 19, line) },
    };
    for (const auto& row : rows) {
        const QPixmap strip = ui::chatlog::composeBadgePixmap(scale, row.achievement, row.flair);
        EXPECT_EQ(strip.size(), row.size);
    }
    const QImage both = ui::chatlog::composeBadgePixmap(scale, crown, flair).toImage();
    // Column 1 is the crown's first. It fills columns 1 to 24, the gap is 25 to 28, and the flair
    // starts at 29, so the three samples at 1, 29 and 26 hit crown, flair and gap.
    EXPECT_EQ(both.pixelColor(1, line / 2), QColor(Qt::yellow));
    EXPECT_EQ(both.pixelColor(1 + 24 + 4, line / 2), QColor(Qt::red));
    EXPECT_EQ(both.pixelColor(1 + 24 + 1, line / 2).alpha(), 0) << "the gap";
    // The 12 px crown starts at (line - 12) / 2, so the pixel above it must be transparent. In a
    // line of 20 it would start at 4 and row 3 is sampled.
    EXPECT_EQ(both.pixelColor(1, (line - 12) / 2 - 1).alpha(), 0) << "centred";
}

// Several setters in one turn of the event loop share a single queued rebuild, while the thanks
// block reacts to the subtype directly.
TEST(DeletedAndGiftRowsTest, GiftRebuildsOncePerTurnAndThanksFollowTheSubtype)
{
    GiftMessageWidget row;
    row.resize(600, 300);
    auto* d = GiftMessageWidgetPrivate::get(&row);
    row.setSubtype(Gift::Subtype::ToMe);
    row.setUsername(QStringLiteral("bob"));
    row.setRecipientName(QStringLiteral("alice"));
    row.setGiftName(QStringLiteral("Rose"));
    // The flag is what lets the later setters join the rebuild that is already queued.
    EXPECT_TRUE(d->rebuildPending);
    EXPECT_TRUE(d->textBrowser->document()->toPlainText().isEmpty()) << "nothing written yet";
    deletedGiftSettle();
    EXPECT_FALSE(d->rebuildPending);
    EXPECT_EQ(d->textBrowser->document()->toPlainText(), QStringLiteral("bob sent alice \na Rose!"));
    EXPECT_TRUE(d->thanksBlock->isVisibleTo(&row));
    row.setSubtype(Gift::Subtype::ToUser);
    // Checked without processing events: visibility follows the setter at once and does not wait
    // for the rebuild.
    EXPECT_FALSE(d->thanksBlock->isVisibleTo(&row));

    // The block is hidden by now, but its signals are still forwarded, as connections do not
    // depend on visibility.
    QSignalSpy gifts(&row, &GiftMessageWidget::sendGiftToUserClicked);
    emit d->thanksBlock->leftGiftButtonClicked();
    emit d->thanksBlock->rightGiftButtonClicked();
    ASSERT_EQ(gifts.count(), 2);
    // The ids differ per button, so exchanged connections would be noticed here.
    EXPECT_EQ(gifts.at(0).at(0).toInt(), 1701);
    EXPECT_EQ(gifts.at(1).at(0).toInt(), 1702);
    QSignalSpy store(&row, &GiftMessageWidget::replyGiftStoreClicked);
    emit d->giftImage->clicked();
    EXPECT_EQ(store.count(), 1);
    QSignalSpy whatsThis(&row, &GiftMessageWidget::whatsThisButtonClicked);
    emit d->whatsThisButton->clicked();
    EXPECT_EQ(whatsThis.count(), 1);
}

TEST(DeletedAndGiftRowsTest, GiftBadgeArrivingLaterRebuildsOnceAndAsksForANewSize)
{
    // The manager and the core are declared before the row, so they exist when it asks for the
    // achievement and, as locals are destroyed in reverse order, they outlive it.
    auto achievements = std::make_shared<testsupport::ScriptedAchievementsManager>();
    core::Core::Services services;
    services.achievementsManager = achievements;
    testsupport::PublishedCore core(services);

    GiftMessageWidget row;
    row.resize(600, 200);
    auto* d = GiftMessageWidgetPrivate::get(&row);
    row.setSubtype(Gift::Subtype::ToRoom);
    row.setGiftName(QStringLiteral("Rose"));
    row.setUsername(QStringLiteral("bob"));
    row.setAchievement(3);
    deletedGiftSettle();
    // The row does not wait for the picture: the sentence is complete without it and holds no
    // image character yet.
    const QString withoutBadge = d->textBrowser->document()->toRawText();
    EXPECT_FALSE(withoutBadge.contains(QChar(0xFFFC)));
    // Fatal on failure, because answering request 0 below needs an entry to answer.
    ASSERT_EQ(achievements->requests.size(), 1);

    // Created only now, so the changes made by the setters above are not counted.
    QSignalSpy sizeChanged(&row, &GiftMessageWidget::sizeHintChanged);
    achievements->answer(0, testsupport::crownSvg(24, 12));
    // One pass only. The test needs the moment when the new size has been announced but the
    // rebuild is still queued; deletedGiftSettle would run past it.
    QApplication::processEvents();
    EXPECT_EQ(sizeChanged.count(), 1);
    EXPECT_TRUE(d->rebuildPending);
    deletedGiftSettle();
    EXPECT_FALSE(d->rebuildPending);
    EXPECT_TRUE(d->textBrowser->document()->toRawText().contains(QChar(0xFFFC)))
        << "the badge strip after the name";
    // The rebuild itself must not announce the size a second time.
    EXPECT_EQ(sizeChanged.count(), 1);
}

// The gift line starts beside the picture's side of the row: at the right edge when mirrored.
TEST(DeletedAndGiftRowsTest, GiftTextStartsAtTheLeadingEdge)
{
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        SCOPED_TRACE(direction);
        GiftMessageWidget row;
        row.setLayoutDirection(direction);
        row.setSubtype(Gift::Subtype::ToRoom);
        row.setGiftName(QStringLiteral("Rose"));
        row.setUsername(QStringLiteral("bob"));
        row.setFixedSize(600, 200);
        row.show();
        deletedGiftSettle();
        row.layout()->activate();
        auto* d = GiftMessageWidgetPrivate::get(&row);
        const QTextDocument* document = d->textBrowser->document();
        // The first line exists only after the rebuild and a layout pass, hence the settling and
        // activation above.
        const QTextLine line = document->firstBlock().layout()->lineAt(0);
        ASSERT_TRUE(line.isValid());
        // naturalTextRect spans only the text, whereas the line's own rectangle spans the whole
        // available width and would hide the alignment.
        const QRectF ink = line.naturalTextRect();
        // Guards the check below: a line that filled the width would touch both edges and pass in
        // either direction.
        ASSERT_LT(ink.width(), document->textWidth() - 60) << "one short line";
        if (direction == Qt::RightToLeft)
            EXPECT_NEAR(ink.right(), document->textWidth(), 2);
        else
            EXPECT_NEAR(ink.left(), 0, 2);
        // The sender's caption, in any script, starts at the same edge as the line above it.
        for (const QString& caption : { QStringLiteral("for you"), QStringLiteral("لك") }) {
            // Each caption is tried in both layout directions, so its own script must not decide
            // the edge: the Arabic one starts at the left in a left-to-right row, and the English
            // one at the right in a mirrored row.
            row.setText(caption);
            row.layout()->activate();
            QLabel* label = d->messageLabel;
            ASSERT_TRUE(label->isVisibleTo(&row));
            const QImage picture = label->grab().toImage();
            // Starts with an empty range, left past the last column and right before the first, so
            // the first dark pixel sets both. If right is still -1 afterwards, nothing was drawn.
            int left = picture.width();
            int right = -1;
            for (int x = 0; x < picture.width(); ++x) {
                for (int y = 0; y < picture.height(); ++y) {
                    // Counts only clearly dark pixels as text; the light background and the
                    // faintest edge smoothing stay out.
                    if (qGray(picture.pixel(x, y)) < 200) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            ASSERT_GE(right, 0) << "the caption is drawn";
            // The grabbed image is in device pixels while the label's width is not. At a ratio of
            // 2, column 300 of the image is position 150 in the label.
            const qreal ratio = picture.devicePixelRatioF();
            if (direction == Qt::RightToLeft)
                EXPECT_GT(left / ratio, label->width() / 2) << qPrintable(caption);
            else
                EXPECT_LT(right / ratio, label->width() / 2) << qPrintable(caption);
        }
    }
}

TEST(DeletedAndGiftRowsTest, GiftMessageIsPlainTextAndHiddenWhenEmpty)
{
    GiftMessageWidget row;
    auto* d = GiftMessageWidgetPrivate::get(&row);
    // With its default AutoText format a QLabel would take this string for rich text, hide the
    // tags and try to load the image. As plain text every character is shown as it was sent.
    row.setText(QStringLiteral("<img src=\"file:///etc/hostname\"><b>hi</b>"));
    EXPECT_EQ(d->messageLabel->textFormat(), Qt::PlainText);
    EXPECT_TRUE(d->messageLabel->isVisibleTo(&row));
    row.setText(QString());
    EXPECT_FALSE(d->messageLabel->isVisibleTo(&row));
    const QSize withText = ui::chatlog::giftRowSize(Gift::Subtype::ToRoom, QStringLiteral("Rose"),
        QStringLiteral("bob"), {}, {}, {}, {}, {}, QStringLiteral("hi"), FontScale::Level6, 600);
    const QSize without = ui::chatlog::giftRowSize(Gift::Subtype::ToRoom, QStringLiteral("Rose"),
        QStringLiteral("bob"), {}, {}, {}, {}, {}, QString(), FontScale::Level6, 600);
    // An empty note must cost no height. The sizes differ only in the note, so the whole
    // difference comes from it.
    EXPECT_GE(withText.height() - without.height(), 9);

    row.resize(600, 300);
    row.setSelected(true);
    // Column 599 is the last of 600, so the selection colour has to reach the row's edge.
    EXPECT_EQ(row.grab().toImage().pixelColor(599, 150), QColor("#9EDEFF"));
}

} // namespace
