// Message-cast and invitation rows: each row agrees with its size function, buttons by style, the
// 18+ badge, selection and translation.

#include "ui/chatlog/MsgCastMessageWidget.h"
#include "ui/chatlog/MsgCastMessageWidget_p.h"
#include "ui/chatlog/RoomInviteMessageWidgets.h"
#include "ui/chatlog/RoomInviteMessageWidgets_p.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/base/ButtonState.h"
#include "duzi/display/DisplayScale.h"
#include "support/OthersText.h"
#include "support/Shots.h"
#include "ui/chatlog/AvatarWidget.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MsgCastContentWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PixmapWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

using ui::chatlog::FontScale;
using ui::chatlog::MsgCastMessageButtonData;
using ui::chatlog::MsgCastMessageWidget;
using ui::chatlog::MsgCastMessageWidgetPrivate;
using ui::chatlog::PrivateRoomInviteMessageWidget;
using ui::chatlog::PrivateRoomInviteMessageWidgetPrivate;
using ui::chatlog::PublicRoomInviteMessageWidget;
using ui::chatlog::PublicRoomInviteMessageWidgetPrivate;

namespace {

// Checks a row laid out at its final size: each visible direct child must lie inside the row, and
// a text child must be tall enough for its whole document. The string `what` names the combination
// under test in the failure message, since the callers run it in loops.
void expectCastInviteRowFits(QWidget* row, const std::string& what)
{
    // Setters and show() leave layout and polish work in the event queue. It is delivered first
    // and the layout then activated, so the geometries read below are the final ones.
    QApplication::processEvents();
    if (row->layout())
        row->layout()->activate();
    // findChildren() also returns nested widgets. Their geometry is relative to their own parent,
    // so comparing it with the row's rectangle would be meaningless; the parentWidget() test skips
    // them, along with hidden and zero-width children.
    for (QWidget* child : row->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(row) || child->width() == 0 || child->parentWidget() != row)
            continue;
        EXPECT_TRUE(row->rect().contains(child->geometry()))
            << what << ": " << child->metaObject()->className() << " at y " << child->y() << "+"
            << child->height() << " outside a row of " << row->width() << "x" << row->height();
        // A text view can lie inside the row and still cut its text, so the laid-out document is
        // compared with the view's height. Document heights are fractional, hence the half pixel
        // of tolerance.
        if (auto* text = qobject_cast<QTextEdit*>(child)) {
            EXPECT_LE(text->document()->size().height(), text->height() + 0.5) << what << ": body cut off";
        }
    }
}

// Two paragraphs with a link and escaped characters. The first is long enough to wrap, so its line
// count depends on the row's width and font scale.
const QString castRowsBody
    = "<p>Your weekly summary is ready. <a href=\"https://example.test/summary\">Open it</a> to "
      "see who visited your profile, which rooms you joined and the gifts you received.</p>"
      "<p>a &lt; b &amp; c</p>";

// The third value of each entry comes back as the second argument of buttonClicked, and the fourth
// selects the colours: 0 is green, 1 is blue and 2 is transparent with a border.
QVector<MsgCastMessageButtonData> castRowsButtons()
{
    return { { "Open", QUrl("https://example.test/open"), true, 0 },
        { "Later", QUrl("https://example.test/later"), false, 1 },
        { "Settings", QUrl("https://example.test/settings"), false, 2 } };
}

// Stands in for a loaded language file, so the language can change while rows exist. It answers
// for one context and a few source texts.
class InviteRowsTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means there is no translation here, so Qt goes on to its other translators
        // and finally to the source text.
        if (qstrcmp(context, "InstantMessage") != 0)
            return {};
        if (qstrcmp(source, "Join") == 0)
            return "Beitreten und mitreden";
        // Matched by its beginning, so one branch serves the headers of both the public and the
        // private row and the typographic apostrophe need not be compared.
        if (QString::fromUtf8(source).startsWith("YOU"))
            return "EINLADUNG";
        return {};
    }
    // A QTranslator that has loaded no file reports itself as empty, and installTranslator() then
    // sends no LanguageChange event. Without this override the rows would never be told to fetch
    // their texts again.
    bool isEmpty() const override { return false; }
};

