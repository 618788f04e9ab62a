// Pieces of the room invitation cards: heights, fonts and colours per scale, the Join button's width.

#include "ui/chatlog/RoomInviteParts.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "support/Shots.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/widgets/PixmapWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTranslator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

#include <memory>

using ui::chatlog::FontScale;

namespace {

// One scale level with the pixel heights its labels must have there, and the left indent of the
// card.
struct InviteHeightsRow
{
    int level;
    int title;
    int name;
    int count;
    int time;
    int indent;
};

// Written out as numbers because they follow no even step: the name goes from 20 down to 19
// between levels 1 and 2, the time jumps from 16 to 27 at level 6, and the indent stays at 72 from
// level 2 on.
const InviteHeightsRow inviteHeights[] = {
    { 0, 12, 16, 14, 13, 54 },
    { 1, 14, 20, 16, 14, 63 },
    { 2, 15, 19, 17, 16, 72 },
    { 3, 15, 20, 17, 16, 72 },
    { 4, 15, 20, 18, 16, 72 },
    { 5, 17, 22, 19, 16, 72 },
    { 6, 17, 24, 19, 27, 72 },
};

class InviteJoinTranslator : public QTranslator
{
public:
    // Looks up the "Join" of one context and leaves other strings to their source text. The answer
    // is read from the member at each call, so a test can change the wording without installing
    // the translator again.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "InstantMessage") == 0 && qstrcmp(source, "Join") == 0)
            return text;
        return {};
    }
    // Keeps Qt from treating the translator as empty, as it has no file loaded.
    bool isEmpty() const override { return false; }
    QString text;
};

TEST(RoomInvitePartsTest, PiecesTakeTheHeightsFontsAndColoursOfTheScale)
{
    for (const InviteHeightsRow& row : inviteHeights) {
        SCOPED_TRACE(row.level);
        const FontScale scale = FontScale(row.level);
        QWidget parent;
        auto* title = ui::chatlog::createRoomInviteTitle(&parent, scale, true);
        auto* name = ui::chatlog::createRoomInviteNameLabel(&parent, scale);
        auto* count = ui::chatlog::createRoomInviteCountLabel(&parent, scale);
        // The time label is made without a parent, so the caller owns it until a layout takes it;
        // here the unique_ptr frees it. The other labels belong to the parent widget.
        std::unique_ptr<diduda::PlainText> time(ui::chatlog::createRoomInviteTimeLabel(scale));
        EXPECT_EQ(title->height(), row.title);
        EXPECT_EQ(name->height(), row.name);
        EXPECT_EQ(count->height(), row.count);
        EXPECT_EQ(time->height(), row.time);
        EXPECT_EQ(title->font(), ui::chatlog::chatFont(24, scale));
        EXPECT_EQ(name->font(), ui::chatlog::chatFont(25, scale));
        EXPECT_EQ(count->font(), ui::chatlog::chatFont(26, scale));
        EXPECT_EQ(time->font(), ui::chatlog::chatFont(28, scale));
        EXPECT_EQ(title->textColor(), QColor(77, 77, 77));
        EXPECT_EQ(name->textColor(), QColor(26, 29, 31));
        EXPECT_EQ(time->textColor(), QColor(26, 29, 31, 165));
        EXPECT_EQ(time->parent(), nullptr);
        EXPECT_EQ(name->textFormat(), Qt::PlainText) << "room names are chosen by users";
        // The height adds the top margin, title, gap, the 44 of the body and the bottom margin. At
        // level 2 that is 16 + 15 + 15 + 44 + 16 = 106. The width is passed through unchanged.
        EXPECT_EQ(ui::chatlog::roomInviteCardSize(492, scale), QSize(492, 16 + row.title + 15 + 44 + 16));
        EXPECT_EQ(ui::chatlog::roomInviteLeftIndent(false, scale), row.indent);
        // With true the indent is 16 at all the levels in the table; only the other case grows
        // with the scale.
        EXPECT_EQ(ui::chatlog::roomInviteLeftIndent(true, scale), 16);
    }
    QWidget parent;
    // The last argument picks the wording: true gives the plain sentence, false the one that says
    // the room is private.
    EXPECT_EQ(ui::chatlog::createRoomInviteTitle(&parent, FontScale(2), true)->text(),
        QString::fromUtf8("YOU\u2019VE BEEN INVITED TO JOIN A ROOM."));
    EXPECT_EQ(ui::chatlog::createRoomInviteTitle(&parent, FontScale(2), false)->text(),
        QString::fromUtf8("YOU\u2019VE BEEN INVITED TO JOIN A PRIVATE ROOM."));
    EXPECT_EQ(ui::chatlog::createMemberCountIcon(&parent)->pixmap().size(), QSize(6, 9));
    EXPECT_EQ(ui::chatlog::createPublisherCountIcon(&parent)->pixmap().size(), QSize(10, 7));
}

