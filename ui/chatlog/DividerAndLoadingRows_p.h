/*
 * Holds the child widgets and state of the divider row and the loading row, each in an object
 * owned by its widget.
 */
#pragma once

#include <QObject>

class QHBoxLayout;

namespace diduda {
class PlainText;
class Separator;
} // namespace diduda

namespace ui::controls {
class SpinnerWithBg;
}

namespace ui::chatlog {

class Container;
class LoadingMessageWidget;
class NewDividerMessageWidget;

class NewDividerMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit NewDividerMessageWidgetPrivate(NewDividerMessageWidget* q);

    static NewDividerMessageWidgetPrivate* get(NewDividerMessageWidget* row) { return row->d.get(); }

    void applyMargins();

    // Points back to the owning row, which destroys this object.
    NewDividerMessageWidget* q;
    Container* tag = nullptr;
    diduda::PlainText* tagLabel = nullptr;
    diduda::Separator* line = nullptr;
    // Kept because applyMargins changes its margins with the font scale; the loading row's margins
    // are fixed, so it stores no layout.
    QHBoxLayout* layout = nullptr;
    int localId = -1;
    // A plain int that is cast to FontScale where measures are needed; 2 is the same level as
    // defaultFontScale.
    int fontScale = 2;
    bool selected = false;
};

class LoadingMessageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit LoadingMessageWidgetPrivate(LoadingMessageWidget* q);

    static LoadingMessageWidgetPrivate* get(LoadingMessageWidget* row) { return row->d.get(); }

    LoadingMessageWidget* q;
    ui::controls::SpinnerWithBg* spinner = nullptr;
    diduda::PlainText* label = nullptr;
    int localId = -1;
    int fontScale = 2;
    bool selected = false;
};

} // namespace ui::chatlog