// Pins the display metrics to 96 dpi at factor 1.0, because the tests compare against literal
// pixel values such as 23, 106 and 492.
class MsgCastAndInviteRowsTest : public ::testing::Test
{
protected:
    void SetUp() override { overrideDisplayMetrics(96, 96, 1.0); }
    // The override is global to the process, so it is undone after each test to keep it from
    // reaching tests that do not use this fixture.
    void TearDown() override { resetDisplayMetrics(); }
};

// Runs 3 scales, 2 widths, avatar shown or hidden, and buttons or none, which makes 24 rows. Each
// gets exactly the size that msgCastRowSize computes, so a disagreement between the function and
// the real layout shows up as a child outside the row or a cut body.
TEST_F(MsgCastAndInviteRowsTest, CastRowAgreesWithItsSizeFunction)
{
    // Three buttons of at least 112 px each beside the avatar column need about 440 px.
    for (const int level : { 0, 2, 6 }) {
        for (const int width : { 440, 700 }) {
            for (const bool avatarHidden : { false, true }) {
                for (const bool withButtons : { false, true }) {
                    const std::string what = "scale " + std::to_string(level) + " width "
                        + std::to_string(width) + (avatarHidden ? " no avatar" : "")
                        + (withButtons ? " buttons" : "");
                    // The list is the row's parent and deletes it at the end of each pass, so no
                    // row is left over for the next combination.
                    QWidget list;
                    auto* row = new MsgCastMessageWidget(&list);
                    row->setAvatarHidden(avatarHidden);
                    row->setFontScale(level);
                    row->setUsername("Brevont");
                    row->setTime("9:05", {});
                    row->setText(castRowsBody);
                    row->setButtons(withButtons ? castRowsButtons() : QVector<MsgCastMessageButtonData>());
                    // The arguments must repeat what the setters above were given. The function
                    // never sees the row, so a differing scale or avatar flag would compare two
                    // different layouts.
                    const QSize size
                        = ui::chatlog::msgCastRowSize(castRowsBody, withButtons, avatarHidden, level, width);
                    row->setGeometry(QRect(QPoint(0, 0), size));
                    list.resize(size);
                    list.show();
                    expectCastInviteRowFits(row, what);
                    auto* d = MsgCastMessageWidgetPrivate::get(row);
                    // With a hidden avatar the text starts at a fixed margin of 16; otherwise it
                    // begins where the avatar widget ends.
                    EXPECT_EQ(d->content->x(), avatarHidden ? 16 : d->avatar->width()) << what;
                    for (diduda::FlatButton* button : qAsConst(d->buttons)) {
                        EXPECT_EQ(button->height(), 23) << what;
                        EXPECT_GE(button->width(), 112) << what;
                        // QRect::bottom() is y + height - 1, so 1 is added to get the real lower
                        // edge, and 10 px must remain beneath it. A button at y 100 with height 23
                        // has bottom() 122 and needs a row of at least 133.
                        EXPECT_LE(button->geometry().bottom() + 1 + 10, size.height()) << what;
                    }
                }
            }
        }
    }
    // Buttons cost a fixed amount whatever the text: a gap of 18 plus a button height of 23, so
    // the row grows by 41 px.
    const int without = ui::chatlog::msgCastRowSize(castRowsBody, false, false, 2, 500).height();
    EXPECT_EQ(ui::chatlog::msgCastRowSize(castRowsBody, true, false, 2, 500).height(), without + 18 + 23);
}

