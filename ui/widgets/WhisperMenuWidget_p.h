#pragma once

#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace diduda {
class List;
} // namespace diduda

namespace ui::widgets {

class NicknameItem;
class WhisperMenuWidget;

class WhisperMenuWidgetPrivate
{
public:
    explicit WhisperMenuWidgetPrivate(WhisperMenuWidget* q);

    void makeCurrent(int index);
    void makeCurrent(NicknameItem* row);
    void resetHighlight();
    void applyPattern();
    void setPattern(const QString& text);
    // One step up (-1) or down (+1) to the next shown row, wrapping.
    void moveHighlight(int step);
    void pick(int index);
    bool handleKey(QKeyEvent* event);

    WhisperMenuWidget* q;
    QWidget* parentWidget = nullptr;
    QWidget* content = nullptr;
    QLabel* title = nullptr;
    QLabel* noMatchLabel = nullptr;
    diduda::List* list = nullptr;
    QString pattern;
    // In list order; the first rowsInUse are in the list, the rest wait for a larger opening.
    std::vector<NicknameItem*> rows;
    int rowsInUse = 0;
    int current = -1;
};

} // namespace ui::widgets
