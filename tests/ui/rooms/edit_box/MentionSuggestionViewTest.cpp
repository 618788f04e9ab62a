// The mention pop-ups: the suggestion view's heights, paging and scrolling, the rows' sizes and
// reuse, the editor event filter's keys, and the follow-to-mention pop-up; with pictures.

#include "ui/helpers/DefaultProfilePictures.h"
#include "ui/rooms/edit_box/FollowToMentionPopup.h"
#include "ui/rooms/edit_box/MentionEditorEventFilter.h"
#include "ui/rooms/edit_box/MentionSuggestionList.h"
#include "ui/rooms/edit_box/MentionSuggestionListItem.h"

#include "core/Core.h"
#include "domain/chatlog/Mention.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/gateway/MemberData.h"
#include "ui/helpers/Dpi.h"

#include "support/FakeAchievementsManager.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using brevont::domain::MentionType;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

// One suggestion as the model keeps it. The defaults let a group word be written as {
// MentionType::All } alone: the fields after kind then stay zero, empty or invalid, and data()
// gives none of them out for such a row.
struct SuggestionRow
{
    MentionType kind = MentionType::User;
    int uid = 0;
    QString nickname;
    QColor color;
    int achievement = 0;
    QString flair;
    int level = 0;
};

// Suggestions shown a page at a time, counting the requests for more.
class PagedSuggestions : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // Only the part fetched so far counts as rows. A valid parent has none, which keeps the
        // model a flat list.
        return parent.isValid() ? 0 : shown;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Rows from shown upwards are already in all but have not been announced to the view, so
        // they answer like rows that do not exist.
        if (!index.isValid() || index.row() >= shown)
            return {};
        const SuggestionRow& r = all.at(index.row());
        const bool special = r.kind != MentionType::User;
        // The role numbers are Qt::UserRole (256) plus 1 to 8, written out. A group word answers
        // the personal roles with an invalid QVariant, so whatever its row shows has to come from
        // its kind.
        switch (role) {
        case 257:
            return special ? QVariant() : QVariant(r.uid);
        case 258:
            return QVariant::fromValue(r.kind);
        case 259:
            return special ? QVariant() : QVariant(r.nickname);
        case 260:
            return special ? QVariant() : QVariant(r.color);
        case 261:
            return special ? QVariant() : QVariant::fromValue(brevont::domain::Achievement(r.achievement));
        case 262:
            return special ? QVariant() : QVariant(r.flair);
        case 263:
            return special ? QVariant() : QVariant::fromValue(brevont::domain::AdminLevel(r.level));
        case 264:
            // The default of -1 matches no row. A change of current sends no dataChanged, so set
            // it before a view reads the model.
            return index.row() == current;
        default:
            return {};
        }
    }
    bool canFetchMore(const QModelIndex& parent) const override
    {
        // The cast keeps a signed count from being compared with an unsigned size. Rows have no
        // children, so a valid parent never has more to fetch.
        return !parent.isValid() && static_cast<std::size_t>(shown) < all.size();
    }
    void fetchMore(const QModelIndex& parent) override
    {
        if (!canFetchMore(parent))
            return;
        // Counted after the guard, so a request made when everything is already shown leaves the
        // number alone.
        ++fetches;
        const int n = std::min(page, int(all.size()) - shown);
        // The last row is inclusive: with 10 shown and a page of 10 this announces rows 10 to 19.
        // shown may grow only between the begin and end calls, because views read rowCount() when
        // the insertion ends.
        beginInsertRows(QModelIndex(), shown, shown + n - 1);
        shown += n;
        endInsertRows();
    }
    // Puts a row above those shown and raises shown with it, so no visible row drops out at the
    // end. Persistent indexes move down by one, which the click test relies on.
    void prepend(const SuggestionRow& row)
    {
        beginInsertRows(QModelIndex(), 0, 0);
        all.insert(all.begin(), row);
        ++shown;
        endInsertRows();
    }
    // Starts over with people numbered from uid 100. A page larger than the crowd shows everybody
    // at once: fill(5, 1000) leaves 5 rows and nothing to fetch. current and fetches keep their
    // values.
    void fill(int people, int pageSize)
    {
        beginResetModel();
        all.clear();
        for (int i = 0; i < people; ++i)
            all.push_back({ MentionType::User, 100 + i, QStringLiteral("person%1").arg(i), Qt::darkGreen });
        page = pageSize;
        shown = std::min(pageSize, people);
        endResetModel();
    }

    std::vector<SuggestionRow> all;
    int shown = 0;
    int page = 1000;
    int current = -1;
    int fetches = 0;
};