// The row's height is measured as the row shows the cast: a local picture it names is never read
// (the row shows none), and characters the row drops take no lines.
TEST_F(MsgCastAndInviteRowsTest, CastRowHeightReadsNoLocalFileAndCountsNoDroppedCharacters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("big.png"));
    // The picture is 400 px tall, so a size function that loaded it would return a clearly larger
    // height than for the missing file.
    QImage big(300, 400, QImage::Format_RGB32);
    big.fill(Qt::red);
    ASSERT_TRUE(big.save(picture));
    // Returns the height for the same markup with a different file name, so the two results can
    // differ only through what lies at that path.
    const auto heightWith = [](const QString& file) {
        return ui::chatlog::msgCastRowSize(
            QStringLiteral("<p>Hello</p><img src=\"%1\">").arg(QUrl::fromLocalFile(file).toString()), false,
            false, 2, 500)
            .height();
    };
    // The missing file is the baseline: if the existing one gives the same height, its contents
    // had no influence.
    EXPECT_EQ(heightWith(picture), heightWith(dir.filePath(QStringLiteral("missing.png"))));
    // Each sample is measured twice, once raw and once as the text that remains visible. Equal
    // heights mean that the size function drops the same characters as the row does.
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        const QString line = QStringLiteral("<p>Hello %1</p>");
        EXPECT_EQ(ui::chatlog::msgCastRowSize(line.arg(hostile.text), false, false, 2, 500).height(),
            ui::chatlog::msgCastRowSize(line.arg(hostile.visible), false, false, 2, 500).height());
    }
}

// Follows the buttons through creation, click, replacement and removal. The row is never shown;
// the signals are emitted directly, so no mouse position or layout is involved.
TEST_F(MsgCastAndInviteRowsTest, CastButtonsCarryTheirOwnAddress)
{
    QWidget list;
    auto* row = new MsgCastMessageWidget(&list);
    auto* d = MsgCastMessageWidgetPrivate::get(row);
    row->setButtons(castRowsButtons());
    ASSERT_EQ(d->buttons.size(), 3);
    // A default-constructed ButtonState asks for the colour of a button in no special state.
    EXPECT_EQ(d->buttons[0]->backgroundColors().color(diduda::ButtonState()), QColor("#6BDA3A"));
    EXPECT_EQ(d->buttons[1]->backgroundColors().color(diduda::ButtonState()), QColor("#5AB9FB"));
    EXPECT_EQ(d->buttons[2]->backgroundColors().color(diduda::ButtonState()), QColor(Qt::transparent));
    EXPECT_EQ(d->buttons[2]->borderColors().color(diduda::ButtonState()), QColor("#98D5F1"));

    QSignalSpy clicks(row, &MsgCastMessageWidget::buttonClicked);
    // The QPointer turns null when the button is destroyed. No events are processed before it is
    // checked, so deletion through deleteLater() would not pass.
    QPointer<diduda::FlatButton> old = d->buttons[1];
    emit d->buttons[0]->clicked();
    // Style 7 is not among the known ones and exercises the fallback colour. The address differs
    // from all earlier ones, so a click that still carried old data would be noticed.
    row->setButtons({ { "Only", QUrl("https://example.test/only"), false, 7 } });
    EXPECT_TRUE(old.isNull()) << "old buttons are gone at once";
    ASSERT_EQ(d->buttons.size(), 1);
    EXPECT_EQ(d->buttons[0]->backgroundColors().color(diduda::ButtonState()), QColor("#5AB9FB"))
        << "unknown styles are blue";
    emit d->buttons[0]->clicked();
    // One click came from the first set of buttons and one from the second. Exactly two signals
    // means that the replaced buttons added none.
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks.at(0).at(0).toUrl(), QUrl("https://example.test/open"));
    EXPECT_TRUE(clicks.at(0).at(1).toBool());
    EXPECT_EQ(clicks.at(1).at(0).toUrl(), QUrl("https://example.test/only"));
    EXPECT_FALSE(clicks.at(1).at(1).toBool());
    row->setButtons({});
    EXPECT_TRUE(d->buttons.isEmpty());

    QSignalSpy links(row, &MsgCastMessageWidget::linkClicked);
    // Emitted on the inner text widget to show that the row passes a followed link on as its own
    // linkClicked signal.
    emit d->content->anchorClicked(QUrl("https://example.test/summary"));
    EXPECT_EQ(links.size(), 1);
    EXPECT_EQ(row->contextMenuPolicy(), Qt::DefaultContextMenu);
}

