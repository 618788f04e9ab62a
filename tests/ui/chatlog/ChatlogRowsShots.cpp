// Pictures of the text, image, welcome, whisper, deleted and gift rows at scales 0, 2 and 6, hovered and
// selected (./dev shots).

#include "core/Core.h"
#include "duzi/emojione/EmojiStorage.h"
#include "support/Shots.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/DeletedMessageWidget.h"
#include "ui/chatlog/GiftMessageWidget.h"
#include "ui/chatlog/GiftMessageWidget_p.h"
#include "ui/chatlog/ImageMessageWidget.h"
#include "ui/chatlog/ImageMessageWidget_p.h"
#include "ui/chatlog/TextMessageWidget.h"
#include "ui/chatlog/TextMessageWidget_p.h"
#include "ui/chatlog/WelcomeMessageWidget.h"
#include "ui/chatlog/WhisperMessageWidget.h"
#include "ui/chatlog/WhisperMessageWidget_p.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/MessageStateWidgets.h"
#include "ui/chatlog/ThanksGiftBlock.h"
#include "ui/chatlog/UrlPreviewWidget.h"
#include "ui/chatlog/UsernameWidget.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using core::chatlog::messages::Gift;
using ui::chatlog::FontScale;

namespace {

// Used both to measure a row and to fix its width on the sheet. The two must agree, or text would
// wrap differently from what the height was computed for.
constexpr int rowsShotsWidth = 640;

// A disc in one flat colour, so that `count()` can find the avatar in the picture by that colour.
// Each row kind uses a colour of its own choice that should not occur elsewhere in the row.
QPixmap rowsShotsAvatar(FontScale scale, const QColor& color)
{
    const QSize size = ui::chatlog::metrics::avatarSize(scale);
    QPixmap picture(size);
    // A new pixmap has undefined contents. Clearing it lets the row's fill show through at the
    // corners around the disc.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(QPoint(0, 0), size));
    return picture;
}

// The sky changes gradually and the hill is drawn without antialiasing, so the hill's outline is
// the one hard edge. The blur check of the image rows measures that edge.
QPixmap rowsShotsPhoto(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(90, 160, 230));
    sky.setColorAt(1, QColor(250, 210, 150));
    painter.fillRect(picture.rect(), sky);
    painter.setBrush(QColor(40, 110, 60));
    painter.setPen(Qt::NoPen);
    // The centre lies on the lower edge, so only the upper half of the ellipse shows. For 320 by
    // 120 the centre is (106, 120) and the top of the hill is at y = 60.
    painter.drawEllipse(QPoint(size.width() / 3, size.height()), size.width() / 2, size.height() / 2);
    return picture;
}

// Stacks rows in one window, saves it as a picture and answers questions about the pixels. The
// order is fixed: add all rows, then `save()`, then `at()` and `count()`, which read the picture
// that `save()` has loaded.
class RowsShotSheet
{
public:
    RowsShotSheet()
    {
        // Gives the sheet a white ground of its own. A row without a fill then shows white instead
        // of the window colour of the current style, and the checks expect exactly that white.
        sheet_.setAutoFillBackground(true);
        QPalette palette = sheet_.palette();
        palette.setColor(QPalette::Window, Qt::white);
        sheet_.setPalette(palette);
        column_ = new QVBoxLayout(&sheet_);
        column_->setContentsMargins(0, 0, 0, 0);
        column_->setSpacing(0);
    }

    // Adds the row at its measured height; hovered rows get the pointer's enter event.
    void add(QWidget* row, int height, bool hovered = false)
    {
        // The fixed size stops the layout from stretching or squeezing a row, so a wrong
        // measurement stays visible in the picture as cut or loose content.
        row->setFixedSize(rowsShotsWidth, height);
        // The layout makes the row a child of the sheet, which then deletes it. Pointers to rows
        // are valid only as long as their sheet lives.
        column_->addWidget(row);
        if (hovered)
            hover_.append(row);
    }

