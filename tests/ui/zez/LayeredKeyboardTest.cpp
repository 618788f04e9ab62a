// The keyboard and the pointer while cards lie over a window: every card with a field takes the
// keys typed to the window, none of them reach the message box beneath, the focus comes back when
// the card goes, and a press that began before a card showed is not the card's.

#include "diduda/FlatButton.h"
#include "ui/report/TellMoreWidget.h"
#include "ui/rooms/howto/HowToWidget.h"
#include "ui/settings/TwoStepVerificationPages.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/ZezInfoMessage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// What the card's fields hold, in child order.
QString typedInto(const QWidget* card)
{
    QString text;
    for (const QLineEdit* edit : card->findChildren<QLineEdit*>())
        text += edit->text();
    for (const QTextEdit* edit : card->findChildren<QTextEdit*>())
        text += edit->toPlainText();
    return text;
}

QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}

bool layerIsUp(QWidget* window)
{
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(window);
    // Presented, and past the moment in which a key was meant for what lay there before.
    return layer && layer->presenter()->currentWidget() && layer->presenter()->currentWidget()->isArmed()
        && layer->presenter()->isIdle();
}

// A conversation window: a message box with the keyboard and a send button.
class LayeredKeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(1000, 700);
        auto* layout = new QVBoxLayout(window_.get());
        messageBox_ = new QLineEdit(window_.get());
        messageBox_->setObjectName(QStringLiteral("messageBox"));
        sendButton_ = new QPushButton(QStringLiteral("Send"), window_.get());
        layout->addStretch();
        layout->addWidget(messageBox_);
        layout->addWidget(sendButton_);
        QObject::connect(messageBox_, &QLineEdit::returnPressed, messageBox_, [this] { sent_ = messageBox_->text(); });
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        messageBox_->setFocus();
        type("hi bob");
        ASSERT_EQ(messageBox_->text(), "hi bob");
    }
    void TearDown() override
    {
        for (ui::zez::LayeredWidget* card : ui::zez::LayeredWidget::allLayeredWidgets())
            delete card;
        window_.reset();
    }
    // Where the display sends keys: the window with the keyboard, which is the layer's own window
    // when a compositor lets the layer be one.
    QWindow* keyWindow() const
    {
        QWindow* focused = QGuiApplication::focusWindow();
        return focused ? focused : window_->windowHandle();
    }
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(keyWindow(), c.toLatin1());
    }
    void key(Qt::Key k) { QTest::keyClick(keyWindow(), k); }

    std::unique_ptr<QWidget> window_;
    QLineEdit* messageBox_ = nullptr;
    QPushButton* sendButton_ = nullptr;
    QString sent_;
};

TEST_F(LayeredKeyboardTest, CardsWithAFieldTakeTheKeysAndGiveTheFocusBack)
{
    struct Row
    {
        const char* name;
        std::function<ui::zez::LayeredWidget*()> make;
        const char* typed;
        QString (*expected)(const QString&);
    } rows[] = {
        { "report details", [] { return new ui::report::TellMoreWidget(true); }, "He spams",
            [](const QString& t) { return t.trimmed(); } },
        { "two-step phone", [] { return new ui::settings::SetupPhone(); }, "2025550123", &digitsOf },
        { "two-step code", [] { return new ui::settings::SetupOtp(); }, "123456", &digitsOf },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QPointer<ui::zez::LayeredWidget> card = row.make();
        card->showOver(messageBox_);
        // Keys typed at once, the card still fading in, are the card's already.
        type("x");
        QTRY_VERIFY(layerIsUp(window_.get()));
        ASSERT_TRUE(card->isAncestorOf(QApplication::focusWidget()))
            << "focus on " << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
        type(row.typed);
        key(Qt::Key_Return);
        EXPECT_EQ(row.expected(typedInto(card)), row.expected(QLatin1Char('x') + QString::fromLatin1(row.typed)));
        EXPECT_EQ(messageBox_->text(), "hi bob");
        EXPECT_TRUE(sent_.isEmpty()) << "sent " << qPrintable(sent_);

        // Tab goes round the card's own controls.
        for (int i = 0; i < 8; ++i) {
            key(Qt::Key_Tab);
            ASSERT_TRUE(card && card->isAncestorOf(QApplication::focusWidget())) << "after " << i + 1 << " Tabs";
        }

        card->reject();
        QTRY_COMPARE(QApplication::focusWidget(), messageBox_);
        type("!");
        EXPECT_EQ(messageBox_->text(), "hi bob!");
        messageBox_->setText("hi bob");
        QTRY_VERIFY(!ui::zez::LayeredBackground::existingFor(window_.get()));
    }
}

