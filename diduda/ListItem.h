#pragma once

#include <QWidget>

namespace diduda {

// Base of the row widgets a List holds. Subclasses repaint themselves as selected in setHighlighted
// and draw their own hover state.
class ListItem : public QWidget
{
public:
    explicit ListItem(QWidget* parent = nullptr);

    virtual bool isSelectable() const;
    // Called by the list whenever the row's selected state changes.
    virtual void setHighlighted(bool highlighted);

    void setSelectable(bool selectable);
    bool isMultiSelectable() const;
    void setMultiSelectable(bool multiSelectable);
    // A row not shown in the list takes no space and is hidden; it keeps its index. Read at the next layout.
    bool isShownInList() const;
    void setShownInList(bool shown);

private:
    bool shownInList_ = true;
    bool selectable_ = true;
    bool multiSelectable_ = true;
};

} // namespace diduda