    void save(const QString& name)
    {
        // On a real screen the pointer would hover whatever row it rests on: keep it away from the sheet.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            QCursor::setPos(screen->geometry().bottomRight());
        // The rows have fixed sizes, so the sheet shrinks or grows to just their sum before it is
        // shown.
        sheet_.adjustSize();
        sheet_.show();
        // The enter event is sent by hand after the sheet is shown, because the real pointer has
        // been moved away and would not produce one.
        for (QWidget* row : qAsConst(hover_)) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(row, &enter);
        }
        // Handling one event can post others, such as a layout pass followed by a repaint. Several
        // rounds let these settle before the picture is taken.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // The picture is read back after saving, so the checks run on the same pixels that a
        // person sees in the saved shot.
        shot_ = testsupport::loadShot(testsupport::saveShot(&sheet_, name));
        EXPECT_FALSE(shot_.isNull());
        // A second shot, of the real screen, is taken only where that is possible. The sheet is
        // brought to the corner and to the front first so that other windows do not cover it.
        if (testsupport::screenShotsAvailable()) {
            sheet_.move(0, 0);
            sheet_.raise();
            QApplication::processEvents();
            testsupport::saveScreenShot(name + QStringLiteral("-screen"));
        }
    }

    // The saved picture at `point` of `widget` (a row or a part of one); negative coordinates count
    // from the right and bottom edges.
    QColor at(const QWidget* widget, QPoint point) const
    {
        // -1 means the last column: in a row 640 wide, -40 becomes 600. The point is passed by
        // value, so the caller's copy stays as it was.
        if (point.x() < 0)
            point.rx() += widget->width();
        if (point.y() < 0)
            point.ry() += widget->height();
        return testsupport::shotPixel(shot_, &sheet_, widget, point);
    }

    // How many pixels of `widget`'s area are within `tolerance` of `colour`.
    int count(const QWidget* widget, const QColor& colour, int tolerance = 2) const
    {
        // Cutting the area to the picture keeps `pixelColor()` inside it. A widget that lies
        // wholly outside gives an empty area and a count of 0. `bottom()` and `right()` are the
        // last pixels inside the area, hence the `<=` in the loops.
        const QRect area = QRect(widget->mapTo(&sheet_, QPoint()), widget->size()).intersected(shot_.rect());
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shot_.pixelColor(x, y);
                // Each channel has to be within the tolerance by itself; the differences are not
                // summed. The comparison adds 1 or 0 to the count.
                n += std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance
                    && std::abs(c.blue() - colour.blue()) <= tolerance;
            }
        return n;
    }

private:
    QWidget sheet_;
    QVBoxLayout* column_ = nullptr;
    QList<QWidget*> hover_;
    QImage shot_;
};

// Row colours of the chat log.
const QColor kSelectedRow("#9EDEFF");
const QColor kMarkedRow("#FEF9D8");
const QColor kMarkedOwnRow("#FFE69C");
const QColor kHighlightedStart("#FFD5E3");
const QColor kHighlightedEnd("#DBF3FF");
const QColor kWhisperRow("#EDF3F6");
const QColor kSeparator("#E6E6E6");

// A colour under the hover fill, black at alpha 5.
QColor hovered(const QColor& c)
{
    // Black at alpha 5 leaves 250/255 of each channel, rounded down: white goes from 255 to 250,
    // and the marked row's (254, 249, 216) becomes (249, 244, 211).
    const auto under = [](int v) { return v * 250 / 255; };
    return QColor(under(c.red()), under(c.green()), under(c.blue()));
}

// One sheet to draw: every row on it gets the same scale and selection, while each test decides
// which of its rows count as hovered. `name` ends the file name of the shot and labels failures.
struct RowsShotVariant
{
    FontScale scale;
    bool hovered;
    bool selected;
    const char* name;
};

// Hover and selection are drawn at scale 2 only, so each test that loops over this table saves
// five sheets rather than one for every combination.
const RowsShotVariant rowsShotVariants[] = {
    { FontScale::Level0, false, false, "scale0" },
    { FontScale::Level2, false, false, "scale2" },
    { FontScale::Level6, false, false, "scale6" },
    { FontScale::Level2, true, false, "hover" },
    { FontScale::Level2, false, true, "selected" },
};

class ChatlogRowsShots : public ::testing::Test
{
};

