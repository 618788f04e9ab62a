// The invite code widget shows the service's link as text, never as markup; its link field's states,
// presses, copy key and button width; and the link spinner turns 25 degrees a step on the
// monotonic clock.

#include "ui/widgets/InviteCodeWidget.h"
#include "ui/widgets/LinkField.h"
#include "ui/widgets/LinkGeneratingWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

namespace {

// Drives an InviteCodeWidget through setLink() and setState() and reads the outcome from the
// LinkField inside it: its label, spinner, copy button, cursor and mark. A box starts without a
// link, in the generating look, so tests of presses, copying and eliding first have to set one.
// Copy presses and copy keys come back out as the box's copyLinkClicked signal. The spinner is
// also tested alone, once over time and once by its pixels at angle 0.
TEST(InviteLinkWidgets, LinkWithMarkupShowsItsTagsLiterally)
{
    ui::widgets::InviteCodeWidget box(nullptr, 1);
    box.setLink(QStringLiteral("<b>x</b><a href=\"brevont://exit\">y</a>"));
    auto* shown = box.findChild<QLabel*>(QStringLiteral("InviteCode_Link"));
    ASSERT_TRUE(shown);
    // The format is checked as well as the text, because QLabel::text() gives back the raw string
    // even when the label draws it as rich text.
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.shownLink(), QStringLiteral("<b>x</b><a href=\"brevont://exit\">y</a>"));
    EXPECT_EQ(shown->text(), QStringLiteral("<b>x</b><a href=\"brevont://exit\">y</a>"));
}

TEST(InviteLinkWidgets, SpinnerTurnsWhileShown)
{
    ui::widgets::LinkGeneratingWidget spinner;
    spinner.show();
    const int first = spinner.angle();
    // Runs the event loop until the first step has been taken, so no fixed number of milliseconds
    // is assumed.
    QTRY_VERIFY(spinner.angle() != first);
    EXPECT_EQ(spinner.angle() % 25, 0);
    spinner.hide();
    const int stopped = spinner.angle();
    // Long enough for a spinner that kept running while hidden to take another step and fail the
    // next check.
    QTest::qWait(150);
    EXPECT_EQ(spinner.angle(), stopped);
}

// A grey ring on the field's colour with a gap that starts at three o'clock for angle 0 and runs
// 40 degrees clockwise.
TEST(InviteLinkWidgets, SpinnerIsAGreyRingWithAGap)
{
    ui::widgets::LinkGeneratingWidget spinner;
    EXPECT_EQ(spinner.size(), QSize(27, 16));
    // The gap's place depends on the angle, so the sample points below hold for 0 alone.
    ASSERT_EQ(spinner.angle(), 0);
    QImage picture(spinner.size(), QImage::Format_ARGB32);
    // Filled with the field's colour, so a pixel the spinner leaves alone compares equal to field.
    picture.fill(QColor(QStringLiteral("#F8F8F8")));
    // As it paints over the field: without a window background of its own.
    spinner.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    const QColor grey(QStringLiteral("#A7A7A7"));
    const QColor field(QStringLiteral("#F8F8F8"));
    // The points are taken around the ring's centre near (8, 8). The gap sample (14, 10) lies 6
    // right and 2 below it, about 18 degrees clockwise from three o'clock and so well inside the
    // 40 degree gap.
    const struct
    {
        const char* where;
        QPoint at;
        QColor color;
    } rows[] = {
        { "ring at nine o'clock", { 1, 8 }, grey },
        { "ring at twelve", { 8, 1 }, grey },
        { "ring at six", { 8, 14 }, grey },
        { "gap just below three o'clock", { 14, 10 }, field },
        { "hole in the middle", { 8, 8 }, field },
        { "nothing right of the ring", { 22, 8 }, field },
    };
    for (const auto& row : rows)
        EXPECT_EQ(picture.pixelColor(row.at), row.color) << row.where;
}

// Searches the box's whole tree and gives null if there is no such field. The field belongs to the
// box, so the pointer is good only as long as the box lives.
ui::widgets::LinkField* linkFieldOf(ui::widgets::InviteCodeWidget& box)
{
    return box.findChild<ui::widgets::LinkField*>();
}

