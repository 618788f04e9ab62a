#include "support/Shots.h"

#include "diduda/AnimationClock.h"
#include "diduda/GalleryPage.h"

#include "diduda/ComboBox.h"
#include "diduda/ComboBoxPopup.h"
#include "diduda/base/Translucency.h"

#include <QApplication>
#include <QPainter>
#include <gtest/gtest.h>

// The combo box in each state and with its pop-up open, to compare with the design.

namespace {

class ComboBoxShots : public ::testing::Test
{
protected:
    void SetUp() override { diduda::base::overrideTranslucentWindows(true); }
    void TearDown() override { diduda::base::overrideTranslucentWindows(std::nullopt); }

    void settle()
    {
        clock_.advance(1000);
        clock_.advance(1000);
    }

    testdiduda::ManualAnimationClock clock_;
};

diduda::ComboBox* shotComboBox(const QStringList& texts, int current)
{
    auto* box = new diduda::ComboBox();
    for (const QString& text : texts)
        box->addItem(text);
    box->setCurrentIndex(current);
    box->setFixedSize(180, 30);
    return box;
}

QPixmap shotDot(const QColor& color)
{
    QPixmap dot(16, 16);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    return dot;
}

TEST_F(ComboBoxShots, BoxStates)
{
    testdiduda::GalleryPage page(1000);
    page.add(new QLabel(QStringLiteral("normal / hover / pressed / disabled")));
    page.add(testdiduda::galleryModeRow(QStringLiteral("plain"), [](diduda::base::VisualState mode) {
        auto* box = shotComboBox({ QStringLiteral("English"), QStringLiteral("Deutsch") }, 0);
        box->setState(diduda::ButtonState(0, mode));
        if (mode == diduda::base::VisualState::Disabled)
            box->setEnabled(false);
        return box;
    }));
    page.add(
        testdiduda::galleryModeRow(QStringLiteral("no current item"), [](diduda::base::VisualState mode) {
            auto* box = shotComboBox({ QStringLiteral("English") }, -1);
            box->setState(diduda::ButtonState(0, mode));
            return box;
        }));
    page.add(
        testdiduda::galleryModeRow(QStringLiteral("long text, icon"), [](diduda::base::VisualState mode) {
            auto* box = new diduda::ComboBox();
            box->addItem(
                QStringLiteral("A microphone with a very long device name"), 1, shotDot(Qt::darkGreen));
            box->setCurrentIndex(0);
            box->setFixedSize(180, 30);
            box->setState(diduda::ButtonState(0, mode));
            return box;
        }));
    page.add(testdiduda::galleryModeRow(QStringLiteral("editable"), [](diduda::base::VisualState mode) {
        auto* box = shotComboBox({ QStringLiteral("alice"), QStringLiteral("bob") }, -1);
        box->setEditable(true);
        box->setPlaceholderText(QStringLiteral("Nickname"));
        if (mode != diduda::base::VisualState::Normal)
            box->setEditText(QStringLiteral("alice"));
        box->setState(diduda::ButtonState(0, mode));
        if (mode == diduda::base::VisualState::Disabled)
            box->setEnabled(false);
        return box;
    }));
    page.add(new QLabel(QStringLiteral("focused")));
    auto* focused = page.add(shotComboBox({ QStringLiteral("Focused") }, 0));
    page.show();
    QApplication::setActiveWindow(&page);
    focused->setFocus();
    settle();
    testsupport::saveShot(page.settle(), QStringLiteral("combo-box-states"));
}

TEST_F(ComboBoxShots, OpenPopup)
{
    const struct
    {
        const char* name;
        int radius;
        bool lastItem;
    } looks[] = { { "combo-popup", 0, false }, { "combo-popup-last-item", 0, true },
        { "combo-popup-radius-6", 6, true } };
    for (const auto& look : looks) {
        testdiduda::GalleryPage page(220);
        auto* box = page.add(shotComboBox({ QStringLiteral("Online"), QStringLiteral("Away"),
                                              QStringLiteral("Busy"), QStringLiteral("Invisible") },
            1));
        box->addItem(QStringLiteral("An entry wider than the box it drops from"), 9, shotDot(Qt::red));
        box->setPopupRadius(look.radius);
        if (look.lastItem)
            box->setLastItem(QStringLiteral("Add another"));
        page.settle();
        page.move(300, 200);
        page.show();
        box->showPopup();
        box->highlightItem(look.radius ? 0 : 2);
        settle();
        testsupport::saveShot(
            box->findChild<diduda::ComboBoxPopup*>()->frame(), QString::fromLatin1(look.name));
        box->hidePopup();
    }
}

// As the display really shows it: on an X server without a compositor the pop-up has no shadow.
TEST_F(ComboBoxShots, OpenPopupOnScreen)
{
    if (!testsupport::screenShotsAvailable())
        GTEST_SKIP() << "needs an X server (./dev shots)";
    diduda::base::overrideTranslucentWindows(std::nullopt);
    testdiduda::GalleryPage page(220);
    auto* box = page.add(shotComboBox({ QStringLiteral("Online"), QStringLiteral("Away") }, 0));
    box->setLastItem(QStringLiteral("Add another"));
    page.settle();
    page.move(300, 200);
    page.show();
    box->showPopup();
    box->highlightItem(1);
    settle();
    testsupport::saveScreenShot(QStringLiteral("combo-popup-on-screen"));
}

} // namespace