TEST_F(ChatlogRowsShots, TextRows)
{
    for (const RowsShotVariant& variant : rowsShotVariants) {
        RowsShotSheet sheet;
        std::vector<ui::chatlog::TextMessageWidget*> rows;
        const struct
        {
            const char* text;
            bool grouped;
            bool edited;
            bool failed;
            bool flagged;
            bool preview;
            ui::chatlog::MessageBackgroundStyle style;
        } lines[] = {
            { "see https://example.test and www.sim.test :) 😀", false, false, false, false, true,
                ui::chatlog::MessageBackgroundStyle::None },
            { "and a second line in the same group, edited afterwards", true, true, false, false, false,
                ui::chatlog::MessageBackgroundStyle::Marked },
            { "this one did not go out", false, false, true, false, false,
                ui::chatlog::MessageBackgroundStyle::MarkedOwn },
            { "something nobody should read", false, false, false, true, false,
                ui::chatlog::MessageBackgroundStyle::None },
            { "a highlighted message stands out", false, false, false, false, false,
                ui::chatlog::MessageBackgroundStyle::Highlighted },
        };
        for (const auto& line : lines) {
            // Feeds the height computation, while the setters below feed the widget. Both must
            // describe the same row: a state set on one side only would give a row of the wrong
            // height.
            ui::chatlog::MessageRowData data;
            data.text = QString::fromUtf8(line.text);
            data.timeText = QStringLiteral("21:05");
            data.grouped = line.grouped;
            data.edited = line.edited;
            data.actionFailed = line.failed;
            data.flagged = line.flagged;
            data.hasUrlPreview = line.preview;
            if (line.preview) {
                data.urlPreviewSiteName = QStringLiteral("Example");
                data.urlPreviewTitle = QStringLiteral("A title");
                data.urlPreviewDescription = QStringLiteral("Some description of the linked page");
            }
            data.fontScale = variant.scale;
            data.width = rowsShotsWidth;
            auto* row = new ui::chatlog::TextMessageWidget;
            row->setFontScale(variant.scale);
            row->setUsername(QStringLiteral("bob"));
            row->setText(data.text);
            row->setTextColor(QColor(26, 29, 31));
            row->setTime(data.timeText, QString());
            row->setAvatar(rowsShotsAvatar(variant.scale, QColor(0x5A, 0xB9, 0xFB)));
            row->setUsernameColor(QColor(0x1E, 0x88, 0x4B));
            row->setBackgroundStyle(line.style);
            row->setGroupedWithPrevious(line.grouped);
            row->setActionFailed(line.failed);
            row->setActionFailedText(line.failed ? QStringLiteral("Send failed") : QString());
            row->setFlagged(line.flagged);
            // Hiding the text is a separate call from flagging, and this test makes both for the
            // flagged line. The notice is expected in place of the label.
            row->setTextVisible(!line.flagged);
            row->setEdited(line.edited);
            row->setHasUrlPreview(line.preview);
            if (line.preview) {
                row->setUrlPreview(QUrl(QStringLiteral("https://example.test/")), QString(),
                    data.urlPreviewSiteName, data.urlPreviewTitle, data.urlPreviewDescription);
            }
            row->setSelected(variant.selected);
            // In the hover variant only the grouped line gets the enter event, so the same sheet
            // also shows that the other rows keep their plain fill.
            sheet.add(
                row, ui::chatlog::computeTextMessageHeight(data).height(), variant.hovered && line.grouped);
            rows.push_back(row);
        }
        sheet.save(QStringLiteral("text_rows_") + QLatin1String(variant.name));

        // The variants run in a loop, so without this a failure would not say which sheet it
        // belongs to.
        SCOPED_TRACE(variant.name);
        // Indexed by the value of the style: None, Marked and MarkedOwn have to keep the values 0,
        // 1 and 2. The highlighted style is handled before this array is used.
        const QColor plainFills[] = { Qt::white, kMarkedRow, kMarkedOwnRow };
        for (int i = 0; i < 5; ++i) {
            auto* d = ui::chatlog::TextMessageWidgetPrivate::get(rows[i]);
            // The row's fill, right of the text (the highlighted style runs from pink to light blue).
            if (variant.selected) {
                // Selection replaces every style, the highlighted one included, so all five rows
                // must show the same colour here.
                EXPECT_TRUE(testsupport::sameColour(sheet.at(rows[i], { -40, -3 }), kSelectedRow)) << i;
            } else if (lines[i].style == ui::chatlog::MessageBackgroundStyle::Highlighted) {
                // The fill is a gradient, so a pixel beside the edge is already slightly off the
                // end colour. The wider tolerance of 6 allows for that.
                EXPECT_TRUE(testsupport::sameColour(sheet.at(rows[i], { 1, -3 }), kHighlightedStart, 6)) << i;
                EXPECT_TRUE(testsupport::sameColour(sheet.at(rows[i], { -2, -3 }), kHighlightedEnd, 6)) << i;
            } else {
                const QColor fill = plainFills[static_cast<int>(lines[i].style)];
                EXPECT_TRUE(testsupport::sameColour(
                    sheet.at(rows[i], { -40, -3 }), variant.hovered && lines[i].grouped ? hovered(fill) : fill))
                    << i;
            }
            // The avatar in its colour at the first row of a group only.
            EXPECT_EQ(sheet.count(d->avatar, QColor(0x5A, 0xB9, 0xFB)) > 0 && d->avatar->isVisible(), !lines[i].grouped)
                << i;
            // The error, notice and preview parts are checked for null before they are asked
            // whether they are visible. A part that was not created counts as not shown.
            EXPECT_EQ(d->errorWidget && d->errorWidget->isVisible(), lines[i].failed) << i;
            EXPECT_EQ(d->flaggedNotice && d->flaggedNotice->isVisible(), lines[i].flagged) << i;
            EXPECT_EQ(d->label->isVisible(), !lines[i].flagged) << i;
            EXPECT_EQ(d->urlPreview && d->urlPreview->isVisible(), lines[i].preview) << i;
        }
        // The sender's name in its green on a row that starts a group.
        EXPECT_GT(sheet.count(ui::chatlog::TextMessageWidgetPrivate::get(rows[0])->username, QColor(0x1E, 0x88, 0x4B), 30), 5);
    }
}

