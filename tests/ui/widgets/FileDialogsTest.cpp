// The asynchronous file dialogs: one at a time, replies that complete after the dialog ends (with a
// value only when accepted), closing by ancestor, and a dialog that goes with its parent.

#include "ui/widgets/OpenFileDialog.h"
#include "ui/widgets/SaveFileDialog.h"

#include "duzi/base/Reply.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What a reply ended with: nothing yet, or whether it had a value and which.
template <typename T> struct FileDialogOutcome
{
    bool done = false;
    bool hasValue = false;
    T value {};
};

// The outcome is shared between the subscription's lambda and the test, so it stays readable after
// the reply and the dialog are gone. Only the outcome is returned; the reply pointer is not kept.
template <typename T>
std::shared_ptr<FileDialogOutcome<T>> watchFileDialogReply(duzi::base::Reply<T>* reply, QObject* context)
{
    auto outcome = std::make_shared<FileDialogOutcome<T>>();
    reply->subscribe(context, [outcome](duzi::base::Reply<T>* r) {
        outcome->done = true;
        outcome->hasValue = r->hasValue();
        // Read without checking hasValue first: after a cancel the outcome holds whatever value()
        // gives then, which the first test expects to be empty.
        outcome->value = r->value();
    });
    return outcome;
}

// Takes the first visible top-level QFileDialog with the expected object name, or null when there
// is none. A dialog that is already hidden but not yet deleted is passed over, so while one dialog
// closes and another opens the visible one is found.
QFileDialog* openKvFileDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget);
            dialog && dialog->objectName() == QLatin1String("KvFileDialog") && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

TEST(FileDialogs, AnAcceptedSaveAnswersAfterTheDialogAndACancelAnswersWithout)
{
    QTemporaryDir folder;
    QWidget parent;
    parent.show();
    QObject context;
    auto saved = watchFileDialogReply(
        ui::widgets::getSaveFileNameAsync(&parent, "Save As", folder.path(), "Image (*.png)"), &context);
    QFileDialog* dialog = openKvFileDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Tool));
    const QString path = QDir(folder.path()).filePath("picture.png");
    // The folder is fresh, so picture.png does not exist and accepting has no overwrite question
    // to ask, which would hold the test up.
    dialog->selectFile(path);
    // As the dialog's own button does.
    QMetaObject::invokeMethod(dialog, "accept");
    // The accept has already run by now, yet the reply must still be open: it may complete only
    // once the event loop runs, which the wait on the next line provides.
    EXPECT_FALSE(saved->done);
    QTRY_VERIFY(saved->done);
    EXPECT_TRUE(saved->hasValue);
    EXPECT_EQ(saved->value, path);

    auto opened = watchFileDialogReply(
        ui::widgets::getOpenFileNamesAsync(&parent, "Choose", folder.path(), QString()), &context);
    dialog = openKvFileDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
    // Rejecting stands for the user's cancel: the reply still has to complete, but with hasValue
    // false and an empty list.
    dialog->reject();
    QTRY_VERIFY(opened->done);
    EXPECT_FALSE(opened->hasValue);
    EXPECT_TRUE(opened->value.isEmpty());
}

TEST(FileDialogs, ASecondDialogRejectsTheFirstAndClosingByAncestorLooksAtDescendantsOnly)
{
    QWidget parent;
    QWidget stranger;
    parent.show();
    QObject context;
    auto first = watchFileDialogReply(ui::widgets::getSaveFileNameAsync(&parent, "One", QString(), QString()), &context);
    // A QPointer turns null when the dialog is deleted, so the later wait proves that the first
    // dialog is really gone and not merely hidden.
    QPointer<QFileDialog> firstDialog = openKvFileDialog();
    // Asked while "One" is still open. Nobody closes the first dialog here, so its reply can only
    // end because this request rejected it.
    auto second = watchFileDialogReply(ui::widgets::getSaveFileNameAsync(&parent, "Two", QString(), QString()), &context);
    QTRY_VERIFY(first->done);
    EXPECT_FALSE(first->hasValue);
    QTRY_VERIFY(!firstDialog);
    ASSERT_TRUE(openKvFileDialog());
    // The title tells the two apart: a visible dialog that was still "One" would pass the check
    // above but not this one.
    EXPECT_EQ(openKvFileDialog()->windowTitle(), "Two");

    // The stranger is not an ancestor of the dialog's parent, so nothing may close. As replies
    // complete late, the events are processed before looking; otherwise a wrong close could go
    // unnoticed.
    ui::widgets::closeFileDialogOf(&stranger);
    QCoreApplication::processEvents();
    EXPECT_FALSE(second->done);
    ASSERT_TRUE(openKvFileDialog());
    // The widget the dialog was opened for counts as an ancestor, so this call ends it like a
    // cancel.
    ui::widgets::closeFileDialogOf(&parent);
    QTRY_VERIFY(second->done);
    EXPECT_FALSE(second->hasValue);

    // Without a parent there is no ancestor to close by, so this one is ended through
    // closeFileDialog(), which takes none.
    auto third = watchFileDialogReply(ui::widgets::getSaveFileNameAsync(nullptr, "Three", QString(), QString()), &context);
    ui::widgets::closeFileDialog();
    QTRY_VERIFY(third->done);
    EXPECT_FALSE(third->hasValue);
}

