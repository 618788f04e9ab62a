// Filling a contact's room card from the room directory's answer: only for the card still open for
// that room, from the first room of the answer, with the masked picture and the 18+ badge.

#include "ui/contact_list/RoomBroadcastPopupFill.h"
#include "core/rooms/Info.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPointer>

#include <memory>

namespace {

using core::rooms::Id;

// Records what the fill does with the card's content. Each setter appends one formatted line to a
// shared list, so a single list comparison checks the arguments, the order and the absence of
// further calls. The fill has to reach it by these method names, as it shares no base class with a
// real card.
class BroadcastCardContent
{
public:
    QStringList calls;
    QPixmap picture;

    // Keeps the pixmap besides logging its size, because the tests also read single pixels to see
    // the rounding and the badge.
    void setPicture(const QPixmap& p)
    {
        picture = p;
        calls << QStringLiteral("picture %1x%2").arg(p.width()).arg(p.height());
    }
    void setRoom(const QString& name, bool locked, int achievement)
    {
        // A bool goes through arg() as a number, so a locked room named Lounge with achievement 4
        // reads "room Lounge 1 4".
        calls << QStringLiteral("room %1 %2 %3").arg(name).arg(locked).arg(achievement);
    }
    void setNameColor(const QColor& c) { calls << QStringLiteral("color ") + c.name(); }
    void setMemberCount(int n) { calls << QStringLiteral("members %1").arg(n); }
    void setPublisherCount(int n) { calls << QStringLiteral("publishers %1").arg(n); }
    void setFollowerCount(int n) { calls << QStringLiteral("followers %1").arg(n); }
};

// A QObject, because QPointer tracks only QObjects: the guarded pointer turns null when the card
// is destroyed, which is how the closed card is shown to the fill.
class BroadcastCard : public QObject
{
public:
    explicit BroadcastCard(Id id)
        : id_(id)
    {
    }
    Id roomId() const { return id_; }
    BroadcastCardContent* content() { return &content_; }

    Id id_;
    BroadcastCardContent content_;
};

// Only table, name and rating vary. The other values are fixed and come back in the expected call
// list (12 members, 3 publishers, 450 followers), so changing one here means changing that list
// too.
QSharedPointer<core::rooms::IInfo> broadcastRoom(int table, const QString& name, int rating)
{
    auto info = QSharedPointer<core::rooms::Info>::create(Id::fromTableId(table));
    info->setName(name);
    info->setLocked(true);
    info->setAchievement(4);
    info->setNameColor(QColor("#123456"));
    info->setMemberCount(12);
    info->setPublisherCount(3);
    info->setFollowerCount(450);
    info->setRating(rating);
    return info;
}

class RoomBroadcastPopupFillTest : public ::testing::Test
{
protected:
    QStringList badgeRects;
    ui::contact_list::RoomPopupPictureServices services;

    RoomBroadcastPopupFillTest()
    {
        // A plain green square of the size asked for: any green pixel found later comes from this
        // picture, and the logged size is the one the fill requested.
        services.roomPicture = [](const core::rooms::IInfo&, const QSize& size) {
            QPixmap p(size);
            p.fill(QColor("#00FF00"));
            return p;
        };
        // Notes the rectangle before painting it red, so a test can check both that the badge was
        // asked for and where it landed. The lambda holds the fixture, which outlives the
        // services.
        services.paint18PlusBadge = [this](QPaintDevice* device, const QRectF& rect) {
            badgeRects << QStringLiteral("%1,%2 %3x%4")
                              .arg(rect.x())
                              .arg(rect.y())
                              .arg(rect.width())
                              .arg(rect.height());
            QPainter painter(device);
            painter.fillRect(rect, QColor("#FF0000"));
        };
    }

