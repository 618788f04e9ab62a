/*
 * Holds the values that outlive each inner widget, and is a QObject so that it can receive the
 * repository's change signal.
 */
#pragma once

#include "domain/BigSpenderTier.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

namespace ui::widgets {

class BaseUsernameWidget;
class UsernameWidget;

class UsernameWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit UsernameWidgetPrivate(UsernameWidget* q);

    void rebuildInnerWidget();
    // Replaces the inner widget and hands it the stored text and flags.
    void replaceInnerWidget();
    void onAssetsChanged();

    QString text;
    int textHeight = 0;
    // The default value stands for a user without a tier.
    brevont::domain::BigSpenderTier bigSpenderTier;
    bool showingBigSpenderVariant = false;
    QFont font;
    QColor color;
    Qt::TextInteractionFlags textInteractionFlags;
    // Empties itself if the widget is deleted, hence the null checks before use.
    QPointer<BaseUsernameWidget> innerWidget;
    UsernameWidget* q = nullptr;
};

} // namespace ui::widgets
