/*
 * State of the credits strip: its child widgets, which Qt's parent ownership deletes, the services
 * it uses and the margins of its two modes.
 */
#pragma once

#include "ui/leftpanel/CreditsWidget.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>

class QHBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {

class SvgImage;

class CreditsWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    CreditsWidget* q = nullptr;
    SvgImage* icon = nullptr;
    diduda::PlainText* balanceLabel = nullptr;
    diduda::FlatButton* buyButton = nullptr;
    QHBoxLayout* iconLayout = nullptr;
    std::shared_ptr<ui::gifts::GiftStoreController> giftStore;
    bool multiWindow = false;
    int analyticsSource = 0;
    // Used as it stands: the count is never pluralised or translated.
    const QString balanceFormat = QStringLiteral("%1 Credit(s)");
    const QMargins multiWindowIconMargins { 0, 0, 0, 1 };
    // Before scaling, the 14 on the right and the row's spacing of 6 put 20 between coin and
    // balance when docked, against 6 in multi-window mode.
    const QMargins dockedIconMargins { 0, 0, 14, 1 };
    QPointer<core::MyUserInfo> myUserInfo;
};

} // namespace ui::widgets
