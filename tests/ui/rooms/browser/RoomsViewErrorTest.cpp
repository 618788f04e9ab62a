// The room directory's empty-result page in every language it may meet, and the shadowed panel.

#include "ui/rooms/browser/RoomsViewError.h"

#include "diduda/ClickableLabel.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "support/PseudoTranslator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTranslator>

namespace {

using testsupport::PseudoTranslator;
using ui::rooms::RoomsViewError;

// Has to equal the view's source text character for character, as MessageTranslator finds the long
// message by comparing against it. The <br> marks split the lines, and [%1] and [%2] mark where
// the button and the link go.
const char kMessage[] = "We cant find any chat rooms matching your search...<br>Create your own room [%1] or head "
                        "back to our main <br>[%2].";

// Every text in right-to-left letters, except the long message, which reads as its translator left it.
class MessageTranslator : public QTranslator
{
public:
    explicit MessageTranslator(QString message)
        : message_(std::move(message))
    {
    }
    // A QTranslator without a loaded catalogue counts as empty, and Qt announces no language
    // change for an empty one, so a translator that makes its texts in code must answer false.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        // Compares the characters, not the pointers; the context is ignored, so the message is
        // replaced wherever it is asked for.
        if (qstrcmp(source, kMessage) == 0)
            return message_;
        return rightToLeft_.translate(context, source, disambiguation, n);
    }

private:
    QString message_;
    PseudoTranslator rightToLeft_ { PseudoTranslator::RightToLeft };
};

// Builds the expected text with the same function family the translator uses, so the tests hold no
// right-to-left literals of their own.
QString rtl(const char* text)
{
    return PseudoTranslator::pseudo(PseudoTranslator::RightToLeft, QString::fromUtf8(text));
}

class RoomsViewErrorTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (installed) {
            QCoreApplication::removeTranslator(installed);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
    }

    // Installs the language; the view learns it as a running program does.
    void switchTo(QTranslator* translator)
    {
        installed = translator;
        QCoreApplication::installTranslator(translator);
        // No event loop runs in the test, so posted language changes are delivered by hand before
        // the view gets its own event.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&view, &change);
    }

    // The texts come in child order, not in reading order, so callers check with contains() and
    // never by position.
    QStringList lines() const
    {
        QStringList texts;
        for (const diduda::PlainText* text : view.findChildren<diduda::PlainText*>())
            texts << text->text();
        return texts;
    }
    QString buttonText() const { return view.findChild<diduda::FlatButton*>()->text(); }
    QString linkText() const { return view.findChild<diduda::ClickableLabel*>()->text(); }

    RoomsViewError view;
    QTranslator* installed = nullptr;
};

TEST_F(RoomsViewErrorTest, EnglishLinesAroundTheButtonAndTheCategoryLine)
{
    EXPECT_EQ(view.titleText(), QStringLiteral("Nothing to see here!"));
    EXPECT_EQ(view.firstLineText(), QStringLiteral("We cant find any chat rooms matching your search..."));
    EXPECT_TRUE(lines().contains(QStringLiteral("Create your own room")));
    EXPECT_TRUE(lines().contains(QStringLiteral("or head back to our main")));
    EXPECT_EQ(buttonText(), QStringLiteral("Create Room"));
    EXPECT_EQ(linkText(), QStringLiteral("<u>chat room listing page.</u>"));

    // Type 1 changes the first line only; the texts around the button stay.
    view.setErrorType(1);
    EXPECT_EQ(view.firstLineText(), QStringLiteral("Choose a category you are interested in to find a room."));
    EXPECT_TRUE(lines().contains(QStringLiteral("Create your own room")));
    view.setErrorType(7);
    EXPECT_EQ(view.firstLineText(), QStringLiteral("Choose a category you are interested in to find a room."))
        << "an unknown type keeps the line";
}

// The button goes and comes back with the two texts around it.
TEST_F(RoomsViewErrorTest, TheCreateRoomRowHidesWhole)
{
    view.resize(600, 500);
    // isVisible() is true only inside a shown window, so the checks after the row comes back need
    // this.
    view.show();
    QList<QWidget*> row { view.findChild<diduda::FlatButton*>() };
    for (diduda::PlainText* text : view.findChildren<diduda::PlainText*>()) {
        if (text->text() == QLatin1String("Create your own room") || text->text() == QLatin1String("or head back to our main"))
            row << text;
    }
    // The texts are found by their English wording. Without this check a changed wording would
    // drop a widget from the row, and the loops below would pass without looking at it.
    ASSERT_EQ(row.size(), 3);
    view.setCreateRoomVisible(false);
    for (QWidget* part : row)
        EXPECT_FALSE(part->isVisible());
    EXPECT_TRUE(view.findChild<diduda::ClickableLabel*>()->isVisible()) << "the link stays";
    view.setCreateRoomVisible(true);
    for (QWidget* part : row)
        EXPECT_TRUE(part->isVisible());
}

