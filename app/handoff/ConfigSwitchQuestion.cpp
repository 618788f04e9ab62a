/*
 * Blocks the caller in a nested event loop until the box is answered or destroyed.
 */
#include "app/handoff/ConfigSwitchQuestion.h"

#include <QMessageBox>
#include <QPointer>

namespace handoff {

bool askToSwitchConfiguration(const QString& path, QWidget* parent)
{
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Question, QStringLiteral("Brevont"),
        QStringLiteral("The app will be restarted to use %1 config.").arg(path),
        QMessageBox::Ok | QMessageBox::Cancel, parent);
    // The path comes from another program; it must never be read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(QStringLiteral(
        "Another program asked for this. The file decides which servers the app connects to."));
    // Pressing Enter on the untouched box declines.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setObjectName(QStringLiteral("configSwitchQuestion"));
    const int answer = box->exec();
    // The parent may be destroyed during exec and take the box with it. The guarded pointer is
    // then null, which counts as a refusal and avoids a second delete.
    if (!box)
        return false;
    delete box;
    return answer == QMessageBox::Ok;
}

} // namespace handoff
