/*
 * Builds a menu row as one frame holding an icon, a gap and a text, and gives it to the menu as
 * the row's widget. The frame is made without a parent, and setDefaultWidget passes it on once it
 * is complete.
 */
#include "ui/rooms/browser/PrivateRoomOwnerAction.h"

#include "diduda/CustomToolTipPainter.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>

namespace ui::rooms {

// The menu that shows the row owns it (the browser parents it to the showing's entries), so the
// parent given here is the one kept.
PrivateRoomOwnerAction::PrivateRoomOwnerAction(const QString& text, QObject* parent)
    : IItemMenu(parent)
{
    auto* frame = new QFrame();
    auto* label = new diduda::PlainText(text, frame);
    label->setFont(robotoNormalFontPt(10));
    // Black with an alpha of 153 out of 255, which is 60 percent opacity.
    label->setTextColor(QColor(0, 0, 0, 153));
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* icon = new widgets::SvgImage(QStringLiteral(":/resources/images/common/private-room-admin.svg"),
        helpers::dpiScaledSize(QSize(16, 16)), frame);
    diduda::CustomToolTipPainter::install(icon);
    icon->setToolTip(QCoreApplication::translate("General", "Owner"));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(25, 0, 0, 0)));
    layout->setSpacing(0);
    layout->addWidget(icon);
    layout->addSpacing(helpers::dpiScaledX(8));
    layout->addWidget(label);
    // Takes up the spare width, so the icon and the text stay at the left in a wide menu.
    layout->addStretch();
    setDefaultWidget(frame);
}

PrivateRoomOwnerAction::~PrivateRoomOwnerAction() = default;

// Empty on purpose of the row: it gets no highlight under the mouse.
void PrivateRoomOwnerAction::hoverEnter()
{
}

void PrivateRoomOwnerAction::hoverLeave()
{
}

} // namespace ui::rooms
