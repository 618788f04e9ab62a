// Welcome and whisper rows: layouts against their size functions, plain titles and recipients, simplified
// whisper texts, backgrounds.

#include "ui/chatlog/WelcomeMessageWidget.h"
#include "ui/chatlog/WelcomeMessageWidget_p.h"
#include "ui/chatlog/WhisperMessageWidget.h"
#include "ui/chatlog/WhisperMessageWidget_p.h"

#include "diduda/FlatButton.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using ui::chatlog::FontScale;
using ui::chatlog::WelcomeMessageWidget;
using ui::chatlog::WelcomeMessageWidgetPrivate;
using ui::chatlog::WelcomeRowData;
using ui::chatlog::WhisperMessageWidget;
using ui::chatlog::WhisperMessageWidgetPrivate;
using ui::chatlog::WhisperRowData;

namespace {

// Long enough to wrap, with a link and an emoji that takes two UTF-16 units, so heights are
// checked on more than plain words.
const QString welcomeRowsLongText = QStringLiteral(
    "Welcome to the room! Please read the rules at https://example.test/rules before you post, be kind to "
    "each other 😀 and have fun in here, whatever the hour and whoever is on camera");

// Hidden children are passed over, so the row has to be shown first; otherwise the loop would
// check nothing and still succeed. Flat buttons are left out of the check.
void expectRowChildrenInside(QWidget* row)
{
    for (QWidget* child : row->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !qobject_cast<diduda::FlatButton*>(child)) {
            EXPECT_TRUE(row->rect().contains(child->geometry()))
                << child->metaObject()->className() << " " << child->geometry().y() << "+"
                << child->geometry().height() << " in " << row->height();
        }
    }
}

// The first check says that no text is cut off at the bottom. The second says that the text was
// wrapped at the width it is displayed in; a document wrapped at another width could have a
// fitting height by chance.
void expectLabelHoldsItsDocument(ui::chatlog::ChatlogMessageLabel* label)
{
    EXPECT_LE(label->document()->size().height(), label->height());
    EXPECT_EQ(label->document()->textWidth(), label->viewport()->width());
}

TEST(WelcomeAndWhisperRowsTest, WelcomeLayoutAgreesWithTheSizeFunction)
{
    // Three scales, two widths and two texts make twelve layouts, each with a new list and row so
    // that nothing carries over.
    for (int level : { 0, 2, 6 }) {
        for (int width : { 420, 760 }) {
            for (const QString& text : { QStringLiteral("Hi"), welcomeRowsLongText }) {
                SCOPED_TRACE(
                    testing::Message() << "scale " << level << ", width " << width << ", " << text.size());
                WelcomeRowData data;
                // The double space and the line break go unchanged to both the size function and
                // the row, so the two must normalise the title alike to agree on its height.
                data.title
                    = QStringLiteral("Welcome to  the\nLobby of a room with a rather long name for a title");
                data.text = text;
                data.fontScale = FontScale(level);
                data.width = width;
                // The size is computed from the data alone, before a widget exists, and the row
                // then has to fit into it.
                const QSize size = ui::chatlog::welcomeRowSize(data);
                QWidget list;
                auto* row = new WelcomeMessageWidget(&list);
                row->setLocalId(1);
                row->setFontScale(data.fontScale);
                row->setTitle(data.title);
                row->setText(data.text);
                row->setGeometry(QRect(QPoint(0, 0), size));
                list.show();
                row->layout()->activate();
                expectRowChildrenInside(row);
                auto* d = WelcomeMessageWidgetPrivate::get(row);
                expectLabelHoldsItsDocument(d->titleLabel);
                expectLabelHoldsItsDocument(d->textLabel);
                // QRect::bottom() is the last row inside the rectangle, hence the first + 1. A
                // text label at y 40 with height 20 has bottom 59, and the row must then be 59 + 1
                // + 12 + 1 + 10 = 83 high.
                EXPECT_EQ(d->textLabel->geometry().bottom() + 1 + 12 + 1 + 10, size.height())
                    << "the row ends right under the second line";

                // Reused for another welcome at the same width: the labels follow the new texts.
                row->setText(welcomeRowsLongText + welcomeRowsLongText);
                data.text = welcomeRowsLongText + welcomeRowsLongText;
                // The width stays the same, so a label that wrapped its text again only on a width
                // change would be caught here with a stale document.
                row->setGeometry(QRect(QPoint(0, 0), ui::chatlog::welcomeRowSize(data)));
                row->layout()->activate();
                expectLabelHoldsItsDocument(d->textLabel);
            }
        }
    }
}