// Rows are 36 high before scaling, so 1 and 5 rows take 36 and 180. Six would need 216 and forty
// 1440; both stop at the limit of 208.
TEST(MentionSuggestionViewTest, HeightFollowsTheRowCount)
{
    for (const auto& [rows, height] :
        { std::pair { 1, 36 }, std::pair { 5, 180 }, std::pair { 6, 208 }, std::pair { 40, 208 } }) {
        // Locals are destroyed in reverse order, so the view goes before the model it reads. Keep
        // the model declared first.
        PagedSuggestions model;
        model.fill(rows, 1000);
        ui::MentionSuggestionListView view;
        ui::MentionSuggestionListItemDelegate delegate(&view);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        EXPECT_EQ(view.sizeHint().height(), dpiScaledY(height)) << rows;
    }
    // Asked before it has a model, the view answers and a wheel event does nothing.
    ui::MentionSuggestionListView bare;
    EXPECT_EQ(bare.sizeHint(), QSize(dpiScaledX(16), 0));
    // An angle delta of -120 is one notch of an ordinary wheel, downwards. sendEvent() delivers it
    // before returning, so a handler that needs a model would fail right here.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&bare, &wheel);
}

TEST(MentionSuggestionViewTest, ReachingTheEndFetchesOnePageAtATime)
{
    PagedSuggestions model;
    // Thirty people, ten shown. The view is 208 high, and rows of 36 can touch such a window at
    // seven places at most, with one cut at the top and one at the bottom; hence the limit of 7
    // live rows.
    model.fill(30, 10);
    ui::MentionSuggestionListView view;
    ui::MentionSuggestionListItemDelegate delegate(&view);
    // Without padding the offsets checked below come from row heights and the view's height alone.
    view.setBottomPadding(0);
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.resize(view.sizeHint());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Gives pending layout work time to run, so that a page requested too early would be counted
    // before the check for zero.
    QTest::qWait(10);
    EXPECT_LE(view.liveRowCount(), 7);
    EXPECT_EQ(model.fetches, 0);
    // Row 9 is the last of the ten loaded, so reaching it asks for one page and the model grows
    // from 10 to 20.
    view.scrollTo(model.index(9, 0));
    EXPECT_EQ(model.fetches, 1);
    EXPECT_EQ(model.rowCount(), 20);
    // Moving within the page that came does not ask again.
    view.scrollTo(model.index(12, 0));
    EXPECT_EQ(model.fetches, 1);
    // Row 19 is now the last one loaded, which brings rows 20 to 29. At row 29 nothing is left, so
    // the count stays at 2.
    view.scrollTo(model.index(19, 0));
    EXPECT_EQ(model.fetches, 2);
    view.scrollTo(model.index(29, 0));
    EXPECT_EQ(model.fetches, 2);
    EXPECT_FALSE(model.canFetchMore(QModelIndex()));
    // Only rows in or near the window have widgets: after the jump to the end the last row has one
    // and the first has none.
    EXPECT_NE(view.rowWidget(29), nullptr);
    EXPECT_EQ(view.rowWidget(0), nullptr);
    EXPECT_LE(view.liveRowCount(), 7);

    // A row above the view comes to its bottom edge; one already in view does not move it.
    view.scrollTo(model.index(10, 0));
    // Row 10 ends at 11 x 36 = 396; less the view's 208 that gives an offset of 188. Row 9 spans
    // 324 to 360, inside 188 to 396, so the next scrollTo() must change nothing.
    EXPECT_EQ(view.scrollOffset(), 11 * dpiScaledY(36) - dpiScaledY(208));
    const int offset = view.scrollOffset();
    view.scrollTo(model.index(9, 0));
    EXPECT_EQ(view.scrollOffset(), offset);
}

