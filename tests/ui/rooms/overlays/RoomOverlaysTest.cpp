// The room overlays: titles composed from escaped names, the join-failed message kept literal, the
// password prompt's error line and borders, re-translation, and the elided-button tool tips.

#include "ui/rooms/overlays/RoomOverlays.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "support/OthersText.h"
#include "support/TypedTextSpan.h"
#include "support/ShellServices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>

#include <memory>

namespace {

// Waits up to two seconds, handling events, for the condition (Qt's QTRY macros do not report to
// the test framework).
template <typename Condition> bool overlayEventually(Condition condition)
{
    // The result is a plain bool, true as soon as the condition holds and false if it still does
    // not after 2000 ms, so the gtest expectation around the call is what reports a timeout.
    return QTest::qWaitFor(condition, 2000);
}

using namespace ui::rooms;

// Every text of the overlays' contexts comes back with a mark in front, as a language file would.
class OverlayMarkingTranslator : public QTranslator
{
public:
    explicit OverlayMarkingTranslator(QString mark)
        : mark_(std::move(mark))
    {
    }
    // A QTranslator that has loaded nothing calls itself empty, and installTranslator announces no
    // language change for an empty one, so this one has to claim that it holds texts.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Texts of other contexts get a null string, which Qt takes as "not found here", so it
        // goes on to the next translator or the source text and they stay unmarked.
        const QByteArray name(context);
        if (name != "BannedMessage" && name != "BouncedMessage" && name != "WebcamRequiredMessage")
            return {};
        // The source text follows the mark unchanged, placeholders included: with the mark "[x] ",
        // "Close Room" becomes "[x] Close Room", and a title with %1 can still be filled in
        // afterwards.
        return mark_ + QString::fromUtf8(sourceText);
    }

private:
    QString mark_;
};

QStringList overlayTexts(QWidget* overlay)
{
    // The texts are read from each label's document, that is after any rich text was parsed, so
    // they are what a user reads and not the markup behind it.
    QStringList texts;
    for (auto* label : overlay->findChildren<diduda::PlainText*>())
        texts << label->document()->toPlainText();
    return texts;
}

// The overlay must hold at least one label: for an empty list value(0) is a null pointer, and it
// is used here without a check.
QString overlayTitleText(QWidget* overlay)
{
    // The title is the first label of the column.
    return overlay->findChildren<diduda::PlainText*>().value(0)->document()->toPlainText();
}