TEST(InviteLinkField, GeneratingThenReadyLooks)
{
    ui::widgets::InviteCodeWidget box(nullptr, 1);
    box.resize(428, 90);
    // isVisible() is false for a child of a window that is not shown, so the spinner column of the
    // table needs this call.
    box.show();
    ui::widgets::LinkField* field = linkFieldOf(box);
    ASSERT_TRUE(field);
    // The rows are steps on one box, not separate cases: the second starts from the state the
    // first leaves, so their order matters.
    const struct
    {
        const char* what;
        QString text;
        QColor color;
        bool spinner;
        bool button;
        Qt::CursorShape cursor;
    } rows[] = {
        { "generating", QStringLiteral("Generating link"), blackAlpha76(), true, false, Qt::ArrowCursor },
        { "ready", QStringLiteral("brevont://group/4242"), blackAlpha204(), false, true, Qt::IBeamCursor },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Wrapped in QLatin1String to compare the characters; two plain char pointers would be
        // compared by address.
        if (QLatin1String(row.what) == QLatin1String("ready"))
            box.setLink(QStringLiteral("brevont://group/4242"));
        EXPECT_EQ(field->label()->text(), row.text);
        EXPECT_EQ(field->label()->palette().color(QPalette::WindowText), row.color);
        EXPECT_EQ(field->spinner()->isVisible(), row.spinner);
        EXPECT_EQ(field->copyButton()->isEnabled(), row.button);
        EXPECT_EQ(field->cursor().shape(), row.cursor);
    }
    EXPECT_EQ(field->height(), 43);
    EXPECT_EQ(field->copyButton()->height(), 32);
    EXPECT_EQ(field->copyButton()->text(), QStringLiteral("Copy Link"));
}

TEST(InviteLinkField, PressesMarkTheLinkOnlyOnceItIsThere)
{
    ui::widgets::InviteCodeWidget box(nullptr, 0);
    box.resize(428, 90);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ui::widgets::LinkField* field = linkFieldOf(box);
    // A point 4 pixels into the label at half the field's height. It is kept for the whole test,
    // so the presses before and after the link arrives hit the same spot.
    const QPoint onText(field->label()->geometry().left() + 4, field->height() / 2);
    QTest::mouseClick(field, Qt::LeftButton, {}, onText);
    EXPECT_FALSE(field->isHighlighted()) << "no link yet";

    box.setLink(QStringLiteral("brevont://invite/abc"));
    QTest::mouseClick(field, Qt::LeftButton, {}, onText);
    EXPECT_TRUE(field->isHighlighted());
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->grab().toImage().pixelColor(onText), QColor(QStringLiteral("#66C7FF")))
        << "the light-blue mark";
    // Just left of the button does nothing; a second press on the text takes the mark off.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->copyButton()->geometry().left() - 2, field->height() / 2));
    EXPECT_TRUE(field->isHighlighted());
    QTest::mouseClick(field, Qt::LeftButton, {}, onText);
    EXPECT_FALSE(field->isHighlighted());

    // With the field focused, the Copy keys copy once.
    QSignalSpy copies(&box, &ui::widgets::InviteCodeWidget::copyLinkClicked);
    field->setFocus();
    QTest::keySequence(field, QKeySequence::Copy);
    EXPECT_EQ(copies.size(), 1);
}

TEST(InviteLinkField, TheCopiedLookIgnoresClicks)
{
    ui::widgets::InviteCodeWidget box(nullptr, 1);
    box.show();
    // Needed before the click: the copy button is disabled until there is a link, and click() does
    // nothing on a disabled button.
    box.setLink(QStringLiteral("brevont://group/1"));
    QSignalSpy copies(&box, &ui::widgets::InviteCodeWidget::copyLinkClicked);
    ui::widgets::LinkField* field = linkFieldOf(box);
    field->copyButton()->click();
    EXPECT_EQ(copies.size(), 1);
    // State 1 is the copied look, with other wording and button variant 1. In it the click below
    // must not add to the count; state 0 makes the button work again.
    box.setState(1);
    EXPECT_EQ(field->copyButton()->text(), QStringLiteral("Copied"));
    EXPECT_EQ(field->copyButton()->variant(), 1);
    field->copyButton()->click();
    EXPECT_EQ(copies.size(), 1) << "clicks do nothing while copied";
    box.setState(0);
    EXPECT_EQ(field->copyButton()->variant(), 0);
    field->copyButton()->click();
    EXPECT_EQ(copies.size(), 2);
}

