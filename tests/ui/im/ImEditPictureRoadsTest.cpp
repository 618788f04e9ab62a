// The editor's picture roads: a file chosen in the dialog (the folder kept, a vanished file or a
// cancel sending nothing) and a pasted picture sent only after a yes.

#include "ui/im/ImEditPictureRoads.h"

#include "duzi/base/Reply.h"
#include "support/NullSettingsRepository.h"
#include "support/ShellServices.h"
#include "ui/widgets/OpenFileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// An editor with the picture button and paste signals, recording its button's look.
class PictureRoadsEditor : public QWidget
{
    Q_OBJECT

public:
    // Every value the button's look was set to, in order, so a test can see both the change and
    // the return.
    QList<int> variants;

signals:
    void imageButtonClicked();
    void imagePasted(const QString& imageFilePath);

public slots:
    void setImageButtonVariant(int variant) { variants << variant; }
};

class PictureRoadsSettings : public testsupport::ShellSettings
{
public:
    QString chatlogImageDir() const override { return folder; }
    void setChatlogImageDir(const QString& value) override { folder = value; }
    // Starts at the temporary folder, which differs from the folder of the test's own pictures, so
    // a stored change can be told from none.
    QString folder = QDir::tempPath();
};

class ImEditPictureRoadsTest : public ::testing::Test
{
protected:
    // The asker is global and its lambda refers to a test's local variables, so it must be removed
    // even when an ASSERT ends the test early.
    ~ImEditPictureRoadsTest() override { ui::widgets::setOpenFileNameAsker({}); }

    // Declared before the services, whose set-up lambda reads this pointer while the fixture is
    // being constructed, and so also destroyed after them.
    std::shared_ptr<PictureRoadsSettings> settings = std::make_shared<PictureRoadsSettings>();
    testsupport::ShellServices services { [this](core::Core::Services& s) {
        s.applicationSettingsRepository = settings.get();
    } };
    QTemporaryDir dir;
};