// The match is on the whole text, so after a translation the caller has to include the mark. The
// result is null when no button fits, and callers that use it directly rely on the button being
// there.
diduda::FlatButton* overlayButtonByText(QWidget* overlay, const QString& text)
{
    for (auto* button : overlay->findChildren<diduda::FlatButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The names and the title are UTF-8 literals that the test decodes. The title is the sentence as
// it is read on screen, with no markup of the composed text in it.
struct OverlayTitleRow
{
    // This becomes the suffix of the generated test's name, so it must be unique among the rows
    // and hold only characters gtest accepts there, such as letters and digits.
    const char* name;
    bool bounced;
    const char* roomName;
    const char* adminName;
    const char* title;
};

class RoomOverlayTitles : public ::testing::TestWithParam<OverlayTitleRow>
{
};

TEST_P(RoomOverlayTitles, NamesAreShownLiterallyInTheRightSentence)
{
    const OverlayTitleRow& row = GetParam();
    std::unique_ptr<QWidget> overlay;
    // The setters belong to the two concrete classes, so each branch sets the names before the
    // widget goes into the QWidget pointer, which then owns it and deletes it at the end of the
    // test.
    if (row.bounced) {
        auto* bounced = new RoomBouncedOverlayWidget;
        bounced->setRoomName(QString::fromUtf8(row.roomName));
        bounced->setAdminUsername(QString::fromUtf8(row.adminName));
        overlay.reset(bounced);
    } else {
        auto* banned = new RoomBannedOverlayWidget;
        banned->setRoomName(QString::fromUtf8(row.roomName));
        banned->setAdminUsername(QString::fromUtf8(row.adminName));
        overlay.reset(banned);
    }
    // Reading the parsed document is what proves the escaping. A name like "<i>x</i>" put in raw
    // would show as "x", and "&amp;" would show as "&"; both must come out character for
    // character.
    EXPECT_EQ(overlayTitleText(overlay.get()), QString::fromUtf8(row.title));
    // This half looks at the label's source text instead: with a name present the composed title
    // has its own bold tag, while an italic tag could only come from a name that was not escaped.
    if (*row.roomName || *row.adminName) {
        auto* title = overlay->findChildren<diduda::PlainText*>().value(0);
        EXPECT_TRUE(title->text().contains(QStringLiteral("<b>"))) << title->text().toStdString();
        EXPECT_FALSE(title->text().contains(QStringLiteral("<i>")));
    }
}

TEST(RoomOverlayTitlesOfOthersText, NamesShowNoControlsAndKeepOverridesInside)
{
    // Each hostile text is tried in both sentences, as the room's name in the banned one and as
    // the admin's name in the bounced one. The other name is an ordinary word, so a failure points
    // at the hostile one.
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        // The label goes into the failure message, since the loop runs many texts through the same
        // two expectations.
        SCOPED_TRACE(hostile.label);
        RoomBannedOverlayWidget banned;
        banned.setRoomName(hostile.text);
        banned.setAdminUsername(QStringLiteral("bob"));
        // The %1 in the expected sentence marks the place of the hostile name, and hostile.visible
        // is what may be seen of it there. The words around it must stay as they are.
        EXPECT_TRUE(testsupport::shownAsOthersText(overlayTitleText(&banned),
            QStringLiteral("You have been banned from %1 by bob."), hostile.visible));
        RoomBouncedOverlayWidget bounced;
        bounced.setRoomName(QStringLiteral("Lounge"));
        bounced.setAdminUsername(hostile.text);
        EXPECT_TRUE(testsupport::shownAsOthersText(overlayTitleText(&bounced),
            QStringLiteral("You have been bounced from Lounge by %1."), hostile.visible));
    }
}

// The lambda names the tests after their rows, where gtest would otherwise only number them. The
// markup rows mix tags, quotes and a ready-made entity, so both missing and double escaping change
// the title and fail.
INSTANTIATE_TEST_SUITE_P(Rows, RoomOverlayTitles,
    ::testing::Values(OverlayTitleRow { "bannedNoNames", false, "", "", "" },
        OverlayTitleRow { "bannedRoomOnly", false, "Lounge", "", "You have been banned from Lounge." },
        OverlayTitleRow { "bannedBoth", false, "Lounge", "bob", "You have been banned from Lounge by bob." },
        OverlayTitleRow { "bannedAdminOnly", false, "", "bob", "You have been banned from by bob." },
        OverlayTitleRow { "bannedMarkup", false, "<i>x</i> & \"y\"", "a<b>",
            "You have been banned from <i>x</i> & \"y\" by a<b>." },
        OverlayTitleRow { "bouncedRoomOnly", true, "Lounge", "", "You have been bounced from Lounge." },
        OverlayTitleRow {
            "bouncedBoth", true, "<img src=x>", "&amp;", "You have been bounced from <img src=x> by &amp;." },
        OverlayTitleRow { "bouncedNoNames", true, "", "", "" }),
    [](const ::testing::TestParamInfo<OverlayTitleRow>& info) { return std::string(info.param.name); });

TEST(RoomOverlaysTest, TheJoinFailedMessageIsPlainText)
{
    JoinRoomFailedMessageOverlayWidget overlay;
    // The message holds a bold tag and a link on purpose: had the label parsed them, the plain
    // text would read "Kicked here" and the comparison below would fail.
    const QString message = QStringLiteral("<b>Kicked</b> <a href=\"brevont://exit\">here</a>");
    overlay.setMessage(message);
    EXPECT_EQ(overlayTitleText(&overlay), message);
    QSignalSpy close(&overlay, &JoinRoomFailedMessageOverlayWidget::closeRoomButtonClicked);
    // Emitting the button's signal stands in for a click, so the overlay need not be shown or laid
    // out for this test.
    emit overlayButtonByText(&overlay, QStringLiteral("Close Room"))->clicked();
    EXPECT_EQ(close.count(), 1);
}

TEST(RoomOverlaysTest, ThePasswordErrorShowsUntilTheTextChanges)
{
    PasswordRequiredOverlayWidget overlay;
    overlay.resize(600, 500);
    overlay.show();
    // The window has to be on screen first, because isVisible() is true only when the widget's
    // parents are shown as well; otherwise the later check for a visible error could not pass.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    auto* field = overlay.findChild<diduda::LineEdit*>();
    diduda::PlainText* error = nullptr;
    // The error label exists from the start and is only hidden. findChildren also returns hidden
    // widgets, so it can be found by its text before any error is shown.
    for (auto* label : overlay.findChildren<diduda::PlainText*>()) {
        if (label->text() == QStringLiteral("Incorrect password"))
            error = label;
    }
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->isVisible());
    EXPECT_EQ(error->parentWidget()->height(), 15); // the row is kept while the error is hidden
    // A copy of the borders is taken before the error, so the check after the key press compares
    // with what the field really had and not with a fixed colour.
    const diduda::StateColors normalBorders = field->borderColors();

    overlay.showIncorrectPasswordError();
    EXPECT_TRUE(error->isVisible());
    // A default ButtonState asks for the colour of the plain state. Both border sets must turn to
    // the error colour, as the field may or may not have the focus when the error comes.
    EXPECT_EQ(field->borderColors().color(diduda::ButtonState()), QColor("#F47A7D"));
    EXPECT_EQ(field->focusedBorderColors().color(diduda::ButtonState()), QColor("#F47A7D"));

    // Any edit is enough to end the error: one typed letter hides the label and must bring both
    // border sets back to their normal colours.
    QTest::keyClick(field, Qt::Key_A);
    EXPECT_FALSE(error->isVisible());
    EXPECT_EQ(field->borderColors().color(diduda::ButtonState()), normalBorders.color(diduda::ButtonState()));
    EXPECT_EQ(field->focusedBorderColors().color(diduda::ButtonState()), QColor("#71C5FF"));

    QSignalSpy enter(&overlay, &PasswordRequiredOverlayWidget::enterButtonClicked);
    // The letter typed above is still in the field. Clearing it shows that Enter reports an empty
    // password too, where one might expect the overlay to hold it back.
    field->clear();
    emit overlayButtonByText(&overlay, QStringLiteral("Enter"))->clicked();
    ASSERT_EQ(enter.count(), 1);
    EXPECT_EQ(enter.at(0).at(0).toString(), QString());
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
}

