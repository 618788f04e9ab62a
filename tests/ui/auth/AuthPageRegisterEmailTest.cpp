// The e-mail sign-up page: the "@" rule, Return only while Done is enabled, the busy state and the
// error bubble.

#include "ui/auth/AuthPageRegisterEmail.h"

#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "ui/auth/EmailEdit.h"
#include "ui/widgets/SvgImage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Shows a fresh page for each test or case and looks its children up again on every call, because
// a bubble can be replaced or deleted between two calls. bubbleText() gives null when no bubble is
// left, which the tests read as "closed". done() gives null when no button carries the accessible
// name, so that name has to match the page's own.
struct RegisterEmailPage
{
    ui::auth::AuthPageRegisterEmail page;
    RegisterEmailPage()
    {
        page.resize(710, 500);
        // Shown at once, since Qt reports a child as visible only while its ancestors are shown,
        // and the tests ask isVisible() of the children.
        page.show();
    }
    diduda::LineEdit* input()
    {
        return page.findChild<ui::auth::EmailEdit*>()->findChild<diduda::LineEdit*>();
    }
    diduda::FlatButton* done()
    {
        for (auto* button : page.findChildren<diduda::FlatButton*>()) {
            if (button->accessibleName() == QLatin1String("Send Code (Button)"))
                return button;
        }
        return nullptr;
    }
    QLabel* bubbleText() { return page.findChild<QLabel*>(QStringLiteral("ErrorPopupTextLabel")); }
};

TEST(AuthPageRegisterEmailTest, AnyTextWithAnAtSignIsAcceptedTrimmed)
{
    struct Case
    {
        const char* typed;
        bool acceptable;
    };
    const Case cases[] = { { "@", true }, { "a@", true }, { "@b", true }, { "  x@y.test  ", true },
        { "nobody.example.test", false }, { "", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RegisterEmailPage p;
        QSignalSpy accepted(&p.page, &ui::auth::AuthPageRegisterEmail::accepted);
        QTest::keyClicks(p.input(), c.typed);
        EXPECT_EQ(p.done()->isEnabled(), c.acceptable);
        // Return is pressed in the refused cases too. The count must then stay 0, which shows that
        // the key obeys the same rule as the button.
        QTest::keyClick(p.input(), Qt::Key_Return);
        ASSERT_EQ(accepted.count(), c.acceptable ? 1 : 0);
        if (c.acceptable) {
            EXPECT_EQ(accepted.at(0).at(0).toString(), QString::fromUtf8(c.typed).trimmed());
            // The click adds a second signal to the one from Return, so the count goes from 1 to
            // 2.
            QTest::mouseClick(p.done(), Qt::LeftButton);
            EXPECT_EQ(accepted.count(), 2);
        }
    }
}

TEST(AuthPageRegisterEmailTest, BusyDisablesEverythingAndIdleReappliesTheRule)
{
    RegisterEmailPage p;
    // Taken by position: this needs the busy text to be the last PlainText among the page's
    // children.
    auto* busyText = p.page.findChildren<diduda::PlainText*>().last();
    p.page.setBusy(false);
    QTest::keyClicks(p.input(), "a@b.test");
    p.page.setBusy(true);
    EXPECT_FALSE(p.done()->isEnabled());
    EXPECT_FALSE(p.input()->isEnabled());
    EXPECT_TRUE(busyText->isVisible());
    EXPECT_EQ(busyText->text(), "Signing Up...");

    p.page.showError(QStringLiteral("That address is taken."));
    // The error is shown while the page is busy. The bubble must exist here, so that its absence
    // below can be put down to setBusy(false).
    ASSERT_TRUE(p.bubbleText());
    p.page.setBusy(false);
    EXPECT_TRUE(p.done()->isEnabled());
    EXPECT_TRUE(p.input()->isEnabled());
    EXPECT_FALSE(busyText->isVisible());
    // Objects removed with deleteLater() go only when their deferred delete event is handled.
    // Sending those events here spares the test an event loop; null means for all objects.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p.bubbleText(), nullptr);
}

TEST(AuthPageRegisterEmailTest, ASecondErrorReplacesTheFirstAndPointsAtTheField)
{
    RegisterEmailPage p;
    p.page.showError(QStringLiteral("first"));
    p.page.showError(QStringLiteral("<b>second</b>"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QLabel*> bubbles = p.page.findChildren<QLabel*>(QStringLiteral("ErrorPopupTextLabel"));
    ASSERT_EQ(bubbles.size(), 1);
    EXPECT_EQ(bubbles.at(0)->text(), "<b>second</b>");
    // Plain text format makes the label show the <b> tags as characters instead of making the word
    // bold.
    EXPECT_EQ(bubbles.at(0)->textFormat(), Qt::PlainText);
    QWidget* bubble = bubbles.at(0)->parentWidget();
    auto* field = p.page.findChild<ui::auth::EmailEdit*>();
    // The tip lies 4 pixels above the field's top edge, half way along it, in page coordinates.
    const QPoint tip = field->mapTo(&p.page, QPoint(field->width() / 2, -4));
    // QRect::bottom() is top + height - 1, so adding 1 gives the edge just below the bubble.
    EXPECT_EQ(bubble->geometry().bottom() + 1, tip.y());
    // Both centres come from whole-number division, so they may differ by one pixel.
    EXPECT_NEAR(bubble->geometry().center().x(), tip.x(), 1);

    // Typing closes it.
    QTest::keyClicks(p.input(), "x");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p.bubbleText(), nullptr);
}

TEST(AuthPageRegisterEmailTest, DoneIsGreenOnceEnabled)
{
    RegisterEmailPage p;
    QTest::keyClicks(p.input(), "a@b.test");
    const QImage button = p.done()->grab().toImage();
    // Away from the label, in the middle of the pill's height.
    EXPECT_EQ(button.pixelColor(button.width() / 8, button.height() / 2), QColor("#6BDA3A"));
}

TEST(AuthPageRegisterEmailTest, InvalidMarkAndReset)
{
    RegisterEmailPage p;
    QTest::keyClicks(p.input(), "a@b.test");
    auto* tick = p.page.findChild<ui::widgets::SvgImage*>();
    EXPECT_TRUE(tick->isVisible());
    p.page.markEmailInvalid();
    // The text still holds its "@" here, so the tick goes because of the mark and not because of
    // the rule.
    EXPECT_FALSE(tick->isVisible());
    p.page.reset();
    EXPECT_TRUE(p.input()->text().isEmpty());
    EXPECT_FALSE(p.done()->isEnabled());
}

} // namespace