// Other people's text with controls and direction overrides: no boxes, and an override reverses
// only its own line, never the name or the time of the row.
TEST_F(ChatlogRowsShots, HostileTextRows)
{
    RowsShotSheet sheet;
    std::vector<ui::chatlog::TextMessageWidget*> rows;
    const QString lines[] = {
        QString::fromUtf16(u"bell\u0007 back\u0008 escape\u001b start\u0001\u0002 end\uffff"),
        QString::fromUtf16(u"text then \u202Eoverride-LRO ZWSP end"),
        QString::fromUtf16(u"closing \u2069\u202Ereversed? and a mark"),
        QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd 12:00 \u05e2\u05d5\u05dc\u05dd"),
    };
    // The second name carries an override and a control character itself, so the time beside it is
    // tested against the name as well as against the text.
    const QString names[] = { QStringLiteral("bob"), QString::fromUtf16(u"\u202Eevil\u0007bob"),
        QStringLiteral("carol"), QString::fromUtf16(u"\u05d3\u05e0\u05d4") };
    for (int i = 0; i < 4; ++i) {
        ui::chatlog::MessageRowData data;
        data.text = lines[i];
        data.timeText = QStringLiteral("21:05");
        // Row 2 continues a group and so shows no name or time. That is why the checks of the time
        // use rows 0, 1 and 3 only.
        data.grouped = i == 2;
        data.fontScale = FontScale::Level2;
        data.width = rowsShotsWidth;
        auto* row = new ui::chatlog::TextMessageWidget;
        row->setFontScale(FontScale::Level2);
        row->setUsername(names[i]);
        row->setText(data.text);
        row->setTextColor(QColor(26, 29, 31));
        row->setTime(data.timeText, QString());
        row->setAvatar(rowsShotsAvatar(FontScale::Level2, QColor(0x5A, 0xB9, 0xFB)));
        row->setGroupedWithPrevious(data.grouped);
        sheet.add(row, ui::chatlog::computeTextMessageHeight(data).height(), data.grouped);
        rows.push_back(row);
    }
    sheet.save(QStringLiteral("hostile_text_rows"));

    // No control character or non-character reaches the shown text (they would draw as boxes).
    for (int i = 0; i < 4; ++i) {
        // Reads the document that the label draws, not the text that was set, so whatever the
        // widget filters out is gone by this point. `toPlainText()` gives a line break as U+000A,
        // which would fail too, so each text has to stay one paragraph.
        const QString shown = ui::chatlog::TextMessageWidgetPrivate::get(rows[i])->label->document()->toPlainText();
        for (const QChar c : shown)
            EXPECT_FALSE(c.unicode() < 0x20 || c.unicode() == 0x7f || c.unicode() == 0xffff)
                << "row " << i << " shows U+" << std::hex << c.unicode();
    }
    // The time after the name is drawn the same on every row that shows a name, whatever the name
    // and the line hold: nothing reverses or moves it.
    const auto timePicture = [&](int i) {
        // Copies the label's area out of the saved picture into an image of the label's size.
        // Images of different sizes compare as unequal, so a label that became wider or narrower
        // fails as well.
        const QWidget* time = ui::chatlog::TextMessageWidgetPrivate::get(rows[i])->timeLabel;
        QImage picture(time->size(), QImage::Format_ARGB32);
        for (int y = 0; y < time->height(); ++y)
            for (int x = 0; x < time->width(); ++x)
                picture.setPixelColor(x, y, sheet.at(time, { x, y }));
        return picture;
    };
    const QImage firstTime = timePicture(0);
    int ink = 0;
    // Counts the dark pixels. Three blank areas would also be equal to each other, so the
    // comparison means something only if the first one holds visible digits.
    for (int y = 0; y < firstTime.height(); ++y)
        for (int x = 0; x < firstTime.width(); ++x)
            ink += qGray(firstTime.pixel(x, y)) < 200;
    EXPECT_GT(ink, 5) << "the time is drawn";
    EXPECT_EQ(timePicture(1), firstTime);
    EXPECT_EQ(timePicture(3), firstTime);
    for (int i : { 0, 1, 3 }) {
        auto* d = ui::chatlog::TextMessageWidgetPrivate::get(rows[i]);
        // Compares the left edges in row coordinates: the time has to stay to the right of the
        // name even when the name is Hebrew or holds an override.
        EXPECT_GT(d->timeLabel->mapTo(rows[i], QPoint()).x(), d->username->mapTo(rows[i], QPoint()).x()) << i;
    }
}