TEST(RoomOverlaysTest, ThePasswordPromptKeepsItsSizes)
{
    PasswordRequiredOverlayWidget overlay;
    // The width of 700 is tied to the last check of this test, which expects the middle of the
    // button pair at 350.
    overlay.resize(700, 500);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    auto* field = overlay.findChild<diduda::LineEdit*>();
    EXPECT_EQ(field->height(), 29);
    // Widths are checked as lower bounds, since the layout or a wider font may stretch the field
    // and the buttons, while their heights are exact.
    EXPECT_GE(field->width(), 220);
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Password"));
    for (const QString& text : { QStringLiteral("Enter"), QStringLiteral("Cancel") }) {
        diduda::FlatButton* button = overlayButtonByText(&overlay, text);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->height(), 37);
        EXPECT_GE(button->width(), 108);
    }
    // Enter and Cancel sit 10 apart, centred under the field.
    auto inOverlay = [&overlay](QWidget* w) { return QRect(w->mapTo(&overlay, QPoint()), w->size()); };
    // Both rectangles are mapped to the overlay's coordinates, because positions relative to
    // different parents could not be compared.
    const QRect enter = inOverlay(overlayButtonByText(&overlay, QStringLiteral("Enter")));
    const QRect cancel = inOverlay(overlayButtonByText(&overlay, QStringLiteral("Cancel")));
    // QRect::right() is the last column inside the rectangle, hence the extra 1. A button from 237
    // with width 108 ends at 344, and a neighbour starting at 355 gives 355 - 344 - 1 = 10.
    EXPECT_EQ(cancel.left() - enter.right() - 1, 10);
    // One pixel of tolerance covers the integer halving: with the pair running from 237 to 462,
    // (237 + 462) / 2 is 349, which is 1 away from 350.
    EXPECT_LE(std::abs((enter.left() + cancel.right()) / 2 - 350), 1);
}

