#include "ui/addzul/AddZulWidget.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "diduda/Separator.h"
#include "duzi/display/Fonts.h"
#include "duzi/display/Pixmaps.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/AddZulItemWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::widgets {

using namespace ui::helpers;

AddZulSearchServices AddZulSearchServices::fromCore()
{
    return {};
}

class AddZulWidgetPrivate : public QObject
{
public:
    AddZulWidget* owner = nullptr;
    AddZulSearchServices services;
    QLineEdit* search = nullptr;
    QLabel* waiting = nullptr;
    QLabel* notFound = nullptr;
    QLabel* caption = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* rows = nullptr;
    QVBoxLayout* rowsLayout = nullptr;
    QString searchText;

    void retranslate()
    {
        search->setPlaceholderText(QCoreApplication::translate("AddZul", "Enter your zul's nickname here"));
        caption->setText(QCoreApplication::translate("AddZul", "Search Result"));
        owner->setWindowTitle(QCoreApplication::translate("AddZul", "Add a Zul"));
        waiting->setText(QCoreApplication::translate("AddZul", "Enter a nickname to find new Zuls"));
    }

    void startSearch()
    {
        if (searchText.isEmpty()) {
            pages->setCurrentIndex(0);
            return;
        }
        // Without a user search nothing was looked for, so nothing can be reported as not found.
        FoundZulsReply* reply = services.searchByNickname ? services.searchByNickname(searchText) : nullptr;
        if (!reply)
            return;
        reply->subscribe(this, [this](FoundZulsReply* done) {
            if (!done->hasValue()) {
                if (searchText.isEmpty())
                    pages->setCurrentIndex(0);
                else
                    showNotFound();
                return;
            }
            showResults(done->value());
        });
    }

    void showNotFound()
    {
        notFound->setText(
            QCoreApplication::translate("AddZul", "No results found for \"%1\"").arg(searchText));
        pages->setCurrentIndex(1);
    }

    void showResults(const QVector<FoundZul>& found)
    {
        if (found.isEmpty()) {
            showNotFound();
            return;
        }
        pages->setCurrentIndex(2);
        while (QLayoutItem* item = rowsLayout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const FoundZul& user : found) {
            auto* row = new AddZulItemWidget(user.userId, rows);
            row->setNickname(user.nickname);
            row->setNicknameColor(QColor(0, 0, 0, 180));
            if (services.profilePicture)
                row->setAvatar(circularPixmap(
                    services.profilePicture(user.userId, user.nickname, dpiScaledSize(QSize(35, 35)))));
            row->setZul(services.isZul && services.isZul(user.userId));
            connect(row, &AddZulItemWidget::openIMRequested, owner, &AddZulWidget::openImRequested);
            connect(row, &AddZulItemWidget::addZulButtonClicked, owner, &AddZulWidget::addZulButtonClicked);
            connect(row, &AddZulItemWidget::viewProfileClicked, owner, &AddZulWidget::viewProfileClicked);
            connect(row, &AddZulItemWidget::vButtonClicked, this,
                [this, row](
                    int userId, QPoint pointFromParent) { requestRowMenu(row, userId, pointFromParent); });
            rowsLayout->addWidget(row);
        }
        rowsLayout->addStretch();
    }

    void requestRowMenu(AddZulItemWidget* row, int userId, const QPoint& pointFromParent)
    {
        // The menu runs inside the signal; the row may be gone when it returns.
        const QPointer<AddZulItemWidget> guarded(row);
        row->setMenuOpen(true);
        emit owner->zulContextMenuRequested(userId, row->isZul(), rows->mapToGlobal(pointFromParent));
        if (guarded)
            guarded->setMenuOpen(false);
    }
};

AddZulWidget::AddZulWidget(QWidget* parent, AddZulSearchServices services)
    : QWidget(parent)
    , d(std::make_unique<AddZulWidgetPrivate>())
{
    d->owner = this;
    d->services = std::move(services);
    setObjectName(QStringLiteral("AddZulWidget"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    setFixedSize(dpiScaledX(420), dpiScaledY(527));

    d->search = new QLineEdit;
    d->search->setObjectName(QStringLiteral("AddZulWidget_Search"));
    d->search->setAccessibleName(QStringLiteral("Search Button"));
    d->search->setAccessibleDescription(QStringLiteral("Search Button"));
    d->search->setMaxLength(core::Router::nicknameMaxLength());
    d->search->setFixedHeight(dpiScaledY(37));
    d->search->setFont(robotoNormalFontPt(11));
    connect(
        d->search, &QLineEdit::textEdited, d.get(), [this](const QString& text) { d->searchText = text; });
    connect(d->search, &QLineEdit::returnPressed, d.get(), [this] { d->startSearch(); });

    d->waiting = new QLabel;
    d->waiting->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    d->notFound = new QLabel;
    d->notFound->setObjectName(QStringLiteral("AddZulWidget_NotFound"));
    d->notFound->setTextFormat(Qt::PlainText);
    d->notFound->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    d->caption = new QLabel;
    d->caption->setFont(robotoLightFontPt(11));
    d->caption->setFixedHeight(dpiScaledY(18));
    d->rows = new QWidget;
    d->rows->setObjectName(QStringLiteral("AddZulWidget_Results"));
    d->rowsLayout = new QVBoxLayout(d->rows);
    d->rowsLayout->setContentsMargins(QMargins());
    d->rowsLayout->setSpacing(0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(d->rows);

    d->pages = new QStackedWidget;
    auto page = [](QWidget* content, int top) {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, dpiScaledY(top), 0, 0);
        l->setSpacing(0);
        l->addWidget(content);
        l->addStretch();
        return w;
    };
    d->pages->addWidget(page(d->waiting, 61));
    d->pages->addWidget(page(d->notFound, 120));
    auto* results = new QWidget;
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(QMargins());
    resultsLayout->setSpacing(0);
    auto* captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(dpiScaledMargins(QMargins(25, 15, 0, 15)));
    captionRow->addWidget(d->caption);
    resultsLayout->addLayout(captionRow);
    resultsLayout->addWidget(scroll);
    d->pages->addWidget(results);

    auto separator = [this] {
        auto* line = new diduda::Separator(this);
        line->setColor(QColor("#E5E5E5"));
        line->setBackgroundColor(QColor("#E5E5E5"));
        line->setFixedHeight(dpiScaledY(1));
        return line;
    };
    auto* searchPanel = new QWidget;
    searchPanel->setFixedHeight(dpiScaledY(76));
    searchPanel->setAutoFillBackground(true);
    QPalette white = searchPanel->palette();
    white.setColor(QPalette::Window, QColor("#FFFFFF"));
    searchPanel->setPalette(white);
    auto* searchLayout = new QHBoxLayout(searchPanel);
    searchLayout->setContentsMargins(dpiScaledMargins(QMargins(24, 19, 25, 20)));
    searchLayout->addWidget(d->search);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    QPalette grey = content->palette();
    grey.setColor(QPalette::Window, QColor("#FAFAFA"));
    content->setPalette(grey);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(QMargins());
    contentLayout->setSpacing(0);
    contentLayout->addWidget(d->pages);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->setSpacing(0);
    layout->addWidget(separator());
    layout->addWidget(searchPanel);
    layout->addWidget(separator());
    layout->addWidget(content);
    d->pages->setCurrentIndex(0);
    d->retranslate();
    d->search->setFocus(Qt::ActiveWindowFocusReason);
}

AddZulWidget::~AddZulWidget() = default;

int AddZulWidget::currentPage() const
{
    return d->pages->currentIndex();
}

void AddZulWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::widgets
