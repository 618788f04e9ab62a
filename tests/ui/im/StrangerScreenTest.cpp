// The screen a conversation shows while a stranger writes first: badges only for a level and a
// flair, the privacy sentence's link built from the translation's braces, the three choices as
// signals, and the card a fixed 347 wide in the middle of any window.

#include "ui/im/ConfirmationScreenNewMessagesFromStranger.h"

#include "data/deeplinks/DeepLinkUtilsImpl.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "ui/widgets/AchievementWidget.h"
#include "ui/widgets/FlairWidget.h"

#include "support/FakeAchievementsManager.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

using ui::im::ConfirmationScreenNewMessagesFromStranger;

// Stands in for a loaded translation. It answers two sources in one context from code, and
// `sentence` can be changed while the translator is installed, so one test can switch wordings
// without installing a second translator.
class StrangerScreenTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no entry, so the lookup moves on and
        // ends at the source text. That keeps all the other texts of the screen in English.
        if (QLatin1String(context) != QLatin1String("InstantMessage"))
            return QString();
        if (QLatin1String(source) == QLatin1String("Change your privacy settings {here}"))
            return sentence;
        if (QLatin1String(source) == QLatin1String("Accept"))
            return QStringLiteral("Annehmen");
        return QString();
    }
    // The base class reports itself empty when no file has been loaded, and installTranslator()
    // sends no LanguageChange for an empty translator. Without this override the screen would
    // never hear of the new language.
    bool isEmpty() const override { return false; }
    QString sentence;
};

class StrangerScreenTest : public ::testing::Test
{
protected:
    StrangerScreenTest()
        : core_(servicesWith())
    {
    }

    // Static because it runs in the constructor's initializer list: it needs nothing from the
    // fixture, so the order of the members does not matter to it.
    static core::Core::Services servicesWith()
    {
        core::Core::Services services;
        services.achievementsManager = std::make_shared<testsupport::ScriptedAchievementsManager>();
        // Both callables answer with an empty string. The privacy link has to come out non-empty
        // all the same, which the link test asserts before it uses the link.
        services.deepLinkUtils = std::make_shared<brevont::data::DeepLinkUtilsImpl>(
            [](int) { return QString(); }, [] { return QString(); });
        return services;
    }

    // Looks a part up by object name and type. findChild() gives null when either does not match,
    // and most callers use the result at once, so renaming a part of the screen means changing its
    // name here too.
    template <typename T> T* part(QWidget& screen, const char* name)
    {
        return screen.findChild<T*>(QString::fromLatin1(name));
    }

    testsupport::PublishedCore core_;
};

TEST_F(StrangerScreenTest, BadgesShowOnlyForALevelAndAFlair)
{
    ConfirmationScreenNewMessagesFromStranger screen;
    auto* achievement = part<ui::widgets::AchievementWidget>(screen, "StrangerScreen_Achievement");
    auto* flair = part<ui::widgets::FlairWidget>(screen, "StrangerScreen_Flair");
    screen.setAchievement(0);
    screen.setFlair(QString());
    // isHidden() and not isVisible(): the screen itself is never shown in this test, so
    // isVisible() would be false for every part whatever the setters did.
    EXPECT_TRUE(achievement->isHidden());
    EXPECT_TRUE(flair->isHidden());
    screen.setAchievement(4);
    screen.setFlair(QStringLiteral("gold"));
    EXPECT_FALSE(achievement->isHidden());
    EXPECT_FALSE(flair->isHidden());
    // The flair is 32 px high and starts at y 48, so it ends at 48 + 32 = 80, level with the
    // bottom edge of the 80 px picture.
    EXPECT_EQ(flair->geometry(), QRect(0, 80 - 32, 32, 32)) << "the picture's lower left corner";
}

TEST_F(StrangerScreenTest, ThePrivacyLinkFollowsTheTranslationsBraces)
{
    ConfirmationScreenNewMessagesFromStranger screen;
    auto* privacy = part<diduda::PlainText>(screen, "StrangerScreen_Privacy");
    const QString link = core::Core::instance()->deepLinkUtils()->privacySettingsLink().toString();
    // An empty link would let the comparison below pass with an empty href, so the test stops here
    // in that case.
    ASSERT_FALSE(link.isEmpty());
    // The words between the braces become the anchor's text, the braces themselves disappear and
    // the words before them stay outside the link.
    EXPECT_EQ(privacy->text(),
        QStringLiteral("Change your privacy settings <a href='%1' style=\"color:#1895D2;font-weight:bold\">here</a>")
            .arg(link));

    StrangerScreenTranslator german;
    // The braces now stand at the very start, so the anchor must move there as well. A link always
    // put at the end of the sentence would fail here.
    german.sentence = QStringLiteral("{Hier} deine Einstellungen");
    QCoreApplication::installTranslator(&german);
    // On a language change QApplication posts LanguageChange to the top-level widgets instead of
    // sending it. Delivering the posted events here makes the new texts readable on the next line
    // without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_TRUE(privacy->text().startsWith(QStringLiteral("<a href='%1'").arg(link))) << privacy->text().toStdString();
    EXPECT_EQ(part<diduda::FlatButton>(screen, "StrangerScreen_Accept")->text(), QStringLiteral("Annehmen"));

    // A translation may lack the braces. The sentence is then shown as it stands, with no anchor
    // and nothing cut off.
    german.sentence = QStringLiteral("Einstellungen ohne Verweis");
    QEvent change(QEvent::LanguageChange);
    // Only the translator's string has changed, which Qt cannot notice, so the event is sent to
    // the screen by hand.
    QCoreApplication::sendEvent(&screen, &change);
    EXPECT_EQ(privacy->text(), QStringLiteral("Einstellungen ohne Verweis"));
    // Translators belong to the whole application. This one is taken out so that later tests see
    // the English texts again.
    QCoreApplication::removeTranslator(&german);
}

