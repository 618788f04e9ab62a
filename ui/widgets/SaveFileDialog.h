#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::widgets {

// Asks for a file to save to without blocking: `done` gets the chosen path, or an empty string when
// the user cancelled. The dialog is modal to the parent's window and never the platform's own.
using SaveFileNameDone = std::function<void(const QString& path)>;
void getSaveFileNameAsync(QWidget* parent, const QString& caption, const QString& defaultFile,
    const QString& filter, SaveFileNameDone done);

// Tests answer the question themselves; a null asker restores the dialog.
using SaveFileNameAsker = std::function<void(QWidget* parent, const QString& caption,
    const QString& defaultFile, const QString& filter, SaveFileNameDone done)>;
void setSaveFileNameAsker(SaveFileNameAsker asker);

// The same questions as replies (no parent, deleted after completing) that carry a value only
// when the user accepted the dialog, and complete on a later turn in every case: a cancel, a
// newer dialog, or the parent going away with the dialog.
duzi::base::Reply<QString>* getSaveFileNameAsync(
    QWidget* parent, const QString& caption, const QString& directory, const QString& filter);
duzi::base::Reply<QStringList>* getOpenFileNamesAsync(
    QWidget* parent, const QString& caption, const QString& directory, const QString& filter);

// One file dialog ("KvFileDialog", window-modal, deleted on close) at a time: making one rejects the
// one open before. Saving for any file, opening otherwise.
QFileDialog* createFileDialog(QWidget* parent, const QString& caption, const QString& directory,
    const QString& filter, QFileDialog::FileMode mode);
// Rejects the open dialog when it is a descendant of `ancestor`.
void closeFileDialogOf(QObject* ancestor);
// Rejects the open dialog, if any.
void closeFileDialog();

// The dialog behind getOpenFileNameAsync, without its test seam.
duzi::base::Reply<QString>* openExistingFileDialog(
    QWidget* parent, const QString& caption, const QString& directory, const QString& filter);

} // namespace ui::widgets