// Compares both invitation rows with their size functions, then checks the positions inside the
// row that follow from the scale and the avatar setting.
TEST_F(MsgCastAndInviteRowsTest, InviteRowsAgreeWithTheirSizeFunction)
{
    // The width is handed through unchanged and the height depends on the scale: 106 at scale 2
    // and 108 at scale 6.
    EXPECT_EQ(ui::chatlog::publicRoomInviteRowSize({ FontScale(2), 700 }), QSize(700, 106));
    EXPECT_EQ(ui::chatlog::privateRoomInviteRowSize({ FontScale(6), 700 }), QSize(700, 108));
    for (const int level : { 0, 2, 6 }) {
        for (const bool avatarHidden : { false, true }) {
            const FontScale scale = FontScale(level);
            const std::string what = "scale " + std::to_string(level) + (avatarHidden ? " no avatars" : "");
            QWidget list;
            auto* publicRow = new PublicRoomInviteMessageWidget(&list);
            auto* privateRow = new PrivateRoomInviteMessageWidget(&list);
            int y = 0;
            // The two rows are stacked, the second starting at the height of the first, so neither
            // covers the other when the list is shown.
            for (QWidget* row : { static_cast<QWidget*>(publicRow), static_cast<QWidget*>(privateRow) }) {
                const QSize size = ui::chatlog::publicRoomInviteRowSize({ scale, 720 });
                row->setGeometry(QRect(QPoint(0, y), size));
                y += size.height();
            }
            // Scale and texts are set after the geometry, so the rows must lay themselves out
            // again inside a size they already have.
            publicRow->setFontScale(scale);
            publicRow->setAvatarHidden(avatarHidden);
            publicRow->setRoomName("Lounge");
            publicRow->setMemberCount(31);
            publicRow->setPublisherCount(4);
            publicRow->setTime("9:05", {});
            privateRow->setFontScale(scale);
            privateRow->setAvatarHidden(avatarHidden);
            // Names that look like markup, to show that they are displayed literally instead of
            // being formatted.
            privateRow->setRoomName("<i>r</i>");
            privateRow->setOwnerName("<b>Mallory</b>");
            privateRow->setOwnerNameVisible(true);
            privateRow->setTime("9:05", {});
            list.resize(720, y);
            list.show();
            expectCastInviteRowFits(publicRow, what + " public");
            expectCastInviteRowFits(privateRow, what + " private");
            auto* pd = PublicRoomInviteMessageWidgetPrivate::get(publicRow);
            // The card starts after the avatar column, which is the avatar's width with a margin
            // on both sides, or at 16 when avatars are hidden.
            const int left = avatarHidden ? 16
                                          : 2 * ui::chatlog::metrics::avatarMargin(scale)
                    + ui::chatlog::metrics::avatarSize(scale).width();
            EXPECT_EQ(pd->card->x(), left) << what;
            // The card keeps its width of 492 at each tested scale, and the time follows 16 px
            // after it. With avatars hidden that puts the time at 16 + 492 + 16 = 524.
            EXPECT_EQ(pd->card->width(), 492) << what;
            EXPECT_EQ(pd->card->height(), publicRow->height()) << what;
            EXPECT_EQ(pd->timeLabel->x(), left + 492 + 16) << what;
            auto* vd = PrivateRoomInviteMessageWidgetPrivate::get(privateRow);
            EXPECT_EQ(vd->ownerNameLabel->text(), "<b>Mallory</b>");
            EXPECT_EQ(vd->ownerNameLabel->textFormat(), Qt::PlainText) << "names from other users stay plain";
        }
    }
    EXPECT_EQ(ui::chatlog::privateRoomInviteRowSize({ FontScale(2), 700 }).height(), 106);
}

