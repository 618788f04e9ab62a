#pragma once

#include "domain/BigSpenderTier.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <memory>
#include <utility>

namespace ui::widgets {

class BaseUsernameWidget;
class UsernameWidgetPrivate;

// A user's nickname wherever the interface names a user: plain text in the caller's font and
// colour, or the name plate of the user's big-spender tier once its assets are known.
class UsernameWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString username READ username WRITE setUsername)

public:
    explicit UsernameWidget(QWidget* parent = nullptr);
    ~UsernameWidget() override;

    QString username() const;
    void setUsername(const QString& text);

    int textHeight() const;
    void setTextHeight(int height);

    // Used by the plain variant; kept for it while a plate shows.
    void setFontAndColor(const QFont& font, const QColor& color);
    std::pair<QFont, QColor> font() const;

    Qt::TextInteractionFlags textInteractionFlags() const;
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);
    // Mouse selection on or off.
    void setSelectable(bool selectable);

    brevont::domain::BigSpenderTier bigSpenderTier() const;
    // Builds the inner widget again, also for the same tier.
    void setBigSpenderTier(brevont::domain::BigSpenderTier tier);
    bool isBigSpender() const;

    void clearSelection();

    BaseUsernameWidget* innerWidget() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

private:
    friend class UsernameWidgetPrivate;
    std::unique_ptr<UsernameWidgetPrivate> d;
};

} // namespace ui::widgets
