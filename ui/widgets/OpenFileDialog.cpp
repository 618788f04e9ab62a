#include "ui/widgets/OpenFileDialog.h"

#include "duzi/base/Reply.h"

#include <QFileDialog>
#include <QPointer>

namespace ui::widgets {

namespace {

OpenFileNameAsker& openFileNameAsker()
{
    static OpenFileNameAsker asker;
    return asker;
}

// One open-file dialog at a time: a new one rejects the one before, whose reply then fails.
QPointer<QFileDialog>& lastOpenFileDialog()
{
    static QPointer<QFileDialog> dialog;
    return dialog;
}

} // namespace

void setOpenFileNameAsker(OpenFileNameAsker asker)
{
    openFileNameAsker() = std::move(asker);
}

duzi::base::Reply<QString>* getOpenFileNameAsync(
    QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
{
    auto* reply = new duzi::base::Reply<QString>();
    if (openFileNameAsker()) {
        openFileNameAsker()(parent, caption, directory, filter, reply);
        return reply;
    }
    if (lastOpenFileDialog())
        lastOpenFileDialog()->reject();
    auto* dialog = new QFileDialog(parent, caption, directory, filter);
    dialog->setObjectName(QStringLiteral("KvFileDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    lastOpenFileDialog() = dialog;
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, reply](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty())
            reply->setValue(files.first());
        reply->finishLater();
    });
    // A dialog destroyed with its parent never says it finished: the reply then fails.
    QObject::connect(dialog, &QObject::destroyed, reply, [reply] { reply->finishLater(); });
    dialog->open();
    return reply;
}

} // namespace ui::widgets

namespace ui::helpers {

void rejectFileDialogOf(QObject* widget)
{
    QFileDialog* dialog = widgets::lastOpenFileDialog();
    if (!widget || !dialog)
        return;
    for (QObject* up = dialog->parent(); up; up = up->parent()) {
        if (up == widget) {
            dialog->reject();
            return;
        }
    }
}

} // namespace ui::helpers
