// Pictures of the sign-in pages' shared buttons and of the error bubble over a sign-in blue page
// (./dev shots).

#include "support/Shots.h"
#include "ui/auth/AuthPagePasswordLogin.h"
#include "ui/auth/ErrorPopupWidget.h"
#include "ui/auth/helpers/AuthButton.h"
#include "ui/controls/NicknameComboBox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

namespace {

// Renders sign-in widgets on a shown page, saves pictures of them, and checks pixels, geometry and
// visible texts against what was drawn. Both tests follow the same path: build a 710 by 500 page,
// show it, wait until it is exposed and has settled, save a shot, then inspect it. The first test
// puts the shared buttons and an error bubble on a plain blue page and later moves the same bubble
// towards a corner. The second takes one password page through empty, filled, error and
// right-to-left states; each state builds on the one before, so its steps can't be reordered.
TEST(AuthWidgetsShots, ButtonsAndErrorBubble)
{
    testsupport::registerBundledFonts();
    QWidget page;
    page.setObjectName(QStringLiteral("AuthWidgetsShotsPage"));
    // The object name in the selector limits the blue to the page itself; a bare background rule
    // would also reach the child widgets and spoil the pixel checks below.
    page.setStyleSheet(QStringLiteral("#AuthWidgetsShotsPage { background: #1795D2; }"));
    page.resize(710, 500);

    diduda::FlatButton* back = ui::auth::helpers::makeBackButton(&page);
    back->move(20, 20);
    back->adjustSize();

    ui::auth::helpers::AuthButton* first = ui::auth::helpers::makeAuthButton(
        &page, QStringLiteral(":/resources/images/common/error_bubble_close_button"));
    first->setText(QStringLiteral("Continue with an icon"));
    first->move(204, 90);
    ui::auth::helpers::AuthButton* second = ui::auth::helpers::makeAuthButton(&page, QString());
    second->setText(QStringLiteral("Continue without one"));
    second->move(204, 140);

    diduda::FlatButton* small = ui::auth::helpers::makeSmallOutlineButton(&page);
    small->setText(QStringLiteral("Resend code"));
    small->adjustSize();
    small->move(310, 200);
    diduda::FlatButton* smallOn = ui::auth::helpers::makeSmallOutlineButton(&page);
    smallOn->setText(QStringLiteral("Resend code"));
    smallOn->setEnabled(true);
    smallOn->adjustSize();
    smallOn->move(310, 230);

    auto* edit = new QLineEdit(&page);
    edit->setGeometry(204, 400, 302, 37);
    page.show();

    // A guarded pointer, because closing a bubble deletes its handle; the delete at the end is
    // then harmless even if that has happened.
    QPointer<ui::auth::ErrorPopupWidget> popup = new ui::auth::ErrorPopupWidget(&page);
    popup->setRadius(4);
    // The field spans x 204 to 505, so its integer centre is 354, and 4 px above its top at 400 is
    // 396: the arrow's tip should land on (354, 396).
    const QPoint anchor(edit->geometry().center().x(), edit->y() - 4);
    popup->showAt(anchor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    testsupport::flushLayouts();
    // The checks read the picture back from the saved shot, so what is tested is what was written.
    QImage shot = testsupport::loadShot(testsupport::saveShot(&page, QStringLiteral("buttons-and-error-bubble")));
    ASSERT_FALSE(shot.isNull());
    // "Resend code" is listed twice because both small buttons carry it.
    EXPECT_TRUE(testsupport::showsInOrder(&page,
        { QStringLiteral("Back"), QStringLiteral("Continue with an icon"), QStringLiteral("Continue without one"),
            QStringLiteral("Resend code"), QStringLiteral("Resend code"),
            QStringLiteral("Oops, we didn't recognise those login details.\nPlease review them and try again.") }));
    // The sign-in buttons: 37 high, #DDF3FF without a border, the text centred in both.
    for (const auto* button : { first, second }) {
        // The first sample below lies at mid-height near the right end, beyond the centred text;
        // the second lies just under the top edge, where a border or stray text would change the
        // colour.
        EXPECT_EQ(button->height(), 37);
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, &page, button, QPoint(button->width() - 24, 18)), QColor(QStringLiteral("#DDF3FF"))));
        EXPECT_TRUE(testsupport::sameColour(
            testsupport::shotPixel(shot, &page, button, QPoint(button->width() / 2, 1)), QColor(QStringLiteral("#DDF3FF"))));
    }
    // The bubble: #FBF1AC, its arrow's tip on the anchor (bottom centre), above the field.
    const auto* bubble = page.findChild<QWidget*>(QStringLiteral("ErrorPopupFrame2"));
    ASSERT_NE(bubble, nullptr);
    EXPECT_NEAR(bubble->geometry().center().x(), anchor.x(), 1);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge where
    // the tip ends.
    EXPECT_NEAR(bubble->geometry().bottom() + 1, anchor.y(), 1);
    EXPECT_TRUE(testsupport::sameColour(
        testsupport::shotPixel(shot, &page, bubble, QPoint(12, bubble->height() / 2)), QColor(QStringLiteral("#FBF1AC")), 4));
    // The picture is read directly with page coordinates, which needs one picture pixel per page
    // unit. The arrow is narrow this close to its tip and blends with the blue behind it, hence a
    // looser tolerance than for the body.
    EXPECT_TRUE(testsupport::sameColour(
        shot.pixelColor(anchor + QPoint(0, -3)), QColor(QStringLiteral("#FBF1AC")), 12)) << "the arrow reaches the anchor";

    // The same handle is shown a second time, and the bubble pointer found above is used again, so
    // this part relies on setText and showAt keeping the same frame.
    popup->setText(QStringLiteral("That nickname is already taken."));
    popup->showAt(QPoint(60, 60));
    testsupport::flushLayouts();
    shot = testsupport::loadShot(testsupport::saveShot(&page, QStringLiteral("error-bubble-near-top-left")));
    ASSERT_FALSE(shot.isNull());
    // Too near the corner for its size: it narrows and stays 10 px inside the page, text unclipped.
    EXPECT_GE(bubble->x(), 10);
    EXPECT_GE(bubble->y(), 10);
    // The arrow still stands under the point's x.
    EXPECT_TRUE(testsupport::sameColour(
        shot.pixelColor(60, bubble->geometry().bottom() - 2), QColor(QStringLiteral("#FBF1AC")), 12));
    const auto* text = bubble->findChild<QWidget*>(QStringLiteral("ErrorPopupTextLabel"));
    ASSERT_NE(text, nullptr);
    // heightForWidth is what the wrapped text needs at the label's present width; a smaller label
    // would cut off lines.
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    EXPECT_TRUE(testsupport::showsInOrder(bubble, { QStringLiteral("That nickname is already taken.") }));
    // Deleted while the page still lives. If the page went first, the handle would linger until
    // deferred deletes are run.
    delete popup.data();
}

} // namespace

