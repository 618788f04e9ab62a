// The load-error strip: its texts follow the language, its fonts the chat font size, its buttons
// ask for a retry or to dismiss.

#include "ui/chatlog/LoadErrorWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "support/PseudoTranslator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// Takes the strip through its first texts and fonts, a change of the chat font size, a click on
// each button and a change of language while it is shown. The display metrics are fixed for the
// test, so that font sizes can be compared as pixel numbers, and are reset afterwards.
class LoadErrorWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { overrideDisplayMetrics(96, 96, 1.0); }
    void TearDown() override { resetDisplayMetrics(); }
};

TEST_F(LoadErrorWidgetTest, TextsFontsAndRequests)
{
    ui::chatlog::LoadErrorWidget strip;
    // The buttons come in the order in which they were added to the strip: retry first, dismiss
    // second. The indexes below depend on it.
    const auto buttons = strip.findChildren<diduda::FlatButton*>();
    ASSERT_EQ(buttons.size(), 2);
    auto* text = strip.findChild<diduda::PlainText*>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Error loading chat history messages");
    EXPECT_EQ(buttons[0]->text(), "RETRY");
    EXPECT_EQ(buttons[1]->text(), "DISMISS");
    EXPECT_EQ(text->font().pixelSize(), 15);
    EXPECT_EQ(buttons[0]->font().pixelSize(), 14);
    EXPECT_TRUE(buttons[0]->font().bold());

    strip.setChatFontSize(24);
    // The buttons stay one pixel below the text: 14 beside 15, 23 beside 24.
    EXPECT_EQ(text->font().pixelSize(), 24);
    EXPECT_EQ(buttons[1]->font().pixelSize(), 23);
    strip.setChatFontSize(13); // level 2 again
    EXPECT_EQ(text->font().pixelSize(), 15);

    QSignalSpy retry(&strip, &ui::chatlog::LoadErrorWidget::retryRequested);
    QSignalSpy dismiss(&strip, &ui::chatlog::LoadErrorWidget::dismissRequested);
    strip.resize(400, 200);
    strip.show();
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(retry.count(), 1);
    EXPECT_EQ(dismiss.count(), 1);

    testsupport::PseudoTranslator translator(testsupport::PseudoTranslator::Long);
    QCoreApplication::installTranslator(&translator);
    // The language change reaches the widgets as an event, so the texts are replaced only once
    // events have been processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(buttons[0]->text(),
        testsupport::PseudoTranslator::pseudo(testsupport::PseudoTranslator::Long, "RETRY"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(text->text(), "Error loading chat history messages");
}

} // namespace