TEST(MentionSuggestionViewTest, RowsMeasureAndReuseWithoutLeftovers)
{
    using Item = ui::MentionSuggestionListItem;
    const QString longName(80, QLatin1Char('W'));
    // Eighty wide letters run into the upper limit of the width; the single letter below falls
    // back to the lower one.
    EXPECT_EQ(Item::calculateSize(longName, QString(), false, false, false).width(), dpiScaledX(575));
    EXPECT_EQ(
        Item::calculateSize(QStringLiteral("a"), QString(), false, false, false).width(), dpiScaledX(180));
    // The name has to lie between both limits, with and without the three extras. Otherwise the
    // clamping would swallow part of the 102 that the extras add together.
    const QString name = QStringLiteral("MediumLengthName");
    EXPECT_EQ(Item::calculateSize(name, QString(), true, true, true).width()
            - Item::calculateSize(name, QString(), false, false, false).width(),
        dpiScaledX(32 + 50 + 20));
    EXPECT_EQ(Item::calculateSize(name, QString(), false, false, false).height(), dpiScaledY(36));

    PagedSuggestions model;
    // The markup in the nickname must come back letter for letter and not be taken as formatting.
    // all and shown are set without a model reset, which works because no view is attached yet.
    model.all = { { MentionType::User, 7, QStringLiteral("<b>gina</b>"), Qt::darkRed, 5,
                      QStringLiteral("star"), 1 },
        { MentionType::Here } };
    model.shown = 2;
    ui::MentionSuggestionListItemDelegate delegate;
    QWidget parent;
    QStyleOptionViewItem option;
    QWidget* widget = delegate.createEditor(&parent, option, model.index(0, 0));
    auto* item = qobject_cast<Item*>(widget);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->nickname(), QStringLiteral("<b>gina</b>"));
    EXPECT_TRUE(item->showsAchievement());
    EXPECT_TRUE(item->showsFlair());
    EXPECT_TRUE(item->showsAdminIcon());
    EXPECT_TRUE(item->description().isEmpty());
    // The delegate keeps the widget instead of deleting it, and the next createEditor() hands out
    // the same pointer. Everything gina's row had set must therefore be overwritten or cleared for
    // the group word.
    delegate.destroyEditor(widget, QModelIndex());
    QWidget* again = delegate.createEditor(&parent, option, model.index(1, 0));
    EXPECT_EQ(again, widget);
    EXPECT_EQ(item->nickname(), QStringLiteral("@here"));
    EXPECT_EQ(item->description(), QStringLiteral("Notify everyone in the room"));
    EXPECT_FALSE(item->showsAchievement());
    EXPECT_FALSE(item->showsFlair());
    EXPECT_FALSE(item->showsAdminIcon());

    // Left clicks name the row they were made for, even after rows came in above it.
    QSignalSpy clicks(&delegate, &ui::MentionSuggestionListItemDelegate::itemClicked);
    QTest::mouseClick(item, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 0);
    // The item was made for row 1; this insertion moves that row to 2. A row number remembered as
    // a plain integer would report the wrong suggestion.
    model.prepend(SuggestionRow { MentionType::All });
    QTest::mouseClick(item, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toModelIndex().row(), 2);
    delegate.destroyEditor(again, QModelIndex());
}

TEST(MentionEditorEventFilterTest, TakesOnlyTheSteeringKeysAndReportsTheWindow)
{
    QWidget window;
    auto* editor = new QWidget(&window);
    auto* field = new QLineEdit(editor);
    window.show();
    auto* popup = new QWidget(&window);
    popup->show();
    auto* filter = new ui::MentionEditorEventFilter(popup, editor, &window, field);
    QSignalSpy keys(filter, &ui::MentionEditorEventFilter::keyPressed);
    QSignalSpy hidden(filter, &ui::MentionEditorEventFilter::hidden);
    QSignalSpy updated(filter, &ui::MentionEditorEventFilter::updated);

    struct KeyCase
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        bool taken;
    };
    // Return, Up and Down are taken with any of the modifiers tried, and also on auto-repeat.
    // Key_Enter is the keypad's own key code, not another name for Key_Return, and it passes
    // through like Tab, Escape and letters.
    const KeyCase cases[] = { { Qt::Key_Return, Qt::NoModifier, false, true },
        { Qt::Key_Return, Qt::ShiftModifier, false, true }, { Qt::Key_Up, Qt::ControlModifier, false, true },
        { Qt::Key_Down, Qt::NoModifier, true, true }, { Qt::Key_Enter, Qt::KeypadModifier, false, false },
        { Qt::Key_Tab, Qt::NoModifier, false, false }, { Qt::Key_Escape, Qt::NoModifier, false, false },
        { Qt::Key_A, Qt::NoModifier, false, false } };
    for (const KeyCase& c : cases) {
        keys.clear();
        // Built by hand so that the auto-repeat flag can be set. The release that follows must not
        // add a second signal, hence the same count again.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.autoRepeat);
        QCoreApplication::sendEvent(field, &press);
        EXPECT_EQ(keys.count(), c.taken ? 1 : 0) << c.key;
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers);
        QCoreApplication::sendEvent(field, &release);
        EXPECT_EQ(keys.count(), c.taken ? 1 : 0) << c.key;
    }

    // A closed pop-up waiting for its deletion takes no keys.
    keys.clear();
    popup->hide();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(keys.count(), 0);
    popup->show();

    // Without a key source nothing is taken.
    auto* quiet = new ui::MentionEditorEventFilter(popup, editor, &window, nullptr);
    QSignalSpy quietKeys(quiet, &ui::MentionEditorEventFilter::keyPressed);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(quietKeys.count(), 0);

    window.move(window.pos() + QPoint(10, 10));
    // Whether move() alone brings an event depends on the platform; this one guarantees at least
    // one report. The resize below is only sent as an event, the window keeps its size, and so
    // exactly one report is expected.
    QMoveEvent move(QPoint(1, 1), QPoint(0, 0));
    QCoreApplication::sendEvent(&window, &move);
    EXPECT_GE(updated.count(), 1);
    updated.clear();
    QResizeEvent resize(QSize(300, 200), QSize(200, 100));
    QCoreApplication::sendEvent(&window, &resize);
    EXPECT_EQ(updated.count(), 1);
    editor->hide();
    EXPECT_GE(hidden.count(), 1);
    const int hides = hidden.count();
    delete field; // a destroyed key source is ignored from then on
    QKeyEvent late(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // Sent to the editor because the field no longer exists; the filter must not reach for the
    // deleted key source while handling it.
    QCoreApplication::sendEvent(editor, &late);
    window.hide();
    EXPECT_GT(hidden.count(), hides);
}

