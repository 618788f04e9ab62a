#pragma once

// Reads back what a tool tip window shows, as the pointer would ask for it.

#include "diduda/PlainText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <string>

namespace testsupport {

// What a label shows: rich text when it is marked so or guessed so, as the toolkit decides.
inline QString shownLabelText(const QLabel* label)
{
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

inline void hideShownToolTips()
{
    QToolTip::hideText();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() == Qt::ToolTip)
            window->hide();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Asks the widget for its tool tip as the pointer would and reads back the text of the window that
// appears: the program's own tool tip or the toolkit's.
inline std::string shownToolTip(QWidget* widget)
{
    hideShownToolTips();
    const QPoint at = widget->mapToGlobal(QPoint(2, 2));
    QHelpEvent request(QEvent::ToolTip, QPoint(2, 2), at);
    QApplication::sendEvent(widget, &request);
    QString shown = QStringLiteral("<no tool tip>");
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() != Qt::ToolTip)
            continue;
        if (auto* own = window->findChild<diduda::PlainText*>())
            shown = own->document()->toPlainText();
        else if (auto* toolkits = qobject_cast<QLabel*>(window))
            shown = shownLabelText(toolkits);
    }
    hideShownToolTips();
    return shown.toStdString();
}

} // namespace testsupport