TEST_F(ImEditPictureRoadsTest, AChosenFileIsSentAndItsFolderKept)
{
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("cat.png"));
    const QString vanishing = dir.filePath(QStringLiteral("gone.png"));
    // Both files must exist at first; one of them is removed later, while the question is open.
    // They stay empty, as nothing here depends on their content.
    for (const QString& path : { picture, vanishing }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case
    {
        const char* name;
        // No value stands for a cancelled dialog.
        std::optional<QString> answer;
        bool deleteFirst;
        QStringList sent;
        QString folder;
    };
    // The folder changes in the first case alone: a vanished file and a cancel both leave the
    // stored folder as it was.
    const Case cases[] = {
        { "chosen", picture, false, { picture }, QDir(dir.path()).absolutePath() },
        { "deleted before the answer", vanishing, true, {}, QDir::tempPath() },
        { "cancelled", std::nullopt, false, {}, QDir::tempPath() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case stores a new folder, so each case has to start from the same one again.
        settings->folder = QDir::tempPath();
        PictureRoadsEditor editor;
        ui::im::ImEditPictureRoads roads;
        roads.bindEditor(&editor);
        QString caption;
        QString openedIn;
        // Takes the place of the real dialog and notes what it was asked with. It captures this
        // pass's variables by reference, and the next pass installs a new one.
        ui::widgets::setOpenFileNameAsker([&](QWidget*, const QString& title, const QString& directory,
                                              const QString&, duzi::base::Reply<QString>* reply) {
            caption = title;
            openedIn = directory;
            if (c.deleteFirst)
                QFile::remove(*c.answer);
            // Answered on a later turn, as the dialog does.
            if (c.answer)
                reply->setValue(*c.answer);
            // A cancel finishes the reply without ever setting a value.
            reply->finishLater();
        });
        QSignalSpy sent(&roads, &ui::im::ImEditPictureRoads::sendingImage);
        emit editor.imageButtonClicked();
        // The reply has not finished yet, so the button shows its open state, 1. It goes back to 0
        // once the answer arrives, whatever the answer is.
        EXPECT_EQ(editor.variants, QList<int> { 1 });
        QTRY_COMPARE(editor.variants, (QList<int> { 1, 0 }));
        EXPECT_EQ(caption, QStringLiteral("Select an image"));
        // The dialog opens in the folder held by the settings.
        EXPECT_EQ(openedIn, QDir::tempPath());
        QStringList paths;
        for (const auto& args : sent)
            paths << args.at(0).toString();
        EXPECT_EQ(paths, c.sent);
        EXPECT_EQ(settings->folder, c.folder);
    }
}

// The conversation going away rejects the dialog it opened: nothing is sent to the next one.
TEST_F(ImEditPictureRoadsTest, ADialogRejectedForItsConversationSendsNothing)
{
    QWidget conversation;
    // Owned by the conversation through setParent(), so it is not deleted here.
    auto* editor = new PictureRoadsEditor;
    editor->setParent(&conversation);
    QWidget elsewhere;
    conversation.show();
    ui::im::ImEditPictureRoads roads;
    roads.bindEditor(editor);
    QSignalSpy sent(&roads, &ui::im::ImEditPictureRoads::sendingImage);
    emit editor->imageButtonClicked();
    // No asker is installed in this test, so a real dialog opens beneath the conversation. The
    // QPointer turns null when the dialog is deleted, which the last check waits for.
    QPointer<QFileDialog> dialog = conversation.findChild<QFileDialog*>(QStringLiteral("KvFileDialog"));
    ASSERT_TRUE(dialog);
    // Another widget's turn leaves it open.
    ui::helpers::rejectFileDialogOf(&elsewhere);
    EXPECT_TRUE(dialog->isVisible());
    ui::helpers::rejectFileDialogOf(&conversation);
    // Rejection ends like a cancel: the button returns to 0 and no picture goes out.
    QTRY_COMPARE(editor->variants, (QList<int> { 1, 0 }));
    EXPECT_EQ(sent.count(), 0);
    QTRY_VERIFY(!dialog);
}

TEST_F(ImEditPictureRoadsTest, APastedPictureGoesOnlyAfterAYes)
{
    for (bool yes : { true, false }) {
        SCOPED_TRACE(yes);
        PictureRoadsEditor editor;
        ui::im::ImEditPictureRoads roads;
        roads.bindEditor(&editor);
        QSignalSpy sent(&roads, &ui::im::ImEditPictureRoads::sendingImage);
        // Nothing to ask with: nothing sent.
        emit editor.imagePasted(QStringLiteral("/tmp/pasted.png"));
        EXPECT_EQ(sent.count(), 0);

        // Holds the reply that the confirmation hands out, so the test can decide when and how the
        // question is answered.
        duzi::base::Reply<bool>* pending = nullptr;
        QString asked;
        roads.setPasteConfirmation([&](const QString& path, QWidget* over) {
            // The question must be placed over the editor the picture was pasted into.
            EXPECT_EQ(over, &editor);
            asked = path;
            pending = new duzi::base::Reply<bool>();
            return pending;
        });
        emit editor.imagePasted(QStringLiteral("/tmp/pasted.png"));
        ASSERT_TRUE(pending);
        EXPECT_EQ(asked, QStringLiteral("/tmp/pasted.png"));
        // Asking alone sends nothing; the picture waits until the reply finishes.
        EXPECT_EQ(sent.count(), 0);
        pending->setValue(yes);
        pending->finishLater();
        QTRY_COMPARE(sent.count(), yes ? 1 : 0);
        if (yes) {
            // After a yes, the path that goes out is exactly the one that was pasted.
            EXPECT_EQ(sent.first().at(0).toString(), QStringLiteral("/tmp/pasted.png"));
        }
    }
}

} // namespace

#include "ImEditPictureRoadsTest.moc"
