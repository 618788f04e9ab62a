// The nickname choosers: the index of the nickname clicked, how each card ends, the limit state, the
// size hint, the account row, and the keys and clicks they ignore.

#include "ui/auth/ChooseUsernameWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "ui/helpers/Dpi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Drives the login and sign-up nickname choosers, either as cards over a shown host window or,
// where only size and texts matter, as plain widgets on the stack. A card that ends deletes itself
// through a deferred delete, so the tests hold it in a QPointer, read its result first and then
// flush the deletes by hand. Buttons and texts are found by accessible name or by part of their
// text, through the helper functions below.
class ChooserHost
{
public:
    QWidget window;
    ChooserHost()
    {
        window.resize(710, 500);
        window.show();
    }
};

// Collects the buttons whose accessible name is exactly one of the names, in child order.
// Duplicate names each yield their own button, and callers index the result as if it followed the
// order of the nicknames.
QList<diduda::FlatButton*> chooserNicknameButtons(QWidget* card, const QStringList& names)
{
    QList<diduda::FlatButton*> buttons;
    for (auto* button : card->findChildren<diduda::FlatButton*>()) {
        if (names.contains(button->accessibleName()))
            buttons << button;
    }
    return buttons;
}

// Returns null when no FlatButton has exactly this accessible name; the cancel and close test
// relies on that to look further.
diduda::FlatButton* chooserButton(QWidget* card, const char* accessibleName)
{
    for (auto* button : card->findChildren<diduda::FlatButton*>()) {
        if (button->accessibleName() == QLatin1String(accessibleName))
            return button;
    }
    return nullptr;
}

// Returns the first match or null. Hidden texts are found as well, so a result says nothing about
// visibility.
diduda::PlainText* chooserTextContaining(QWidget* card, const QString& part)
{
    for (auto* text : card->findChildren<diduda::PlainText*>()) {
        if (text->text().contains(part))
            return text;
    }
    return nullptr;
}

// The same click ends the two cards differently: choosing an existing nickname accepts a login but
// leaves the sign-up with a false result.
TEST(ChooseUsernameWidgetTest, AClickedNicknameReportsItsPositionAndEndsTheCardByFlow)
{
    for (bool login : { true, false }) {
        SCOPED_TRACE(login);
        ChooserHost host;
        // The two card classes are siblings, so one branch is cast to the base class to give the
        // conditional expression a common type.
        QPointer<ui::auth::ChooseUsernameWidget> card = login
            ? static_cast<ui::auth::ChooseUsernameWidget*>(new ui::auth::ChooseUsernameLoginWidget)
            : new ui::auth::ChooseUsernameSignUpWidget(0);
        // "alice" appears twice so that the position matters: clicking the third button must
        // report 2, where a search by name would report 0.
        const QStringList names { "alice", "bob", "alice" };
        card->setUsernames(names);
        QSignalSpy chosen(card.data(), &ui::auth::ChooseUsernameWidget::usernameChosen);
        QSignalSpy finished(card.data(), &ui::auth::ChooseUsernameWidget::finished);
        card->showOver(&host.window);
        const QList<diduda::FlatButton*> buttons = chooserNicknameButtons(card, names);
        ASSERT_EQ(buttons.size(), 3);
        QTest::mouseClick(buttons.at(2), Qt::LeftButton);
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);
        EXPECT_EQ(chosen.at(0).at(1).toString(), "alice");
        EXPECT_EQ(finished.count(), 1);
        // The card must outlive the click, since its result is read after it has finished; only
        // the flush below deletes it.
        ASSERT_TRUE(card);
        EXPECT_EQ(card->result(), login);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(card);
    }
}

