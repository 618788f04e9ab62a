// Gift picture, thanks block and link preview: stale answers, size functions against the real
// layout, favicon filtering by address and size.

#include "ui/chatlog/GiftImageWidget.h"
#include "ui/chatlog/GiftImageWidget_p.h"
#include "ui/chatlog/ThanksGiftBlock.h"
#include "ui/chatlog/ThanksGiftBlock_p.h"
#include "ui/chatlog/UrlPreviewWidget.h"
#include "ui/chatlog/UrlPreviewWidget_p.h"

#include "core/Core.h"
#include "core/gifts/Listener.h"
#include "diduda/PlainText.h"
#include "diduda/Separator.h"
#include "diduda/animation/AnimationPlayer.h"
#include "diduda/animation/LottieAnimation.h"
#include "domain/PictureSize.h"
#include "duzi/base/Reply.h"
#include "duzi/display/DisplayScale.h"
#include "support/FakeFaviconRepository.h"
#include "support/Shots.h"
#include "ui/chatlog/Button.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/MessageStateWidgets.h"
#include "ui/widgets/PixmapWidget.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTranslator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

using ui::chatlog::FontScale;
using ui::chatlog::GiftImageWidget;
using ui::chatlog::GiftImageWidgetPrivate;
using ui::chatlog::ThanksGiftBlock;
using ui::chatlog::ThanksGiftBlockPrivate;
using ui::chatlog::UrlPreviewWidget;
using ui::chatlog::UrlPreviewWidgetPrivate;

namespace {

// Builds a fresh animation on each call: a 40 by 40 square centred on a 50 by 50 canvas, 30 frames
// at 30 per second, so one second long. It has to be a document the player accepts, since a test
// later asks the player whether its animation is valid.
std::shared_ptr<diduda::animation::Animation> giftPartsSquare()
{
    // Adjacent raw literals are joined into one JSON text. The pieces are not valid JSON by
    // themselves, so an edit has to keep the commas and brackets that meet at the seams.
    return std::make_shared<diduda::animation::LottieAnimation>(QByteArray(
        R"({"v":"5.7.4","fr":30,"ip":0,"op":30,"w":50,"h":50,"ddd":0,"assets":[],"layers":[{"ddd":0,"ind":1,"ty":4,)"
        R"("nm":"sq","sr":1,"ao":0,"ip":0,"op":30,"st":0,"bm":0,"ks":{"o":{"a":0,"k":100},"r":{"a":0,"k":0},)"
        R"("p":{"a":0,"k":[25,25,0]},"a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]}},"shapes":[{"ty":"gr",)"
        R"("it":[{"ty":"rc","d":1,"s":{"a":0,"k":[40,40]},"p":{"a":0,"k":[0,0]},"r":{"a":0,"k":0}},{"ty":"fl",)"
        R"("c":{"a":0,"k":[0.2,0.6,1,1]},"o":{"a":0,"k":100},"r":1},{"ty":"tr","p":{"a":0,"k":[0,0]},)"
        R"("a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},"r":{"a":0,"k":0},"o":{"a":0,"k":100}}]}]}]})"));
}

// Gift animations answered when the test says so.
class GiftPartsListener : public core::gifts::Listener
{
public:
    GiftPartsListener()
        : core::gifts::Listener(nullptr)
    {
    }

    // Hands out an unfinished reply and keeps a pointer to it, which lets a test choose the order
    // of answers. The position in the list is the order of asking and is the index that answer()
    // takes.
    AnimationReply* requestAnimation(int giftId, int sizeClass) override
    {
        auto* reply = new AnimationReply;
        requests.append({ giftId, sizeClass, reply, false });
        return reply;
    }

