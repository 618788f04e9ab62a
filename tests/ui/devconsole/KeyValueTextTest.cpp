// The console's key/value row: which changes are reported, the copy button, selecting the whole
// value on focus, and the action button kept for owners that show it.

#include "ui/devconsole/KeyValueText.h"

#include "diduda/IconedButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(KeyValueTextTest, OnlyEditsReportAndTheCopyButtonTakesTheTextAsShown)
{
    ui::widgets::KeyValueText row(QStringLiteral("URL: "));
    row.show();
    EXPECT_EQ(row.keyLabel()->text(), "URL: ");
    EXPECT_TRUE(row.valueEdit()->isReadOnly());
    EXPECT_FALSE(row.actionButton()->isVisible());
    EXPECT_EQ(row.actionButton()->text(), "Test");
    EXPECT_EQ(row.copyButton()->size(), QSize(18, 18));

    QSignalSpy changed(&row, &ui::widgets::KeyValueText::valueChanged);
    row.setValue(QStringLiteral("https://example.test"));
    EXPECT_EQ(changed.count(), 0);
    row.setReadOnly(false);
    row.valueEdit()->setFocus();
    row.valueEdit()->end(false);
    QTest::keyClicks(row.valueEdit(), "/a");
    EXPECT_EQ(changed.count(), 2);
    row.copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://example.test/a");
    row.setValue(QString());
    row.copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());

    QSignalSpy action(&row, &ui::widgets::KeyValueText::actionButtonClicked);
    row.setActionButtonVisible(true);
    EXPECT_TRUE(row.actionButton()->isVisible());
    QTest::mouseClick(row.actionButton(), Qt::LeftButton);
    EXPECT_EQ(action.count(), 1);
}

TEST(KeyValueTextTest, FocusSelectsTheWholeValueAlsoWhenReadOnly)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* row = new ui::widgets::KeyValueText(QStringLiteral("Token: "), &window);
    row->move(0, 40);
    window.show();
    window.activateWindow();
    row->setValue(QStringLiteral("abc123"));
    other->setFocus();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(row->valueEdit(), &focusIn);
    QTRY_COMPARE(row->valueEdit()->selectedText(), "abc123");
}

} // namespace