TEST(RoomInvitePartsTest, CardIsTheSizeItsFunctionGives)
{
    for (int level : { 0, 2, 6 }) {
        const FontScale scale = FontScale(level);
        auto* title = ui::chatlog::createRoomInviteTitle(nullptr, scale, false);
        auto* body = new QWidget;
        // The size function counts on a body 44 high, so the body is fixed to that to make the two
        // sizes comparable.
        body->setFixedHeight(44);
        std::unique_ptr<QWidget> card(ui::chatlog::createRoomInviteCard(title, body));
        card->adjustSize();
        // Compares a card that its layout has sized with the function that works the size out
        // beforehand, so a margin changed in one place alone fails here. At level 0 both give 16 +
        // 12 + 15 + 44 + 16 = 103 high.
        EXPECT_EQ(card->size(), ui::chatlog::roomInviteCardSize(492, scale)) << level;
        EXPECT_EQ(card->palette().color(QPalette::Window), QColor(241, 243, 245));
        EXPECT_TRUE(card->autoFillBackground());
    }
}

TEST(RoomInvitePartsTest, JoinButtonFitsItsTextAboveTheMinimum)
{
    QWidget parent;
    auto* button = ui::chatlog::createRoomInviteJoinButton(&parent, FontScale(2));
    EXPECT_EQ(button->height(), 37);
    EXPECT_EQ(button->text(), "Join");
    EXPECT_EQ(button->font(), ui::chatlog::chatFont(27, FontScale(2)));
    // Adds up to 44 around the text, so the minimum of 72 decides as long as the text is at most
    // 28 wide.
    const int joinWidth = 14 + 14 + QFontMetrics(button->font()).horizontalAdvance("Join") + 16;
    EXPECT_EQ(button->width(), std::max(72, joinWidth));

    InviteJoinTranslator translator;
    translator.text = "Diesem Raum beitreten";
    QApplication::installTranslator(&translator);
    // Called directly, with no events processed: this function must both fetch the new text and
    // set the width again.
    ui::chatlog::retranslateRoomInviteJoinButton(button);
    // The German text is far wider than 28, so here the width is 44 plus the text, with no minimum
    // in play.
    EXPECT_EQ(button->width(), 44 + QFontMetrics(button->font()).horizontalAdvance(translator.text));
    // A short text after a long one shows that the width is worked out afresh and can shrink
    // again, down to the minimum of 72.
    translator.text = "Go";
    ui::chatlog::retranslateRoomInviteJoinButton(button);
    EXPECT_EQ(button->width(), 72) << "the minimum holds after a wider text";
    // The translator is a local and other tests expect the English "Join", so it is removed before
    // the test ends.
    QApplication::removeTranslator(&translator);
}

class RoomInvitePartsShots : public ::testing::Test
{
};

