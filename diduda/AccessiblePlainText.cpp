/*
 * Presents a PlainText label and the links in it to Qt's accessibility layer. The label's
 * interface walks the text document anew whenever links are asked for, so the child count follows
 * the current text. A link interface stores only its position in that list and asks the label's
 * interface for the rest when queried. Link interfaces are made on demand in child(), registered
 * with QAccessible and kept by id until the label's interface is destroyed.
 */
#include "diduda/AccessiblePlainText.h"

#include "diduda/AccessibleNames.h"
#include "diduda/PlainText.h"

#include <QTextBlock>
#include <QTextDocument>

namespace diduda {

namespace {

// One link of a label: pressed, it is activated as a click on it would.
class AccessibleTextLink : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // The parent pointer is used unchecked throughout, so a link must not outlive its parent; the
    // parent's destructor sees to that.
    AccessibleTextLink(AccessiblePlainText* parent, PlainText* label, int index)
        : parent_(parent)
        , label_(label)
        , index_(index)
    {
    }

    // The text may have changed since this link was made: with index 2 and only two links left, 2
    // < 2 fails and the link reports itself invalid.
    bool isValid() const override { return label_ && index_ < parent_->links().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        // value() yields an empty Link for an index past the end, so a stale link does not read
        // out of range.
        if (kind == QAccessible::Name)
            return readableText(parent_->links().value(index_).text);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return parent_->rect(); }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        // Starting from the label's state carries over whether it is disabled or hidden; the focus
        // flags are then cleared, since a link reports no focus of its own.
        QAccessible::State state = parent_->state();
        state.focusable = false;
        state.focused = false;
        state.linked = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the action part has its own address inside the
        // object, and a plain conversion to void* would lose that adjustment.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && label_ && label_->isEnabled())
            emit label_->linkActivated(parent_->links().value(index_).href);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    AccessiblePlainText* parent_;
    PlainText* label_;
    int index_;
};

} // namespace

AccessiblePlainText::AccessiblePlainText(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::StaticText)
{
}

AccessiblePlainText::~AccessiblePlainText()
{
    // Registration handed the link objects to QAccessible, so they are deleted through it, by id.
    for (QAccessible::Id id : linkIds_)
        QAccessible::deleteAccessibleInterface(id);
}

PlainText* AccessiblePlainText::label() const
{
    // Unchecked cast: the widget given to the constructor has to be a PlainText.
    return static_cast<PlainText*>(widget());
}

QVector<AccessiblePlainText::Link> AccessiblePlainText::links() const
{
    QVector<Link> found;
    if (label()->textFormat() == Qt::PlainText)
        return found;
    const QTextDocument* document = label()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // A fragment is a run of text in one format. A link reading "the new page" with "new"
            // in bold arrives as three fragments with one href, and the merge below joins them.
            const QTextCharFormat format = it.fragment().charFormat();
            if (!it.fragment().isValid() || !format.isAnchor())
                continue;
            // A link split over fragments (a bold word inside it) is one link.
            if (!found.isEmpty() && found.last().href == format.anchorHref())
                found.last().text += it.fragment().text();
            else
                found.append({ it.fragment().text(), format.anchorHref() });
        }
    }
    return found;
}

QAccessible::Role AccessiblePlainText::role() const
{
    return declaredRole(widget(), label()->isClickable() ? QAccessible::Button : QAccessible::StaticText);
}

QString AccessiblePlainText::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return readableName(widget());
    if (kind == QAccessible::Description)
        return readableDescription(widget(), readableName(widget()));
    return QAccessibleWidget::text(kind);
}

int AccessiblePlainText::childCount() const
{
    return links().size();
}

QAccessibleInterface* AccessiblePlainText::child(int index) const
{
    if (index < 0 || index >= links().size())
        return nullptr;
    // Fills every gap up to the index, so that position in linkIds_ equals link index: asking for
    // child 2 first makes links 0, 1 and 2.
    while (linkIds_.size() <= index) {
        auto* link = new AccessibleTextLink(const_cast<AccessiblePlainText*>(this), label(), linkIds_.size());
        linkIds_.append(QAccessible::registerAccessibleInterface(link));
    }
    return QAccessible::accessibleInterface(linkIds_.at(index));
}

int AccessiblePlainText::indexOfChild(const QAccessibleInterface* child) const
{
    // Only links already handed out by child() have an interface to compare with; the others
    // cannot be what the caller holds.
    for (int i = 0; i < linkIds_.size(); ++i) {
        if (QAccessible::accessibleInterface(linkIds_.at(i)) == child)
            return i;
    }
    return -1;
}

QStringList AccessiblePlainText::actionNames() const
{
    QStringList names;
    if (label()->isClickable() && widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void AccessiblePlainText::doAction(const QString& actionName)
{
    // Tests the same conditions as actionNames(), because a client may send a name it obtained
    // before the label was disabled or stopped being clickable.
    if (actionName == pressAction() && label()->isClickable() && widget()->isEnabled())
        emit label()->clicked();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessiblePlainText::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace diduda