    // Finishes one recorded request. With a value the reply carries the square; without one it
    // finishes empty, which stands for a failed load. The value has to be set before finishing.
    // Use it once per index, because a finished reply frees itself and the stored pointer is then
    // stale.
    void answer(int index, bool withValue)
    {
        if (withValue)
            requests[index].reply->setValue(giftPartsSquare());
        requests[index].reply->finishLater();
        // Marked before events run, so TearDown skips this reply, and so the entry is no longer
        // touched when handlers run that may append to the list.
        requests[index].finished = true;
        // The finish is delivered through the event loop, so events run here and the caller can
        // check the widget as soon as answer() returns.
        QApplication::processEvents();
    }

    struct Request
    {
        int giftId;
        int sizeClass;
        AnimationReply* reply;
        bool finished;
    };
    // Grows for the whole test and is not trimmed, so an index stays valid, and a test that loops
    // has to remember where its own requests begin.
    QVector<Request> requests;
};

// Stands in for a loaded language file. It answers three texts by context and source, and gives a
// null string for the rest, which makes Qt fall back to the source text.
class ThanksBlockTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Gifts") == 0 && qstrcmp(source, "Send") == 0)
            return "Senden";
        // Matched by its beginning, so the full sentence need not be repeated here. The
        // translation holds the placeholder twice, to check that both places get the name.
        if (qstrcmp(context, "Gifts") == 0 && QByteArray(source).startsWith("You can say thanks"))
            return "%%user_from%% und %%user_from%%: danke";
        if (qstrcmp(context, "PrivateAccountMessage") == 0 && qstrcmp(source, "%1 Credits") == 0)
            return "%1 Kredite";
        return {};
    }
    // A translator with no file loaded counts as empty, and Qt sends no language change when an
    // empty one is installed. Without this override the widgets would not be told to fetch their
    // texts again.
    bool isEmpty() const override { return false; }
};

// Publishes a recording gift listener and a fake favicon repository through Core, so a test can
// see what the widgets asked for and decide the answers. The test framework builds a new fixture
// for each test, so the request lists start out empty.
class GiftAndPreviewPartsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before a widget exists, because the pixel numbers expected in these tests hold for
        // 96 dpi at a ratio of 1.
        overrideDisplayMetrics(96, 96, 1.0);
        core::Core::init();
        core::Core::Services services;
        services.giftsListener = listener_;
        services.faviconRepository = favicons_;
        core::Core::instance()->publish(services);
    }
    // Runs after the widgets local to the test body are gone. Replies are finished first, then
    // events deliver that, and then Core is destroyed; the other way round, the pending finishes
    // would run without Core.
    void TearDown() override
    {
        // Unanswered replies are finished so they free themselves.
        for (const auto& request : qAsConst(listener_->requests)) {
            // A reply that was already answered may have been freed, so its pointer must not be
            // used again.
            if (!request.finished)
                request.reply->finishLater();
        }
        QApplication::processEvents();
        core::Core::destroy();
        resetDisplayMetrics();
    }

    std::shared_ptr<GiftPartsListener> listener_ = std::make_shared<GiftPartsListener>();
    std::shared_ptr<testsupport::FakeFaviconRepository> favicons_
        = std::make_shared<testsupport::FakeFaviconRepository>();
};

// A plain test without the fixture, so it sets and resets the display metrics itself; the gift
// sizes are given in pixels for those metrics.
TEST(GiftAndPreviewPartsTables, PictureSizeClassesAndGiftSizes)
{
    // The widths sit on both sides of each limit, and the limits belong to the lower class: 81 is
    // still class 1 and 82 is class 2, 150 is class 2 and 151 is class 3. Width 0 falls into class
    // 1. The height stays at 10, as the class goes by width.
    const struct
    {
        int width;
        int sizeClass;
    } classes[] = { { 0, 1 }, { 81, 1 }, { 82, 2 }, { 150, 2 }, { 151, 3 }, { 220, 3 }, { 221, 4 } };
    for (const auto& c : classes)
        EXPECT_EQ(brevont::domain::pictureSizeForWidth(QSize(c.width, 10)), c.sizeClass) << c.width;
    overrideDisplayMetrics(96, 96, 1.0);
    // Indexed by scale level. Levels 1 to 3 share 81 pixels, and levels 4 and 5 share 92.
    const int sides[] = { 68, 81, 81, 81, 92, 92, 108 };
    for (int level = 0; level < 7; ++level)
        EXPECT_EQ(ui::chatlog::giftImageSize(FontScale(level)), QSize(sides[level], sides[level])) << level;
    // Level 7 is one past the table and has to give an invalid size instead of reading beyond the
    // last entry.
    EXPECT_FALSE(ui::chatlog::giftImageSize(FontScale(7)).isValid());
    resetDisplayMetrics();
}

