// The private console window: its history row while the history is being cleared, where its texts
// come from, its lines and the room its buttons keep.

#include "ui/rooms/admin/PrivateAdminConsoleWidget.h"

#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "ui/controls/SpinnerWithBg.h"
#include "ui/rooms/browser/RoomFields.h"

#include "support/OthersText.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QTranslator>

namespace {

// A short white arc turns over a grey ring beside a disabled "Clear"; both go when it is done.
TEST(PrivateAdminConsoleWidget, ClearingHistoryShowsAWhiteArcOverAGreyRing)
{
    ui::rooms::PrivateAdminConsoleWidget window;
    auto* spinner = window.findChild<ui::controls::SpinnerWithBg*>(QStringLiteral("PrivateConsole_ClearSpinner"));
    ASSERT_TRUE(spinner);
    diduda::FlatButton* clear = nullptr;
    // The button is found by its caption, which works because no translator is installed in this
    // test. If several buttons read "Clear", the last one found is kept.
    for (auto* button : window.findChildren<diduda::FlatButton*>()) {
        if (button->text() == QStringLiteral("Clear"))
            clear = button;
    }
    ASSERT_TRUE(clear);
    EXPECT_FALSE(window.isClearingHistory());

    window.setClearingHistory(true);
    EXPECT_TRUE(window.isClearingHistory());
    EXPECT_FALSE(clear->isEnabled());
    // The probes below use fixed pixel coordinates, so any other size has to stop the test here.
    ASSERT_EQ(spinner->size(), QSize(23, 23));
    // The arc starts at twelve o'clock and runs 30 degrees clockwise.
    spinner->setAngle(90);
    // A new QImage holds undefined pixels. Filling it with black gives a known background that is
    // neither the ring's grey nor the arc's white, so a spot the spinner leaves unpainted fails
    // the colour checks. render() paints into the image directly, so the window need not be shown.
    QImage picture(spinner->size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    spinner->render(&picture);
    // The centre pixel of a 23 by 23 square is (11, 11). Clockwise from twelve, (13, 3) is 2 right
    // and 8 up, about 14 degrees and inside the 30 degree arc, while (19, 8) is 8 right and 3 up,
    // about 69 degrees and past its end.
    EXPECT_EQ(picture.pixelColor(11, 20), QColor(QStringLiteral("#868686"))) << "the ring at six o'clock";
    EXPECT_EQ(picture.pixelColor(3, 11), QColor(QStringLiteral("#868686"))) << "the ring at nine o'clock";
    EXPECT_EQ(picture.pixelColor(13, 3), QColor(Qt::white)) << "the arc just past twelve";
    EXPECT_EQ(picture.pixelColor(19, 8), QColor(QStringLiteral("#868686"))) << "no arc past one o'clock";

    window.setClearingHistory(false);
    EXPECT_FALSE(window.isClearingHistory());
    EXPECT_TRUE(clear->isEnabled());
}

// Answers every text with the context it was looked up in, so a test sees which catalogue it reads.
class ContextTaggingTranslator : public QTranslator
{
public:
    // A QTranslator with no catalogue loaded counts as empty, and installTranslator() sends no
    // language change for an empty one. Without this override the window would never be told to
    // fetch its texts again.
    bool isEmpty() const override { return false; }
    // "Clear" looked up in "AdminConsole" comes back as "AdminConsole|Clear". Placeholders such as
    // %1 pass through untouched, so the caller can still fill them in.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(sourceText);
    }
};

// Looks up by object name, which stays the same when a translator changes the captions. The result
// is null when there is no such button, so callers assert it before use.
diduda::FlatButton* buttonNamed(const QWidget& window, const char* name)
{
    return window.findChild<diduda::FlatButton*>(QString::fromLatin1(name));
}

TEST(PrivateAdminConsoleWidget, TheWindowTitleShowsTheRoomNameWithoutControls)
{
    ui::rooms::PrivateAdminConsoleWidget window;
    // One window takes all the texts in turn, so each name also has to replace the one before it
    // in the title.
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        window.setRoomName(hostile.text);
        EXPECT_TRUE(testsupport::shownAsOthersText(
            window.windowTitle(), QStringLiteral("Admin Console: %1"), hostile.visible, true));
    }
}

