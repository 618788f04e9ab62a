#include "ui/video/MinimizedVideoBarButtonPanel.h"

#include "diduda/IconedButton.h"
#include "ui/helpers/Dpi.h"

#include <QVBoxLayout>

namespace ui::video {

MinimizedVideoBarButtonPanel::MinimizedVideoBarButtonPanel(int /*kind*/, QWidget* parent)
    : QWidget(parent)
    , restoreButton_(
          new diduda::IconedButton(QStringLiteral(":/resources/images/video/minimized_video_bar_restore")))
{
    setFixedWidth(helpers::dpiScaledX(40));
    restoreButton_->setCursor(Qt::PointingHandCursor);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, helpers::dpiScaledY(12), 0, 0);
    box->addWidget(restoreButton_, 0, Qt::AlignHCenter);
    box->addStretch();
    connect(restoreButton_, &diduda::IconedButton::clicked, this,
        &MinimizedVideoBarButtonPanel::restoreButtonClicked);
}

} // namespace ui::video