TEST_F(RoomsViewErrorTest, ALanguageChangeRewritesEveryText)
{
    PseudoTranslator translator(PseudoTranslator::RightToLeft);
    switchTo(&translator);
    EXPECT_EQ(view.titleText(), rtl("Nothing to see here!"));
    EXPECT_EQ(view.firstLineText(), rtl("We cant find any chat rooms matching your search..."));
    EXPECT_TRUE(lines().contains(rtl("Create your own room")));
    EXPECT_TRUE(lines().contains(rtl("or head back to our main")));
    EXPECT_EQ(buttonText(), rtl("Create Room"));
    // Only the words go through the translator; the underline tags and the full stop are added
    // around them, so they stay as they are.
    EXPECT_EQ(linkText(), QStringLiteral("<u>") + rtl("chat room listing page") + QStringLiteral(".</u>"));
    // The category line was not on screen when the language changed, so this shows that a line
    // chosen later also comes out in the new language.
    view.setErrorType(1);
    EXPECT_EQ(view.firstLineText(), rtl("Choose a category you are interested in to find a room."));
}

// A translation that lost "<br>" or "[%1]" leaves the three lines as they were; the other texts
// still change.
TEST_F(RoomsViewErrorTest, ATranslationThatLostItsMarksKeepsTheLines)
{
    // Each case breaks one mark: the first has no <br> but keeps [%1] and [%2], the second keeps
    // both breaks and [%2] but has no [%1].
    const struct
    {
        const char* lost;
        QString message;
    } cases[] = {
        { "line breaks", rtl("We cant find any chat rooms. Create your own room [%1] or head back [%2].") },
        { "button mark", rtl("We cant find any chat rooms.<br>Create your own room or head back <br>[%2].") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lost);
        // Made before the translator is installed, so its lines start in English and a kept line
        // can be told from a rewritten one.
        RoomsViewError fresh;
        MessageTranslator translator(c.message);
        QCoreApplication::installTranslator(&translator);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&fresh, &change);
        EXPECT_EQ(fresh.titleText(), rtl("Nothing to see here!"));
        EXPECT_EQ(fresh.firstLineText(), QStringLiteral("We cant find any chat rooms matching your search..."));
        QStringList texts;
        for (const diduda::PlainText* text : fresh.findChildren<diduda::PlainText*>())
            texts << text->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("Create your own room")));
        EXPECT_TRUE(texts.contains(QStringLiteral("or head back to our main")));
        fresh.setErrorType(1);
        // With a usable message, type 1 would bring the category line; here the first line stays
        // even then.
        EXPECT_EQ(fresh.firstLineText(), QStringLiteral("We cant find any chat rooms matching your search..."));
        // Removed before the next pass, so that the next view starts in English again.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
}

// With all margins 0 the shadow shows behind the lower half of the child only; with margins it
// fills them as well, and never the upper half of the inside.
TEST(WidgetWithShadowTest, TheShadowLeavesTheUpperHalfOfTheChildClear)
{
    const struct
    {
        // With margins of 0 the panel is 40 by 40 and the child fills it; with 6 it is 52 by 52
        // and the child starts at (6, 6).
        QMargins margins;
    } cases[] = { { QMargins(0, 0, 0, 0) }, { QMargins(6, 6, 6, 6) } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.margins.left());
        ui::rooms::WidgetWithShadow panel;
        panel.setShadowColor(QColor(0, 0, 0, 200));
        panel.setShadowSize(2);
        panel.setShadowMargins(c.margins);
        // A plain QWidget paints nothing of its own, so the pixels read inside its area show the
        // shadow behind it.
        auto* child = new QWidget();
        child->setFixedSize(40, 40);
        panel.addWidget(child);
        panel.resize(40 + c.margins.left() + c.margins.right(), 40 + c.margins.top() + c.margins.bottom());
        panel.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(child->geometry(), QRect(c.margins.left(), c.margins.top(), 40, 40));
        QImage picture(panel.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background. With it, the picture would be
        // filled and alpha 0 could no longer mean "no shadow here".
        panel.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRect inside = child->geometry();
        // The samples lie 10 px in from the child's top and bottom edges, well away from the
        // middle where the shadow begins: with margins of 6 the child covers y 6 to 45, and the
        // samples are at y 16 and 35.
        EXPECT_EQ(picture.pixelColor(inside.center().x(), inside.top() + 10).alpha(), 0) << "upper half";
        // The shadow colour has alpha 200, so more than 100 means over half its strength, which
        // leaves room for blurring.
        EXPECT_GT(picture.pixelColor(inside.center().x(), inside.bottom() - 10).alpha(), 100) << "lower half";
        // Position 3 is the middle of a 6 px margin; without margins it would fall inside the
        // child, where the upper half must be clear.
        if (!c.margins.isNull()) {
            EXPECT_GT(picture.pixelColor(3, inside.top() + 10).alpha(), 0) << "margin beside the upper half";
            EXPECT_GT(picture.pixelColor(inside.center().x(), 3).alpha(), 0) << "margin above";
        }
    }
}

} // namespace
