// Loading placeholder, failed-message notice and hidden-message notice of chat-log rows.

#include "ui/chatlog/MessageStateWidgets.h"
#include "ui/chatlog/MessageStateWidgets_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "support/Shots.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/FlaggedMessagePopUp.h"
#include "ui/widgets/SvgImage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <climits>

using ui::chatlog::FontScale;
using ui::chatlog::ImageLoadingWidget;
using ui::chatlog::InappropriateMessageWidget;
using ui::chatlog::InappropriateMessageWidgetPrivate;
using ui::chatlog::MessageErrorWidget;
using ui::chatlog::MessageErrorWidgetPrivate;

namespace {

class StateWidgetsGermanTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "General") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        if (text == "RETRY")
            return "WIEDERHOLEN";
        if (text.contains("Show Anyway"))
            return "Aus Sicherheitsgründen ausgeblendet <%1>Trotzdem zeigen<%2>";
        if (text.contains("Hide"))
            return "Aus Sicherheitsgründen ausgeblendet <%1>Ausblenden<%2>";
        return {};
    }
    bool isEmpty() const override { return false; }
};

void stateSendToolTip(QWidget* target)
{
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &event);
}

void stateSendLeave(QWidget* target)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(target, &event);
}

int stateToolTipWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::ToolTip)
            ++count;
    return count;
}

TEST(MessageStateWidgetsTest, LoadingPlaceholderIsGreyAndSizedByItsOwner)
{
    ImageLoadingWidget loading;
    loading.resize(120, 80);
    const QImage image = loading.grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), QColor("#F8F8F8"));
    EXPECT_EQ(image.pixelColor(117, 77), QColor("#F8F8F8"));
}

TEST(MessageStateWidgetsTest, ErrorNoticeShowsIconAndRetryAtTheRightEdge)
{
    QWidget row;
    auto* error = new MessageErrorWidget(&row);
    error->setFontScale(FontScale(2));
    error->setMinimumWidth(170);
    error->setGeometry(0, 0, 400, 24);
    row.show();
    auto* d = MessageErrorWidgetPrivate::get(error);
    EXPECT_EQ(d->retryButton->text(), "RETRY");
    EXPECT_EQ(d->retryButton->font(), ui::chatlog::chatFont(2, FontScale(2)));
    EXPECT_TRUE(d->text->text().isEmpty());
    EXPECT_FALSE(d->text->isVisible());
    EXPECT_EQ(d->icon->size(), QSize(18, 18));
    error->layout()->activate();
    EXPECT_EQ(d->retryButton->geometry().right(), 399);
    EXPECT_LT(d->icon->geometry().right(), d->retryButton->x());
    EXPECT_GT(d->icon->x(), 300);

    QSignalSpy retry(error, &MessageErrorWidget::retryRequested);
    QTest::mouseClick(d->retryButton, Qt::LeftButton, {}, d->retryButton->rect().center());
    EXPECT_EQ(retry.count(), 1);
}

TEST(MessageStateWidgetsTest, NoticeTextsLinksAndWidths)
{
    EXPECT_EQ(InappropriateMessageWidget::plainText(0), "Message hidden for safety Show Anyway");
    EXPECT_EQ(InappropriateMessageWidget::plainText(1), "Message hidden for safety Hide");
    EXPECT_EQ(InappropriateMessageWidget::plainText(2), QString());
    EXPECT_EQ(InappropriateMessageWidget::textWidthFor(300), 254);

    QWidget row;
    auto& notice = *new InappropriateMessageWidget(&row);
    notice.setFontScale(FontScale(2));
    notice.setGeometry(0, 0, 500, 40);
    row.show();
    auto* d = InappropriateMessageWidgetPrivate::get(&notice);
    EXPECT_TRUE(d->text->text().contains(
        "<a href=\"toggleState\" style=\"text-decoration: underline; color: #A0A0A1;\">Show Anyway</a>"));
    const QFontMetrics metrics(ui::chatlog::chatFont(1, FontScale(2)));
    EXPECT_EQ(d->text->width(),
        metrics
            .boundingRect(
                QRect(0, 0, 454, INT_MAX), Qt::TextWordWrap, InappropriateMessageWidget::plainText(0))
            .width());

    QSignalSpy show(&notice, &InappropriateMessageWidget::showTextRequested);
    QSignalSpy hide(&notice, &InappropriateMessageWidget::hideTextRequested);
    emit d->text->linkActivated("toggleState");
    notice.setTextShown(true);
    EXPECT_TRUE(d->text->text().contains(">Hide</a>"));
    emit d->text->linkActivated("toggleState");
    EXPECT_EQ(show.count(), 1);
    EXPECT_EQ(hide.count(), 1);

    // Narrow: the label takes the widest wrapped line, never more than the width − 46.
    notice.setGeometry(0, 0, 120, 80);
    EXPECT_LE(d->text->width(), 120 - 46);
    EXPECT_GT(d->text->width(), 0);
    // Only the height changes: nothing is measured again.
    d->text->setFixedWidth(7);
    notice.setGeometry(0, 0, 120, 200);
    EXPECT_EQ(d->text->width(), 7);
}