// "Copied" in a language where it is the wider word, and one where it is too wide.
class CopiedWordTranslator : public QTranslator
{
public:
    explicit CopiedWordTranslator(QString copied)
        : copied_(std::move(copied))
    {
    }
    // QTranslator counts itself as empty while no file is loaded, and installing an empty
    // translator sends no language change event.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Both context and source must match, so the other texts of the box keep their wording and
        // their widths.
        if (qstrcmp(context, "RoomsBrowser") == 0 && qstrcmp(source, "Copied") == 0)
            return copied_;
        // A null string means no translation here, and Qt goes on to the next translator and at
        // last to the source text. An empty but non-null string would be taken as the translation
        // and blank the text.
        return {};
    }

private:
    QString copied_;
};

// A link longer than the field ends in an ellipsis left of the copy button instead of running
// under it; the whole link stays in the tool tip and is what gets copied.
TEST(InviteLinkField, ALongLinkIsElidedBeforeTheButton)
{
    const QString link = QStringLiteral("http://127.0.0.1:18640/l/room-invite-5002-7f3a9c2e1b4d6a8f0e2c4b6d8a0f1e3c5b7d");
    // From narrow to wide. Whether the link fits depends on the font, so the test does not say at
    // which width it is cut; it checks the ellipsis only where the shown text differs from the
    // link.
    for (int width : { 428, 600, 1000 }) {
        SCOPED_TRACE(width);
        ui::widgets::InviteCodeWidget box(nullptr, 1);
        box.setLink(link);
        box.setFixedSize(width, 80);
        box.show();
        // The label and button need their final geometry before they are compared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        ui::widgets::LinkField* field = linkFieldOf(box);
        QLabel* label = field->label();
        EXPECT_LE(label->geometry().right(), field->copyButton()->geometry().left());
        const QString shown = label->text();
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(shown), label->width()) << shown.toStdString();
        if (shown != link) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            // Without its last character, the ellipsis, the shown text must be a beginning of the
            // link: the cut is at the end, not in the middle.
            EXPECT_TRUE(link.startsWith(shown.chopped(1))) << shown.toStdString();
        }
        EXPECT_EQ(label->toolTip(), link);
        EXPECT_EQ(box.shownLink(), link);
    }
}

TEST(InviteLinkField, TheButtonTakesTheWiderWordUpTo130)
{
    // The expected widths are measured with the font rather than written as numbers, so they hold
    // wherever the font's measures differ.
    const QFontMetrics metrics(robotoNormalFontPt(11));
    // The button is as wide as the wider of its two words plus 15, and at most 130. A wider word
    // of 100 gives 115; one of 120 gives 130, not 135. In the first row "Copy Link" is the wider
    // word, though "Copied" is the one translated.
    const struct
    {
        QString copied;
        int width;
    } rows[] = {
        { QStringLiteral("Copied"), metrics.horizontalAdvance(QStringLiteral("Copy Link")) + 15 },
        { QStringLiteral("Kopiert, fertig"), metrics.horizontalAdvance(QStringLiteral("Kopiert, fertig")) + 15 },
        { QStringLiteral("Copied to the clipboard"), 130 },
    };
    ASSERT_GT(rows[1].width, rows[0].width) << "the second language's word is the wider";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.copied.toStdString());
        CopiedWordTranslator translator(row.copied);
        // Installed before the box is made, so the translated word is already there when the
        // button's width is worked out. It is taken out at the end of the pass so that the next
        // row and later tests do not see it.
        QCoreApplication::installTranslator(&translator);
        ui::widgets::InviteCodeWidget box(nullptr, 1);
        // The cap is applied here too, in case the second row's measured word alone goes over 130.
        EXPECT_EQ(linkFieldOf(box)->copyButton()->width(), std::min(row.width, 130));
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST(InviteLinkField, CaptionsByKind)
{
    // Kind 2 has no caption, but its text widget is still there and merely empty, which is why the
    // pointer is asserted for all three rows.
    const struct
    {
        int kind;
        QString caption;
    } rows[] = {
        { 0, QStringLiteral("OR, INVITE A FRIEND TO BREVONT USING THIS LINK:") },
        { 1, QStringLiteral("OR, INVITE A FRIEND TO THE ROOM BY SHARING THIS LINK:") },
        { 2, QString() },
    };
    for (const auto& row : rows) {
        ui::widgets::InviteCodeWidget box(nullptr, row.kind);
        auto* caption = box.findChild<diduda::PlainText*>();
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text(), row.caption) << row.kind;
    }
}

} // namespace