// A lone ":/" drawn as its picture beside links and a "file:///" address that stay whole.
TEST_F(ChatlogRowsShots, AddressesBesideEmoticonRows)
{
    duzi::emojione::EmojiStorage emoji { QStringLiteral(":/test/sliders/emoji/") };
    // Stops the test before the core is set up if the pictures are missing, since every count
    // below would then fail without saying why.
    ASSERT_NE(emoji.emojiByAsciiAlias(QStringLiteral(":/")), nullptr) << "fixture not loaded";
    // The storage is published before the first row is measured or filled. The services hold only
    // a pointer to `emoji`, which is declared earlier and so outlives the core destroyed at the
    // end of the test.
    core::Core::init();
    core::Core::Services services;
    services.emojiFileManager = &emoji;
    core::Core::instance()->publish(services);
    const QString lines[] = {
        QStringLiteral("x :/ y http://example.test/a z"),
        QStringLiteral("x :/ y file:///x"),
        QStringLiteral("well :/ see https://example.test/a:/b"),
        QStringLiteral("http://example.test/a and file:///x"),
    };
    RowsShotSheet sheet;
    std::vector<ui::chatlog::TextMessageWidget*> rows;
    for (const QString& line : lines) {
        ui::chatlog::MessageRowData data;
        data.text = line;
        data.timeText = QStringLiteral("21:05");
        data.fontScale = FontScale::Level2;
        data.width = rowsShotsWidth;
        auto* row = new ui::chatlog::TextMessageWidget;
        row->setFontScale(FontScale::Level2);
        row->setUsername(QStringLiteral("bob"));
        row->setText(line);
        row->setTextColor(QColor(26, 29, 31));
        row->setTime(data.timeText, QString());
        row->setAvatar(rowsShotsAvatar(FontScale::Level2, QColor(0x5A, 0xB9, 0xFB)));
        sheet.add(row, ui::chatlog::computeTextMessageHeight(data).height());
        rows.push_back(row);
    }
    sheet.save(QStringLiteral("address_emoticon_rows"));
    // The addresses are shown whole, a picture stands for each lone ":/" only.
    const int pictures[] = { 1, 1, 1, 0 };
    for (int i = 0; i < 4; ++i) {
        const QString shown = ui::chatlog::TextMessageWidgetPrivate::get(rows[i])->label->document()->toPlainText();
        EXPECT_EQ(shown.count(QChar::ObjectReplacementCharacter), pictures[i]) << shown.toStdString();
        for (const QString& word : lines[i].split(QLatin1Char(' '))) {
            if (word.contains(QLatin1String("://")))
                EXPECT_TRUE(shown.contains(word)) << shown.toStdString();
        }
    }
    // The core is reached through a global instance, so it is taken down here, before `emoji` goes
    // out of scope and its pointer becomes invalid for later tests.
    core::Core::destroy();
}

