// The two welcome cards of a new private conversation, in English and in Arabic, for comparison
// with the design at 96 DPI.

#include "ui/im/WelcomeToNonPrivateUserWidget.h"
#include "ui/im/WelcomeToPrivateUserWidget.h"

#include "core/Core.h"
#include "core/gifts/Listener.h"
#include "core/languages/Languages.h"
#include "diduda/animation/AnimationPlayer.h"
#include "diduda/animation/LottieAnimation.h"
#include "support/FakeAchievementsManager.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"
#include "ui/im/WelcomeGiftWidget.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QTest>

namespace {

// Draws a round 54 px portrait with a letter. The ellipse is inset by 1 px because the 2 px pen is
// centred on its outline: the white ring then covers 0 to 2 px from the edge and is not cut off by
// the pixmap.
QPixmap welcomeShotPicture(const QColor& colour, const QString& letter)
{
    QPixmap picture(54, 54);
    // A new QPixmap holds undefined pixels. Clearing it also leaves the corners outside the disc
    // see-through, so the card shows there.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 52, 52));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(24);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, letter);
    return picture;
}

// A gift of our own for each tile: a disc in the gift's colour that beats once a second.
QByteArray welcomeShotGiftLottie(const char* rgb)
{
    // The colour is spliced into the JSON as it is, so `rgb` must be three comma-separated numbers
    // from 0 to 1. "1,0.624,0.157" becomes [1,0.624,0.157,1], the last 1 being the opacity. The
    // disc is 70 wide in a 100 wide frame and shrinks to 80 percent, or 56, at its smallest, so
    // the centre is covered in every frame.
    return QByteArray(
               R"({"v":"5.7.4","fr":30,"ip":0,"op":30,"w":100,"h":100,"ddd":0,"assets":[],"layers":[{"ddd":0,)"
               R"("ind":1,"ty":4,"nm":"gift","sr":1,"ao":0,"ip":0,"op":30,"st":0,"bm":0,"ks":{"o":{"a":0,"k":100},)"
               R"("r":{"a":0,"k":0},"p":{"a":0,"k":[50,50,0]},"a":{"a":0,"k":[0,0,0]},)"
               R"("s":{"a":1,"k":[{"t":0,"s":[80,80,100],"i":{"x":[0.5],"y":[0.5]},"o":{"x":[0.5],"y":[0.5]}},)"
               R"({"t":15,"s":[100,100,100],"i":{"x":[0.5],"y":[0.5]},"o":{"x":[0.5],"y":[0.5]}},{"t":30,"s":[80,80,100]}]}},)"
               R"("shapes":[{"ty":"gr","it":[{"ty":"el","d":1,"s":{"a":0,"k":[70,70]},"p":{"a":0,"k":[0,0]}},)"
               R"({"ty":"fl","c":{"a":0,"k":[)")
        + rgb
        + R"(,1]},"o":{"a":0,"k":100},"r":1},{"ty":"tr","p":{"a":0,"k":[0,0]},"a":{"a":0,"k":[0,0]},)"
          R"("s":{"a":0,"k":[100,100]},"r":{"a":0,"k":0},"o":{"a":0,"k":100}}]}]}]})";
}

// The two welcome gifts' animations, answered at once.
class WelcomeShotGifts : public core::gifts::Listener
{
public:
    using core::gifts::Listener::Listener;
    AnimationReply* requestAnimation(int giftId, int) override
    {
        auto* reply = new AnimationReply;
        // An id other than these two leaves `rgb` null. Its reply carries no value, yet it is
        // finished like the others.
        const char* rgb = giftId == 1664 ? "0.925,0.286,0.478" : giftId == 1663 ? "1,0.624,0.157" : nullptr;
        if (rgb)
            reply->setValue(std::make_shared<diduda::animation::LottieAnimation>(welcomeShotGiftLottie(rgb)));
        reply->finishLater();
        return reply;
    }
};

// The player has drawn a frame: its centre holds the gift's colour, not the card's white.
bool welcomeShotTilePainted(ui::im::WelcomeGiftWidget* tile)
{
    // Grabs the whole window and not just the tile, so the pixel is what a viewer sees there, with
    // the card's background under the player.
    const QImage picture = tile->window()->grab().toImage();
    const QPoint centre = tile->player()->mapTo(tile->window(), tile->player()->rect().center());
    const QColor colour = picture.pixelColor(centre);
    // The first gift's red and blue are about 236 and 122, the second's 255 and 40, so both pass
    // by a wide margin. White has equal channels and fails, which means no frame has been drawn
    // yet.
    return colour.alpha() > 0 && colour.red() > colour.blue() + 40;
}

TEST(WelcomeCardsShots, BothCardsInEnglishAndArabic)
{
    testsupport::registerBundledFonts();
    core::Core::Services services;
    // The gifts are published before any card is built, so the tiles' requests find this listener.
    services.giftsListener = std::make_shared<WelcomeShotGifts>(std::make_shared<testsupport::RecordingServerGateway>());
    testsupport::PublishedCore published(services);
    for (const int language : { int(core::English), int(core::Arabic) }) {
        // The language is set before the cards are made, and each round builds new ones, so no
        // card has to switch language while it is alive.
        core::setCurrentLanguage(language);
        QWidget stage;
        stage.setAutoFillBackground(true);
        QPalette p = stage.palette();
        p.setColor(QPalette::Window, QColor(QStringLiteral("#F4F6F8")));
        stage.setPalette(p);
        // The layout hands both cards to `stage` as children. They are destroyed with it at the
        // end of the round, which is why they are created with a plain `new`.
        auto* row = new QHBoxLayout(&stage);
        row->setContentsMargins(20, 20, 20, 20);
        row->setSpacing(20);
        auto* open = new ui::im::WelcomeToNonPrivateUserWidget;
        open->setPeerName(QStringLiteral("bob"));
        open->setMyPicture(welcomeShotPicture(QColor(QStringLiteral("#d81b60")), QStringLiteral("A")));
        open->setPeerPicture(welcomeShotPicture(QColor(QStringLiteral("#1e88e5")), QStringLiteral("B")));
        auto* closed = new ui::im::WelcomeToPrivateUserWidget;
        closed->setPeerName(QStringLiteral("carol"));
        row->addWidget(open, 0, Qt::AlignTop);
        row->addWidget(closed, 0, Qt::AlignTop);
        stage.show();
        const QList<ui::im::WelcomeGiftWidget*> tiles = closed->findChildren<ui::im::WelcomeGiftWidget*>();
        // With an empty list the loop below would wait for nothing, and the shot would be saved
        // without the gifts.
        ASSERT_EQ(tiles.size(), 2);
        // The frames arrive while events run, so each tile is polled until its gift has been
        // painted. A shot taken straight after show() could catch empty tiles.
        for (ui::im::WelcomeGiftWidget* tile : tiles)
            QTRY_VERIFY(welcomeShotTilePainted(tile));
        // Each language has its own file name, so the Arabic shot does not overwrite the English
        // one.
        EXPECT_FALSE(testsupport::saveShot(&stage,
            language == core::Arabic ? QStringLiteral("welcome_cards_arabic") : QStringLiteral("welcome_cards"))
                         .isEmpty());
    }
    // The language is shared by the whole process, so it is put back for the tests that follow.
    core::setCurrentLanguage(core::English);
}

} // namespace
