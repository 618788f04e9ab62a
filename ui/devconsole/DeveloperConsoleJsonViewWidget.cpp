#include "ui/devconsole/DeveloperConsoleJsonViewWidget.h"

#include "ui/devconsole/QJsonModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace ui::widgets {

class DeveloperConsoleJsonViewWidgetPrivate : public QObject
{
public:
    DeveloperConsoleJsonViewWidget* page = nullptr;
    QStackedWidget* stack = nullptr;
    // Plain text: a bootstrap document is hundreds of kilobytes and laid out lazily here.
    QPlainTextEdit* textView = nullptr;
    QTreeView* treeView = nullptr;
    QPushButton* switchButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* applyButton = nullptr;
    QJsonModel model;
    // The document last shown: the same again with no edits in the text leaves both views as they are.
    QByteArray shownText;
    bool editable = false;
    QLabel* error = nullptr;

    void applyMode()
    {
        switchButton->setVisible(!editable);
        applyButton->setVisible(editable);
        textView->setTextInteractionFlags(editable ? Qt::TextEditorInteraction : Qt::TextBrowserInteraction);
        if (editable)
            stack->setCurrentIndex(0);
    }

    void apply()
    {
        const QString text = textView->toPlainText();
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
        // An empty object only when asked for: a typo must not wipe every override.
        if (parseError.error != QJsonParseError::NoError) {
            error->setText(QStringLiteral("Not applied: %1 at offset %2")
                               .arg(parseError.errorString())
                               .arg(parseError.offset));
            error->show();
            return;
        }
        if (!document.isObject()) {
            error->setText(QStringLiteral("Not applied: the text must be one JSON object"));
            error->show();
            return;
        }
        error->hide();
        emit page->edited(document.object());
    }
};

DeveloperConsoleJsonViewWidget::DeveloperConsoleJsonViewWidget(QWidget* parent)
    : QWidget(parent)
    , d(new DeveloperConsoleJsonViewWidgetPrivate)
{
    d->page = this;
    d->stack = new QStackedWidget(this);
    d->textView = new QPlainTextEdit(this);
    d->textView->setObjectName(QStringLiteral("jsonText"));
    QFont font;
    font.setFamily(QStringLiteral("courier new"));
    font.setPointSize(10);
    d->textView->setFont(font);
    d->textView->setFrameStyle(0);
    d->textView->viewport()->setCursor(Qt::ArrowCursor);
    d->treeView = new QTreeView(this);
    d->treeView->setObjectName(QStringLiteral("jsonTree"));
    d->treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->treeView->setModel(&d->model);
    d->stack->addWidget(d->textView);
    d->stack->addWidget(d->treeView);
    d->stack->setCurrentIndex(0);

    d->error = new QLabel(this);
    d->error->setObjectName(QStringLiteral("jsonError"));
    d->error->setTextFormat(Qt::PlainText);
    d->error->setStyleSheet(QStringLiteral("color: #D0342C;"));
    d->error->hide();

    d->switchButton = new QPushButton(QStringLiteral("Switch view"), this);
    d->copyButton = new QPushButton(QStringLiteral("Copy to clipboard"), this);
    d->applyButton = new QPushButton(QStringLiteral("Apply changes"), this);
    connect(d->switchButton, &QPushButton::clicked, this, [this] {
        d->stack->setCurrentIndex((d->stack->currentIndex() + 1) % 2);
        if (d->stack->currentWidget() == d->treeView)
            d->treeView->resizeColumnToContents(0);
    });
    // Keys are the point of the tree: the column grows to the rows shown rather than eliding them.
    connect(d->treeView, &QTreeView::expanded, this, [this] { d->treeView->resizeColumnToContents(0); });
    connect(d->copyButton, &QPushButton::clicked, this,
        [this] { QGuiApplication::clipboard()->setText(d->textView->toPlainText(), QClipboard::Clipboard); });
    connect(d->applyButton, &QPushButton::clicked, this, [this] { d->apply(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->stack);
    layout->addWidget(d->error);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(d->switchButton);
    buttons->addWidget(d->copyButton);
    buttons->addWidget(d->applyButton);
    layout->addLayout(buttons);
    d->applyMode();
}

DeveloperConsoleJsonViewWidget::~DeveloperConsoleJsonViewWidget()
{
    delete d;
}

void DeveloperConsoleJsonViewWidget::setJson(const QJsonObject& json)
{
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    d->error->hide();
    if (text == d->shownText && !d->textView->document()->isModified())
        return;
    d->shownText = text;
    d->model.loadJson(json);
    d->textView->setPlainText(QString::fromUtf8(text));
    d->textView->document()->setModified(false);
}

void DeveloperConsoleJsonViewWidget::setEditable(bool editable)
{
    d->editable = editable;
    d->applyMode();
}

} // namespace ui::widgets
