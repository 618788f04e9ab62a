#pragma once

#include "ui/chatlog/WelcomeMessageWidget.h"

#include <QObject>

class QTextDocument;

namespace ui::chatlog {

class ChatlogMessageLabel;

// The two documents of a welcome row, shared by the row and its size function.
void buildWelcomeTitleDocument(QTextDocument* document, const QString& title, FontScale scale);
void buildWelcomeTextDocument(QTextDocument* document, const QString& text, FontScale scale);

class WelcomeMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit WelcomeMessageWidgetPrivate(WelcomeMessageWidget* q);

    static WelcomeMessageWidgetPrivate* get(WelcomeMessageWidget* row) { return row->d.get(); }

    void rebuildTitle();
    void rebuildText();
    // Fixes both labels to their documents' heights at the labels' width in a row of that width.
    void fitLabels(int rowWidth);

    WelcomeMessageWidget* q;
    ChatlogMessageLabel* titleLabel = nullptr;
    ChatlogMessageLabel* textLabel = nullptr;
    int localId = -1;
    QString title;
    QString text;
    FontScale fontScale = defaultFontScale;
    bool selected = false;
};

} // namespace ui::chatlog