// The badge must be painted on a copy of the room's picture. The row keeps the original, so
// switching the flag off can bring back a clean picture without another setRoomPicture call.
TEST_F(MsgCastAndInviteRowsTest, AdultBadgeOnACopyOnly)
{
    QWidget list;
    auto* row = new PublicRoomInviteMessageWidget(&list);
    auto* d = PublicRoomInviteMessageWidgetPrivate::get(row);
    QPixmap picture(100, 100);
    picture.fill(QColor("#2E86C1"));
    // The flag is set before the picture arrives, so setRoomPicture has to take an already stored
    // flag into account.
    row->setAdultRoom(true);
    row->setRoomPicture(picture);
    EXPECT_EQ(d->roomPicture->pixmap().size(), QSize(44, 44));
    // The picture is scaled from 100 to 44 px, and 63 % of 44 is about 27.7. The point (12, 12)
    // therefore lies under the badge in the upper left, while (40, 40) keeps the picture's colour.
    EXPECT_NE(d->roomPicture->pixmap().toImage().pixelColor(12, 12), QColor("#2E86C1")) << "badge over 63 %";
    EXPECT_EQ(d->roomPicture->pixmap().toImage().pixelColor(40, 40), QColor("#2E86C1"));
    row->setAdultRoom(false);
    EXPECT_EQ(d->roomPicture->pixmap().toImage().pixelColor(12, 12), QColor("#2E86C1"))
        << "a refilled row without the flag shows no badge";
    // A null pixmap clears the picture instead of leaving the previous one in a reused row.
    row->setRoomPicture(QPixmap());
    EXPECT_TRUE(d->roomPicture->pixmap().isNull());
    // The count is shown as it was given; a negative number is neither clamped nor hidden.
    row->setMemberCount(-3);
    EXPECT_EQ(d->memberCountLabel->text(), "-3");
}

TEST_F(MsgCastAndInviteRowsTest, InviteSelectionAndJoin)
{
    QWidget list;
    auto* row = new PrivateRoomInviteMessageWidget(&list);
    row->setGeometry(0, 0, 700, 106);
    list.resize(700, 106);
    list.show();
    auto* d = PrivateRoomInviteMessageWidgetPrivate::get(row);
    QSignalSpy joins(row, &PrivateRoomInviteMessageWidget::joinButtonClicked);
    emit d->joinButton->clicked();
    EXPECT_EQ(joins.size(), 1);
    // A point 3 px inside the card's corner, clear of its contents. The card's geometry is
    // relative to the row, which is also the coordinate system of the grabbed image.
    const QPoint insideCard = d->card->geometry().topLeft() + QPoint(3, 3);
    // Checked before selecting as well, so the match after setSelected(true) can only come from
    // the selection.
    EXPECT_NE(row->grab().toImage().pixelColor(insideCard), QColor("#9EDEFF"));
    row->setSelected(true);
    EXPECT_EQ(row->grab().toImage().pixelColor(insideCard), QColor("#9EDEFF")) << "selection behind the card";
    row->setOwnerNameVisible(false);
    EXPECT_FALSE(d->ownerLine->isVisible());
}

// Rows that already exist must change their texts when a translator is installed and change back
// when it is removed, and the join button must be resized to its new text.
TEST_F(MsgCastAndInviteRowsTest, InviteTextsFollowTheLanguage)
{
    QWidget list;
    auto* publicRow = new PublicRoomInviteMessageWidget(&list);
    auto* privateRow = new PrivateRoomInviteMessageWidget(&list);
    auto* pd = PublicRoomInviteMessageWidgetPrivate::get(publicRow);
    auto* vd = PrivateRoomInviteMessageWidgetPrivate::get(privateRow);
    EXPECT_EQ(pd->headerLabel->text(), QString::fromUtf8("YOU\u2019VE BEEN INVITED TO JOIN A ROOM."));
    EXPECT_EQ(vd->headerLabel->text(), QString::fromUtf8("YOU\u2019VE BEEN INVITED TO JOIN A PRIVATE ROOM."));
    // The width is taken before the translator is installed, as the reference for the longer
    // German label.
    const int joinWidth = pd->joinButton->width();
    InviteRowsTranslator translator;
    QApplication::installTranslator(&translator);
    // QApplication posts the LanguageChange event to the top-level widgets, which pass it to their
    // children. Until the queue is processed the labels still hold the old texts.
    QApplication::processEvents();
    EXPECT_EQ(pd->headerLabel->text(), "EINLADUNG");
    EXPECT_EQ(vd->joinButton->text(), "Beitreten und mitreden");
    EXPECT_GT(pd->joinButton->width(), joinWidth) << "fitted to the longer text";
    // Removing the translator announces another language change, after which the lookup falls back
    // to the source texts.
    QApplication::removeTranslator(&translator);
    QApplication::processEvents();
    EXPECT_EQ(pd->joinButton->text(), "Join");
}

// Has no set-up of its own, so the display metrics are not pinned here. The checks therefore use
// sizes from the widgets and the dpi helpers rather than fixed pixel positions.
class MsgCastAndInviteRowsShots : public ::testing::Test
{
};

