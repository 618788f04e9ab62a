/*
 * Shows mention suggestions in a list above the edit box while the typing focus stays in the edit
 * field. An event filter on that field takes the navigation keys and passes them on as
 * keyPressed(). The model holds the current row, and the list copies it whenever the model reports
 * changed data. show() creates, places and synchronises the list; hide() removes both list and
 * filter.
 */
#include "ui/room/edit/MentionSuggestionListController.h"

#include "core/rooms/Session.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/room/edit/MentionSuggestionListController_p.h"
#include "ui/room/edit/MentionSuggestionListModel.h"

#include <QKeyEvent>
#include <QListView>

#include <algorithm>

namespace ui {

using namespace ui::helpers;

namespace {

constexpr int kSuggestionRowsShown = 6;
constexpr int kSuggestionListWidth = 220;
constexpr int kSuggestionRowHeight = 24;

} // namespace

// Sizes the list to its rows and sets its bottom edge 14 (scaled) below the top of the edit box.
void MentionSuggestionListControllerPrivate::place()
{
    if (!list || !editBox || !model)
        return;
    QWidget* window = list->parentWidget();
    // sizeHintForRow() is -1 for an empty model, so the fixed row height takes over.
    const int rowHeight = std::max(list->sizeHintForRow(0), dpiScaledY(kSuggestionRowHeight));
    // Ten matches show six rows and the rest scroll; no matches still leave room for one row.
    const int rows = std::clamp(model->rowCount(), 1, kSuggestionRowsShown);
    list->resize(dpiScaledX(kSuggestionListWidth), rows * rowHeight + 2 * list->frameWidth());
    QPoint topLeft = editBox->mapTo(window, QPoint(anchorX, dpiScaledY(14) - list->height()));
    if (!window->rect().contains(topLeft))
        topLeft.setX(dpiScaledX(20));
    // A list running past the right edge moves back in: unscaled, in a window 800 wide, x becomes
    // 800 - 20 - 220 = 560.
    if (!window->rect().contains(topLeft + QPoint(list->width(), list->height())))
        topLeft.setX(window->width() - dpiScaledX(20) - list->width());
    topLeft.setY(std::max(0, topLeft.y()));
    list->move(topLeft);
    list->raise();
}

// The model decides the row. An invalid index clears the list's current item and there is nothing
// to scroll to.
void MentionSuggestionListControllerPrivate::followCurrentRow()
{
    if (!list || !model)
        return;
    const QModelIndex current = model->index(model->currentRow(), 0);
    list->setCurrentIndex(current);
    if (current.isValid())
        list->scrollTo(current);
}

// Acts only while the list is visible. Returning true keeps the handled keys from moving the caret
// or breaking the line; other keys reach the field, so typing goes on.
bool MentionSuggestionListControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editField && event->type() == QEvent::KeyPress && list && list->isVisible()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The keypad's Enter is reported as Return, so receivers need to handle only one of
            // them.
            emit owner->keyPressed(key == Qt::Key_Enter ? Qt::Key_Return : key);
            return true;
        case Qt::Key_Escape:
            owner->hide();
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

MentionSuggestionListController::MentionSuggestionListController(
    QSharedPointer<core::rooms::Session> session, MentionSuggestionListModel* model, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MentionSuggestionListControllerPrivate>())
{
    d->owner = this;
    d->session = std::move(session);
    d->model = model;
    connect(model, &QAbstractItemModel::dataChanged, d.get(), [this] { d->followCurrentRow(); });
}

// The list belongs to the window, so it has to be removed here.
MentionSuggestionListController::~MentionSuggestionListController()
{
    hide();
}

// "@" alone is enough to open the list; "@an" also needs a row in the model, and text without a
// leading "@" is refused.
bool MentionSuggestionListController::acceptsPrefix(const QString& prefix) const
{
    if (d->session && d->session->isTransientPrivateRoom())
        return false;
    if (prefix == QLatin1String("@"))
        return true;
    return prefix.startsWith(QLatin1Char('@')) && d->model && d->model->rowCount() > 0;
}

void MentionSuggestionListController::show(QWidget* editBox, QWidget* editField, int x, int y)
{
    Q_UNUSED(y)
    if (!editBox || !d->model)
        return;
    if (!d->list) {
        auto* list = new QListView(editBox->window());
        list->setObjectName(QStringLiteral("MentionSuggestionList"));
        list->setFont(robotoNormalFontPx(dpiScaledY(14)));
        // Without this a click could take the focus from the edit field, and with it the keys the
        // filter waits for.
        list->setFocusPolicy(Qt::NoFocus);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        list->setStyleSheet(QStringLiteral("QListView::item { height: %1px; padding-left: %2px; }")
                                .arg(dpiScaledY(kSuggestionRowHeight))
                                .arg(dpiScaledX(8)));
        list->setModel(d->model);
        connect(list, &QListView::clicked, this, &MentionSuggestionListController::itemClicked);
        d->list = list;
    }
    // The filter sits on one field at a time, so it leaves the old one before joining the new.
    if (d->editField != editField) {
        if (d->editField)
            d->editField->removeEventFilter(d.get());
        d->editField = editField;
        if (editField)
            editField->installEventFilter(d.get());
    }
    d->editBox = editBox;
    d->anchorX = x - dpiScaledX(25);
    d->list->show();
    d->place();
    // Comes after place(), as scrolling to the row depends on the list's final height.
    d->followCurrentRow();
}

// Can be called repeatedly. The list is deleted later because this may run from a handler of its
// own click.
void MentionSuggestionListController::hide()
{
    if (d->editField)
        d->editField->removeEventFilter(d.get());
    d->editField = nullptr;
    if (d->list) {
        d->list->close();
        d->list->deleteLater();
        d->list = nullptr;
    }
}

bool MentionSuggestionListController::isShown() const
{
    return d->list && d->list->isVisible();
}

QWidget* MentionSuggestionListController::list() const
{
    return d->list;
}

} // namespace ui
