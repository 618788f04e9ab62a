#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace ui::widgets {

// Asks for an existing file without blocking. The reply (no parent, deleted after completing)
// carries the chosen path only when the user accepted the dialog; it completes on a later turn.
// The dialog is modal to the parent's window and never the platform's own.
duzi::base::Reply<QString>* getOpenFileNameAsync(
    QWidget* parent, const QString& caption, const QString& directory, const QString& filter);

// Tests answer the question themselves: the asker completes the reply it is handed (a value for
// an accepted file, none for a cancel). A null asker restores the dialog.
using OpenFileNameAsker = std::function<void(QWidget* parent, const QString& caption,
    const QString& directory, const QString& filter, duzi::base::Reply<QString>* reply)>;
void setOpenFileNameAsker(OpenFileNameAsker asker);

} // namespace ui::widgets

namespace ui::helpers {

// Rejects the file dialog when one is open inside the widget (its reply then fails).
void rejectFileDialogOf(QObject* widget);

} // namespace ui::helpers
