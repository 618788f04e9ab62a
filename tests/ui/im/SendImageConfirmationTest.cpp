// "Send an image" over a window: its answers, the preview's size and orientation, files that give
// no picture, and the controller sending only what was confirmed and can be read.

#include "ui/im/SendImageConfirmation.h"

#include "tests/core/image/TestPictures.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/base/Reply.h"
#include "ui/im/ImEditMessageWidget.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/im/ImEditMessageWidgetController.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImageWriter>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

namespace {

quint32 confirmationCrc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A 1x1 PNG whose header claims another size.
QByteArray confirmationPngDeclaring(int width, int height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
    const int ihdr = bytes.indexOf("IHDR");
    const auto put32 = [&bytes](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
    };
    put32(ihdr + 4, quint32(width));
    put32(ihdr + 8, quint32(height));
    put32(ihdr + 4 + 13, confirmationCrc32(bytes.mid(ihdr, 4 + 13)));
    return bytes;
}

class SendImageConfirmationTest : public ::testing::Test
{
public:
    SendImageConfirmationTest()
    {
        window.resize(1000, 800);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QString picture(const QString& name, const QSize& size, QImageIOHandler::Transformations turn = {})
    {
        const QString path = dir.filePath(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QImageWriter writer(path);
        writer.setTransformation(turn);
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return path;
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    // Shows the overlay, acts on it and keeps its answer.
    void answer(const std::function<void(ui::zez::SendImageConfirmation*)>& act, std::optional<bool>& result)
    {
        auto* overlay = new ui::zez::SendImageConfirmation(picture(QStringLiteral("a.png"), QSize(50, 40)), &window);
        duzi::base::Reply<bool>* reply = overlay->showOver(&window);
        ASSERT_NE(reply, nullptr);
        QObject context;
        reply->subscribe(&context, [&](duzi::base::Reply<bool>* r) { result = r->hasValue() && r->value(); });
        QPointer<ui::zez::SendImageConfirmation> guard(overlay);
        QTRY_VERIFY(overlay->isVisible());
        act(overlay);
        QTRY_VERIFY(result.has_value());
        QTRY_VERIFY(!guard);
    }

    QTemporaryDir dir;
    QWidget window;
};

TEST_F(SendImageConfirmationTest, SendAcceptsAndEveryOtherWayOutCancels)
{
    const struct
    {
        const char* how;
        std::function<void(ui::zez::SendImageConfirmation*)> act;
        bool sends;
    } rows[] = {
        { "Return", [](auto* o) { QTest::keyClick(o, Qt::Key_Return); }, true },
        { "Enter", [](auto* o) { QTest::keyClick(o, Qt::Key_Enter); }, true },
        { "Send", [](auto* o) {
             QTest::mouseClick(o->template findChild<diduda::FlatButton*>(QStringLiteral("SendImageConfirmation_SendButton")), Qt::LeftButton);
         }, true },
        { "Escape", [](auto* o) { QTest::keyClick(o, Qt::Key_Escape); }, false },
        { "Cancel", [](auto* o) {
             QTest::mouseClick(o->template findChild<diduda::FlatButton*>(QStringLiteral("SendImageConfirmation_CancelButton")), Qt::LeftButton);
         }, false },
        { "cross", [](auto* o) {
             QTest::mouseClick(o->template findChild<diduda::IconedButton*>(QStringLiteral("SendImageConfirmation_CloseButton")), Qt::LeftButton);
         }, false },
        { "outside click", [this](auto*) {
             ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(&window);
             ASSERT_NE(layer, nullptr);
             QTest::mouseClick(layer->presenter(), Qt::LeftButton, {}, QPoint(5, 5));
         }, false },
    };
    for (const auto& row : rows) {
        std::optional<bool> result;
        answer(row.act, result);
        EXPECT_EQ(result, std::optional<bool>(row.sends)) << row.how;
    }
}

TEST_F(SendImageConfirmationTest, ThePreviewFillsSixTenthsOfTheWindowKeepingAspectAndUpright)
{
    const struct
    {
        const char* what;
        QString path;
        QSize shown;
    } rows[] = {
        // 600 x 480 is the box: small pictures grow into it, large ones shrink.
        { "small tall", picture(QStringLiteral("small.png"), QSize(10, 20)), QSize(240, 480) },
        { "large wide", picture(QStringLiteral("wide.png"), QSize(4000, 1000)), QSize(600, 150) },
        { "turned by its tag", picture(QStringLiteral("turned.jpg"), QSize(40, 20), QImageIOHandler::TransformationRotate90),
            QSize(240, 480) },
    };
    for (const auto& row : rows) {
        ui::zez::SendImageConfirmation overlay(row.path, &window);
        QTRY_VERIFY(!overlay.isPreparingPreview());
        EXPECT_EQ(overlay.preview().size() / overlay.preview().devicePixelRatio(), row.shown) << row.what;
    }
    ui::zez::SendImageConfirmation overlay(rows[0].path, &window);
    EXPECT_EQ(overlay.findChild<diduda::PlainText*>()->text(), QStringLiteral("Send an image"));
    EXPECT_EQ(overlay.findChild<diduda::FlatButton*>(QStringLiteral("SendImageConfirmation_SendButton"))->text(),
        QStringLiteral("Send"));
}

TEST_F(SendImageConfirmationTest, FilesThatGiveNoPictureShowNoPreview)
{
    const QString rows[] = {
        file(QStringLiteral("huge.png"), confirmationPngDeclaring(60000, 60000)),
        file(QStringLiteral("wide.png"), confirmationPngDeclaring(9000, 10)),
        file(QStringLiteral("text.png"), QByteArrayLiteral("not a picture")),
        // A 1x1 frame on a screen 9000 pixels wide, which the GIF reader decodes onto.
        file(QStringLiteral("screen.gif"), imagetest::gifOnScreen(9000, 1)),
        dir.filePath(QStringLiteral("gone.png")),
    };
    for (const QString& path : rows) {
        ui::zez::SendImageConfirmation overlay(path, &window);
        QTRY_VERIFY(!overlay.isPreparingPreview());
        EXPECT_TRUE(overlay.preview().isNull()) << path.toStdString();
    }
}

// A 40 Mpx photo is read and fitted while the window keeps answering, and the shown card grows
// around the preview once it is there.
TEST_F(SendImageConfirmationTest, ALargePhotoIsPreparedWhileTheWindowAnswers)
{
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(imagetest::writePicture(path, QSize(8000, 5000), "PNG"));
    auto* overlay = new ui::zez::SendImageConfirmation(path, &window);
    QPointer<ui::zez::SendImageConfirmation> guard(overlay);
    overlay->showOver(&window);
    const QSize before = overlay->size();
    const int turns = imagetest::eventLoopTurnsUntil([overlay] { return !overlay->isPreparingPreview(); });
    EXPECT_GT(turns, 10) << "the event loop stood still while the photo was prepared";
    ASSERT_FALSE(overlay->preview().isNull());
    EXPECT_EQ(overlay->preview().size() / overlay->preview().devicePixelRatio(), QSize(600, 375));
    EXPECT_GT(overlay->height(), before.height() + 300);
    overlay->reject();
    QTRY_VERIFY(!guard);
}

// The controller asks first and sends only a confirmed picture it can read.
TEST_F(SendImageConfirmationTest, OnlyAConfirmedReadablePictureIsSent)
{
    ui::im::ImEditMessageWidgetController controller;
    controller.widget()->setParent(&window);
    controller.widget()->setGeometry(0, 650, 1000, 140);
    controller.widget()->show();
    QSignalSpy sent(&controller, &ui::im::ImEditMessageWidgetController::sendingImage);
    const struct
    {
        const char* what;
        QString path;
        Qt::Key key;
        bool sends;
    } rows[] = {
        { "confirmed", picture(QStringLiteral("ok.png"), QSize(30, 30)), Qt::Key_Return, true },
        { "cancelled", picture(QStringLiteral("no.png"), QSize(30, 30)), Qt::Key_Escape, false },
        { "not a picture", file(QStringLiteral("fake.png"), QByteArrayLiteral("text")), Qt::Key_Return, false },
    };
    for (const auto& row : rows) {
        sent.clear();
        auto* data = new QMimeData;
        data->setUrls({ QUrl::fromLocalFile(row.path) });
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(controller.editor()->editField(), Qt::Key_V, Qt::ControlModifier);
        ui::zez::SendImageConfirmation* overlay = nullptr;
        QTRY_VERIFY((overlay = window.findChild<ui::zez::SendImageConfirmation*>()) != nullptr
            || (overlay = qobject_cast<ui::zez::SendImageConfirmation*>(QApplication::activeWindow())) != nullptr);
        QPointer<ui::zez::SendImageConfirmation> guard(overlay);
        QTRY_VERIFY(overlay->isVisible());
        QTest::keyClick(overlay, row.key);
        QTRY_VERIFY(!guard);
        if (row.sends) {
            QTRY_COMPARE(sent.count(), 1);
            EXPECT_EQ(sent.at(0).at(0).toString(), row.path);
        } else {
            // The reply lands on a later turn: let it, then nothing may have been sent.
            QObject turn;
            bool turned = false;
            QMetaObject::invokeMethod(&turn, [&] { turned = true; }, Qt::QueuedConnection);
            QTRY_VERIFY(turned);
            EXPECT_EQ(sent.count(), 0) << row.what;
        }
    }
    QApplication::clipboard()->clear();
}

} // namespace

namespace {

// A sent message with line breaks, loaded for editing, is saved with its words apart; a draft put
// back outside editing keeps its text as it was.
TEST(ImEditMessageWidgetControllerEditing, LineBreaksOfAnEditedMessageBecomeSpaces)
{
    const struct
    {
        const char* what;
        bool editing;
        QString loaded;
        QString saved;
    } rows[] = {
        { "line feed", true, QStringLiteral("hello\nworld"), QStringLiteral("hello world") },
        { "carriage return and line feed", true, QStringLiteral("one\r\ntwo\rthree"), QStringLiteral("one two three") },
        { "paragraph separators", true, QStringLiteral("a\u2028b\u2029c"), QStringLiteral("a b c") },
        { "one line", true, QStringLiteral("just this"), QStringLiteral("just this") },
        { "draft without breaks", false, QStringLiteral("draft text"), QStringLiteral("draft text") },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ui::im::ImEditMessageWidgetController controller;
        if (row.editing)
            controller.startEditing();
        controller.setText(row.loaded);
        EXPECT_EQ(controller.text(), row.saved);
        EXPECT_EQ(controller.isEditing(), row.editing);
    }
}

} // namespace