TEST(RoomOverlaysTest, RightToLeftThePasswordDotsStartAtTheRight)
{
    QWidget window;
    // The direction is set on the parent alone, and the overlay inherits it as a child widget
    // does, so the test also covers that the prompt does not force a direction of its own.
    window.setLayoutDirection(Qt::RightToLeft);
    auto* overlay = new PasswordRequiredOverlayWidget(&window);
    window.resize(600, 500);
    // The window has no layout, so the overlay does not follow its size and must be given the same
    // one by hand.
    overlay->resize(600, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* field = overlay->findChild<diduda::LineEdit*>();
    ASSERT_TRUE(field);
    QTest::keyClicks(field, QStringLiteral("secret"));
    const TypedTextSpan dots = typedTextSpan(field);
    // Without this check the gaps would be compared even if no dots had been found, and the result
    // would mean nothing.
    ASSERT_TRUE(dots.drawn());
    // Text that starts at the right leaves the smaller gap there. The message prints the measured
    // span, which tells a wrong side from a failed measurement.
    EXPECT_LT(dots.gapAtTheRight(), dots.gapAtTheLeft()) << dots.left << ".." << dots.right << " of " << dots.width;
}

TEST(RoomOverlaysTest, TheEtiquetteLinkOpensThroughTheSignal)
{
    RoomBouncedOverlayWidget overlay;
    QSignalSpy link(&overlay, &RoomBouncedOverlayWidget::linkActivated);
    QSignalSpy rating(&overlay, &RoomBouncedOverlayWidget::ratingInfoButtonClicked);
    diduda::PlainText* paragraph = nullptr;
    for (auto* label : overlay.findChildren<diduda::PlainText*>()) {
        // The paragraph is recognised by the link in its source text, as its wording alone would
        // not show which label carries the link.
        if (label->text().contains(QStringLiteral("<a href=")))
            paragraph = label;
    }
    ASSERT_TRUE(paragraph);
    EXPECT_TRUE(
        paragraph->document()->toPlainText().contains(QStringLiteral("set of rules/etiquette often")));
    // The signal is emitted as if the link had been clicked. The overlay has to pass it on as its
    // own signal; the spy counts that and does not look at the address.
    emit paragraph->linkActivated(QStringLiteral("https://service.test/etiquette"));
    EXPECT_EQ(link.count(), 1);
    emit overlayButtonByText(&overlay, QStringLiteral("Room rating info"))->clicked();
    EXPECT_EQ(rating.count(), 1);
}

TEST(RoomOverlaysTest, AQuoteInTheEtiquetteAddressStaysInsideTheLink)
{
    // The services are set up before the overlay is made, so its paragraph is composed with this
    // address. Being declared first, they also outlive it.
    testsupport::ShellServices services;
    services.bootstrap(
        { { QStringLiteral("etiquette_url"), QStringLiteral("https://pages.test/rules?x='><b>y\"") } });
    RoomBouncedOverlayWidget overlay;
    diduda::PlainText* paragraph = nullptr;
    for (auto* label : overlay.findChildren<diduda::PlainText*>()) {
        if (label->text().contains(QStringLiteral("<a href=")))
            paragraph = label;
    }
    ASSERT_TRUE(paragraph);
    QStringList anchors;
    QString linkedText;
    // The document is walked block by block and fragment by fragment, because the address sits in
    // the character format of the linked fragments and not in the text.
    for (QTextBlock block = paragraph->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor()) {
                anchors << it.fragment().charFormat().anchorHref();
                linkedText += it.fragment().text();
            }
        }
    }
    // Exactly one linked fragment is expected. A quote that ended the attribute early, or a tag
    // taken from the address, would change the address or the formatting that follows it.
    ASSERT_EQ(anchors.size(), 1);
    // The address may be stored percent-encoded, so it is decoded before the comparison: what
    // counts is that both quotes and the tag are still part of it.
    EXPECT_EQ(QUrl::fromPercentEncoding(anchors.at(0).toUtf8()),
        QStringLiteral("https://pages.test/rules?x='><b>y\""))
        << anchors.at(0).toStdString();
    EXPECT_EQ(linkedText, QStringLiteral("rules/etiquette"));
    // The tail of the address must not turn up in the readable text, where it would land if the
    // link's attribute had been closed too soon.
    EXPECT_FALSE(paragraph->document()->toPlainText().contains(QStringLiteral("y\"")));
}