TEST_F(LayeredKeyboardTest, CardsWithoutAFieldTakeTheKeysThemselves)
{
    struct Row
    {
        const char* name;
        std::function<ui::zez::LayeredWidget*()> make;
    } rows[] = {
        { "server message", [] {
             auto* card = new ui::zez::ZezInfoMessage;
             card->setText(QStringLiteral("A new version is ready."));
             return card;
         } },
        { "room walkthrough", [] { return new ui::rooms::HowToWidget; } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QPointer<ui::zez::LayeredWidget> card = row.make();
        card->showOver(window_.get());
        QTRY_VERIFY(layerIsUp(window_.get()));
        EXPECT_EQ(QApplication::focusWidget(), card.data());
        type("ok");
        EXPECT_EQ(messageBox_->text(), "hi bob");
        key(Qt::Key_Escape);
        QTRY_VERIFY(!card || card->isFinished() || !card->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), messageBox_);
        QTRY_VERIFY(!ui::zez::LayeredBackground::existingFor(window_.get()));
    }
}

TEST_F(LayeredKeyboardTest, AKeyHeldDownBeforeTheCardIsNotTheCards)
{
    // Through the window, as the platform delivers a held key.
    const auto repeat = [this](Qt::Key key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(keyWindow(), &event);
    };
    const auto release = [this](Qt::Key key, const QString& text) {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(keyWindow(), &event);
    };
    // A letter held down as the details card comes: its repeats fill neither field.
    QTest::sendKeyEvent(QTest::Press, keyWindow(), Qt::Key_X, 'x', Qt::NoModifier);
    ASSERT_EQ(messageBox_->text(), "hi bobx");
    QPointer<ui::zez::LayeredWidget> details = new ui::report::TellMoreWidget(true);
    details->showOver(window_.get());
    QTRY_VERIFY(layerIsUp(window_.get()));
    for (int i = 0; i < 3; ++i)
        repeat(Qt::Key_X, QStringLiteral("x"));
    release(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(typedInto(details), "");
    EXPECT_EQ(messageBox_->text(), "hi bobx");
    // Keys pressed on the card are its own, repeats included.
    QTest::sendKeyEvent(QTest::Press, keyWindow(), Qt::Key_Y, 'y', Qt::NoModifier);
    repeat(Qt::Key_Y, QStringLiteral("y"));
    release(Qt::Key_Y, QStringLiteral("y"));
    EXPECT_EQ(typedInto(details), "yy");
    details->reject();
    QTRY_VERIFY(!ui::zez::LayeredBackground::existingFor(window_.get()));

    // The Return that sent a line is still held down as a message comes: its repeats and its
    // release answer nothing, and nothing is sent twice.
    QTRY_COMPARE(QApplication::focusWidget(), messageBox_);
    QTest::sendKeyEvent(QTest::Press, keyWindow(), Qt::Key_Return, '\r', Qt::NoModifier);
    EXPECT_EQ(sent_, "hi bobx");
    sent_.clear();
    auto* message = new ui::zez::ZezInfoMessage;
    message->setButtons({ QStringLiteral("Ok") });
    QSignalSpy answered(message, &ui::zez::LayeredWidget::finished);
    message->showOver(window_.get());
    QTRY_VERIFY(layerIsUp(window_.get()));
    repeat(Qt::Key_Return, QStringLiteral("\r"));
    release(Qt::Key_Return, QStringLiteral("\r"));
    QCoreApplication::processEvents();
    EXPECT_EQ(answered.count(), 0);
    EXPECT_TRUE(sent_.isEmpty());
}

} // namespace