    // The caller owns the returned reply and wraps it in a unique_ptr. Setting a value is what
    // tells an answer from a failure here: the failed case uses a reply that never got one.
    static ui::contact_list::RoomInfosReply* answer(QVector<QSharedPointer<core::rooms::IInfo>> rooms)
    {
        auto* reply = new ui::contact_list::RoomInfosReply;
        reply->setValue(std::move(rooms));
        return reply;
    }
};

TEST_F(RoomBroadcastPopupFillTest, TheCardOfTheRoomIsFilledFromTheFirstRoomInOrder)
{
    BroadcastCard card(Id::fromTableId(7));
    // The second room differs in id and name, so taking the wrong one or looping over both would
    // show up as extra or different calls.
    std::unique_ptr<ui::contact_list::RoomInfosReply> reply(answer(
        { broadcastRoom(7, QStringLiteral("Lounge"), 0), broadcastRoom(8, QStringLiteral("Other"), 0) }));
    ui::contact_list::fillRoomBroadcastPopup(QPointer<BroadcastCard>(&card), reply.get(), services);
    EXPECT_EQ(card.content_.calls,
        (QStringList { "picture 35x35", "room Lounge 1 4", "color #123456", "members 12", "publishers 3",
            "followers 450" }));
    // Cut to the rounded square: the corner is clear, the middle is the picture.
    const QImage image = card.content_.picture.toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(QColor(image.pixel(17, 17)), QColor("#00FF00"));
    EXPECT_TRUE(badgeRects.isEmpty());
}

TEST_F(RoomBroadcastPopupFillTest, OnlyAdultRoomsGetTheBadgeInTheTopLeftCorner)
{
    for (int rating : { 0, 1, 2 }) {
        SCOPED_TRACE(rating);
        // The fixture lives for the whole loop, so a badge left from one rating would be counted
        // for the next.
        badgeRects.clear();
        BroadcastCard card(Id::fromTableId(7));
        std::unique_ptr<ui::contact_list::RoomInfosReply> reply(
            answer({ broadcastRoom(7, QStringLiteral("Lounge"), rating) }));
        ui::contact_list::fillRoomBroadcastPopup(QPointer<BroadcastCard>(&card), reply.get(), services);
        const QImage image = card.content_.picture.toImage();
        if (rating == 2) {
            EXPECT_EQ(badgeRects, QStringList { "0,0 28x28" });
            // (14, 14) is the middle of the 28x28 badge, while (31, 17) lies to its right but
            // still inside the 35 pixel wide picture, so it has to stay green.
            EXPECT_EQ(QColor(image.pixel(14, 14)), QColor("#FF0000"));
            EXPECT_EQ(QColor(image.pixel(31, 17)), QColor("#00FF00"));
        } else {
            EXPECT_TRUE(badgeRects.isEmpty());
            EXPECT_EQ(QColor(image.pixel(14, 14)), QColor("#00FF00"));
        }
    }
}

TEST_F(RoomBroadcastPopupFillTest, LateFailedEmptyOrForeignAnswersChangeNothing)
{
    struct Case
    {
        const char* name;
        bool failed;
        QVector<QSharedPointer<core::rooms::IInfo>> rooms;
        bool cardClosed;
    };
    const Case cases[] = {
        { "failed", true, {}, false },
        { "empty", false, {}, false },
        { "another room", false, { broadcastRoom(9, QStringLiteral("Else"), 0) }, false },
        { "card closed", false, { broadcastRoom(7, QStringLiteral("Lounge"), 0) }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // On the heap so that the card can be destroyed before the fill runs; the QPointer taken
        // from it then reads null.
        auto card = std::make_unique<BroadcastCard>(Id::fromTableId(7));
        QPointer<BroadcastCard> guarded(card.get());
        std::unique_ptr<ui::contact_list::RoomInfosReply> reply(
            c.failed ? new ui::contact_list::RoomInfosReply : answer(c.rooms));
        if (c.cardClosed)
            card.reset();
        ui::contact_list::fillRoomBroadcastPopup(guarded, reply.get(), services);
        // With the card closed there is no list left to look at; that case checks that the fill
        // gets through a null card.
        if (card) {
            EXPECT_TRUE(card->content_.calls.isEmpty());
        }
    }
}

} // namespace
