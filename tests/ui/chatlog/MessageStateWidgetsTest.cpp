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

#include <algorithm>
#include <climits>
#include <vector>

using ui::chatlog::FontScale;
using ui::chatlog::ImageLoadingWidget;
using ui::chatlog::InappropriateMessageWidget;
using ui::chatlog::InappropriateMessageWidgetPrivate;
using ui::chatlog::MessageErrorWidget;
using ui::chatlog::MessageErrorWidgetPrivate;

namespace {

// Builds the loading placeholder, the failure notice and the hidden-message notice, then reads
// their inner labels, buttons and icons through the private classes. Signals are provoked by mouse
// clicks, by emitting a label's link signal or by sending tool-tip and leave events straight to
// the flag icon. This translator answers for a few texts of one context and lets a test switch the
// language while the widgets live. The last test puts the widgets at several font levels on one
// white sheet and checks the saved picture pixel by pixel.
class StateWidgetsGermanTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", so Qt goes on to the next translator and in
        // the end to the source text.
        if (qstrcmp(context, "General") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        if (text == "RETRY")
            return "WIEDERHOLEN";
        // Matched by a fragment of the source. The translation must keep "<%1>" and "<%2>", since
        // the widget turns them into the opening and closing link tags around "Trotzdem zeigen".
        if (text.contains("Show Anyway"))
            return "Aus Sicherheitsgründen ausgeblendet <%1>Trotzdem zeigen<%2>";
        if (text.contains("Hide"))
            return "Aus Sicherheitsgründen ausgeblendet <%1>Ausblenden<%2>";
        return {};
    }
    // A QTranslator with no file loaded reports itself empty, and installing an empty one sends no
    // language change, so the widgets would keep their English texts.
    bool isEmpty() const override { return false; }
};

void stateSendToolTip(QWidget* target)
{
    // Sent directly, so the handler has run when this returns and no hover delay has to be waited
    // for. The event wants the point in both widget and screen coordinates.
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
    // Looks at the whole application, so a tool-tip window left open by another test in this
    // process would be counted as well.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::ToolTip)
            ++count;
    return count;
}

TEST(MessageStateWidgetsTest, LoadingPlaceholderIsGreyAndSizedByItsOwner)
{
    ImageLoadingWidget loading;
    loading.resize(120, 80);
    // grab() renders the widget without showing it. The two points read below lie 2 px in from
    // opposite corners: the last pixel of 120 x 80 is (119, 79).
    const QImage image = loading.grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), QColor("#F8F8F8"));
    EXPECT_EQ(image.pixelColor(117, 77), QColor("#F8F8F8"));
}