// Follows one widget through no gift, two quick gifts, a late answer, a new scale and a failed
// answer. The loading placeholder and the player take turns: the player shows once the current
// gift has been answered with a value.
TEST_F(GiftAndPreviewPartsTest, GiftImagePlaysOnlyTheCurrentGift)
{
    GiftImageWidget widget(FontScale(2));
    auto* d = GiftImageWidgetPrivate::get(&widget);
    widget.setGift(0);
    EXPECT_TRUE(listener_->requests.isEmpty()) << "gift 0 asks for nothing";
    EXPECT_EQ(widget.size(), QSize(81, 81));
    // isHidden() reports the widget's own flag and works before the window is shown; isVisible()
    // would be false for both parts here.
    EXPECT_FALSE(d->loading->isHidden());

    // Gift 13 replaces 12 while the request for 12 is still open, so request 0 belongs to an
    // outdated gift and request 1 to the current one.
    widget.setGift(12);
    widget.setGift(13);
    ASSERT_EQ(listener_->requests.size(), 2);
    EXPECT_EQ(listener_->requests[0].sizeClass, 1) << "81 pixels is class 1";
    listener_->answer(1, true);
    EXPECT_TRUE(d->loading->isHidden());
    EXPECT_FALSE(d->player->isHidden());
    // Both answers carry the same square, so the checks are that the player still holds a valid
    // animation and that no third request was made.
    listener_->answer(0, true);
    EXPECT_TRUE(d->player->hasValidAnimation());
    ASSERT_EQ(listener_->requests.size(), 2) << "the late answer for 12 changes nothing";

    // Level 6 is 108 pixels, which lies between 82 and 150 and so moves from class 1 to class 2.
    // The same gift 13 has to be requested again for the larger picture.
    widget.setFontScale(FontScale(6));
    EXPECT_EQ(widget.size(), QSize(108, 108));
    EXPECT_TRUE(d->player->isHidden()) << "back to the placeholder until the new answer";
    ASSERT_EQ(listener_->requests.size(), 3);
    EXPECT_EQ(listener_->requests[2].giftId, 13);
    EXPECT_EQ(listener_->requests[2].sizeClass, 2);
    listener_->answer(2, false);
    EXPECT_TRUE(d->player->isHidden()) << "a failed answer keeps the placeholder";

    QSignalSpy clicks(&widget, &GiftImageWidget::clicked);
    widget.show();
    // Press and release are sent straight to the widget at a point inside it, so the click does
    // not depend on a real cursor or on window focus.
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(
        QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
    EXPECT_EQ(clicks.size(), 1);
}

// Compares the static size function with what the layout really does, at three scales and on both
// sides of the width where the two gift columns no longer fit next to their prices. If the two
// drift apart, parts get cut off or gaps appear in the list.
TEST_F(GiftAndPreviewPartsTest, ThanksBlockAgreesWithItsSizeAndStacksWhenNarrow)
{
    for (const int level : { 0, 2, 6 }) {
        const FontScale scale = FontScale(level);
        const int twoColumns = ThanksGiftBlockPrivate::twoColumnWidth(scale);
        // 60 pixels of the width are not available to the columns. At twoColumns + 60 exactly
        // twoColumns remain and the parts stay side by side; at twoColumns + 59 one pixel is
        // missing and they stack.
        for (const int width : { 320, 640, twoColumns + 60, twoColumns + 59 }) {
            const std::string what = "scale " + std::to_string(level) + " width " + std::to_string(width);
            QWidget row;
            // Built at level 2 and rescaled afterwards, so the check also covers a block whose
            // scale changes after construction.
            auto* block = new ThanksGiftBlock(1701, 1702, FontScale(2), &row);
            block->setFontScale(scale);
            block->setUserName("bob");
            const QSize size = ThanksGiftBlock::calculateSize("bob", scale, width);
            block->setGeometry(QRect(QPoint(0, 0), size));
            row.resize(size);
            row.show();
            QApplication::processEvents();
            // Applies pending layout work now; otherwise the geometries read below could still be
            // the old ones.
            block->layout()->activate();
            auto* d = ThanksGiftBlockPrivate::get(block);
            const bool stacked = width - 60 < twoColumns;
            EXPECT_EQ(d->leftColumn->direction(), stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight)
                << what;
            for (QWidget* child : block->findChildren<QWidget*>()) {
                // A child's geometry is relative to its parent, so comparing it with the block's
                // rectangle makes sense for direct children and not for deeper ones.
                if (child->parentWidget() == block && child->isVisibleTo(block)) {
                    EXPECT_TRUE(block->rect().contains(child->geometry()))
                        << what << ": " << child->metaObject()->className() << " y " << child->y() << "+"
                        << child->height() << " in " << size.height();
                }
            }
            // The document height is a fraction and the widget height a whole number, hence the
            // half pixel of tolerance.
            EXPECT_LE(d->text->document()->size().height(), d->text->height() + 0.5) << what;
            const int lowest
                = std::max(d->rightGift->geometry().bottom(), d->rightButton->geometry().bottom());
            // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge;
            // 16 pixels of margin have to follow below the lower of the two right-hand parts.
            EXPECT_EQ(lowest + 1 + 16, size.height()) << what << ": bottom margin";
        }
        const int wide = ThanksGiftBlock::calculateSize("bob", scale, twoColumns + 60).height();
        const int narrow = ThanksGiftBlock::calculateSize("bob", scale, twoColumns + 59).height();
        // One pixel less width adds a button row and a price line, each with 8 pixels of spacing.
        // The equality also requires the sentence to take the same height at both widths.
        EXPECT_EQ(narrow - wide,
            ui::chatlog::metrics::buttonHeight(scale) + 8 + ui::chatlog::metrics::thanksGiftLineHeight(scale)
                + 8)
            << level;
    }
    EXPECT_EQ(listener_->requests.size() > 0, true);
    // The first block created asks for its left gift and then its right one. The screenshot test
    // counts on this order.
    EXPECT_EQ(listener_->requests[0].giftId, 1701);
    EXPECT_EQ(listener_->requests[1].giftId, 1702);
}

TEST_F(GiftAndPreviewPartsTest, ThanksBlockTextsAndSignals)
{
    ThanksGiftBlock block(1701, 1702, FontScale(2));
    auto* d = ThanksGiftBlockPrivate::get(&block);
    // The name itself contains the placeholder. It has to be inserted once and not searched again;
    // replacing until no placeholder is left would never end with such a name.
    block.setUserName("%%user_from%% bob");
    EXPECT_EQ(d->text->document()->toPlainText(),
        "You can say thanks by sending %%user_from%% bob a Virtual Gift.");
    EXPECT_EQ(d->leftPrice->text(), "24 Credits");
    EXPECT_EQ(d->rightButton->text(), "Send");
    QSignalSpy left(&block, &ThanksGiftBlock::leftGiftButtonClicked);
    QSignalSpy right(&block, &ThanksGiftBlock::rightGiftButtonClicked);
    // The left button is clicked once and the right one twice, so swapped connections would show
    // up in the counts.
    emit d->leftButton->clicked();
    emit d->rightButton->clicked();
    emit d->rightButton->clicked();
    EXPECT_EQ(left.size(), 1);
    EXPECT_EQ(right.size(), 2);
    ThanksBlockTranslator translator;
    QApplication::installTranslator(&translator);
    // Qt posts the language change to the top-level widgets, so the new texts are there only after
    // events have run.
    QApplication::processEvents();
    EXPECT_EQ(d->text->document()->toPlainText(), "%%user_from%% bob und %%user_from%% bob: danke")
        << "a sentence with the placeholder twice gets the name twice";
    EXPECT_EQ(d->leftButton->text(), "Senden");
    EXPECT_EQ(d->rightPrice->text(), "24 Kredite");
    // Removal sends another language change, which has to bring the source texts back.
    QApplication::removeTranslator(&translator);
    QApplication::processEvents();
    EXPECT_EQ(d->leftButton->text(), "Send");
    block.resize(500, ThanksGiftBlock::calculateSize("x", FontScale(2), 500).height());
    block.show();
    // Pixel (2, 2) lies near the corner, clear of text and pictures, so it shows the plain
    // background: first the normal one, then the selected one.
    EXPECT_EQ(block.grab().toImage().pixelColor(2, 2), QColor("#FAFAFA"));
    block.setSelected(true);
    EXPECT_EQ(block.grab().toImage().pixelColor(2, 2), QColor("#9EDEFF"));
}

// One combination of preview parts. The description must not be null, because the test reads its
// first character to decide whether to check that label.
struct PreviewPartsCase
{
    const char* name;
    const char* favicon;
    const char* title;
    const char* link;
    const char* description;
};

// The size function, the laid-out children and the size hint have to agree for each combination of
// parts, at three scales and two widths.
TEST_F(GiftAndPreviewPartsTest, PreviewAgreesWithItsSizeFunction)
{
    const PreviewPartsCase cases[] = {
        { "full", "http://127.0.0.1/site/example.test/favicon.ico", "Example", "A title",
            "Some description that runs long enough to need a second line in a narrow preview card :)" },
        { "description only", "", "", "", "Some description" },
        { "title only", "", "Example", "", "" },
        { "nothing", "", "", "", "" },
    };
    for (const int level : { 0, 2, 6 }) {
        for (const int width : { 240, 520 }) {
            for (const PreviewPartsCase& c : cases) {
                const FontScale scale = FontScale(level);
                const std::string what = std::string(c.name) + " scale " + std::to_string(level) + " width "
                    + std::to_string(width);
                QWidget row;
                auto* preview = new UrlPreviewWidget(FontScale(2), &row);
                preview->setFontScale(scale);
                preview->setUrl(QUrl("https://example.test/"));
                preview->setFaviconUrl(c.favicon);
                preview->setTitle(c.title);
                preview->setLinkText(c.link);
                preview->setDescription(c.description);
                // Takes the same values that were just set on the widget; the comparison means
                // nothing if the two lists differ.
                const QSize size = UrlPreviewWidget::calculateSize(
                    c.favicon, c.title, c.link, c.description, scale, width);
                preview->setGeometry(QRect(QPoint(0, 0), size));
                row.resize(size);
                row.show();
                QApplication::processEvents();
                preview->layout()->activate();
                auto* d = UrlPreviewWidgetPrivate::get(preview);
                for (QWidget* child : preview->findChildren<QWidget*>()) {
                    if (child->parentWidget() == preview && child->isVisibleTo(preview) && child != d->bar) {
                        EXPECT_TRUE(preview->rect().contains(child->geometry()))
                            << what << ": " << child->metaObject()->className() << " y " << child->y() << "+"
                            << child->height() << " in " << size.height();
                    }
                }
                if (*c.description) {
                    EXPECT_LE(d->description->document()->size().height(), d->description->height() + 0.5)
                        << what;
                    EXPECT_LE(d->description->geometry().bottom() + 1, size.height()) << what;
                }
                // adjustSize() works from the size hint, so a smaller hint would cut lines off and
                // a larger one would leave a gap.
                EXPECT_EQ(preview->sizeHint().height(), size.height())
                    << what << ": adjustSize keeps every line";
            }
        }
    }
    EXPECT_EQ(UrlPreviewWidget::calculateSize("", "", "", "", FontScale(2), 300).height(), 8);
}

// A page's title and link text come from any web page: shown as the characters they are.
TEST_F(GiftAndPreviewPartsTest, PreviewTitleAndLinkShowMarkupAsText)
{
    QWidget row;
    auto* preview = new UrlPreviewWidget(FontScale(2), &row);
    // Read as rich text, this would become an image and the bold tags below would vanish, and
    // toPlainText() would no longer give back the source. Equality with the source shows that
    // nothing was parsed.
    const QString title = QStringLiteral("<img src=\"qrc:/x\" width=30000 height=30000>");
    const QString link = QStringLiteral("<b>Example</b>");
    preview->setTitle(title);
    preview->setLinkText(link);
    auto* d = UrlPreviewWidgetPrivate::get(preview);
    for (diduda::PlainText* label : { d->title, d->link }) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->document()->toPlainText(), label == d->title ? title : link);
    }
}

