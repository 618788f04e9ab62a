// The kept Tab order: a window's panels in the order named, whatever order their controls were
// made in, and however many keys other windows took before.

#include "diduda/FocusOrder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

QWidget* control(QWidget* parent, const QString& name)
{
    auto* w = new QLineEdit(parent);
    w->setObjectName(name);
    parent->layout()->addWidget(w);
    return w;
}

QWidget* panel(QWidget* window)
{
    auto* p = new QWidget(window);
    new QHBoxLayout(p);
    window->layout()->addWidget(p);
    return p;
}

QStringList tabs(QWidget* from, Qt::Key key, int count)
{
    from->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(
            QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

void showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST(FocusOrder, TabGoesThroughThePanelsInTheirOrderAfterKeysInAnotherWindow)
{
    // Another window takes Tabs first: the order is still put back for each Tab in this one.
    auto other = std::make_unique<QWidget>();
    new QHBoxLayout(other.get());
    QWidget* a = control(other.get(), QStringLiteral("a"));
    control(other.get(), QStringLiteral("b"));
    ASSERT_NO_FATAL_FAILURE(showActive(other.get()));
    tabs(a, Qt::Key_Tab, 2);

    auto window = std::make_unique<QWidget>();
    new QHBoxLayout(window.get());
    QWidget* left = panel(window.get());
    QWidget* middle = panel(window.get());
    QWidget* right = panel(window.get());
    // The middle one's control made first, as rows filled in later are not.
    control(middle, QStringLiteral("m"));
    QWidget* l1 = control(left, QStringLiteral("l1"));
    control(left, QStringLiteral("l2"));
    control(right, QStringLiteral("r"));
    diduda::keepFocusOrder(window.get(), [=] { return QList<QWidget*> { left, middle, right }; });
    ASSERT_NO_FATAL_FAILURE(showActive(window.get()));
    EXPECT_EQ(tabs(l1, Qt::Key_Tab, 4), (QStringList { "l2", "m", "r", "l1" }));
    EXPECT_EQ(tabs(l1, Qt::Key_Backtab, 4), (QStringList { "r", "m", "l2", "l1" }));
    // A control made later in the left panel reads with it.
    control(left, QStringLiteral("l3"))->show();
    EXPECT_EQ(tabs(l1, Qt::Key_Tab, 5), (QStringList { "l2", "l3", "m", "r", "l1" }));
}

TEST(FocusOrder, AWidgetHandingItsFocusOnStandsRightBeforeTheOneItHandsTo)
{
    auto window = std::make_unique<QWidget>();
    new QHBoxLayout(window.get());
    QWidget* first = panel(window.get());
    QWidget* second = panel(window.get());
    QWidget* f1 = control(first, QStringLiteral("f1"));
    QWidget* box = control(second, QStringLiteral("box"));
    control(second, QStringLiteral("send"));
    // Made last, so at the chain's end: Tab from the window's last stop would land on it and so
    // in the box again.
    auto* hands = new QWidget(second);
    hands->setFocusProxy(box);
    diduda::keepFocusOrder(window.get(), [first, second] { return QList<QWidget*> { first, second }; });
    ASSERT_NO_FATAL_FAILURE(showActive(window.get()));
    EXPECT_EQ(tabs(f1, Qt::Key_Tab, 3), (QStringList { "box", "send", "f1" }));
    EXPECT_EQ(hands->focusProxy(), box);
}

} // namespace