// The open-file question is the same one dialog as the others: it rejects a save dialog that is
// open, and a later one rejects it, each reply completing once, without a value.
TEST(FileDialogs, TheOpenFileDialogIsTheProcesssOneDialogToo)
{
    // With an empty asker set, getOpenFileNameAsync is expected to open a KvFileDialog of its own,
    // which the checks below look for.
    ui::widgets::setOpenFileNameAsker({});
    QWidget parent;
    parent.show();
    QObject context;
    // Counted instead of flagged, so that a reply which completes a second time shows up as 2.
    int saveAnswers = 0;
    auto* saveReply = ui::widgets::getSaveFileNameAsync(&parent, "Save As", QString(), QString());
    saveReply->subscribe(&context, [&saveAnswers](duzi::base::Reply<QString>*) { ++saveAnswers; });
    QPointer<QFileDialog> saveDialog = openKvFileDialog();
    ASSERT_TRUE(saveDialog);
    int openAnswers = 0;
    // Starts as true so that the false expected at the end can only have come from the reply.
    bool openHadValue = true;
    auto* openReply = ui::widgets::getOpenFileNameAsync(&parent, "Open File", QString(), QString());
    openReply->subscribe(&context, [&](duzi::base::Reply<QString>* reply) {
        ++openAnswers;
        openHadValue = reply->hasValue();
    });
    QTRY_VERIFY(!saveDialog);
    // Checked without a wait of its own: by the time the save dialog has been deleted, its reply
    // must already have completed.
    EXPECT_EQ(saveAnswers, 1);
    QFileDialog* openDialog = openKvFileDialog();
    ASSERT_TRUE(openDialog);
    EXPECT_EQ(openDialog->windowTitle(), "Open File");
    EXPECT_EQ(openDialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(openDialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(openDialog->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(openDialog->windowFlags().testFlag(Qt::Tool));
    // openDialog would dangle once the later request gets the dialog deleted; the guarded pointer
    // can still be asked.
    QPointer<QFileDialog> guarded(openDialog);
    auto later = watchFileDialogReply(ui::widgets::getSaveFileNameAsync(&parent, "Later", QString(), QString()), &context);
    QTRY_VERIFY(!guarded);
    QTRY_COMPARE(openAnswers, 1);
    EXPECT_FALSE(openHadValue);
    ui::widgets::closeFileDialog();
    QTRY_VERIFY(later->done);
    // Nothing answers twice once the dialogs are gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(openAnswers, 1);
    EXPECT_EQ(saveAnswers, 1);
}

// Deletes the parent under an open dialog, once for each way of asking, and expects a completion
// without a value and no reply left alive. The callback form is tried last, outside the table.
TEST(FileDialogs, ADialogThatGoesWithItsParentStillAnswers)
{
    ui::widgets::setOpenFileNameAsker({});
    // Each asker's reply: watched, and its completion told as done/has-value.
    using Ask = std::function<std::function<std::pair<bool, bool>()>(QWidget*, QObject*)>;
    // Generic because the replies differ in value type: one path for two of the askers, a list for
    // "open several". It hides the type behind a closure that reads the shared outcome each time
    // it is called, so the pair is current and not the state at the time of asking.
    auto watched = [](auto* reply, QObject* context) {
        auto outcome = watchFileDialogReply(reply, context);
        return std::function<std::pair<bool, bool>()>(
            [outcome] { return std::make_pair(outcome->done, outcome->hasValue); });
    };
    const std::vector<std::pair<const char*, Ask>> askers {
        { "save", [&](QWidget* parent, QObject* context) {
             return watched(ui::widgets::getSaveFileNameAsync(parent, "Save As", QString(), QString()), context);
         } },
        { "open several", [&](QWidget* parent, QObject* context) {
             return watched(ui::widgets::getOpenFileNamesAsync(parent, "Choose", QString(), QString()), context);
         } },
        { "open one", [&](QWidget* parent, QObject* context) {
             return watched(ui::widgets::getOpenFileNameAsync(parent, "Choose photo", QString(), QString()), context);
         } },
    };
    for (const auto& [name, ask] : askers) {
        SCOPED_TRACE(name);
        // The previous round's dialog has to be gone first, or the check after asking could find
        // that one.
        QTRY_VERIFY(!openKvFileDialog());
        // Taken before asking, so replies that live for other reasons do not count as left over.
        const int liveBefore = duzi::base::BaseReply::liveCount();
        auto parent = std::make_unique<QWidget>();
        parent->show();
        QObject context;
        const auto outcome = ask(parent.get(), &context);
        ASSERT_TRUE(openKvFileDialog());
        // The dialog is destroyed along with its parent; the test calls neither accept() nor
        // reject(), so the completion has to come from the destruction itself.
        parent.reset();
        QTRY_VERIFY(outcome().first);
        EXPECT_FALSE(outcome().second);
        // Completion alone is not enough: the reply must also be deleted, which may take some
        // turns of the event loop, hence up to five seconds of waiting.
        EXPECT_TRUE(QTest::qWaitFor([&] { return duzi::base::BaseReply::liveCount() == liveBefore; }, 5000))
            << duzi::base::BaseReply::liveCount() - liveBefore << " replies left";
    }

    // The callback form hears the same, as an empty path.
    auto parent = std::make_unique<QWidget>();
    parent->show();
    // The optional separates "not called yet" from "called with an empty path", which a plain
    // string could not.
    std::optional<QString> path;
    ui::widgets::getSaveFileNameAsync(parent.get(), "Save As", QString(), QString(),
        [&path](const QString& chosen) { path = chosen; });
    parent.reset();
    QTRY_VERIFY(path.has_value());
    EXPECT_TRUE(path->isEmpty());
}

} // namespace
