// The secret-question page: what the answer field takes, Submit and Return, one answer per Return,
// the error bubble and its removal, cancelling, the support link and the question's focus rule.

#include "ui/auth/AuthSecretWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "support/BubblePlacement.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

class AuthSecretWidgetTest : public ::testing::Test
{
protected:
    ui::auth::AuthSecretWidget page;

    void SetUp() override
    {
        page.resize(710, 500);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        page.setQuestion(QStringLiteral("What was your first pet's name?"));
    }

    diduda::LineEdit* answer() const
    {
        return page.findChild<diduda::LineEdit*>(QStringLiteral("SecretQuestion_Answer"));
    }
    diduda::FlatButton* submit() const
    {
        return page.findChild<diduda::FlatButton*>(QStringLiteral("SecretQuestion_SubmitButton"));
    }
    QList<QWidget*> visibleBubbles() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QWidget*> shown;
        for (auto* bubble : page.findChildren<QWidget*>(QStringLiteral("ErrorPopupFrame2"))) {
            if (bubble->isVisible())
                shown << bubble;
        }
        return shown;
    }
    QColor borderColor() const { return answer()->focusedBorderColors().color(diduda::ButtonState()); }
};

TEST_F(AuthSecretWidgetTest, TheAnswerFieldTakesPrintableAsciiUpTo27Characters)
{
    ASSERT_TRUE(answer()->hasFocus());
    QTest::keyClicks(answer(), QStringLiteral("rex "));
    // Characters outside space to tilde, typed as a keyboard would send them.
    for (const QString& typed :
        { QStringLiteral("\u00e9"), QStringLiteral("\u20ac"), QStringLiteral("\x7f") })
        QTest::sendKeyEvent(QTest::Click, answer(), Qt::Key_unknown, typed, Qt::NoModifier);
    EXPECT_EQ(answer()->text(), QStringLiteral("rex "));
    answer()->clear();
    QTest::keyClicks(answer(), QString(30, QLatin1Char('a')));
    EXPECT_EQ(answer()->text(), QString(27, QLatin1Char('a')));
    QTest::keyClicks(answer(), QStringLiteral("~"));
    EXPECT_EQ(answer()->text().size(), 27);
}

TEST_F(AuthSecretWidgetTest, SubmitAndReturnSendOneAnswerAndLeaveAnEmptyField)
{
    QSignalSpy answered(&page, &ui::auth::AuthSecretWidget::secretQuestionAnswered);
    EXPECT_FALSE(submit()->isEnabled());
    QTest::keyClick(answer(), Qt::Key_Return);
    EXPECT_EQ(answered.count(), 0);

    QTest::keyClicks(answer(), QStringLiteral("rex"));
    EXPECT_TRUE(submit()->isEnabled());
    QTest::keyClick(answer(), Qt::Key_Return);
    ASSERT_EQ(answered.count(), 1);
    EXPECT_EQ(answered.at(0).at(0).toString(), QStringLiteral("rex"));
    EXPECT_TRUE(answer()->text().isEmpty());
    EXPECT_FALSE(submit()->isEnabled());

    QTest::keyClicks(answer(), QStringLiteral("fido"));
    QTest::mouseClick(submit(), Qt::LeftButton);
    ASSERT_EQ(answered.count(), 2);
    EXPECT_EQ(answered.at(1).at(0).toString(), QStringLiteral("fido"));
    QTest::keyClick(&page, Qt::Key_Enter);
    EXPECT_EQ(answered.count(), 2);
}

TEST_F(AuthSecretWidgetTest, AnIncorrectAnswerShowsOneBubbleAndTypingRemovesItWithTheRedBorder)
{
    const QColor normal = borderColor();
    page.showIncorrectAnswer();
    page.showIncorrectAnswer();
    QList<QWidget*> bubbles = visibleBubbles();
    ASSERT_EQ(bubbles.size(), 1);
    EXPECT_EQ(bubbles.first()->accessibleName(),
        QStringLiteral("Incorrect answer. Please try again. (Error Message)"));
    // Beside the field, pointing at it: the question stays readable.
    EXPECT_TRUE(testsupport::bubbleBesideField(bubbles.first(), answer(),
        page.findChild<QWidget*>(QStringLiteral("SecretQuestion_Question"))));
    EXPECT_EQ(borderColor(), QColor(QStringLiteral("#EE464A")));
    EXPECT_TRUE(answer()->hasFocus());

    QTest::keyClicks(answer(), QStringLiteral("r"));
    EXPECT_TRUE(visibleBubbles().isEmpty());
    EXPECT_EQ(borderColor(), normal);

    page.showIncorrectAnswer();
    page.resetInputState();
    EXPECT_TRUE(visibleBubbles().isEmpty());
    EXPECT_EQ(borderColor(), normal);
}

TEST_F(AuthSecretWidgetTest, BackAndEscapeCancelAndEmptyTheFieldTheLinkAsksForSupport)
{
    QSignalSpy cancelled(&page, &ui::auth::AuthSecretWidget::secretQuestionCancelled);
    QSignalSpy support(&page, &ui::auth::AuthSecretWidget::invalidAnswerLinkActivated);
    QTest::keyClicks(answer(), QStringLiteral("re"));
    page.showIncorrectAnswer();
    QTest::keyClick(answer(), Qt::Key_Escape);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(answer()->text().isEmpty());
    EXPECT_FALSE(submit()->isEnabled());
    EXPECT_TRUE(visibleBubbles().isEmpty());

    for (auto* button : page.findChildren<diduda::FlatButton*>()) {
        if (button->accessibleName() == QLatin1String("Back (Text & Arrow)")) {
            EXPECT_EQ(button->pos(), QPoint(12, 24));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    EXPECT_EQ(cancelled.count(), 2);
    QTest::mouseClick(
        page.findChild<diduda::FlatButton*>(QStringLiteral("SecretQuestion_SupportLink")), Qt::LeftButton);
    EXPECT_EQ(support.count(), 1);
}

TEST_F(AuthSecretWidgetTest, AnEmptyQuestionClearsTheTextWithoutMovingTheFocus)
{
    EXPECT_EQ(page.question(), QStringLiteral("What was your first pet's name?"));
    auto* link = page.findChild<diduda::FlatButton*>(QStringLiteral("SecretQuestion_SupportLink"));
    link->setFocusPolicy(Qt::StrongFocus);
    link->setFocus();
    page.setQuestion(QString());
    EXPECT_TRUE(page.question().isEmpty());
    EXPECT_TRUE(link->hasFocus());
    // The service's text is never markup.
    page.setQuestion(QStringLiteral("<b>Pet</b>?"));
    EXPECT_EQ(page.findChild<diduda::PlainText*>(QStringLiteral("SecretQuestion_Question"))->textFormat(),
        Qt::PlainText);
    EXPECT_TRUE(answer()->hasFocus());
}

} // namespace
