// One row of the select-member menu: its tips, decided from the place the row gives its parts.

#include "ui/rooms/presenter/SelectMemberMenuParts.h"

#include "core/rooms/IgnoreList.h"
#include "core/rooms/Member.h"
#include "diduda/PlainText.h"
#include "ui/helpers/AdminLevel.h"
#include "ui/widgets/GiftWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>

namespace {

QSharedPointer<core::rooms::Member> member(
    const QString& nickname, brevont::domain::AdminLevel admin, int giftId = 0)
{
    brevont::domain::MemberData data;
    data.uid = 3001;
    data.nickname = nickname;
    data.adminLevel = admin;
    data.giftId = giftId;
    return QSharedPointer<core::rooms::Member>::create(data, QSharedPointer<core::rooms::IgnoreList>::create(nullptr));
}

// A row laid out at `width`, as the menu's list gives it.
struct RowHost
{
    explicit RowHost(const QSharedPointer<core::rooms::Member>& shown, int width)
    {
        auto* layout = new QHBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        row = new ui::rooms::SelectMemberMenuItem(shown);
        layout->addWidget(row);
        host.resize(width, 36);
        host.show();
        QApplication::processEvents();
    }
    diduda::PlainText* name() const { return row->findChild<diduda::PlainText*>(); }

    QWidget host;
    ui::rooms::SelectMemberMenuItem* row = nullptr;
};

// The program's own tip windows now shown (the toolkit's own tip label is left out).
QStringList shownOwnTips()
{
    QStringList texts;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() != Qt::ToolTip || w->objectName() == QLatin1String("qtooltip_label"))
            continue;
        for (const diduda::PlainText* text : w->findChildren<diduda::PlainText*>())
            texts << text->document()->toPlainText();
    }
    return texts;
}

TEST(SelectMemberMenuItemTips, TheNameTipFollowsTheWidthTheRowGivesTheName)
{
    // A name wider than a fresh label but narrower than a menu's row.
    const QString nickname = QStringLiteral("medium nickname here");
    const int advance = QFontMetrics(ui::rooms::SelectMemberMenuItem(member(nickname, {})).findChild<diduda::PlainText*>()->font())
                            .horizontalAdvance(nickname);
    ASSERT_GT(advance, 100);
    ASSERT_LT(advance, 150);

    RowHost wide(member(nickname, brevont::domain::AdminLevel::Regular), 211);
    EXPECT_GE(wide.name()->width(), advance);
    EXPECT_TRUE(wide.name()->toolTip().isEmpty()) << "the whole name shows";

    // Narrowed until the row cuts it: the whole name as its tip; widened again: none.
    wide.host.resize(120, 36);
    QApplication::processEvents();
    ASSERT_LT(wide.name()->width(), advance);
    EXPECT_EQ(wide.name()->toolTip(), nickname);
    wide.host.resize(211, 36);
    QApplication::processEvents();
    EXPECT_TRUE(wide.name()->toolTip().isEmpty());
}

TEST(SelectMemberMenuItemTips, TheAdminIconsTipIsTheProgramsOwn)
{
    RowHost admin(member(QStringLiteral("ann"), brevont::domain::AdminLevel::RoomAdmin), 211);
    auto* icon = admin.row->findChild<QLabel*>();
    ASSERT_TRUE(icon);
    ASSERT_TRUE(icon->isVisible());
    const QString description = ui::helpers::adminLevelDescription(1);
    EXPECT_EQ(icon->toolTip(), description);
    QHelpEvent ask(QEvent::ToolTip, icon->rect().center(), icon->mapToGlobal(icon->rect().center()));
    QApplication::sendEvent(icon, &ask);
    EXPECT_EQ(shownOwnTips(), QStringList { description });
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(icon, &leave);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shownOwnTips().isEmpty());
}

// The recent gift's tip names the member; without a nickname there is no tip.
TEST(SelectMemberMenuItemTips, TheGiftTipNeedsANickname)
{
    const struct
    {
        const char* nickname;
        const char* tip;
    } cases[] = { { "ann", "ann received Virtual Gift recently!" }, { "", "" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nickname);
        RowHost shown(member(QString::fromLatin1(c.nickname), brevont::domain::AdminLevel::Regular, 12), 211);
        auto* gift = shown.row->findChild<ui::widgets::GiftWidget*>();
        ASSERT_TRUE(gift);
        EXPECT_TRUE(gift->isVisible());
        EXPECT_EQ(gift->toolTip(), QString::fromLatin1(c.tip));
    }
}

} // namespace