TEST(MessageStateWidgetsTest, LanguageChangeRetranslatesBothWidgets)
{
    QWidget row;
    auto* error = new MessageErrorWidget(&row);
    auto* notice = new InappropriateMessageWidget(&row);
    StateWidgetsGermanTranslator translator;
    QApplication::installTranslator(&translator);
    QApplication::processEvents();
    EXPECT_EQ(MessageErrorWidgetPrivate::get(error)->retryButton->text(), "WIEDERHOLEN");
    EXPECT_TRUE(InappropriateMessageWidgetPrivate::get(notice)->text->text().contains("Trotzdem zeigen</a>"));
    EXPECT_EQ(InappropriateMessageWidget::plainText(1),
        QString::fromUtf8("Aus Sicherheitsgründen ausgeblendet Ausblenden"));
    QApplication::removeTranslator(&translator);
    QApplication::processEvents();
    EXPECT_EQ(MessageErrorWidgetPrivate::get(error)->retryButton->text(), "RETRY");
}

TEST(MessageStateWidgetsTest, FlagHoverOpensOnePopUpThatLeavesWithTheMouseOrTheRow)
{
    QWidget window;
    window.setGeometry(50, 300, 500, 200);
    auto* notice = new InappropriateMessageWidget(&window);
    notice->setGeometry(0, 50, 500, 30);
    window.show();
    auto* d = InappropriateMessageWidgetPrivate::get(notice);

    stateSendToolTip(d->icon);
    QPointer<ui::chatlog::FlaggedMessagePopUp> first = d->popUp;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isShown());
    stateSendToolTip(d->icon);
    EXPECT_EQ(d->popUp, first) << "no second pop-up";

    stateSendLeave(d->icon);
    EXPECT_FALSE(d->popUp);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(stateToolTipWindows(), 0);

    // Recycled (hidden) or deleted while open: the tool-tip window goes too.
    stateSendToolTip(d->icon);
    EXPECT_EQ(stateToolTipWindows(), 1);
    notice->hide();
    EXPECT_EQ(stateToolTipWindows(), 0);
    notice->show();
    stateSendToolTip(d->icon);
    EXPECT_EQ(stateToolTipWindows(), 1);
    delete notice;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(stateToolTipWindows(), 0);
}

class MessageStateWidgetsShots : public ::testing::Test
{
};

TEST_F(MessageStateWidgetsShots, NoticesAndPopUp)
{
    testsupport::registerBundledFonts();
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(palette);
    auto* column = new QVBoxLayout(&sheet);
    auto* loading = new ImageLoadingWidget;
    loading->setFixedSize(200, 120);
    column->addWidget(loading);
    for (int level : { 0, 2, 6 }) {
        auto* error = new MessageErrorWidget;
        error->setFontScale(FontScale(level));
        column->addWidget(error);
        auto* notice = new InappropriateMessageWidget;
        notice->setFontScale(FontScale(level));
        notice->setTextShown(level == 6);
        column->addWidget(notice);
    }
    sheet.resize(460, 380);
    sheet.show();
    testsupport::saveShot(&sheet, "loading_error_hidden_notices");

    ui::chatlog::FlaggedMessagePopUp popUp(&sheet);
    popUp.showAt(loading);
    testsupport::saveShot(popUp.window(), "flagged_message_popup");
}

} // namespace