namespace {

// Paints a vertical blue gradient behind the password page, in place of the stacked widget's own
// painting.
class AuthPagePasswordShotsBackground : public QStackedWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The gradient ends at the current height and is rebuilt on every paint, so it spans the
        // widget at any size.
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(QStringLiteral("#1895D2")));
        gradient.setColorAt(1, QColor(QStringLiteral("#116C99")));
        painter.fillRect(rect(), gradient);
    }
};

TEST(AuthWidgetsShots, PasswordPageWithListAndError)
{
    testsupport::registerBundledFonts();
    AuthPagePasswordShotsBackground stack;
    stack.resize(710, 500);
    auto* page = new ui::auth::AuthPagePasswordLogin(&stack);
    stack.addWidget(page);
    stack.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stack));
    // Without a window manager (Xvfb) nothing activates it: the application does.
    QApplication::setActiveWindow(&stack);
    EXPECT_FALSE(testsupport::saveShot(&stack, QStringLiteral("password-page-empty")).isEmpty());

    // The list has to be in place before a nickname is selected: selecting "alice" is what brings
    // "pw-alice" into the password field checked below.
    page->setCredentials(
        { { "alice", "pw-alice", true }, { "alex", QString(), false }, { "bob", "x", true } });
    page->selectNickname(QStringLiteral("alice"));
    page->setLoginButtonEnabled(true);
    auto* box = page->findChild<ui::controls::NicknameComboBox*>(QStringLiteral("LoginNicknameLineEdit"));
    // Emitting the box's own signal opens the list without depending on where its arrow is drawn.
    emit box->showAllNicknames();
    ASSERT_TRUE(testsupport::waitUntilStill(&stack)) << "colour transitions end";
    EXPECT_FALSE(testsupport::saveShot(&stack, QStringLiteral("password-page-filled")).isEmpty());
    EXPECT_TRUE(testsupport::showsInOrder(&stack, { "Log In", "Remember me", "Login" }));
    const auto edits = page->findChildren<QLineEdit*>();
    // Matches text and echo mode together, so a password displayed in clear, or sitting in a
    // hidden field, does not count.
    const auto shows = [&](const QString& text, QLineEdit::EchoMode mode) {
        return std::any_of(edits.begin(), edits.end(),
            [&](const QLineEdit* e) { return e->isVisible() && e->echoMode() == mode && e->text() == text; });
    };
    EXPECT_TRUE(shows(QStringLiteral("alice"), QLineEdit::Normal));
    EXPECT_TRUE(shows(QStringLiteral("pw-alice"), QLineEdit::Password)) << "the remembered password";
    int lists = 0;
    // The list is not a child of the stack, so it is searched for among the application's windows.
    // Hidden top-level widgets are in that list too and must be skipped.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != &stack) {
            ASSERT_TRUE(testsupport::waitUntilStill(w));
            const QImage list
                = testsupport::loadShot(testsupport::saveShot(w, QStringLiteral("password-page-nickname-list")));
            ASSERT_FALSE(list.isNull());
            // The chosen nickname's row (the first) is shaded, the next one is white.
            EXPECT_FALSE(testsupport::sameColour(list.pixelColor(list.width() - 40, 28), Qt::white, 8));
            EXPECT_TRUE(testsupport::sameColour(list.pixelColor(list.width() - 40, 64), Qt::white));
            ++lists;
        }
    }
    EXPECT_EQ(lists, 1) << "the nickname list shows as a window of its own";
    box->hidePopup();

    page->showError(
        QStringLiteral("Oops, we didn't recognise those login details.\nPlease review them and try again."));
    ASSERT_TRUE(testsupport::waitUntilStill(&stack));
    EXPECT_FALSE(testsupport::saveShot(&stack, QStringLiteral("password-page-error")).isEmpty());
    EXPECT_TRUE(testsupport::shownTexts(&stack).contains(
        QStringLiteral("Oops, we didn't recognise those login details.\nPlease review them and try again.")));

    // Set on the page alone; child widgets without a direction of their own inherit it.
    page->setLayoutDirection(Qt::RightToLeft);
    testsupport::flushLayouts();
    ASSERT_TRUE(testsupport::waitUntilStill(&stack));
    EXPECT_FALSE(testsupport::saveShot(&stack, QStringLiteral("password-page-right-to-left")).isEmpty());
    // Mirrored: "Back" stands in the right half.
    const QWidget* back = nullptr;
    // Compares the "text" property, so the button is found whatever its class. Hidden widgets with
    // the same text are passed over.
    for (const QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisible() && w->property("text").toString() == QStringLiteral("Back"))
            back = w;
    ASSERT_TRUE(back);
    // The position is mapped to the stack because a widget's own x is relative to its parent.
    // Being past 355 puts even the button's left edge in the right half.
    EXPECT_GT(back->mapTo(&stack, QPoint(0, 0)).x(), stack.width() / 2);
}

} // namespace
