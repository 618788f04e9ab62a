/*
 * Holds the widgets and flags behind the rows of the member list, so the public header gets by
 * with forward declarations and owns each structure through a unique_ptr. The q pointers lead back
 * to the owning row and own nothing.
 */
#pragma once

#include <QObject>
#include <QPointer>

class QHBoxLayout;
class QWidget;

namespace diduda {
class FlatButton;
class IconedButton;
class PlainText;
}

namespace ui::widgets {
class ResultsNotFoundWidget;
}

namespace ui::rooms::member_list {

class MemberContentWidget;
class MemberItemWidget;
class ButtonItemWidget;
class TitleItemWidget;
class MicQueueTitleItemWidget;
class NoResultsFoundItemWidget;

// As a QObject it can serve as the context of signal connections, which Qt drops when it is
// destroyed along with its row.
class MemberItemWidgetPrivate : public QObject
{
public:
    explicit MemberItemWidgetPrivate(MemberItemWidget* q);

    void applyLeftMargin();

    MemberItemWidget* q;
    diduda::PlainText* positionLabel = nullptr;
    MemberContentWidget* content = nullptr;
    bool hovered = false;
    bool contextMenuShown = false;
    bool highlightedInMicQueue = false;
    QHBoxLayout* layout = nullptr;
};

struct ButtonItemWidgetPrivate
{
    ButtonItemWidget* q = nullptr;
    diduda::FlatButton* button = nullptr;
    QWidget* container = nullptr;
};

struct TitleItemWidgetPrivate
{
    TitleItemWidget* q = nullptr;
    QWidget* separatorBlock = nullptr;
    diduda::PlainText* titleLabel = nullptr;
    diduda::PlainText* countLabel = nullptr;
    diduda::IconedButton* searchButton = nullptr;
    QWidget* container = nullptr;
    QHBoxLayout* titleLine = nullptr;
};

// The public heightFor takes one flag each for the separator, the two button pairs and the bottom
// spacer, so a new block here also needs a place in that rule. The focus target is a QPointer,
// which Qt clears when its button is deleted, so it cannot dangle between two updates.
struct MicQueueTitleItemWidgetPrivate
{
    MicQueueTitleItemWidget* q = nullptr;
    QWidget* separatorBlock = nullptr;
    diduda::PlainText* titleLabel = nullptr;
    diduda::PlainText* countLabel = nullptr;
    diduda::IconedButton* searchButton = nullptr;
    QWidget* buttonBlock = nullptr;
    diduda::FlatButton* joinButton = nullptr;
    diduda::FlatButton* leaveButton = nullptr;
    diduda::FlatButton* clearButton = nullptr;
    diduda::FlatButton* unrestrictAllButton = nullptr;
    QWidget* bottomSpacer = nullptr;
    QWidget* container = nullptr;
    // Join and Leave take each other's place in one update: the focus on the one going goes to the
    // one coming, not on along the Tab order.
    QPointer<diduda::FlatButton> focusComesTo;

    void setShown(diduda::FlatButton* button, bool visible, diduda::FlatButton* other);
};

struct NoResultsFoundItemWidgetPrivate
{
    widgets::ResultsNotFoundWidget* results = nullptr;
};

} // namespace ui::rooms::member_list