TEST(WelcomeAndWhisperRowsTest, WelcomeTitleIsOnePlainLineAndTextLinksAreClickable)
{
    WelcomeMessageWidget row;
    row.resize(600, 200);
    // The line break with its spaces and the run before "now" each shrink to one space, which
    // keeps the title to a single text block.
    row.setTitle(QStringLiteral("Visit\n   https://example.test   now"));
    row.setText(QStringLiteral("rules: https://example.test/rules"));
    auto* d = WelcomeMessageWidgetPrivate::get(&row);
    EXPECT_EQ(d->titleLabel->document()->toPlainText(), QStringLiteral("Visit https://example.test now"));
    EXPECT_EQ(d->titleLabel->document()->blockCount(), 1);
    bool titleAnchor = false;
    // Being a link is a character format, so each fragment of each block is looked at instead of
    // one spot in the text.
    for (QTextBlock block = d->titleLabel->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            titleAnchor = titleAnchor || it.fragment().charFormat().isAnchor();
    }
    EXPECT_FALSE(titleAnchor) << "the title is plain text";
    // find() leaves the cursor behind the match, and charFormat() then describes the character
    // before it, the last one of "https". Without a match the address would be empty and the check
    // would fail.
    EXPECT_EQ(d->textLabel->document()->find(QStringLiteral("https")).charFormat().anchorHref(),
        QStringLiteral("https://example.test/rules"));
    QSignalSpy links(&row, &WelcomeMessageWidget::linkClicked);
    // Emitting the label's own signal tests the forwarding by the row without having to hit the
    // link with the mouse.
    emit d->textLabel->anchorClicked(QUrl(QStringLiteral("https://example.test/rules")));
    ASSERT_EQ(links.count(), 1);
    // Under the default policy Qt emits no customContextMenuRequested for a right click on this
    // row.
    EXPECT_EQ(row.contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST(WelcomeAndWhisperRowsTest, WhisperLayoutAgreesWithTheSizeFunction)
{
    for (bool avatarHidden : { false, true }) {
        for (int level : { 0, 2, 6 }) {
            for (int width : { 420, 760 }) {
                for (const QString& text : { QStringLiteral("psst"), welcomeRowsLongText }) {
                    SCOPED_TRACE(testing::Message() << "avatars hidden " << avatarHidden << ", scale "
                                                    << level << ", width " << width << ", " << text.size());
                    WhisperRowData data;
                    data.text = text;
                    data.targetText = QStringLiteral("Whisper to carol");
                    data.timeText = QStringLiteral("21:05");
                    data.avatarHidden = avatarHidden;
                    data.fontScale = FontScale(level);
                    data.width = width;
                    const QSize size = ui::chatlog::whisperRowSize(data);
                    WhisperMessageWidget row;
                    row.setFontScale(data.fontScale);
                    row.setTargetText(data.targetText);
                    row.setText(data.text);
                    row.setTime(data.timeText, QString());
                    QPixmap avatar(ui::chatlog::metrics::avatarSize(data.fontScale));
                    avatar.fill(Qt::darkCyan);
                    row.setAvatar(avatar);
                    row.setAvatarHidden(avatarHidden);
                    row.setLocalId(5);
                    // The row is a window of its own here, without a list around it, so its size
                    // is fixed to keep the window system from choosing another.
                    row.setFixedSize(size);
                    row.show();
                    row.layout()->activate();
                    expectRowChildrenInside(&row);
                    expectLabelHoldsItsDocument(WhisperMessageWidgetPrivate::get(&row)->label);
                    // A short text leaves the row at this least height or above it, and a long one
                    // may exceed it, hence the lower bound. Hiding the avatars does not lower it.
                    EXPECT_GE(size.height(),
                        ui::chatlog::metrics::avatarSize(data.fontScale).height()
                            + ui::chatlog::metrics::rowMargin(data.fontScale) + 4)
                        << "the avatar column is the least height, also without avatars";
                }
            }
        }
    }
}

TEST(WelcomeAndWhisperRowsTest, WhisperTextIsSimplifiedAndRecipientsArePlain)
{
    WhisperMessageWidget row;
    row.setText(QStringLiteral("one   two\n\nthree"));
    row.setTargetText(QStringLiteral("<b>carol</b>"));
    auto* d = WhisperMessageWidgetPrivate::get(&row);
    EXPECT_EQ(d->label->document()->toPlainText(), QStringLiteral("one two three"));
    EXPECT_EQ(d->label->document()->blockCount(), 1);
    // text() returns the string as it was set in any format, so the format is what proves that the
    // tags are displayed as typed and not rendered as bold.
    EXPECT_EQ(d->targetLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(d->targetLabel->text(), QStringLiteral("<b>carol</b>"));
}

TEST(WelcomeAndWhisperRowsTest, WhisperBackgroundHoverSelectionAndSignals)
{
    QWidget list;
    auto* row = new WhisperMessageWidget(&list);
    // The size is set by hand, so the pixel and button positions below can be worked out from 400
    // and 70.
    row->setGeometry(0, 0, 400, 70);
    row->setText(QStringLiteral("hello there"));
    row->setLocalId(9);
    list.show();
    auto* d = WhisperMessageWidgetPrivate::get(row);
    EXPECT_EQ(row->grab().toImage().pixelColor(399, 0), QColor("#EDF3F6"));
    // The event is sent straight to the row and handled before sendEvent returns, so the test does
    // not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
    EXPECT_TRUE(d->menuButton->isVisible());
    // That is x 364 and y 45: 12 px from the right edge and 1 px from the bottom.
    EXPECT_EQ(d->menuButton->geometry(), QRect(400 - 24 - 12, 70 - 24 - 1, 24, 24));
    const QColor hovered = row->grab().toImage().pixelColor(399, 0);
    // Hovering has to darken the background; the exact shade is left open.
    EXPECT_LT(hovered.red(), 0xED);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    EXPECT_FALSE(d->menuButton->isVisible());

    QSignalSpy selection(row, &WhisperMessageWidget::selectionChanged);
    d->label->selectAll();
    // Selecting may report more than once, so the last report counts. It carries the row's local
    // id and the selected text.
    ASSERT_GE(selection.count(), 1);
    EXPECT_EQ(selection.last().at(0).value<brevont::domain::ClientMessageId>(), 9u);
    EXPECT_EQ(selection.last().at(1).toString(), QStringLiteral("hello there"));
    row->setSelected(true);
    // Selecting the whole row ends the text selection inside its label, so the two kinds of
    // selection are not displayed together.
    EXPECT_FALSE(d->label->textCursor().hasSelection());
    EXPECT_EQ(row->grab().toImage().pixelColor(399, 0), QColor("#9EDEFF"));

    QSignalSpy menu(row, &QWidget::customContextMenuRequested);
    emit d->avatar->clicked();
    ASSERT_EQ(menu.count(), 1);
    // A click on the avatar asks for the row's context menu, with the avatar's centre in row
    // coordinates as its position.
    EXPECT_EQ(menu.at(0).at(0).toPoint(), d->avatar->geometry().center());
}

} // namespace
