// The loading page: Cancel and Escape, the slide-in panel opening and closing with its reaction,
// an opening interrupted by a closing, and the texts after a language change.

#include "ui/auth/AuthPageLoading.h"
#include "ui/auth/AuthSlider.h"

#include "diduda/FlatButton.h"
#include "support/PseudoTranslator.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Upper limit of the waits for a condition. Such a wait ends as soon as its condition holds, so
// the full two seconds pass only in a failing run.
constexpr int kLoadingPageWaitMs = 2000;

// Counts the times a widget was shown.
class LoadingShowCounter : public QObject
{
public:
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // false lets the event go on to the widget, so watching doesn't change what it does.
        return false;
    }
};

class AuthPageLoadingTest : public ::testing::Test
{
protected:
    // Declared before page, whose initialiser takes it: members are initialised in the order of
    // their declaration.
    ui::auth::AuthSlider* slider = new ui::auth::AuthSlider;
    ui::auth::AuthPageLoading page { slider };
    QLabel* panelPage = new QLabel(QStringLiteral("panel"));

    void SetUp() override
    {
        slider->setWidget(panelPage);
        page.resize(710, 500);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    QWidget* host() const { return page.findChild<QWidget*>(QStringLiteral("LoadingSliderHost")); }
    QWidget* content() const { return page.findChild<QWidget*>(QStringLiteral("LoadingContent")); }
    qreal contentOpacity() const
    {
        // Counts on the content carrying an opacity effect, the one the fades change.
        return static_cast<QGraphicsOpacityEffect*>(content()->graphicsEffect())->opacity();
    }
    diduda::FlatButton* cancel() const
    {
        return page.findChild<diduda::FlatButton*>(QStringLiteral("LoggingCancelButton"));
    }
    QLabel* info() const { return page.findChild<QLabel*>(QStringLiteral("LoadingInfoLabel")); }

    // Waits in two steps because the host appears only after the content has faded out; the slide
    // can be judged only from then on. A failed ASSERT_ here ends this helper, not the calling
    // test.
    void openFully()
    {
        page.openSlider();
        ASSERT_TRUE(QTest::qWaitFor([this] { return host()->isVisible(); }, kLoadingPageWaitMs));
        // The slide takes 100 ms; then the panel sits at the top of its host.
        ASSERT_TRUE(QTest::qWaitFor([this] { return slider->y() == 0; }, kLoadingPageWaitMs));
    }
};

TEST_F(AuthPageLoadingTest, CancelAndEscapeAskToCancelAlsoWhileThePanelIsOpen)
{
    ASSERT_NE(cancel(), nullptr);
    EXPECT_EQ(cancel()->accessibleName(), QStringLiteral("Cancel Button (during loading)"));
    EXPECT_EQ(cancel()->accessibleDescription(), QStringLiteral("Cancel Button (during loading)"));
    EXPECT_EQ(cancel()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(info()->text(), QStringLiteral("Logging in"));
    // The count runs on through the whole test without clearing, so each cancelling input has to
    // raise it by exactly one, from 1 to 3.
    QSignalSpy cancelled(&page, &ui::auth::AuthPageLoading::cancelClicked);

    QTest::mouseClick(cancel(), Qt::LeftButton);
    EXPECT_EQ(cancelled.count(), 1);
    QTest::keyClick(&page, Qt::Key_Escape);
    EXPECT_EQ(cancelled.count(), 2);

    openFully();
    EXPECT_FALSE(content()->isVisible());
    QTest::keyClick(&page, Qt::Key_Escape);
    EXPECT_EQ(cancelled.count(), 3);
    // Other keys ask nothing.
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_EQ(cancelled.count(), 3);
}

TEST_F(AuthPageLoadingTest, OpeningFadesTheContentOutAndSlidesThePanelUpClosingReportsTheStoredReaction)
{
    using Reaction = ui::auth::AuthPageLoading::SliderReaction;
    QSignalSpy finished(&page, &ui::auth::AuthPageLoading::closingFinished);
    EXPECT_FALSE(host()->isVisible());

    openFully();
    EXPECT_TRUE(panelPage->isVisible());
    EXPECT_EQ(contentOpacity(), 0.0);
    EXPECT_EQ(slider->size(), QSize(710, 500));

    // Nothing stored: the closing reports nothing.
    page.closeSlider();
    ASSERT_TRUE(QTest::qWaitFor([this] { return content()->isVisible(); }, kLoadingPageWaitMs));
    EXPECT_FALSE(host()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return contentOpacity() == 1.0; }, kLoadingPageWaitMs));
    // A signal that must not come can't be waited for, so the loop runs another 50 ms to give a
    // late one its chance.
    QTest::qWait(50);
    EXPECT_EQ(finished.count(), 0);

