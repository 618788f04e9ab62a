#include "ui/widgets/OpenFileDialog.h"

#include "duzi/base/Reply.h"
#include "ui/widgets/SaveFileDialog.h"

#include <QFileDialog>
#include <QPointer>

namespace ui::widgets {

namespace {

OpenFileNameAsker& openFileNameAsker()
{
    static OpenFileNameAsker asker;
    return asker;
}

} // namespace

void setOpenFileNameAsker(OpenFileNameAsker asker)
{
    openFileNameAsker() = std::move(asker);
}

duzi::base::Reply<QString>* getOpenFileNameAsync(
    QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
{
    if (openFileNameAsker()) {
        auto* reply = new duzi::base::Reply<QString>();
        openFileNameAsker()(parent, caption, directory, filter, reply);
        return reply;
    }
    // The process's one file dialog: opening it rejects any other, a save dialog's too.
    return openExistingFileDialog(parent, caption, directory, filter);
}

} // namespace ui::widgets

namespace ui::helpers {

void rejectFileDialogOf(QObject* widget)
{
    widgets::closeFileDialogOf(widget);
}

} // namespace ui::helpers