TEST_F(StrangerScreenTest, EachChoiceIsItsSignal)
{
    ConfirmationScreenNewMessagesFromStranger screen;
    QSignalSpy accepted(&screen, &ConfirmationScreenNewMessagesFromStranger::acceptButtonClicked);
    QSignalSpy blocked(&screen, &ConfirmationScreenNewMessagesFromStranger::blockButtonClicked);
    QSignalSpy privacy(&screen, &ConfirmationScreenNewMessagesFromStranger::privacySettingsClicked);
    QTest::mouseClick(part<diduda::FlatButton>(screen, "StrangerScreen_Accept"), Qt::LeftButton);
    EXPECT_EQ(accepted.count(), 1);
    QTest::mouseClick(part<diduda::FlatButton>(screen, "StrangerScreen_Block"), Qt::LeftButton);
    EXPECT_EQ(blocked.count(), 1);
    // The link's signal is emitted directly, which spares the test from finding the word's
    // position inside the rich text. The address is arbitrary: the screen's signal has to come for
    // "x" too.
    emit part<diduda::PlainText>(screen, "StrangerScreen_Privacy")->linkActivated(QStringLiteral("x"));
    EXPECT_EQ(privacy.count(), 1);
    // Still one accept and one block, 1 + 1 = 2: following the link counts as neither choice.
    EXPECT_EQ(accepted.count() + blocked.count(), 2);
}

TEST_F(StrangerScreenTest, TheCardKeepsItsWidthInTheMiddle)
{
    ConfirmationScreenNewMessagesFromStranger screen;
    screen.resize(900, 700);
    screen.show();
    QWidget* card = part<QWidget>(screen, "StrangerScreen_Card");
    // The layout settles while events run, so the width is polled. The two position checks below
    // rely on this wait.
    QTRY_COMPARE(card->width(), 347);
    // 900 - 347 = 553 cannot be halved evenly. With the card's left edge at 276 its centre comes
    // out as 449, with 277 as 450, hence the tolerance of one pixel.
    EXPECT_NEAR(card->geometry().center().x(), 450, 1);
    EXPECT_NEAR(card->geometry().center().y(), 350, 1);
}

// Adds nothing to the fixture. It gives the picture test a suite name of its own, so a test filter
// can run or leave out the shots separately.
class StrangerScreenShots : public StrangerScreenTest
{
};

TEST_F(StrangerScreenShots, StrangerCard)
{
    testsupport::registerBundledFonts();
    ConfirmationScreenNewMessagesFromStranger screen;
    // One flat colour over the whole picture, so a single sampled pixel is enough to recognise it
    // in the shot.
    QPixmap face(80, 80);
    face.fill(QColor("#E8A87C"));
    screen.setProfilePicture(face);
    screen.setDisplayName(QStringLiteral("carol"));
    screen.setDisplayNameColor(QColor("#1A1D1F"));
    screen.resize(600, 560);
    screen.setAutoFillBackground(true);
    QPalette white = screen.palette();
    white.setColor(QPalette::Window, Qt::white);
    screen.setPalette(white);
    screen.show();
    // Handles the layout requests still waiting, so the positions read below are the ones the shot
    // was taken with.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&screen, QStringLiteral("im_stranger_screen")));
    ASSERT_FALSE(shot.isNull());

    // The 347 px card in the middle: the picture centred on top, the name, the headline, the two
    // full-width buttons, the line and the privacy question with its link.
    QWidget* card = part<QWidget>(screen, "StrangerScreen_Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->width(), 347);
    EXPECT_NEAR(card->geometry().center().x(), screen.width() / 2, 1);
    // Samples the middle of the picture: the card's 20 px margin plus half of the 80 px picture,
    // 60 px below the card's top edge.
    EXPECT_TRUE(testsupport::sameColour(shot.pixelColor(card->geometry().center().x(), card->y() + 20 + 40), QColor("#E8A87C")));
    const QStringList texts = testsupport::shownTexts(&screen);
    for (const QString& text : { QStringLiteral("carol"), QStringLiteral("Has sent you a message"), QStringLiteral("Accept"),
             QStringLiteral("Block member") })
        EXPECT_TRUE(texts.join('|').contains(text)) << text.toStdString() << " in " << texts.join('|').toStdString();
    for (const char* name : { "StrangerScreen_Accept", "StrangerScreen_Block" }) {
        QWidget* button = part<QWidget>(screen, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->width(), 347 - 40) << name << ": the card's width inside its margins";
    }
    // y() alone is relative to each button's own parent. Mapping both to the card makes the two
    // values comparable wherever the buttons are nested.
    EXPECT_LT(part<QWidget>(screen, "StrangerScreen_Accept")->mapTo(card, QPoint()).y(),
        part<QWidget>(screen, "StrangerScreen_Block")->mapTo(card, QPoint()).y());
    EXPECT_TRUE(part<QWidget>(screen, "StrangerScreen_Privacy")->isVisible());
    // setAchievement() was never called here, so this checks the state a new screen starts in.
    EXPECT_TRUE(part<ui::widgets::AchievementWidget>(screen, "StrangerScreen_Achievement")->isHidden());
}

} // namespace