TEST(MessageStateWidgetsTest, ErrorNoticeShowsIconAndRetryAtTheRightEdge)
{
    QWidget row;
    // The row owns the notice and deletes it at the end of the test.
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
    // Forces the pending layout to run now, as the positions below are read without an event loop
    // in between.
    error->layout()->activate();
    // right() is x + width - 1, so 399 is flush with the edge of a notice 400 px wide.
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
    // States other than 0 and 1 have no text.
    EXPECT_EQ(InappropriateMessageWidget::plainText(2), QString());
    // The text may use the widget's width less 46 px: 300 - 46 = 254.
    EXPECT_EQ(InappropriateMessageWidget::textWidthFor(300), 254);

    QWidget row;
    auto& notice = *new InappropriateMessageWidget(&row);
    notice.setFontScale(FontScale(2));
    notice.setGeometry(0, 0, 500, 40);
    row.show();
    auto* d = InappropriateMessageWidgetPrivate::get(&notice);
    EXPECT_TRUE(d->text->text().contains(
        "<a href=\"toggleState\" style=\"text-decoration: underline; color: #A0A0A1;\">Show Anyway</a>"));
    // The label's width is recomputed here as the widget should get it: the text without link
    // markup, wrapped within 500 - 46 = 454 px, with no limit on the height.
    const QFontMetrics metrics(ui::chatlog::chatFont(1, FontScale(2)));
    EXPECT_EQ(d->text->width(),
        metrics
            .boundingRect(
                QRect(0, 0, 454, INT_MAX), Qt::TextWordWrap, InappropriateMessageWidget::plainText(0))
            .width());

    QSignalSpy show(&notice, &InappropriateMessageWidget::showTextRequested);
    QSignalSpy hide(&notice, &InappropriateMessageWidget::hideTextRequested);
    // Both states use the same link target. Which signal goes out depends on the state, so one
    // activation before and one after setTextShown(true) must leave each count at 1.
    emit d->text->linkActivated("toggleState");
    notice.setTextShown(true);
    EXPECT_TRUE(d->text->text().contains(">Hide</a>"));
    emit d->text->linkActivated("toggleState");
    EXPECT_EQ(show.count(), 1);
    EXPECT_EQ(hide.count(), 1);

    // Narrow: the label takes the widest wrapped line, never more than the width − 46.
    notice.setGeometry(0, 0, 120, 80);
    // At most 120 - 46 = 74 px.
    EXPECT_LE(d->text->width(), 120 - 46);
    EXPECT_GT(d->text->width(), 0);
    // Only the height changes: nothing is measured again.
    d->text->setFixedWidth(7);
    // The width stays 120 and only the height goes from 80 to 200, so the 7 px set by hand must
    // survive. A new measurement would overwrite it.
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
    // The application posts the language change to its top-level widgets, which pass it on to
    // their children. It has to be delivered before the texts are read.
    QApplication::processEvents();
    EXPECT_EQ(MessageErrorWidgetPrivate::get(error)->retryButton->text(), "WIEDERHOLEN");
    EXPECT_TRUE(InappropriateMessageWidgetPrivate::get(notice)->text->text().contains("Trotzdem zeigen</a>"));
    // A static call with no widget to retranslate, so the text is looked up during the call
    // itself.
    EXPECT_EQ(InappropriateMessageWidget::plainText(1),
        QString::fromUtf8("Aus Sicherheitsgründen ausgeblendet Ausblenden"));
    // Removal sends a second language change, which brings "RETRY" back and leaves later tests
    // with the untranslated texts.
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
    // A QPointer of the test's own: the notice clears its pointer on leave, and this one still
    // tells when the object is really deleted.
    QPointer<ui::chatlog::FlaggedMessagePopUp> first = d->popUp;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isShown());
    stateSendToolTip(d->icon);
    EXPECT_EQ(d->popUp, first) << "no second pop-up";

    stateSendLeave(d->icon);
    EXPECT_FALSE(d->popUp);
    // The notice lets go of the pop-up at once, but the object waits for its deferred deletion. No
    // event loop runs here, so that has to be flushed by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(stateToolTipWindows(), 0);

    // Recycled (hidden) or deleted while open: the tool-tip window goes too.
    stateSendToolTip(d->icon);
    EXPECT_EQ(stateToolTipWindows(), 1);
    notice->hide();
    // Checked without flushing deletions: hiding the notice has to take the window off the screen
    // immediately.
    EXPECT_EQ(stateToolTipWindows(), 0);
    notice->show();
    stateSendToolTip(d->icon);
    EXPECT_EQ(stateToolTipWindows(), 1);
    // Deleting a child also removes it from its parent, so the window will not delete it a second
    // time.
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
    // Gives the sheet a painted white ground, so that the colour checks below do not depend on the
    // desktop's palette.
    sheet.setAutoFillBackground(true);
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(palette);
    auto* column = new QVBoxLayout(&sheet);
    // Created without a parent. Adding it to the column makes it a child of the sheet, which then
    // deletes it.
    auto* loading = new ImageLoadingWidget;
    loading->setFixedSize(200, 120);
    column->addWidget(loading);
    std::vector<MessageErrorWidget*> errors;
    std::vector<InappropriateMessageWidget*> notices;
    for (int level : { 0, 2, 6 }) {
        auto* error = new MessageErrorWidget;
        error->setFontScale(FontScale(level));
        column->addWidget(error);
        auto* notice = new InappropriateMessageWidget;
        notice->setFontScale(FontScale(level));
        // Only the last of the three levels shows its text, which is what "i == 2" refers to in
        // the checks below.
        notice->setTextShown(level == 6);
        column->addWidget(notice);
        errors.push_back(error);
        notices.push_back(notice);
    }
    sheet.resize(460, 380);
    sheet.show();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&sheet, "loading_error_hidden_notices"));
    ASSERT_FALSE(shot.isNull());
    // Takes a point in a widget's own coordinates and reads the matching pixel from the picture of
    // the whole sheet.
    const auto pixel = [&](const QWidget* w, QPoint at) { return testsupport::shotPixel(shot, &sheet, w, at); };
    const auto inked = [&](const QWidget* w, const QColor& colour, int tolerance) {
        int n = 0;
        // Each matching pixel adds 1. The tolerance lets smoothed edges count that only come near
        // the colour.
        for (int y = 0; y < w->height(); ++y)
            for (int x = 0; x < w->width(); ++x)
                n += testsupport::sameColour(pixel(w, { x, y }), colour, tolerance);
        return n;
    };

    // The loading placeholder: #F8F8F8 with the three grey dots in the middle.
    EXPECT_TRUE(testsupport::sameColour(pixel(loading, { 4, 4 }), QColor("#F8F8F8")));
    EXPECT_GT(inked(loading, QColor("#C6C6C6"), 8), 10) << "the spinner's dots";
    for (std::size_t i = 0; i < errors.size(); ++i) {
        SCOPED_TRACE(i);
        // The failure strip: only the 18 px icon and the blue "RETRY", its text empty.
        auto* e = MessageErrorWidgetPrivate::get(errors[i]);
        EXPECT_EQ(e->retryButton->text(), QStringLiteral("RETRY"));
        EXPECT_TRUE(e->text->text().isEmpty());
        EXPECT_EQ(e->icon->size(), QSize(18, 18));
        EXPECT_GT(inked(e->retryButton, QColor("#1895D2"), 30), 5);
        EXPECT_GT(inked(e->icon, QColor("#EB5757"), 30), 5) << "the red icon";
        // The hidden-message notice: grey text, the link word for its state, the flag after the text.
        auto* n = InappropriateMessageWidgetPrivate::get(notices[i]);
        EXPECT_EQ(n->text->text().contains(QStringLiteral(">Hide<")), i == 2);
        EXPECT_EQ(n->text->text().contains(QStringLiteral(">Show Anyway<")), i != 2);
        EXPECT_EQ(n->icon->size(), QSize(20, 20));
        EXPECT_GE(n->icon->x(), n->text->x() + n->text->width());
        int darkest = 255;
        // Keeps the lowest grey value, starting from white. The text colour #A0A0A1 has a grey
        // value of 160, between the two limits, while a label that drew nothing would stay near
        // white and fail the second.
        for (int y = 0; y < n->text->height(); ++y)
            for (int x = 0; x < n->text->width(); ++x)
                darkest = std::min(darkest, qGray(pixel(n->text, { x, y }).rgb()));
        EXPECT_GT(darkest, 120) << "grey, never black";
        EXPECT_LT(darkest, 230) << "but drawn";
    }

    // Declared after the sheet and so destroyed before it. In the other order the parent would try
    // to delete an object that lives on the stack.
    ui::chatlog::FlaggedMessagePopUp popUp(&sheet);
    popUp.showAt(loading);
    const QImage popUpShot = testsupport::loadShot(testsupport::saveShot(popUp.window(), "flagged_message_popup"));
    ASSERT_FALSE(popUpShot.isNull());
    // 356 wide, the two centred paragraphs of the explanation in #1A1D1F.
    EXPECT_EQ(popUp.width(), 356);
    const auto paragraphs = popUp.findChildren<diduda::PlainText*>();
    // Stops the test before at(0) and at(1) are used on a shorter list.
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_TRUE(paragraphs.at(0)->text().startsWith(QStringLiteral("This message has been hidden because")));
    EXPECT_EQ(paragraphs.at(1)->text(),
        QString::fromUtf16(u"We\u2019ve hidden it to help maintain a respectful and secure chat experience for everyone."));
    int dark = 0;
    for (const diduda::PlainText* paragraph : paragraphs) {
        // 308 of 356 px leaves 48 px, which is 24 px on each side of a centred paragraph.
        EXPECT_EQ(paragraph->width(), 308);
        for (int y = 0; y < paragraph->height(); ++y)
            for (int x = 0; x < paragraph->width(); ++x)
                dark += testsupport::sameColour(testsupport::shotPixel(popUpShot, popUp.window(), paragraph, { x, y }),
                    QColor("#1A1D1F"), 30);
    }
    EXPECT_GT(dark, 100);
}

} // namespace
