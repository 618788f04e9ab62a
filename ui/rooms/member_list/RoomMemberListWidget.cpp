#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/rooms/member_list/RoomMemberListWidget_p.h"

#include "ui/rooms/member_list/RoomMemberListModel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui::rooms::member_list {

namespace {

QString memberListText(const char* text)
{
    return QCoreApplication::translate("General", text);
}

} // namespace

RoomMemberListWidgetPrivate::RoomMemberListWidgetPrivate(RoomMemberListWidget* owner)
    : q(owner)
{
}

void RoomMemberListWidgetPrivate::build()
{
    auto* layout = new QVBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* top = new QHBoxLayout();
    joinQueue = new QPushButton(q);
    joinQueue->setObjectName(QStringLiteral("MemberList_JoinQueueButton"));
    leaveQueue = new QPushButton(q);
    leaveQueue->setObjectName(QStringLiteral("MemberList_LeaveQueueButton"));
    searchButton = new QToolButton(q);
    searchButton->setObjectName(QStringLiteral("MemberList_SearchButton"));
    top->addWidget(joinQueue);
    top->addWidget(leaveQueue);
    top->addStretch(1);
    top->addWidget(searchButton);
    layout->addLayout(top);

    searchRow = new QWidget(q);
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchEdit = new QLineEdit(searchRow);
    searchEdit->setObjectName(QStringLiteral("MemberList_SearchEdit"));
    closeSearch = new QToolButton(searchRow);
    closeSearch->setObjectName(QStringLiteral("MemberList_CloseSearchButton"));
    closeSearch->setText(QStringLiteral("\u2715"));
    searchLayout->addWidget(searchEdit, 1);
    searchLayout->addWidget(closeSearch);
    searchRow->hide();
    layout->addWidget(searchRow);

    adminRow = new QWidget(q);
    auto* adminLayout = new QHBoxLayout(adminRow);
    adminLayout->setContentsMargins(0, 0, 0, 0);
    clearQueue = new QPushButton(adminRow);
    clearQueue->setObjectName(QStringLiteral("MemberList_ClearQueueButton"));
    unrestrictAll = new QPushButton(adminRow);
    unrestrictAll->setObjectName(QStringLiteral("MemberList_UnrestrictAllButton"));
    restrictAll = new QPushButton(adminRow);
    restrictAll->setObjectName(QStringLiteral("MemberList_RestrictAllButton"));
    adminLayout->addWidget(clearQueue);
    adminLayout->addWidget(unrestrictAll);
    adminLayout->addWidget(restrictAll);
    adminRow->hide();
    layout->addWidget(adminRow);

    view = new QListView(q);
    view->setObjectName(QStringLiteral("MemberList_View"));
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setFrameShape(QFrame::NoFrame);
    layout->addWidget(view, 1);

    connect(searchButton, &QToolButton::clicked, q, &RoomMemberListWidget::showSearchButtonClicked);
    connect(closeSearch, &QToolButton::clicked, q, &RoomMemberListWidget::hideSearchButtonClicked);
    connect(searchEdit, &QLineEdit::textChanged, q, &RoomMemberListWidget::searchPatternChanged);
    connect(joinQueue, &QPushButton::clicked, q, &RoomMemberListWidget::joinMicQueueButtonClicked);
    connect(leaveQueue, &QPushButton::clicked, q, &RoomMemberListWidget::leaveMicQueueButtonClicked);
    connect(clearQueue, &QPushButton::clicked, q, &RoomMemberListWidget::clearMicQueueButtonClicked);
    connect(
        unrestrictAll, &QPushButton::clicked, q, &RoomMemberListWidget::unrestrictAllInMicQueueButtonClicked);
    connect(restrictAll, &QPushButton::clicked, q, &RoomMemberListWidget::restrictAllSpeakersButtonClicked);
    connect(view, &QListView::clicked, this, [this](const QModelIndex& i) { onClicked(i); });
    connect(
        view, &QListView::customContextMenuRequested, this, [this](const QPoint& p) { onContextMenu(p); });
    retranslate();
}

void RoomMemberListWidgetPrivate::retranslate()
{
    joinQueue->setText(memberListText("Join Queue"));
    leaveQueue->setText(memberListText("Leave Queue"));
    searchButton->setText(memberListText("Search"));
    searchEdit->setPlaceholderText(memberListText("Search members"));
    clearQueue->setText(memberListText("Clear Queue"));
    unrestrictAll->setText(memberListText("Unrestrict All"));
    restrictAll->setText(memberListText("Restrict All"));
}

void RoomMemberListWidgetPrivate::refreshAdminButtons()
{
    bool admin = false;
    if (model && model->rowCount() > 0) {
        const QVariantMap title = model->index(0, 0).data(RoomMemberListModel::TitleDataRole).toMap();
        admin = title.value(QStringLiteral("admin")).toBool();
    }
    adminRow->setVisible(admin);
}

void RoomMemberListWidgetPrivate::onClicked(const QModelIndex& index)
{
    if (itemTypeOf(index.data(RoomMemberListModel::ItemTypeRole)) != ModelItemType::Member)
        return;
    const int userId = index.data(RoomMemberListModel::UserIdRole).toInt();
    if (index.data(RoomMemberListModel::PublishingRole).toBool())
        emit q->roomMemberWhoPublishingClicked(userId);
    else if (index.data(RoomMemberListModel::IgnoredRole).toBool())
        emit q->roomMemberWhoIgnoredByMeClicked(userId);
    else
        emit q->justRoomMemberClicked(userId);
}

void RoomMemberListWidgetPrivate::onContextMenu(const QPoint& pos)
{
    const QModelIndex index = view->indexAt(pos);
    if (itemTypeOf(index.data(RoomMemberListModel::ItemTypeRole)) != ModelItemType::Member)
        return;
    emit q->showRoomMemberContextMenuRequested(
        index.data(RoomMemberListModel::UserIdRole).toInt(), view->viewport()->mapTo(q, pos));
}

RoomMemberListWidget::RoomMemberListWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<RoomMemberListWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("RoomMemberListWidget"));
    d->build();
}

RoomMemberListWidget::~RoomMemberListWidget() = default;

void RoomMemberListWidget::setModel(QAbstractItemModel* model)
{
    if (d->model)
        disconnect(d->model, nullptr, d.get(), nullptr);
    d->model = model;
    d->view->setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, d.get(), [this] { d->refreshAdminButtons(); });
        connect(model, &QAbstractItemModel::rowsInserted, d.get(), [this] { d->refreshAdminButtons(); });
    }
    d->refreshAdminButtons();
}

void RoomMemberListWidget::showSearch()
{
    d->searchRow->show();
    d->searchEdit->setFocus();
}

void RoomMemberListWidget::hideSearch()
{
    d->searchEdit->clear();
    d->searchRow->hide();
}

bool RoomMemberListWidget::isSearchShown() const
{
    return !d->searchRow->isHidden();
}

QAbstractItemView* RoomMemberListWidget::view() const
{
    return d->view;
}

QLineEdit* RoomMemberListWidget::searchEdit() const
{
    return d->searchEdit;
}

void RoomMemberListWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::rooms::member_list