TEST(FollowToMentionPopupTest, FixedWidthAndOneRequestPerClick)
{
    QWidget window;
    ui::FollowToMentionPopup popup(&window);
    // The 10 is added after the scaling, so it stays 10 at every DPI. The equal minimum hint keeps
    // a layout from squeezing the pop-up below this width.
    EXPECT_EQ(popup.sizeHint().width(), dpiScaledX(451) + 10);
    EXPECT_EQ(popup.minimumSizeHint(), popup.sizeHint());
    EXPECT_EQ(popup.text(), QStringLiteral("You must follow this room to \u2018mention\u2019 someone"));
    QSignalSpy joins(&popup, &ui::FollowToMentionPopup::joinRequested);
    QTest::mouseClick(popup.button(), Qt::LeftButton);
    QTest::mouseClick(popup.button(), Qt::LeftButton);
    EXPECT_EQ(joins.count(), 2);
}

TEST(MentionPopupShots, SuggestionsAndFollowToMention)
{
    testsupport::registerBundledFonts();
    core::Core::Services services;
    services.userProfilePictureRepository
        = std::make_shared<ui::helpers::DefaultUserProfilePictureRepository>();
    // Declared before the window, so the published services outlive the widgets that draw profile
    // pictures through them. services has been moved from and is not to be used again.
    testsupport::PublishedCore core(std::move(services));

    QWidget window;
    window.resize(520, 320);
    window.setAutoFillBackground(true);
    PagedSuggestions model;
    model.all
        = { { MentionType::User, 7, QStringLiteral("gina"), QColor(0x2F, 0x6F, 0xB0), 12, QString(), 1 },
              { MentionType::User, 8, QStringLiteral("Hal9000"), QColor(0x8A, 0x3F, 0xA0) },
              { MentionType::User, 9, QStringLiteral("harriet_the_great"), QColor(0x1F, 0x8F, 0x4F), 0,
                  QString(), 2 },
              { MentionType::All }, { MentionType::Admins }, { MentionType::Here },
              { MentionType::User, 10, QStringLiteral("hugo"), Qt::darkRed } };
    // All seven rows are loaded, so no fetch happens during the picture. They would need 252, so
    // the view stops at 208 and cuts the sixth row.
    model.shown = 7;
    model.current = 1;
    auto* list = new ui::MentionSuggestionList(&window);
    auto* view = new ui::MentionSuggestionListView(list);
    view->setBottomPadding(0);
    auto* delegate = new ui::MentionSuggestionListItemDelegate(view);
    view->setItemDelegate(delegate);
    view->setModel(&model);
    list->addWidget(view);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    list->show();
    QTest::qWait(20);
    // No layout manages the list, so it has to be given its size by hand, after the wait has let
    // the rows settle.
    list->resize(list->sizeHint());
    list->move(20, 20);
    QTest::qWait(50);
    testsupport::saveShot(&window, QStringLiteral("mention_suggestion_popup"));
    EXPECT_EQ(view->height(), dpiScaledY(208));

    // Clears the window for the second picture and takes the view away while its model is alive;
    // the model is declared after the window and would otherwise be destroyed first.
    delete list;
    ui::FollowToMentionPopup popup(&window);
    popup.resize(popup.sizeHint());
    popup.move(20, 120);
    popup.show();
    QTest::qWait(50);
    testsupport::saveShot(&window, QStringLiteral("follow_to_mention_popup"));
}

} // namespace
