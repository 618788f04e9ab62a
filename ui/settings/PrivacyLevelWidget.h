#pragma once

#include "domain/session/SessionEnums.h"

#include <QWidget>

#include <memory>

namespace ui::settings {

class PrivacyLevelSliderPrivate;
class PrivacyLevelInfoPrivate;
class PrivacyLevelWidgetPrivate;

// A vertical four-stop slider: "Open" at the bottom up to "High" at the top.
class PrivacyLevelSlider : public QWidget
{
    Q_OBJECT

public:
    explicit PrivacyLevelSlider(QWidget* parent = nullptr);
    ~PrivacyLevelSlider() override;

    // Shows a level without a signal.
    void setPrivacyLevel(brevont::domain::PrivacyLevel level);
    brevont::domain::PrivacyLevel privacyLevel() const;

signals:
    void privacyLevelChanged(brevont::domain::PrivacyLevel privacyLevel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<PrivacyLevelSliderPrivate> d;
};

// The grey card answering who may reach the user at the level shown.
class PrivacyLevelInfo : public QWidget
{
    Q_OBJECT

public:
    explicit PrivacyLevelInfo(QWidget* parent = nullptr);
    ~PrivacyLevelInfo() override;

    void setPrivacyLevel(brevont::domain::PrivacyLevel level);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<PrivacyLevelInfoPrivate> d;
};

// Slider and card side by side; the card follows the slider and the user's choice is passed on.
class PrivacyLevelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PrivacyLevelWidget(QWidget* parent = nullptr);
    ~PrivacyLevelWidget() override;

    void setPrivacyLevel(brevont::domain::PrivacyLevel level);
    brevont::domain::PrivacyLevel privacyLevel() const;

signals:
    void privacyLevelChanged(brevont::domain::PrivacyLevel privacyLevel);

private:
    std::unique_ptr<PrivacyLevelWidgetPrivate> d;
};

} // namespace ui::settings
