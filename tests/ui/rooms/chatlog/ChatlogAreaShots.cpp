// Pictures of the chat-log area with a floating edit box, its Hide Chat header and presentation
// banner, the banner expanded, and the whisper menu open, filtered and without a match.

#include "support/Shots.h"
#include "ui/rooms/chatlog/ChatlogAreaWidget.h"
#include "ui/rooms/chatlog/PresentationModeDescriptionWidget.h"
#include "ui/widgets/WhisperMenuWidget.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using ui::rooms::ChatlogAreaWidget;

QWidget* chatlogShotsStandIn(const QString& text, const QColor& colour, const QSize& fixed = QSize())
{
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    if (fixed.isValid())
        w->setFixedSize(fixed);
    auto* label = new QLabel(text, w);
    label->setStyleSheet(QStringLiteral("color: #707478; font-family: Roboto; font-size: 12px;"));
    (new QVBoxLayout(w))->addWidget(label, 0, Qt::AlignCenter);
    return w;
}

TEST(ChatlogAreaShots, AreaWithHeaderBannerAndEditBox)
{
    testsupport::registerBundledFonts();
    auto* editBox = chatlogShotsStandIn(QStringLiteral("(edit box)"), QColor("#EEF3F6"));
    editBox->setFixedHeight(40);
    ChatlogAreaWidget area(chatlogShotsStandIn(QStringLiteral("(chat log)"), QColor("#FAFAFA")), nullptr,
        editBox, chatlogShotsStandIn(QStringLiteral("(mic)"), QColor("#D0ECFA"), QSize(72, 40)));
    area.resize(520, 600);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.showEditBox();
    area.setHideChatButtonVisible(true);
    area.setPresentationBannerVisible(true);
    QTest::qWait(50);
    testsupport::saveShot(&area, QStringLiteral("area_collapsed_banner"));

    auto* banner = area.findChild<ui::rooms::PresentationModeDescriptionWidget*>();
    QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::qWait(400);
    testsupport::saveShot(&area, QStringLiteral("area_expanded_banner"));
}

TEST(ChatlogAreaShots, WhisperMenu)
{
    testsupport::registerBundledFonts();
    ChatlogAreaWidget area(
        chatlogShotsStandIn(QStringLiteral("(chat log)"), QColor("#FAFAFA")), nullptr, nullptr, nullptr);
    area.resize(520, 600);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    std::vector<ChatlogAreaWidget::WhisperMember> members;
    const QStringList names { QStringLiteral("alice"), QStringLiteral("Bob"), QStringLiteral("carol"),
        QStringLiteral("dave"), QStringLiteral("<b>erin</b>"), QStringLiteral("Albert"),
        QStringLiteral("zoe") };
    int id = 1001;
    for (const QString& name : names)
        members.push_back({ id++, name, id % 2 ? QColor("#1895D2") : QColor("#333333") });
    area.showWhisperMenu(members, true,
        [&area](int height) { return area.mapToGlobal(QPoint(11, area.height() - 60 - height)); });
    auto* menu = area.findChild<ui::widgets::WhisperMenuWidget*>();
    QTest::qWait(50);
    testsupport::saveShot(menu->frame(), QStringLiteral("whisper_all"));
    for (const QString& key : { QStringLiteral("a"), QStringLiteral("l") }) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        menu->eventFilter(menu->contentWidget(), &press);
    }
    QTest::qWait(50);
    testsupport::saveShot(menu->frame(), QStringLiteral("whisper_filtered"));
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("q"));
    menu->eventFilter(menu->contentWidget(), &press);
    QTest::qWait(50);
    testsupport::saveShot(menu->frame(), QStringLiteral("whisper_no_match"));
}

} // namespace