    openFully();
    // Stored before closing, since closeSlider() takes no argument: the page hands this value out
    // with closingFinished.
    page.setCloseReaction(ui::auth::AuthPageLoading::ReturnToSignInAfterCancel);
    page.closeSlider();
    ASSERT_TRUE(finished.wait(kLoadingPageWaitMs));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<Reaction>(), ui::auth::AuthPageLoading::ReturnToSignInAfterCancel);
    EXPECT_EQ(contentOpacity(), 1.0);
}

TEST_F(AuthPageLoadingTest, ClosingWhileTheContentFadesOutNeverShowsThePanel)
{
    LoadingShowCounter counter;
    // A filter also counts a show that is hidden again before the test looks, which isVisible()
    // would miss. It has to be in place before the opening starts.
    host()->installEventFilter(&counter);
    page.setCloseReaction(ui::auth::AuthPageLoading::ReturnToSignIn);
    QSignalSpy finished(&page, &ui::auth::AuthPageLoading::closingFinished);

    page.openSlider();
    ASSERT_TRUE(QTest::qWaitFor([this] { return contentOpacity() < 1.0; }, kLoadingPageWaitMs));
    const qreal stoppedAt = contentOpacity();
    // The closing has to hit the fade-out halfway, so an opacity between 0 and 1 is a condition of
    // the test, not its result.
    ASSERT_GT(stoppedAt, 0.0);
    // The fade-out stops where it is: nothing changes before the 100 ms slide-out has ended and the
    // content starts fading in from nothing. A slow machine only makes the change come later.
    QElapsedTimer sinceClose;
    // -1 means no change seen yet; only the first change sets it.
    qint64 firstChangeMs = -1;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (firstChangeMs < 0 && contentOpacity() != stoppedAt)
            firstChangeMs = sinceClose.elapsed();
    });
    // The clock starts before the call, so the measured time can't come out shorter than the real
    // one.
    sinceClose.start();
    page.closeSlider();
    sampler.start(1);
    ASSERT_TRUE(finished.wait(kLoadingPageWaitMs));
    sampler.stop();
    // 10 ms of room below the 100 ms of the slide-out. If the sampler saw no change the value is
    // still -1 and this fails too.
    EXPECT_GE(firstChangeMs, 90);
    EXPECT_EQ(contentOpacity(), 1.0);
    EXPECT_EQ(counter.shows, 0);
    EXPECT_FALSE(host()->isVisible());
    EXPECT_TRUE(content()->isVisible());
}

TEST_F(AuthPageLoadingTest, ALanguageChangeReTextsTheLabelAndTheButtonAtOnce)
{
    testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    // Sent directly, so both texts are new when the call returns.
    QCoreApplication::sendEvent(&page, &change);
    EXPECT_EQ(info()->text(),
        testsupport::PseudoTranslator::pseudo(
            testsupport::PseudoTranslator::Long, QStringLiteral("Logging in")));
    EXPECT_EQ(cancel()->text(),
        testsupport::PseudoTranslator::pseudo(testsupport::PseudoTranslator::Long, QStringLiteral("Cancel")));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendEvent(&page, &change);
    EXPECT_EQ(info()->text(), QStringLiteral("Logging in"));
}

} // namespace
