#include "ui/devconsole/DeveloperConsoleLottieWidget.h"

#include "diduda/animation/AnimationPlayer.h"
#include "diduda/animation/LottieAnimation.h"
#include "diduda/animation/NullAnimation.h"
#include "diduda/menu/TextAction.h"
#include "duzi/base/Reply.h"
#include "duzi/display/DisplayScale.h"
#include "ui/devconsole/GroupBoxTitleStyle.h"
#include "ui/devconsole/KeyValueText.h"
#include "ui/widgets/SaveFileDialog.h"

#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVector>

namespace ui::widgets {

namespace {
constexpr qint64 kMaxLottieFileSize = qint64(32) * 1024 * 1024;
constexpr int kLottieCardsPerRow = 4;

// An animation the card's player can render whole: the player refuses longer sequences anyway,
// and would then show nothing without saying why.
bool lottieFitsThePlayer(const diduda::animation::Animation& animation, const QSize& playerPixels)
{
    const qint64 framePixels = qint64(playerPixels.width()) * playerPixels.height();
    return framePixels > 0
        && qint64(animation.frameCount()) * framePixels <= diduda::animation::LottieAnimation::maxRenderedPixels();
}
} // namespace

qint64 StickerItem::maxFileSize()
{
    return kMaxLottieFileSize;
}

StickerItem::StickerItem(const QString& path, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout;
    QByteArray json;
    QFile file(path);
    if (QFileInfo(path).size() <= kMaxLottieFileSize && file.open(QIODevice::ReadOnly))
        json = file.read(kMaxLottieFileSize + 1);
    if (json.size() > kMaxLottieFileSize)
        json.clear();
    file.close();
    auto animation = std::make_shared<diduda::animation::LottieAnimation>(json);
    const QString title = QFileInfo(path).fileName();

    auto* info = new QLabel(this);
    info->setWordWrap(true);
    player_ = new diduda::animation::AnimationPlayer(dpiScaledSize(QSize(120, 120)), this);
    player_->setSkeletonEnabled(true);
    const qreal ratio = devicePixelRatioF();
    const QSize playerPixels = dpiScaledSize(QSize(120, 120)) * ratio;
    if (animation->isValid() && lottieFitsThePlayer(*animation, playerPixels)) {
        player_->setAnimation(animation);
        info->setText(QStringLiteral("Default size: %1x%2. Frame rate: %3. Frame count: %4.")
                          .arg(animation->size().width())
                          .arg(animation->size().height())
                          .arg(animation->frameRate())
                          .arg(animation->frameCount()));
    } else {
        player_->setAnimation(std::make_shared<diduda::animation::NullAnimation>());
        info->setText(QStringLiteral("Unable to load animation"));
    }

    auto* pathRow = new KeyValueText(QStringLiteral("Path: "), this);
    pathRow->setValue(path);
    pathRow->setReadOnly(true);
    pathRow->setActionButtonVisible(false);

    // A file's name may hold "&": shown as it stands, not as a shortcut.
    auto* group = new QGroupBox(diduda::menu::TextAction::literalText(title), this);
    keepWholeGroupBoxTitle(group);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(pathRow);
    groupLayout->addWidget(info);
    groupLayout->addWidget(player_);
    layout->addWidget(group);
    setLayout(layout);
}

class DeveloperConsoleLottieWidgetPrivate : public QObject
{
public:
    explicit DeveloperConsoleLottieWidgetPrivate(DeveloperConsoleLottieWidget* tab);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void loadFiles(const QStringList& paths);
    void chooseFiles();

    DeveloperConsoleLottieWidget* tab;
    QPushButton* chooseButton = nullptr;
    QVector<QWidget*> cards;
    QGridLayout* grid = nullptr;
};

DeveloperConsoleLottieWidgetPrivate::DeveloperConsoleLottieWidgetPrivate(DeveloperConsoleLottieWidget* tab)
    : tab(tab)
{
    auto* scrollArea = new QScrollArea(tab);
    scrollArea->setFixedWidth(dpiScaledX(730));
    auto* content = new QWidget(tab);
    grid = new QGridLayout(content);
    scrollArea->setWidget(content);
    scrollArea->setWidgetResizable(true);

    auto* layout = new QHBoxLayout(tab);
    auto* column = new QVBoxLayout;
    layout->addLayout(column, 0);

    chooseButton = new QPushButton(QStringLiteral("Choose files or drag it here"), tab);
    chooseButton->setAcceptDrops(true);
    chooseButton->installEventFilter(this);
    chooseButton->setFixedSize(dpiScaledSize(QSize(180, 40)));

    column->addWidget(chooseButton, 0, Qt::AlignHCenter);
    column->addWidget(scrollArea, 0, Qt::AlignHCenter);
    connect(chooseButton, &QPushButton::clicked, this, [this] { chooseFiles(); });
}

void DeveloperConsoleLottieWidgetPrivate::chooseFiles()
{
    auto* reply = getOpenFileNamesAsync(tab, QStringLiteral("Choose lottie files"), QString(), QStringLiteral("*.json"));
    reply->subscribe(this, [this](duzi::base::Reply<QStringList>* done) {
        loadFiles(done->hasValue() ? done->value() : QStringList());
    });
}

bool DeveloperConsoleLottieWidgetPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != chooseButton)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        break;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData() || !drop->mimeData()->hasUrls())
            break;
        QStringList paths;
        for (const QUrl& url : drop->mimeData()->urls())
            paths << url.toLocalFile();
        loadFiles(paths);
        drop->acceptProposedAction();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DeveloperConsoleLottieWidgetPrivate::loadFiles(const QStringList& paths)
{
    for (QWidget* card : qAsConst(cards)) {
        card->close();
        // close() leaves a card its layout has not shown yet to be shown on the next turn.
        card->hide();
        card->deleteLater();
    }
    cards.clear();
    for (int i = 0; i < paths.size(); ++i) {
        auto* card = new StickerItem(paths.at(i), tab);
        cards.append(card);
        grid->addWidget(card, i / kLottieCardsPerRow, i % kLottieCardsPerRow);
    }
    tab->activateWindow();
}

DeveloperConsoleLottieWidget::DeveloperConsoleLottieWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<DeveloperConsoleLottieWidgetPrivate>(this))
{
}

DeveloperConsoleLottieWidget::~DeveloperConsoleLottieWidget() = default;

void DeveloperConsoleLottieWidget::loadFiles(const QStringList& paths)
{
    d->loadFiles(paths);
}

} // namespace ui::widgets
