#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class OfflineServerWidgetPrivate;

// Shown instead of the sign-in widget while the service is down: the service's own words, a busy
// indicator and Retry Now. It never retries by itself.
class OfflineServerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OfflineServerWidget(QWidget* parent = nullptr);
    ~OfflineServerWidget() override;

    // The service's maintenance message, shown as plain text, in the maintenance wording.
    void setMaintenanceText(const QString& text);
    // The wording for a service that cannot be reached.
    void setConnectionProblem();
    bool isMaintenance() const;
    QString maintenanceText() const;

signals:
    void retryClicked();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class OfflineServerWidgetPrivate;
    std::unique_ptr<OfflineServerWidgetPrivate> d;
};

} // namespace ui::auth
