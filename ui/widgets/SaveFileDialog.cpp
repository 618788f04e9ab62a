#include "ui/widgets/SaveFileDialog.h"

#include <QFileDialog>

namespace ui::widgets {

namespace {

SaveFileNameAsker& saveFileNameAsker()
{
    static SaveFileNameAsker asker;
    return asker;
}

} // namespace

void setSaveFileNameAsker(SaveFileNameAsker asker)
{
    saveFileNameAsker() = std::move(asker);
}

void getSaveFileNameAsync(QWidget* parent, const QString& caption, const QString& defaultFile,
    const QString& filter, SaveFileNameDone done)
{
    if (saveFileNameAsker()) {
        saveFileNameAsker()(parent, caption, defaultFile, filter, std::move(done));
        return;
    }
    auto* dialog = new QFileDialog(parent, caption, defaultFile, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done](int result) {
        const QStringList files = dialog->selectedFiles();
        if (done)
            done(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
    });
    dialog->open();
}

} // namespace ui::widgets
