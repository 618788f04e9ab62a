/*
 * Shows one QFileDialog at a time and reports its outcome through a Reply object instead of
 * blocking. The Reply-returning functions create the dialog with createFileDialog, then hand it to
 * answerWhenDialogEnds, which wires up completion and opens it. A function-local QPointer tracks
 * the current dialog, so creating a new one or calling a close function can reject it, and that
 * rejection completes the pending reply without a value. The callback version of
 * getSaveFileNameAsync first consults a replaceable asker and otherwise wraps the reply version.
 */
#include "ui/widgets/SaveFileDialog.h"

#include "duzi/base/Reply.h"

#include <QPointer>

#include <memory>

namespace ui::widgets {

namespace {

SaveFileNameAsker& saveFileNameAsker()
{
    static SaveFileNameAsker asker;
    return asker;
}

QPointer<QFileDialog>& openFileDialog()
{
    static QPointer<QFileDialog> dialog;
    return dialog;
}

// Completes `reply` once the dialog ends: with the chosen files read by `value` when accepted,
// without a value otherwise. A dialog destroyed with its parent never says it finished; its reply
// then completes without a value too.
template <typename T>
void answerWhenDialogEnds(
    QFileDialog* dialog, duzi::base::Reply<T>* reply, std::function<T(const QStringList&)> value)
{
    // Shared by both handlers: a finished dialog is later destroyed as well, and the flag keeps
    // the second signal from completing the reply again.
    auto answered = std::make_shared<bool>(false);
    QPointer<duzi::base::Reply<T>> guarded(reply);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, guarded, answered, value](int result) {
        if (*answered || !guarded)
            return;
        *answered = true;
        // The value has to be set before finishing, since its presence is how a subscriber tells
        // acceptance from a cancel.
        if (result == QDialog::Accepted)
            guarded->setValue(value(dialog->selectedFiles()));
        guarded->finishLater();
    });
    // This handler captures no dialog pointer, because the dialog is already being torn down when
    // destroyed is emitted.
    QObject::connect(dialog, &QObject::destroyed, [guarded, answered] {
        if (*answered || !guarded)
            return;
        *answered = true;
        guarded->finishLater();
    });
    dialog->open();
}

QString firstSelectedFile(const QStringList& files)
{
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

void setSaveFileNameAsker(SaveFileNameAsker asker)
{
    saveFileNameAsker() = std::move(asker);
}

QFileDialog* createFileDialog(QWidget* parent, const QString& caption, const QString& directory,
    const QString& filter, QFileDialog::FileMode mode)
{
    // Rejected before the pointer is overwritten, so that the earlier dialog's reply completes;
    // afterwards nothing here could reach that dialog.
    if (QFileDialog* earlier = openFileDialog())
        earlier->reject();
    auto* dialog = new QFileDialog(parent, caption, directory, filter);
    dialog->setFileMode(mode);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowFlag(Qt::Tool, true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("KvFileDialog"));
    // AnyFile accepts a name that does not exist yet, so it alone selects saving.
    dialog->setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    openFileDialog() = dialog;
    return dialog;
}

duzi::base::Reply<QString>* getSaveFileNameAsync(
    QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
{
    auto* reply = new duzi::base::Reply<QString>();
    answerWhenDialogEnds<QString>(
        createFileDialog(parent, caption, directory, filter, QFileDialog::AnyFile), reply, &firstSelectedFile);
    return reply;
}

duzi::base::Reply<QString>* openExistingFileDialog(
    QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
{
    auto* reply = new duzi::base::Reply<QString>();
    answerWhenDialogEnds<QString>(
        createFileDialog(parent, caption, directory, filter, QFileDialog::ExistingFile), reply, &firstSelectedFile);
    return reply;
}

duzi::base::Reply<QStringList>* getOpenFileNamesAsync(
    QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
{
    auto* reply = new duzi::base::Reply<QStringList>();
    answerWhenDialogEnds<QStringList>(createFileDialog(parent, caption, directory, filter, QFileDialog::ExistingFiles),
        reply, [](const QStringList& files) { return files; });
    return reply;
}

void getSaveFileNameAsync(QWidget* parent, const QString& caption, const QString& defaultFile,
    const QString& filter, SaveFileNameDone done)
{
    if (saveFileNameAsker()) {
        saveFileNameAsker()(parent, caption, defaultFile, filter, std::move(done));
        return;
    }
    duzi::base::Reply<QString>* reply = getSaveFileNameAsync(parent, caption, defaultFile, filter);
    // A cancelled dialog leaves the reply without a value, which the callback receives as an empty
    // path.
    reply->subscribe(reply, [done](duzi::base::Reply<QString>* answer) {
        if (done)
            done(answer->hasValue() ? answer->value() : QString());
    });
}

void closeFileDialogOf(QObject* ancestor)
{
    QFileDialog* dialog = openFileDialog();
    if (!dialog || !ancestor)
        return;
    // The search covers the whole subtree and goes by object name, so this string must stay equal
    // to the one set in createFileDialog.
    if (ancestor->findChildren<QFileDialog*>(QStringLiteral("KvFileDialog")).contains(dialog))
        dialog->reject();
}

void closeFileDialog()
{
    if (QFileDialog* dialog = openFileDialog())
        dialog->reject();
}

} // namespace ui::widgets
