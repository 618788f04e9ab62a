// The two welcome cards of a new private conversation, in English and in Arabic, for comparison
// with the design at 96 DPI.

#include "ui/im/WelcomeToNonPrivateUserWidget.h"
#include "ui/im/WelcomeToPrivateUserWidget.h"

#include "core/languages/Languages.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QTest>

namespace {

QPixmap welcomeShotPicture(const QColor& colour, const QString& letter)
{
    QPixmap picture(54, 54);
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

TEST(WelcomeCardsShots, BothCardsInEnglishAndArabic)
{
    testsupport::registerBundledFonts();
    for (const int language : { int(core::English), int(core::Arabic) }) {
        core::setCurrentLanguage(language);
        QWidget stage;
        stage.setAutoFillBackground(true);
        QPalette p = stage.palette();
        p.setColor(QPalette::Window, QColor(QStringLiteral("#F4F6F8")));
        stage.setPalette(p);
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
        QTest::qWait(50);
        EXPECT_FALSE(testsupport::saveShot(&stage,
            language == core::Arabic ? QStringLiteral("welcome_cards_arabic") : QStringLiteral("welcome_cards"))
                         .isEmpty());
    }
    core::setCurrentLanguage(core::English);
}

} // namespace