TEST(RoomOverlaysTest, ALanguageChangeRetranslatesAndRecomposesTitles)
{
    RoomBannedOverlayWidget banned;
    banned.setRoomName(QStringLiteral("Lounge"));
    JoinRoomFailedMessageOverlayWidget failed;
    failed.setMessage(QStringLiteral("Kicked"));
    WebcamRequiredOverlayWidget webcam;

    OverlayMarkingTranslator translator(QStringLiteral("[x] "));
    QCoreApplication::installTranslator(&translator);
    // Installing a translator makes the application post a language change to its top-level
    // widgets, and no event loop runs here to deliver it, so the posted events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Each overlay also gets the event directly. It may therefore retranslate twice, and the
    // single mark expected below shows that a title is composed from its source again and not from
    // the last result.
    for (QWidget* w : std::initializer_list<QWidget*> { &banned, &failed, &webcam }) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &event);
    }
    // The translator is removed before the checks. The language change this posts is not delivered
    // within the test, so the overlays still show the marked texts.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(overlayTitleText(&banned), QStringLiteral("[x] You have been banned from Lounge."));
    EXPECT_TRUE(overlayButtonByText(&banned, QStringLiteral("[x] Close Room")));
    // The message was given from outside and is no text of the overlay's own, so it stays unmarked
    // while the button beside it is translated.
    EXPECT_EQ(overlayTitleText(&failed), QStringLiteral("Kicked"));
    EXPECT_TRUE(overlayButtonByText(&failed, QStringLiteral("[x] Close Room")));
    EXPECT_TRUE(overlayTexts(&webcam).contains(QStringLiteral("[x] Webcam required Chat Room")));
}

TEST(RoomOverlaysTest, WebcamButtonsCarryTheirFullTextOnlyWhenItIsCut)
{
    WebcamTurnedOffOverlayWidget overlay;
    overlay.resize(700, 500);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    auto* keep = overlayButtonByText(&overlay, QStringLiteral("Keep webcam on"));
    ASSERT_TRUE(keep);
    QTest::qWait(10); // no tool tip may come: only a wait shows that
    EXPECT_TRUE(keep->toolTip().isEmpty());

    // The long mark is what makes the text too wide. The translator is declared after the overlay
    // and so is destroyed first, and its destructor takes it out of the application.
    OverlayMarkingTranslator translator(QStringLiteral("A much longer wording of the same button: "));
    QCoreApplication::installTranslator(&translator);
    keep->setFixedWidth(keep->width()); // a translation does not widen it here
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&overlay, &event);
    // The translator stays installed while the tool tips are set on a later turn.
    EXPECT_TRUE(overlayEventually([&] { return !keep->toolTip().isEmpty(); }));
    // The tool tip must equal the button's full text and not the shortened form that is painted.
    EXPECT_EQ(keep->toolTip(), keep->text());
    EXPECT_TRUE(keep->toolTip().startsWith(QStringLiteral("A much longer")));

    QSignalSpy accept(&overlay, &WebcamTurnedOffOverlayWidget::acceptButtonClicked);
    QSignalSpy decline(&overlay, &WebcamTurnedOffOverlayWidget::declineButtonClicked);
    // "Keep webcam on" is the accepting answer of this overlay, so its click must reach accept and
    // leave decline untouched.
    emit keep->clicked();
    EXPECT_EQ(accept.count(), 1);
    EXPECT_EQ(decline.count(), 0);
}

} // namespace