// The repository signal reaches all connected widgets, so a favicon has to compare both address
// and size before taking a picture. Two previews with the same address show that one answer can
// serve both.
TEST_F(GiftAndPreviewPartsTest, FaviconTakesOnlyItsOwnAnswer)
{
    UrlPreviewWidget first(FontScale(2));
    UrlPreviewWidget second(FontScale(2));
    const QString url = "http://127.0.0.1/site/example.test/favicon.ico";
    first.setFaviconUrl(url);
    second.setFaviconUrl(url);
    first.show();
    second.show();
    QApplication::processEvents();
    auto* favicon = UrlPreviewWidgetPrivate::get(&first)->favicon;
    auto* image = ui::chatlog::FaviconWidgetPrivate::get(favicon)->image;
    ASSERT_FALSE(favicons_->requests.isEmpty());
    EXPECT_EQ(favicons_->requests.last(), qMakePair(url, QSize(24, 24)));
    // Kept for its cache key. Copies of a pixmap share the key and another pixmap has a different
    // one, so equal keys mean the picture was not replaced.
    const QPixmap placeholder = image->pixmap();
    EXPECT_EQ(placeholder.size(), QSize(24, 24));

    QPixmap wrongSize(32, 32);
    wrongSize.fill(Qt::red);
    emit favicons_->pixmapReady(url, wrongSize);
    EXPECT_EQ(image->pixmap().cacheKey(), placeholder.cacheKey()) << "another size is ignored";
    QPixmap otherSite(24, 24);
    otherSite.fill(Qt::green);
    emit favicons_->pixmapReady("http://127.0.0.1/site/other.test/favicon.ico", otherSite);
    EXPECT_EQ(image->pixmap().cacheKey(), placeholder.cacheKey()) << "another address is ignored";
    QPixmap icon(24, 24);
    icon.fill(Qt::blue);
    emit favicons_->pixmapReady(url, icon);
    EXPECT_EQ(image->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    auto* secondImage
        = ui::chatlog::FaviconWidgetPrivate::get(UrlPreviewWidgetPrivate::get(&second)->favicon)->image;
    EXPECT_EQ(secondImage->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue)) << "one answer serves both";

    // Level 6 needs 26 by 26. The blue 24 pixel icon has to go at once and not be stretched until
    // the new answer arrives.
    first.setFontScale(FontScale(6));
    QApplication::processEvents();
    EXPECT_EQ(favicons_->requests.last(), qMakePair(url, QSize(26, 26))) << "asked again at the new size";
    EXPECT_NE(image->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));

    QSignalSpy links(&first, &UrlPreviewWidget::linkClicked);
    first.setUrl(QUrl("https://example.test/"));
    first.setLinkText("A title");
    first.setTitle("Example");
    auto* d = UrlPreviewWidgetPrivate::get(&first);
    // The same click goes to the title and then to the link, so a single signal proves that the
    // title does not react.
    for (QWidget* target : { static_cast<QWidget*>(d->title), static_cast<QWidget*>(d->link) }) {
        QMouseEvent press(
            QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(
            QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
    // Stops the test here if there is no signal, because the next line reads the first entry.
    ASSERT_EQ(links.size(), 1) << "only the link line opens";
    EXPECT_EQ(links.at(0).at(0).toUrl(), QUrl("https://example.test/"));

    first.clear();
    EXPECT_TRUE(d->favicon->isHidden());
    EXPECT_TRUE(d->title->isHidden());
    EXPECT_TRUE(d->link->isHidden());
    EXPECT_TRUE(d->description->isHidden());
}

// The same fixture under another suite name, so the screenshot test can be chosen or left out by a
// name filter.
class GiftAndPreviewPartsShots : public GiftAndPreviewPartsTest
{
};

TEST_F(GiftAndPreviewPartsShots, ThanksBlockAndPreviews)
{
    testsupport::registerBundledFonts();
    // Drops the metrics that SetUp forced, so the sheet is drawn without that override.
    resetDisplayMetrics();
    for (const int level : { 0, 2, 6 }) {
        const FontScale scale = FontScale(level);
        QWidget sheet;
        sheet.setAutoFillBackground(true);
        QPalette palette = sheet.palette();
        // White is needed below the translucent bar, whose blended colour is checked at the end.
        palette.setColor(QPalette::Window, Qt::white);
        sheet.setPalette(palette);
        auto* column = new QVBoxLayout(&sheet);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        const int width = 600;
        int height = 0;
        // The listener keeps the requests of earlier scales, so this marks where those of the
        // current scale start.
        const int firstRequest = listener_->requests.size();
        std::vector<ThanksGiftBlock*> blocks;
        for (const int blockWidth : { width, 300 }) {
            auto* block = new ThanksGiftBlock(1701, 1702, scale);
            block->setUserName("bob");
            block->setFixedSize(ThanksGiftBlock::calculateSize("bob", scale, blockWidth));
            column->addWidget(block);
            // Three widgets in the column have two gaps of 6 pixels, one counted after each block
            // and none after the preview.
            height += block->height() + 6;
            blocks.push_back(block);
        }
        auto* preview = new UrlPreviewWidget(scale);
        const QString favicon = "http://127.0.0.1/site/example.test/favicon.ico";
        preview->setUrl(QUrl("https://example.test/"));
        preview->setFaviconUrl(favicon);
        preview->setTitle("Example");
        preview->setLinkText("A title");
        preview->setDescription("Some description of the page, long enough to wrap onto a second line here.");
        const QSize previewSize = UrlPreviewWidget::calculateSize(favicon, "Example", "A title",
            "Some description of the page, long enough to wrap onto a second line here.", scale, 360);
        preview->setFixedSize(previewSize);
        column->addWidget(preview);
        height += previewSize.height();
        sheet.resize(width, height);
        sheet.show();
        QApplication::processEvents();
        // Each block asks for left and then right, so the even offsets 0 and 2 are the left gifts.
        // Those get a picture and the right ones keep the placeholder; TearDown finishes their
        // replies.
        for (int i = firstRequest; i < listener_->requests.size(); ++i) {
            if ((i - firstRequest) % 2 == 0)
                listener_->answer(i, true);
        }
        // Has to be the exact size for this scale, because a favicon of another size is ignored.
        QPixmap icon(ui::chatlog::metrics::previewFaviconSize(scale));
        icon.fill(QColor("#E67E22"));
        emit favicons_->pixmapReady(favicon, icon);
        QApplication::processEvents();
        const QImage shot
            = testsupport::loadShot(testsupport::saveShot(&sheet, QString("thanks_block_and_preview_scale_%1").arg(level)));
        ASSERT_FALSE(shot.isNull());
        SCOPED_TRACE(level);
        const auto pixel = [&](const QWidget* w, QPoint at) { return testsupport::shotPixel(shot, &sheet, w, at); };

        // The thanks block: #FAFAFA, the sentence with the name, "24 Credits" and "Send" under each
        // offered gift; in the narrow block price and button stack under the picture.
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            auto* d = ThanksGiftBlockPrivate::get(blocks[b]);
            EXPECT_TRUE(testsupport::sameColour(pixel(blocks[b], { blocks[b]->width() - 3, 3 }), QColor("#FAFAFA")));
            EXPECT_EQ(d->text->document()->toPlainText(),
                QStringLiteral("You can say thanks by sending bob a Virtual Gift."));
            for (const QLabel* price : { d->leftPrice, d->rightPrice })
                EXPECT_EQ(price->text(), QStringLiteral("24 Credits"));
            for (const ui::chatlog::Button* send : { d->leftButton, d->rightButton }) {
                EXPECT_EQ(send->text(), QStringLiteral("Send"));
                // Sampled in the middle of the top edge, away from the label text.
                EXPECT_TRUE(testsupport::sameColour(pixel(send, { send->width() / 2, 0 }), QColor("#98D5F1"), 6));
            }
            // Both positions are mapped to the block, since the parts may sit in different
            // parents. The result is the price's top minus the picture's bottom: zero or more
            // means stacked, negative means side by side.
            const int priceBelowPicture = d->leftPrice->mapTo(blocks[b], QPoint()).y()
                - (d->leftGift->mapTo(blocks[b], QPoint()).y() + d->leftGift->height());
            EXPECT_EQ(priceBelowPicture >= 0, b == 1) << "stacked only in the narrow block";
            EXPECT_LT(d->leftGift->x() + d->leftGift->width(), d->rightGift->x());
        }
        // The preview: the grey bar at the left, the favicon in its colour, the blue link line.
        auto* p = UrlPreviewWidgetPrivate::get(preview);
        EXPECT_EQ(p->bar->width(), 4);
        // Alpha 17 of 255 over white darkens red by (255 - 26) * 17 / 255, about 15, giving 240;
        // the tolerance of 3 covers the difference to 241.
        EXPECT_TRUE(testsupport::sameColour(pixel(p->bar, { 2, p->bar->height() / 2 }), QColor(241, 241, 241), 3))
            << "rgba(26, 29, 31, 17) over white";
        EXPECT_TRUE(testsupport::sameColour(pixel(p->favicon, { p->favicon->width() / 2, p->favicon->height() / 2 }), QColor("#E67E22")));
        EXPECT_EQ(p->title->text(), QStringLiteral("Example"));
        EXPECT_EQ(p->link->text(), QStringLiteral("A title"));
        int blue = 0;
        // Counts matching pixels instead of sampling one point, because the place of the letters
        // depends on the font. Smoothed edges mix with white, hence the wide tolerance of 24.
        for (int y = 0; y < p->link->height(); ++y)
            for (int x = 0; x < p->link->width(); ++x)
                blue += testsupport::sameColour(pixel(p->link, { x, y }), QColor("#1895D2"), 24);
        EXPECT_GT(blue, 5) << "the link line in blue";
        // With the bar at 0 and 4 wide, the icon passes at 16 and also at 15, but fails at 14.
        EXPECT_GT(p->favicon->x() + 1, p->bar->x() + p->bar->width() + 11) << "12 px from the bar";
    }
}

} // namespace
