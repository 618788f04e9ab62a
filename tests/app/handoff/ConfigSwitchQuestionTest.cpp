#include "app/handoff/ConfigSwitchQuestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct AnswerCase
{
    const char* name;
    QMessageBox::StandardButton button;
    bool expected;
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfigSwitchQuestion : public ::testing::TestWithParam<AnswerCase>
{
};

TEST_P(ConfigSwitchQuestion, NamesTheFileAsPlainTextAndReturnsTheAnswer)
{
    const QString path = QStringLiteral("/tmp/<b>dev</b>.json");
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    QString shownTitle;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        shownText = box->text();
        shownFormat = box->textFormat();
        shownTitle = box->windowTitle();
        box->button(GetParam().button)->click();
    });
    answer.start();

    EXPECT_EQ(handoff::askToSwitchConfiguration(path), GetParam().expected);
    EXPECT_EQ(shownTitle, QStringLiteral("Brevont"));
    EXPECT_EQ(shownText, QStringLiteral("The app will be restarted to use /tmp/<b>dev</b>.json config."));
    EXPECT_EQ(shownFormat, Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConfigSwitchQuestion,
    ::testing::Values(
        AnswerCase { "Ok", QMessageBox::Ok, true }, AnswerCase { "Cancel", QMessageBox::Cancel, false }),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

} // namespace