TEST(PrivateAdminConsoleWidget, TextsComeFromTheFormsAndCommonWordsTheyShare)
{
    ui::rooms::PrivateAdminConsoleWidget window;
    // The name is set before the translator goes in, so the title expected below also shows that a
    // language change rebuilds it with the room name kept.
    window.setRoomName(QStringLiteral("Den"));
    ContextTaggingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents(); // the language change arrives
    QStringList shown;
    for (const auto* text : window.findChildren<diduda::PlainText*>())
        shown << text->text();
    for (const auto* button : window.findChildren<diduda::FlatButton*>())
        shown << button->text();
    const auto* fields = window.roomFields();
    shown << fields->requirePasswordCheckBox()->text() << fields->passwordEdit()->placeholderText()
          << window.windowTitle();
    const auto* deletePicture = window.findChild<diduda::PlainText*>(QStringLiteral("PrivateConsole_DeletePicture"));
    const auto* deleteRoom = buttonNamed(window, "PrivateConsole_DeleteRoom");
    ASSERT_TRUE(deletePicture && deleteRoom);
    // Both texts read the same, so finding one in the collected list would not tell which widget
    // supplied it. Each is checked on its own widget instead.
    EXPECT_EQ(deletePicture->text(), QStringLiteral("General|Delete"));
    EXPECT_EQ(deleteRoom->text(), QStringLiteral("General|Delete"));
    // The texts are already copied into the list, so the translator can go before they are
    // compared. Later tests then see the source texts again.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();

    const QStringList expected {
        "RoomsBrowser|Require a password",
        "RoomsBrowser|Password",
        "RoomsBrowser|Regenerate",
        "AdminConsole|Clear",
        "General|Cancel",
        "RoomsBrowser|Save Changes",
        "RoomsBrowser|Room Name",
        "RoomsBrowser|Regenerate room link",
        "AdminConsole|Clear chat history",
        "RoomsBrowser|Delete this room",
        "RoomsBrowser|Only people who know the password can join your chat room.",
        "General|Admin Console: Den",
    };
    for (const QString& text : expected)
        EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " among " << shown.join(", ").toStdString();
}

TEST(PrivateAdminConsoleWidget, LinesAndTheButtonRowsRoom)
{
    ui::rooms::PrivateAdminConsoleWidget window;
    const auto lines = window.findChildren<diduda::Separator*>();
    ASSERT_EQ(lines.size(), 4);
    for (const auto* line : lines)
        EXPECT_EQ(line->color(), QColor(QStringLiteral("#E1E1E1")));

    // Laid out as tight as it goes, the buttons still keep their distance from the last row.
    auto* content = lines.first()->parentWidget();
    ASSERT_TRUE(content && content->layout());
    QLayout* column = content->layout();
    // Setting the geometry on the layout places the widgets without showing the window. The
    // minimum height leaves no spare space that could widen the gap and hide a missing margin.
    column->setGeometry(QRect(QPoint(0, 0), QSize(content->width(), column->minimumSize().height())));
    const auto* deleteRoom = buttonNamed(window, "PrivateConsole_DeleteRoom");
    const auto* cancel = buttonNamed(window, "PrivateConsole_Cancel");
    const auto* save = buttonNamed(window, "PrivateConsole_Save");
    ASSERT_TRUE(deleteRoom && cancel && save);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a button at top 100
    // with height 20 has bottom 119, and a gap of 30 puts the next top at 150. right() works the
    // same way. The geometries are relative to the parent, so the buttons compared must share one.
    EXPECT_EQ(cancel->geometry().top() - (deleteRoom->geometry().bottom() + 1), 30);
    EXPECT_EQ(save->geometry().left() - (cancel->geometry().right() + 1), 13);
}

} // namespace
