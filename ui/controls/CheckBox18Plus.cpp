#include "ui/controls/CheckBox18Plus.h"

#include "diduda/Switcher.h"
#include "ui/helpers/Dpi.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSvgRenderer>

namespace ui::controls {

namespace {

class Switcher18Plus : public diduda::Switcher
{
public:
    explicit Switcher18Plus(QWidget* parent)
        : diduda::Switcher(parent)
        , renderer(new QSvgRenderer(QStringLiteral(":/resources/images/common/room_browser_18_plus.svg")))
    {
        diduda::StateColors track;
        track.setColors(0, QColor(QStringLiteral("#CACACA")), QColor(QStringLiteral("#A6A6A6")),
            QColor(QStringLiteral("#A6A6A6")), QColor(QStringLiteral("#E8E8E8")));
        track.setColors(1, QColor(QStringLiteral("#58E72C")), QColor(QStringLiteral("#51CF2A")),
            QColor(QStringLiteral("#51CF2A")), QColor(QStringLiteral("#A6D88F")));
        setTrackColors(track);
        setKnobInsets(helpers::dpiScaledX(2), helpers::dpiScaledY(2));
    }
    ~Switcher18Plus() override { delete renderer; }

    bool iconOnLeft = false;
    QSvgRenderer* renderer = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        diduda::Switcher::paintEvent(event);
        QPainter painter(this);
        QRectF icon = helpers::dpiScaledRectF(QRectF(6, 7, 19, 15));
        if (!iconOnLeft)
            icon.translate(helpers::dpiScaledX(24), 0);
        renderer->render(&painter, icon);
    }
};

} // namespace

class CheckBox18Plus::Impl : public QObject
{
public:
    CheckBox18Plus* q = nullptr;
    Switcher18Plus* switcher = nullptr;
};

CheckBox18Plus::CheckBox18Plus(QWidget* parent)
    : diduda::BaseButton(parent)
    , d(std::make_unique<Impl>())
{
    d->q = this;
    setCheckable(true);
    setFixedSize(helpers::dpiScaledSize(QSize(54, 28)));
    d->switcher = new Switcher18Plus(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->setSpacing(0);
    layout->addWidget(d->switcher);
    connect(this, &diduda::BaseButton::toggled, d.get(), [this](bool checked) {
        setVariant(checked ? 1 : 0);
        d->switcher->iconOnLeft = checked;
        d->switcher->update();
    });
    setObjectName(QStringLiteral("RoomBrowser_CheckBox18Plus"));
}

CheckBox18Plus::~CheckBox18Plus() = default;

void CheckBox18Plus::updateState(const diduda::ButtonState& state)
{
    diduda::BaseButton::updateState(state);
    if (d && d->switcher)
        d->switcher->setState(state, 200);
}

} // namespace ui::controls
