// The sign-in flow: login at first, a signal only on a real change, the footer's look and legal
// links, and a controller that outlives its footer.

#include "ui/auth/AuthFlowController.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

using brevont::domain::AuthFlow;

// Marks every translated text with a prefix, so a test can tell text that went through translation
// from text that did not.
class FlowPseudoTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("[xx] ") + QString::fromUtf8(source);
    }
    // A QTranslator with nothing loaded reports itself empty, and installing an empty one sends no
    // LanguageChange event.
    bool isEmpty() const override { return false; }
};

// Looks the button up through the footer, so the footer must still exist: widget() is null once it
// has been deleted.
diduda::FlatButton* flowButton(ui::auth::AuthFlowController& flow)
{
    return flow.widget()->findChild<diduda::FlatButton*>(QStringLiteral("LoginSignUpButton"));
}

// Takes the PlainText that is a direct child of the footer. findChildren() searches all depths, so
// one nested inside another widget has to be skipped.
diduda::PlainText* flowLegal(ui::auth::AuthFlowController& flow)
{
    for (auto* text : flow.widget()->findChildren<diduda::PlainText*>()) {
        if (text->parentWidget() == flow.widget())
            return text;
    }
    return nullptr;
}

// Unpacks the flow carried by each recorded signal, in order, so a test can compare the whole
// sequence and not just a count.
QList<AuthFlow> flowSignals(const QSignalSpy& spy)
{
    QList<AuthFlow> flows;
    for (const QList<QVariant>& call : spy)
        flows << call.at(0).value<AuthFlow>();
    return flows;
}

TEST(AuthFlowControllerTest, StartsInLoginOfferingSignUpWithoutTheLegalNotice)
{
    ui::auth::AuthFlowController flow;
    // The test takes over the footer. Declared after the controller, it is destroyed first, an
    // order the controller has to cope with.
    std::unique_ptr<QWidget> footer(flow.widget());
    EXPECT_EQ(flow.flow(), AuthFlow::Login);
    EXPECT_EQ(
        flowButton(flow)->accessibleName(), QStringLiteral("Don\u2019t have an account? Sign Up (Button)"));
    // A child of a hidden parent is never visible, so without this the check below would pass
    // whatever the flow.
    footer->show();
    EXPECT_FALSE(flowLegal(flow)->isVisible());
}

TEST(AuthFlowControllerTest, OnlyRealChangesAreAnnouncedAndClicksToggle)
{
    ui::auth::AuthFlowController flow;
    std::unique_ptr<QWidget> footer(flow.widget());
    footer->show();
    QSignalSpy changes(&flow, &ui::auth::AuthFlowController::flowChanged);
    flow.setSignUpFlow();
    // The second call asks for the flow already set and must add no signal.
    flow.setSignUpFlow();
    EXPECT_EQ(flowSignals(changes), QList<AuthFlow> { AuthFlow::SignUp });
    EXPECT_TRUE(flowLegal(flow)->isVisible());
    EXPECT_EQ(flowButton(flow)->accessibleName(), QStringLiteral("Already have an account? Log in (Button)"));

    // Each click switches to the other flow: from sign-up to login here, and back again below.
    QTest::mouseClick(flowButton(flow), Qt::LeftButton);
    EXPECT_EQ(flow.flow(), AuthFlow::Login);
    EXPECT_FALSE(flowLegal(flow)->isVisible());
    QTest::mouseClick(flowButton(flow), Qt::LeftButton);
    EXPECT_EQ(flow.flow(), AuthFlow::SignUp);
    EXPECT_TRUE(flowLegal(flow)->isVisible());
    EXPECT_EQ(
        flowSignals(changes), (QList<AuthFlow> { AuthFlow::SignUp, AuthFlow::Login, AuthFlow::SignUp }));
}

TEST(AuthFlowControllerTest, LegalLinksAskForTheirPageAndLeaveTheFlow)
{
    ui::auth::AuthFlowController flow;
    std::unique_ptr<QWidget> footer(flow.widget());
    flow.setSignUpFlow();
    // The spies are attached after the switch to sign-up, so the count of changes starts at 0 and
    // covers the links alone.
    QSignalSpy changes(&flow, &ui::auth::AuthFlowController::flowChanged);
    QSignalSpy privacy(&flow, &ui::auth::AuthFlowController::privacyPolicyRequested);
    QSignalSpy terms(&flow, &ui::auth::AuthFlowController::termsRequested);
    EXPECT_TRUE(flowLegal(flow)->text().contains("href=\"show_privacy\""));
    // Emitting the label's signal stands in for a click on the link. The two known names each
    // raise their own request, and the third, an unknown target, raises neither.
    emit flowLegal(flow)->linkActivated(QStringLiteral("show_privacy"));
    emit flowLegal(flow)->linkActivated(QStringLiteral("show_terms"));
    emit flowLegal(flow)->linkActivated(QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(privacy.count(), 1);
    EXPECT_EQ(terms.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(flow.flow(), AuthFlow::SignUp);
}

TEST(AuthFlowControllerTest, ALanguageChangeReappliesTheLookAndKeepsAccessibleTextsEnglish)
{
    for (bool signUp : { false, true }) {
        SCOPED_TRACE(signUp);
        ui::auth::AuthFlowController flow;
        std::unique_ptr<QWidget> footer(flow.widget());
        if (signUp)
            flow.setSignUpFlow();
        const QString accessible = flowButton(flow)->accessibleName();
        FlowPseudoTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Delivers any language-change events still queued for the footer before its text is read.
        QCoreApplication::sendPostedEvents();
        const QString legal = flowLegal(flow)->text();
        // The translator is a local object, so it is removed before it goes out of scope. The
        // legal text was copied beforehand, as it turns back to English afterwards.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(flowButton(flow)->accessibleName(), accessible);
        if (signUp) {
            EXPECT_TRUE(legal.startsWith("[xx] By continuing")) << legal.toStdString();
        }
    }
}

TEST(AuthFlowControllerTest, AfterTheFooterIsGoneTheFlowStillChanges)
{
    ui::auth::AuthFlowController flow;
    // Deletes the footer as a closing window would, leaving the controller alive; widget() must
    // then give null and not a dangling pointer.
    delete flow.widget();
    EXPECT_EQ(flow.widget(), nullptr);
    QSignalSpy changes(&flow, &ui::auth::AuthFlowController::flowChanged);
    // Changing the flow normally updates the button and the notice, so this must work with neither
    // of them there.
    flow.setSignUpFlow();
    flow.setLoginFlow();
    EXPECT_EQ(flowSignals(changes), (QList<AuthFlow> { AuthFlow::SignUp, AuthFlow::Login }));
}

TEST(AuthFlowControllerTest, TheLegalNoticeIsAsWideAsTheButton)
{
    ui::auth::AuthFlowController flow;
    std::unique_ptr<QWidget> footer(flow.widget());
    footer->resize(710, 150);
    flow.setSignUpFlow();
    footer->show();
    // Rules out a pass in which both widths are merely 0 because nothing was laid out.
    EXPECT_GT(flowButton(flow)->width(), 0);
    EXPECT_EQ(flowLegal(flow)->width(), flowButton(flow)->width());
}

} // namespace
