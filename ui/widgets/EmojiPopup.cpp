#include "ui/widgets/EmojiPopup.h"

#include "ui/helpers/Dpi.h"
#include "ui/widgets/EmojiStickerPicker.h"

#include <QPoint>
#include <QPointer>

namespace ui::widgets {

namespace {

std::function<EmojiPopup*()>& sharedEmojiPopupFactory()
{
    static std::function<EmojiPopup*()> factory;
    return factory;
}

} // namespace

class EmojiPopupPrivate : public QObject
{
public:
    QPointer<EmojiStickerPicker> picker;
};

EmojiPopup::EmojiPopup(QWidget* parent)
    : diduda::Popup(parent)
    , d(std::make_unique<EmojiPopupPrivate>())
{
    auto* picker = new EmojiStickerPicker(nullptr);
    picker->setObjectName(QStringLiteral("EmojiWidget"));
    picker->setFixedSize(helpers::dpiScaledSize(QSize(342, 400)));
    d->picker = picker;
    connect(picker, &EmojiStickerPicker::emojiClicked, this, &EmojiPopup::emojiClicked);
    connect(picker, &EmojiStickerPicker::stickerClicked, this, &EmojiPopup::stickerClicked);
    connect(picker, &EmojiStickerPicker::currentTabChanged, this, &EmojiPopup::currentTabChanged);
    connect(picker, &EmojiStickerPicker::storeButtonClicked, this, [this] {
        emit storeButtonClicked();
        hide();
    });
    setObjectName(QStringLiteral("EmojiPopup"));
    setWidget(picker);
    setBorderRadius(helpers::dpiScaledXF(4));
}

EmojiPopup::~EmojiPopup() = default;

void EmojiPopup::showAbove(const QPoint& point)
{
    const int height = d->picker ? d->picker->height() : 0;
    showAt(QPoint(point.x(), point.y() - height));
}

void EmojiPopup::hide()
{
    diduda::Popup::hide();
}

int EmojiPopup::currentTab() const
{
    return d->picker ? d->picker->currentTab() : 0;
}

EmojiStickerPicker* EmojiPopup::picker() const
{
    return d->picker;
}

EmojiPopup* EmojiPopup::shared()
{
    const auto& factory = sharedEmojiPopupFactory();
    return factory ? factory() : nullptr;
}

void EmojiPopup::setSharedFactory(std::function<EmojiPopup*()> factory)
{
    sharedEmojiPopupFactory() = std::move(factory);
}

} // namespace ui::widgets