TEST_F(ChatlogRowsShots, ImageRows)
{
    for (const RowsShotVariant& variant : rowsShotVariants) {
        RowsShotSheet sheet;
        std::vector<ui::chatlog::ImageMessageWidget*> rows;
        // The first row starts the group and the other three continue it, so each sheet has one
        // avatar, in row 0.
        const struct
        {
            QSize size;
            bool grouped;
            int state; // 0 loaded, 1 loading, 2 failed, 3 blurred
        } pictures[] = { { { 320, 120 }, false, 0 }, { { 240, 240 }, true, 1 }, { { 240, 240 }, true, 2 },
            { { 300, 200 }, true, 3 } };
        for (const auto& picture : pictures) {
            ui::chatlog::ImageRowData data;
            data.grouped = picture.grouped;
            data.fontScale = variant.scale;
            // A failed picture is measured with 298 by 185 in place of its own size, here 240 by
            // 240. The widget still gets the real size through `setImageSize()`.
            data.imageSize = picture.state == 2 ? QSize(298, 185) : picture.size;
            data.width = rowsShotsWidth;
            auto* row = new ui::chatlog::ImageMessageWidget;
            row->setFontScale(variant.scale);
            row->setUsername(QStringLiteral("carol"));
            row->setAvatar(rowsShotsAvatar(variant.scale, QColor(0xEB, 0x57, 0x57)));
            row->setGroupedWithPrevious(picture.grouped);
            row->setTime(QStringLiteral("21:06"), QString());
            row->setImageSize(picture.size);
            row->setLoading(picture.state == 1);
            // Blurred is a loaded photo with the blur switched on, so states 0 and 3 get the same
            // kind of picture. The loading and failed rows get none and must not show any hill.
            if (picture.state == 0 || picture.state == 3) {
                row->setImage(rowsShotsPhoto(picture.size));
                row->setImageLoaded(true);
            }
            row->setImageFailed(picture.state == 2);
            row->setBlurred(picture.state == 3);
            row->setSelected(variant.selected);
            // Only the first row is hovered, in one variant, and only there may the menu button
            // appear.
            sheet.add(row, ui::chatlog::imageRowSize(data).height(), variant.hovered && !picture.grouped);
            rows.push_back(row);
        }
        sheet.save(QStringLiteral("image_rows_") + QLatin1String(variant.name));

        SCOPED_TRACE(variant.name);
        // Loaded and blurred pictures show the photo's green hill; loading and failed ones do not.
        // Blurred, its edge is soft: no two neighbouring pixels differ much.
        const auto sharpestStep = [&](const QWidget* image) {
            // Finds the largest grey difference between a pixel and its right neighbour. Reading
            // every third line is enough, because the hill's outline crosses many of them.
            int step = 0;
            // The left third, clear of the rounded corners and of the blurred picture's eye button.
            for (int y = 10; y < image->height() - 10; y += 3)
                for (int x = 10; x < image->width() / 3; ++x)
                    step = std::max(step,
                        std::abs(qGray(sheet.at(image, { x, y }).rgb()) - qGray(sheet.at(image, { x + 1, y }).rgb())));
            return step;
        };
        const QColor hill(40, 110, 60);
        for (int i = 0; i < 4; ++i) {
            auto* d = ui::chatlog::ImageMessageWidgetPrivate::get(rows[i]);
            // The tolerance of 24 lets the hill count even when blurring has shifted its colour a
            // little. More than 100 pixels are asked for, so a few similar ones elsewhere do not
            // pass as a photo.
            const int green = sheet.count(d->imageWidget, hill, 24);
            EXPECT_EQ(green > 100, pictures[i].state == 0 || pictures[i].state == 3) << i;
            EXPECT_EQ(d->avatar->isVisible(), !pictures[i].grouped) << i;
            EXPECT_EQ(d->menuButton->isVisible(), variant.hovered && !pictures[i].grouped) << i;
            // Taken close to the lower right corner, away from the picture. The expected colour
            // depends on selection only, not on hover.
            EXPECT_TRUE(testsupport::sameColour(sheet.at(rows[i], { -3, -2 }), variant.selected ? kSelectedRow : Qt::white))
                << i;
        }
        // The hill has grey 78 and the sky at its top, halfway down the gradient, about 180, so
        // the sharp outline makes a step of about 100. Blurring spreads that over several pixels,
        // which keeps each step below 30.
        EXPECT_GT(sharpestStep(ui::chatlog::ImageMessageWidgetPrivate::get(rows[0])->imageWidget), 60);
        EXPECT_LT(sharpestStep(ui::chatlog::ImageMessageWidgetPrivate::get(rows[3])->imageWidget), 30);
        EXPECT_GT(sheet.count(ui::chatlog::ImageMessageWidgetPrivate::get(rows[0])->avatar, QColor(0xEB, 0x57, 0x57)), 50);
    }
}

