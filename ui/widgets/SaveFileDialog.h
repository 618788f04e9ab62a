#pragma once

#include <QString>

#include <functional>

class QWidget;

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

} // namespace ui::widgets