TEST_F(RoomInvitePartsShots, PublicAndPrivateCards)
{
    testsupport::registerBundledFonts();
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(palette);
    auto* column = new QVBoxLayout(&sheet);
    // Keeps the parts of one card for the checks after the picture is taken. The pointers own
    // nothing; the widgets belong to the sheet once their row is added to its layout.
    struct Card
    {
        QWidget* card;
        diduda::PlainText* title;
        diduda::PlainText* name;
        diduda::FlatButton* join;
        ui::widgets::PixmapWidget* picture;
        diduda::PlainText* time;
    };
    std::vector<Card> cards;
    for (int level : { 0, 2, 6 }) {
        const FontScale scale = FontScale(level);
        // Level 2 gets the private wording, so the middle card differs from the two around it; the
        // titles array below relies on this order.
        auto* title = ui::chatlog::createRoomInviteTitle(nullptr, scale, level != 2);
        auto* body = new QWidget;
        body->setFixedHeight(44);
        auto* bodyLayout = new QHBoxLayout(body);
        bodyLayout->setContentsMargins(0, 0, 0, 0);
        auto* picture = new ui::widgets::PixmapWidget(body);
        QPixmap roomPicture(44, 44);
        // One flat colour makes the picture easy to recognise by a single pixel later.
        roomPicture.fill(QColor("#2F80ED"));
        picture->setPixmap(roomPicture);
        bodyLayout->addWidget(picture);
        auto* texts = new QVBoxLayout;
        auto* name = ui::chatlog::createRoomInviteNameLabel(body, scale);
        // The tags are part of the name on purpose: they have to appear as characters, not turn
        // the name bold.
        name->setText("<b>Night Owls</b>");
        texts->addWidget(name);
        auto* counts = new QHBoxLayout;
        counts->addWidget(ui::chatlog::createMemberCountIcon(body));
        auto* members = ui::chatlog::createRoomInviteCountLabel(body, scale);
        members->setText("128");
        counts->addWidget(members);
        counts->addWidget(ui::chatlog::createPublisherCountIcon(body));
        auto* publishers = ui::chatlog::createRoomInviteCountLabel(body, scale);
        publishers->setText("4");
        counts->addWidget(publishers);
        counts->addStretch();
        texts->addLayout(counts);
        bodyLayout->addLayout(texts, 1);
        auto* join = ui::chatlog::createRoomInviteJoinButton(body, scale);
        bodyLayout->addWidget(join);
        auto* row = new QHBoxLayout;
        // The indent is added as spacing in the row, outside the card, so the card keeps its own
        // width.
        row->addSpacing(ui::chatlog::roomInviteLeftIndent(false, scale));
        auto* card = ui::chatlog::createRoomInviteCard(title, body);
        row->addWidget(card);
        // Has no parent yet. It passes to the sheet with the card when the finished row is added
        // to the column.
        auto* time = ui::chatlog::createRoomInviteTimeLabel(scale);
        time->setText("12:30");
        row->addWidget(time);
        row->addStretch();
        // Until now the row had no parent widget; adding it to the sheet's layout is what makes
        // the card and the time children of the sheet, so that they are shown and freed with it.
        column->addLayout(row);
        cards.push_back({ card, title, name, join, picture, time });
    }
    sheet.resize(680, 420);
    sheet.show();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&sheet, "room_invite_cards_scales_0_2_6"));
    ASSERT_FALSE(shot.isNull());

    // Each card in rgba(241, 243, 245) with its title (the private wording at scale 2), the name
    // as typed (no markup from a room name), the picture, the blue "Join" with white text, and the
    // time to the right of the card.
    const char* titles[] = { "YOU\u2019VE BEEN INVITED TO JOIN A ROOM.", "YOU\u2019VE BEEN INVITED TO JOIN A PRIVATE ROOM.",
        "YOU\u2019VE BEEN INVITED TO JOIN A ROOM." };
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        const Card& c = cards[i];
        // Takes a point in the widget's own coordinates and reads it from the picture of the whole
        // sheet, so the checks need not know where the layout put anything.
        const auto pixel = [&](const QWidget* w, QPoint at) { return testsupport::shotPixel(shot, &sheet, w, at); };
        // Lies in the 16 pixel margin above the title, so no letter can cover the background.
        EXPECT_TRUE(testsupport::sameColour(pixel(c.card, { 3, 3 }), QColor(241, 243, 245)));
        EXPECT_EQ(c.title->text(), QString::fromUtf8(titles[i]));
        EXPECT_GT(c.name->width(),
            QFontMetrics(c.name->font()).horizontalAdvance(QStringLiteral("Night Owls")) + 20)
            << "the tags show as typed";
        // The middle of the 44 by 44 picture.
        EXPECT_TRUE(testsupport::sameColour(pixel(c.picture, { 22, 22 }), QColor("#2F80ED")));
        EXPECT_EQ(c.join->text(), QStringLiteral("Join"));
        // Three pixels from the top the button shows its fill, above the letters of the text.
        EXPECT_TRUE(testsupport::sameColour(pixel(c.join, { c.join->width() / 2, 3 }), QColor("#5AB9FB")));
        // Both places are mapped to the sheet before they are compared. The card's x plus its
        // width is the first column beyond it, so a time label starting right there still passes.
        EXPECT_GE(c.time->mapTo(&sheet, QPoint()).x(), c.card->mapTo(&sheet, QPoint()).x() + c.card->width());
        EXPECT_EQ(c.time->text(), QStringLiteral("12:30"));
    }
}

} // namespace