TEST_F(ChatlogRowsShots, WelcomeWhisperDeletedAndGiftRows)
{
    for (const RowsShotVariant& variant : rowsShotVariants) {
        RowsShotSheet sheet;
        // Each of the four kinds fills a structure or an argument list for its size function and
        // then sets the same values on the widget. Change the texts in both places, or the row
        // gets a height that does not fit them.
        ui::chatlog::WelcomeRowData welcome;
        welcome.title = QStringLiteral("Welcome to the Lounge");
        welcome.text = QStringLiteral("Be nice, read the rules at https://example.test/rules and have fun 😀");
        welcome.fontScale = variant.scale;
        welcome.width = rowsShotsWidth;
        auto* welcomeRow = new ui::chatlog::WelcomeMessageWidget;
        welcomeRow->setFontScale(variant.scale);
        welcomeRow->setTitle(welcome.title);
        welcomeRow->setText(welcome.text);
        welcomeRow->setSelected(variant.selected);
        sheet.add(welcomeRow, ui::chatlog::welcomeRowSize(welcome).height());

        ui::chatlog::WhisperRowData whisper;
        whisper.text = QStringLiteral("psst, meet me in the other room");
        whisper.fontScale = variant.scale;
        whisper.width = rowsShotsWidth;
        auto* whisperRow = new ui::chatlog::WhisperMessageWidget;
        whisperRow->setFontScale(variant.scale);
        whisperRow->setTargetText(QStringLiteral("Whisper to carol"));
        whisperRow->setText(whisper.text);
        whisperRow->setTime(QStringLiteral("21:07"), QString());
        whisperRow->setAvatar(rowsShotsAvatar(variant.scale, QColor(0x7B, 0x96, 0xAA)));
        whisperRow->setSelected(variant.selected);
        // The whisper and deleted rows take part in the hover variant. The welcome and gift rows
        // are never hovered, so their fill changes with selection only.
        sheet.add(whisperRow, ui::chatlog::whisperRowSize(whisper).height(), variant.hovered);

        auto* deletedRow = new ui::chatlog::DeletedMessageWidget;
        deletedRow->setFontScale(variant.scale);
        deletedRow->setUsername(QStringLiteral("dave"));
        deletedRow->setTime(QStringLiteral("21:08"), QString());
        deletedRow->setAvatar(rowsShotsAvatar(variant.scale, QColor(0x9B, 0x51, 0xE0)));
        deletedRow->setText(QStringLiteral("Deleted by an Administrator"));
        deletedRow->setSelected(variant.selected);
        sheet.add(deletedRow,
            ui::chatlog::deletedRowSize(QStringLiteral("Deleted by an Administrator"),
                QStringLiteral("21:08"), false, false, variant.scale, rowsShotsWidth)
                .height(),
            variant.hovered);

        auto* giftRow = new ui::chatlog::GiftMessageWidget;
        // The selected sheet shows a gift to the own user and the other four show one to somebody
        // else, so both layouts are covered without an extra variant. The size function gets the
        // same subtype, because the height has to match the layout.
        const Gift::Subtype subtype = variant.selected ? Gift::Subtype::ToMe : Gift::Subtype::ToUser;
        giftRow->setFontScale(variant.scale);
        giftRow->setGiftId(12);
        giftRow->setGiftName(QStringLiteral("Rose"));
        giftRow->setSubtype(subtype);
        giftRow->setUsername(QStringLiteral("bob"));
        giftRow->setUsernameColor(QColor(0x1E, 0x88, 0x4B));
        giftRow->setRecipientName(QStringLiteral("alice"));
        giftRow->setRecipientNameColor(QColor(0xEB, 0x57, 0x57));
        giftRow->setText(QStringLiteral("for you <3"));
        giftRow->setSelected(variant.selected);
        sheet.add(giftRow,
            ui::chatlog::giftRowSize(subtype, QStringLiteral("Rose"), QStringLiteral("bob"), {}, {},
                QStringLiteral("alice"), {}, {}, QStringLiteral("for you <3"), variant.scale, rowsShotsWidth)
                .height());
        // Saved before the checks, so the picture is there to look at even when one of them fails.
        sheet.save(QStringLiteral("welcome_whisper_deleted_gift_rows_") + QLatin1String(variant.name));

        SCOPED_TRACE(variant.name);
        // Fills: welcome, deleted and gift rows white, the whisper row #EDF3F6; selected, all #9EDEFF;
        // hovered whisper and deleted rows under the hover fill.
        const auto fill = [&](const QColor& c, bool hover) {
            // Selection comes first and hides a hover. Otherwise the hover fill applies only if
            // the row takes part in hovering and the variant asks for it.
            return variant.selected ? kSelectedRow : hover && variant.hovered ? hovered(c) : c;
        };
        EXPECT_TRUE(testsupport::sameColour(sheet.at(welcomeRow, { -2, 2 }), fill(Qt::white, false)));
        EXPECT_TRUE(testsupport::sameColour(sheet.at(whisperRow, { -40, -3 }), fill(kWhisperRow, true)));
        EXPECT_TRUE(testsupport::sameColour(sheet.at(deletedRow, { -40, -3 }), fill(Qt::white, true)));
        // The welcome row's lines above and below its text, and the gift row's line at its foot.
        int welcomeLines = 0;
        // Walks down the middle column of the row and adds 1 for each pixel in the separator
        // colour. A line across the row is crossed once per pixel of its thickness.
        for (int y = 0; y < welcomeRow->height(); ++y)
            welcomeLines += testsupport::sameColour(sheet.at(welcomeRow, { welcomeRow->width() / 2, y }), kSeparator);
        EXPECT_GE(welcomeLines, 2);
        int giftLines = 0;
        // Looks at the last six pixel lines only, so that a line elsewhere in the row is not taken
        // for the one at the foot.
        for (int y = giftRow->height() - 6; y < giftRow->height(); ++y)
            giftLines += testsupport::sameColour(sheet.at(giftRow, { giftRow->width() / 2, y }), kSeparator);
        EXPECT_GE(giftLines, 1);
        // The whisper's menu button shows on hover; the thanks block only for a gift to the own user.
        EXPECT_EQ(ui::chatlog::WhisperMessageWidgetPrivate::get(whisperRow)->menuButton->isVisible(), variant.hovered);
        // The block may be null, for instance while no gift has needed it, and this counts as not
        // shown. With these variants it is expected on the selected sheet only.
        const QWidget* thanks = ui::chatlog::GiftMessageWidgetPrivate::get(giftRow)->thanksBlock;
        EXPECT_EQ(thanks && thanks->isVisible(), subtype == Gift::Subtype::ToMe);
        // The avatar must be drawn in all variants, selected and hovered ones included. Its flat
        // colour appears nowhere else in the row's setup, so counting it is enough.
        EXPECT_GT(sheet.count(whisperRow, QColor(0x7B, 0x96, 0xAA)), 100) << "the whisperer's avatar";
        EXPECT_GT(sheet.count(deletedRow, QColor(0x9B, 0x51, 0xE0)), 100) << "the avatar of the deleted message";
    }
}

} // namespace
