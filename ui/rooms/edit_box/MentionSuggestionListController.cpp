/*
 * Opens, places and closes one suggestion list above the edit box. show builds the frame, view,
 * delegate and event filter when none is open, or reuses them for the same edit box and window,
 * and place puts the frame in position. The filter leads to place again when the window moves or
 * resizes, and to hide when the editor or window is hidden. Steering keys and row clicks are
 * passed on as signals.
 */
#include "ui/rooms/edit_box/MentionSuggestionListController.h"
#include "ui/rooms/edit_box/MentionSuggestionListController_p.h"

#include "core/rooms/Session.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/edit_box/MentionEditorEventFilter.h"
#include "ui/rooms/edit_box/MentionSuggestionList.h"
#include "ui/rooms/edit_box/MentionSuggestionListItem.h"
#include "ui/rooms/edit_box/MentionSuggestionListModel.h"

namespace ui {

using namespace ui::helpers;

void MentionSuggestionListControllerPrivate::place()
{
    if (!list || !editBox)
        return;
    QWidget* window = list->parentWidget();
    list->show();
    list->raise();
    list->resize(list->sizeHint());
    // The lower edge ends 14 scaled pixels below the edit box's top: at scale 1, a list of height
    // 122 starts at 14 - 122 = -108.
    QPoint topLeft = editBox->mapTo(window, QPoint(anchorX, dpiScaledY(14) - list->height()));
    if (!window->rect().contains(topLeft))
        topLeft.setX(dpiScaledX(20));
    // Too far right: in a window 400 wide, a list of 250 starting at 200 would end at 450, so at
    // scale 1 it moves to 400 - 20 - 250 = 130.
    if (!window->rect().contains(QPoint(topLeft.x() + list->width(), topLeft.y() + list->height())))
        topLeft.setX(window->width() - dpiScaledX(20) - list->width());
    list->move(topLeft);
}

MentionSuggestionListController::MentionSuggestionListController(
    QSharedPointer<core::rooms::Session> session, MentionSuggestionListModel* model, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MentionSuggestionListControllerPrivate>())
{
    d->q = this;
    d->session = std::move(session);
    d->model = model;
    // The highlighted row is kept in view.
    connect(model, &QAbstractItemModel::dataChanged, d.get(),
        [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
            if (!d->view || !roles.contains(MentionSuggestionListModel::CurrentRole))
                return;
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                const QModelIndex index = d->model->index(row, 0);
                if (index.data(MentionSuggestionListModel::CurrentRole).toBool())
                    d->view->scrollTo(index);
            }
        });
}

MentionSuggestionListController::~MentionSuggestionListController()
{
    // The list is a child of the window, not of this object, so it would otherwise stay behind.
    hide();
}

bool MentionSuggestionListController::shouldShow(const QString& word) const
{
    if (d->session && d->session->isTransientPrivateRoom())
        return false;
    // A bare "@" opens the list even without rows, while "@ab" needs at least one.
    if (word == QLatin1String("@"))
        return true;
    return word.startsWith(QLatin1Char('@')) && d->model && d->model->rowCount() > 0;
}

void MentionSuggestionListController::show(QWidget* editBox, QWidget* editField, int x, int y)
{
    Q_UNUSED(y)
    if (!editBox || !d->model)
        return;
    // place maps the edit box into the list's parent, which must therefore be the edit box's own
    // window.
    if (d->list && (d->editBox != editBox || d->list->parentWidget() != editBox->window()))
        hide();
    d->editBox = editBox;
    d->anchorX = x - dpiScaledX(25);
    if (!d->list) {
        auto* list = new MentionSuggestionList(editBox->window());
        list->setObjectName(QStringLiteral("MentionSuggestionList"));
        // As a child of the list, the filter goes away with it and takes no keys after that.
        auto* filter = new MentionEditorEventFilter(list, editBox, editBox->window(), editField);
        connect(filter, &MentionEditorEventFilter::hidden, this, &MentionSuggestionListController::hide);
        connect(filter, &MentionEditorEventFilter::updated, d.get(), [this] { d->place(); });
        connect(filter, &MentionEditorEventFilter::keyPressed, this,
            &MentionSuggestionListController::keyPressed);
        auto* view = new MentionSuggestionListView(list);
        view->setBottomPadding(0);
        auto* delegate = new MentionSuggestionListItemDelegate(view);
        view->setItemDelegate(delegate);
        view->setModel(d->model);
        connect(delegate, &MentionSuggestionListItemDelegate::itemClicked, this,
            &MentionSuggestionListController::itemClicked);
        // Queued, because the signal comes from the middle of relayout, before the scroll range
        // and row widgets are updated; resizing the list there would cut in on that work.
        connect(
            view, &MentionSuggestionListView::calculatedWidthChanged, d.get(), [this] { d->place(); },
            Qt::QueuedConnection);
        list->addWidget(view);
        d->list = list;
        d->view = view;
    }
    d->place();
}

void MentionSuggestionListController::hide()
{
    if (!d->list)
        return;
    d->list->close();
    // Deferred, as the call can come from a signal of the list's own filter or delegate.
    d->list->deleteLater();
    d->list = nullptr;
    d->view = nullptr;
}

bool MentionSuggestionListController::isShown() const
{
    return d->list && d->list->isVisible();
}

QWidget* MentionSuggestionListController::list() const
{
    return d->list;
}

QWidget* MentionSuggestionListController::view() const
{
    return d->view;
}

} // namespace ui