// One button serves both states. Below the limit it accepts the card; at the limit it has another
// caption and ends the card with a false result.
TEST(ChooseUsernameWidgetTest, TheCreateButtonCreatesOnlyBelowTheLimit)
{
    for (bool canCreate : { true, false }) {
        SCOPED_TRACE(canCreate);
        ChooserHost host;
        QPointer<ui::auth::ChooseUsernameSignUpWidget> card = new ui::auth::ChooseUsernameSignUpWidget(3);
        card->setUsernames({ "alice", "bob" });
        card->setCanCreateAccount(canCreate);
        QSignalSpy accepted(card.data(), &ui::auth::ChooseUsernameWidget::accepted);
        card->showOver(&host.window);
        // The accessible name stays the same in both states, so this lookup works even when the
        // caption offers a different phone number.
        auto* create = chooserButton(card, "Create Additional Account (Button)");
        EXPECT_EQ(create->findChild<diduda::PlainText*>()->text(),
            canCreate ? "CREATE ADDITIONAL ACCOUNT" : "USE A DIFFERENT PHONE NUMBER");
        // The lookup also sees hidden texts, so below the limit no text of the card may contain
        // this title at all.
        EXPECT_EQ(chooserTextContaining(card, "Maximum accounts reached") != nullptr, !canCreate);
        QTest::mouseClick(create, Qt::LeftButton);
        EXPECT_EQ(accepted.count(), canCreate ? 1 : 0);
        EXPECT_TRUE(card->isFinished());
        EXPECT_EQ(card->result(), canCreate);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(ChooseUsernameWidgetTest, CancelAndCloseReject)
{
    for (const char* name : { "Cancel (Button)", "Close (X) Button" }) {
        SCOPED_TRACE(name);
        ChooserHost host;
        QPointer<ui::auth::ChooseUsernameSignUpWidget> card = new ui::auth::ChooseUsernameSignUpWidget(1);
        card->setUsernames({ "alice" });
        card->showOver(&host.window);
        QWidget* button = chooserButton(card, name);
        // chooserButton looks only at FlatButtons; a name it doesn't find is searched for among
        // the IconedButtons.
        if (!button) {
            for (auto* iconed : card->findChildren<diduda::IconedButton*>()) {
                if (iconed->accessibleName() == QLatin1String(name))
                    button = iconed;
            }
        }
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(card->isFinished());
        EXPECT_FALSE(card->result());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(ChooseUsernameWidgetTest, KeysAndClicksBesideTheCardLeaveItOpen)
{
    ChooserHost host;
    QPointer<ui::auth::ChooseUsernameLoginWidget> card = new ui::auth::ChooseUsernameLoginWidget;
    card->setUsernames({ "alice", "bob" });
    card->showOver(&host.window);
    EXPECT_FALSE(card->closesOnOutsideClick());
    EXPECT_FALSE(card->handlesKeys());
    for (int key : { Qt::Key_Return, Qt::Key_Enter })
        QTest::keyClick(card.data(), Qt::Key(key));
    QTest::mouseClick(&host.window, Qt::LeftButton, {}, QPoint(2, 2));
    // Flushing here makes the next check meaningful: a card that had closed itself would now be
    // deleted and the pointer null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->isFinished());
    // Ends the card explicitly, so that the flush deletes it while the host window still exists.
    card->reject();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ChooseUsernameWidgetTest, TheHeightHintCountsTheNicknames)
{
    const auto s = [](int v) { return ui::helpers::dpiScaledY(v); };
    for (int n : { 0, 1, 5 }) {
        SCOPED_TRACE(n);
        ui::auth::ChooseUsernameSignUpWidget card(4);
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << QStringLiteral("user%1").arg(i);
        card.setUsernames(names);
        // Nicknames are 37 high with 8 between them, plus a fixed 240. Before scaling that gives
        // 232 for none, 277 for one and 32 + 185 + 240 = 457 for five. With none the gap term is
        // negative, which is expected. Each part is scaled separately, since scaling the sum could
        // round differently.
        EXPECT_EQ(card.sizeHint(), QSize(ui::helpers::dpiScaledX(458), (n - 1) * s(8) + n * s(37) + s(240)));
        EXPECT_EQ(card.minimumSizeHint(), card.sizeHint());
        // The card has not been shown yet, so it must have taken its hinted size already when the
        // nicknames were set.
        EXPECT_EQ(card.size(), card.sizeHint());
    }
}

// Methods 0 to 2 have an icon and the "linked to this" text, 3 and 4 only the text, and 5 neither.
TEST(ChooseUsernameWidgetTest, OnlyProvidersHaveAnIconAndTheRowHidesWhatItHas)
{
    for (int method : { 0, 1, 2, 3, 4, 5 }) {
        SCOPED_TRACE(method);
        ui::auth::ChooseUsernameSignUpWidget card(method);
        card.setAccountText(QStringLiteral("<b>alice@example.test</b>"));
        card.show();
        // Only direct children count; an image nested inside one of the buttons would otherwise be
        // taken for the row's icon.
        auto* icon = card.findChild<diduda::MultiStateImageWidget*>(QString(), Qt::FindDirectChildrenOnly);
        EXPECT_EQ(icon != nullptr, method <= 2);
        auto* account = chooserTextContaining(&card, "alice@example.test");
        ASSERT_TRUE(account);
        // The account text contains tags on purpose: with the plain format they are shown as typed
        // and not interpreted.
        EXPECT_EQ(account->textFormat(), Qt::PlainText);
        card.setAccountRowVisible(false);
        EXPECT_FALSE(account->isVisible());
        if (icon) {
            EXPECT_FALSE(icon->isVisible());
        }
        EXPECT_EQ(chooserTextContaining(&card, "linked to this") != nullptr, method <= 4);
    }
}

// Puts "[xx] " before every text.
class ChooserPseudoTranslator : public QTranslator
{
public:
    // Ignores context and plural count and leaves placeholders in the source untouched, so numbers
    // can still be filled in afterwards.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("[xx] ") + QString::fromUtf8(source);
    }
    // A translator with nothing loaded reports itself empty, and installing an empty one sends no
    // language change, so the card would never update its texts.
    bool isEmpty() const override { return false; }
};

TEST(ChooseUsernameWidgetTest, ALanguageChangeKeepsTheStateAndTheCountInTheLimitText)
{
    ui::auth::ChooseUsernameSignUpWidget card(2);
    card.setUsernames({ "a", "b", "c", "d", "e" });
    card.setCanCreateAccount(false);
    ASSERT_TRUE(
        chooserTextContaining(&card, "maximum number (5) of accounts you can create using this Apple"));
    ChooserPseudoTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The language change reaches top-level widgets as a posted event, so the texts are still the
    // old ones until this runs.
    QCoreApplication::sendPostedEvents();
    auto* limit = chooserTextContaining(&card, "(5)");
    // The text is copied now because removing the translator below makes the card write its
    // original texts again. The checks wait until after the removal.
    const QString limitText = limit ? limit->text() : QString();
    const bool titleTranslated = chooserTextContaining(&card, "[xx] Maximum accounts reached") != nullptr;
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(limitText.startsWith("[xx] You\u2019ve reached")) << limitText.toStdString();
    EXPECT_TRUE(titleTranslated);
}

} // namespace