// Builds one sheet per scale with casts and invitations in plain and selected form, saves it as a
// picture, and checks pixels in the picture read back along with the widgets' state.
TEST_F(MsgCastAndInviteRowsShots, RowsAtScales)
{
    testsupport::registerBundledFonts();
    const int width = 720;
    for (const int level : { 0, 2, 6 }) {
        const FontScale scale = FontScale(level);
        QWidget sheet;
        // A white window background makes rows that paint no background of their own appear white,
        // which is what the unselected rows are compared with.
        sheet.setAutoFillBackground(true);
        QPalette palette = sheet.palette();
        palette.setColor(QPalette::Window, Qt::white);
        sheet.setPalette(palette);
        auto* column = new QVBoxLayout(&sheet);
        // Without margins or spacing the sheet's height is exactly the sum of the row heights
        // collected in `height`.
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        int height = 0;
        // These vectors only refer to the rows. Adding a row to the layout makes it a child of the
        // sheet, which deletes it at the end of the pass.
        std::vector<MsgCastMessageWidget*> casts;
        std::vector<PublicRoomInviteMessageWidget*> publics;
        std::vector<PrivateRoomInviteMessageWidget*> privates;
        QPixmap avatar(ui::chatlog::metrics::avatarSize(scale));
        avatar.fill(QColor("#E74C3C"));
        // The plain row is added first and the selected one second, so in the checks below index 0
        // means plain and index 1 means selected.
        for (const bool selected : { false, true }) {
            auto* cast = new MsgCastMessageWidget;
            cast->setFontScale(level);
            cast->setAvatar(avatar);
            cast->setUsername("Brevont");
            cast->setTime("9:05", {});
            cast->setText(castRowsBody);
            cast->setButtons(castRowsButtons());
            cast->setSelected(selected);
            const int castHeight
                = ui::chatlog::msgCastRowSize(castRowsBody, true, false, level, width).height();
            // A fixed height keeps the layout from stretching or squeezing a row away from what
            // its size function returned.
            cast->setFixedHeight(castHeight);
            column->addWidget(cast);
            height += castHeight;
            casts.push_back(cast);
        }
        QPixmap room(ui::helpers::dpiScaledSize(QSize(44, 44)));
        room.fill(QColor("#58D68D"));
        // Each pass varies several settings together. Index 0 is an adult public room and a
        // private row with owner and avatar; index 1 is a selected public room without the badge
        // and a private row with neither owner nor avatar.
        for (const bool selected : { false, true }) {
            auto* invite = new PublicRoomInviteMessageWidget;
            invite->setFontScale(scale);
            invite->setRoomName("Lounge");
            invite->setMemberCount(31);
            invite->setPublisherCount(4);
            invite->setTime("9:05", {});
            invite->setAdultRoom(!selected);
            invite->setRoomPicture(room);
            invite->setSelected(selected);
            const int inviteHeight = ui::chatlog::publicRoomInviteRowSize({ scale, width }).height();
            invite->setFixedHeight(inviteHeight);
            column->addWidget(invite);
            height += inviteHeight;
            publics.push_back(invite);
            auto* privateInvite = new PrivateRoomInviteMessageWidget;
            privateInvite->setFontScale(scale);
            privateInvite->setRoomName("Book club");
            privateInvite->setOwnerName("carol");
            privateInvite->setOwnerNameVisible(!selected);
            privateInvite->setMemberCount(5);
            privateInvite->setPublisherCount(0);
            privateInvite->setTime("9:06", {});
            privateInvite->setRoomPicture(room);
            privateInvite->setAvatarHidden(selected);
            // The private row takes the height computed for the public one at the same scale.
            privateInvite->setFixedHeight(inviteHeight);
            column->addWidget(privateInvite);
            height += inviteHeight;
            privates.push_back(privateInvite);
        }
        sheet.resize(width, height);
        sheet.show();
        QApplication::processEvents();
        const QImage shot
            = testsupport::loadShot(testsupport::saveShot(&sheet, QString("cast_and_invite_rows_scale_%1").arg(level)));
        ASSERT_FALSE(shot.isNull());
        SCOPED_TRACE(level);
        // Points are given relative to the widget `w`, which keeps the checks independent of where
        // the row sits on the sheet.
        const auto pixel = [&](const QWidget* w, QPoint at) { return testsupport::shotPixel(shot, &sheet, w, at); };
        const QColor selection("#9EDEFF");
        const QColor card(241, 243, 245);

        // Casts: white, or the selection colour when selected; the sender's picture; the three buttons.
        for (std::size_t i = 0; i < casts.size(); ++i) {
            auto* d = MsgCastMessageWidgetPrivate::get(casts[i]);
            EXPECT_TRUE(testsupport::sameColour(pixel(casts[i], { casts[i]->width() - 3, 3 }), i ? selection : QColor(Qt::white)));
            EXPECT_TRUE(testsupport::sameColour(
                pixel(d->avatar, { d->avatar->width() / 2, d->avatar->height() / 2 }), QColor("#E74C3C")));
            // The labels are collected from the layout rather than from the button list, so their
            // order on screen is checked too. Items that are not buttons, such as spacers, give a
            // null cast and are skipped.
            QStringList buttons;
            for (int b = 0; b < d->buttonRow->count(); ++b)
                if (auto* button = qobject_cast<diduda::FlatButton*>(d->buttonRow->itemAt(b)->widget()))
                    buttons << button->text();
            EXPECT_EQ(buttons, QStringList({ "Open", "Later", "Settings" }));
        }
        // Invitations: the card in rgba(241, 243, 245), the selected row #9EDEFF also behind the
        // card; the room's picture with the 18+ badge for an adult room; the owner line as asked;
        // without the avatar the card starts further left.
        for (std::size_t i = 0; i < publics.size(); ++i) {
            auto* d = PublicRoomInviteMessageWidgetPrivate::get(publics[i]);
            // On the selected row the card's own colour must give way to the selection, so the
            // same point is expected in a different colour.
            EXPECT_TRUE(testsupport::sameColour(pixel(d->card, { 3, 3 }), i ? selection : card)) << i;
            EXPECT_TRUE(testsupport::sameColour(pixel(publics[i], { publics[i]->width() - 3, publics[i]->height() - 3 }),
                i ? selection : QColor(Qt::white)))
                << i;
            const QWidget* picture = d->roomPicture;
            EXPECT_TRUE(testsupport::sameColour(pixel(picture, { picture->width() - 3, picture->height() - 3 }), QColor("#58D68D")));
            // The point lies a fifth of the way in from the upper left, where the badge is drawn.
            // A wider tolerance of 10 is used, and the colour must differ for index 0 alone.
            EXPECT_EQ(!testsupport::sameColour(pixel(picture, { picture->width() / 5, picture->height() / 5 }), QColor("#58D68D"), 10), i == 0)
                << "18+ badge on the adult room only";
            EXPECT_EQ(d->roomNameLabel->text(), QStringLiteral("Lounge"));
            EXPECT_EQ(d->memberCountLabel->text(), QStringLiteral("31"));
            EXPECT_EQ(d->publisherCountLabel->text(), QStringLiteral("4"));
            EXPECT_EQ(d->joinButton->text(), QStringLiteral("Join"));
            auto* p = PrivateRoomInviteMessageWidgetPrivate::get(privates[i]);
            // Neither private row is ever selected, so both keep the plain card colour.
            EXPECT_TRUE(testsupport::sameColour(pixel(p->card, { 3, 3 }), card)) << i;
            EXPECT_EQ(p->ownerLine->isVisible(), i == 0);
            EXPECT_EQ(p->ownerNameLabel->text(), QStringLiteral("carol"));
            EXPECT_EQ(p->roomNameLabel->text(), QStringLiteral("Book club"));
        }
        // The second private row hides its avatar, so its card must start further left. Both
        // positions are mapped to the sheet to make them comparable.
        EXPECT_LT(PrivateRoomInviteMessageWidgetPrivate::get(privates[1])->card->mapTo(&sheet, QPoint()).x(),
            PrivateRoomInviteMessageWidgetPrivate::get(privates[0])->card->mapTo(&sheet, QPoint()).x());
    }
}

} // namespace
