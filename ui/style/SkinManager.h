#pragma once

#include <QColor>
#include <QObject>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace ui::style {

// The two skins follow the window mode the user chose.
enum Skin : int {
    SingleWindowSkin = 0,
    MultiWindowSkin = 1,
};

class SkinManagerPrivate;

// Knows the current skin: read from "ui/multi_window_mode" at construction, then followed when the
// mode changes or another user's settings become current.
class SkinManager : public QObject
{
    Q_OBJECT

public:
    // Without settings, the single-window skin, kept.
    explicit SkinManager(QObject* parent = nullptr, brevont::domain::SettingsRepository* settings = nullptr);
    ~SkinManager() override;

    Skin skin() const;

signals:
    void skinChanged();

private:
    std::unique_ptr<SkinManagerPrivate> d;
};

class SkinDependentColorPrivate;

// A colour that takes its role's value in the current skin and announces every recomputation.
class SkinDependentColor : public QObject
{
    Q_OBJECT

public:
    enum Role : int {
        Accent = 0,
    };

    // Follows the application shell's skin manager; without one the single-window value stays.
    explicit SkinDependentColor(int role, QObject* parent = nullptr);
    SkinDependentColor(int role, SkinManager* skins, QObject* parent = nullptr);
    ~SkinDependentColor() override;

    QColor color() const;

signals:
    void changed(QColor color);

private:
    std::unique_ptr<SkinDependentColorPrivate> d;
};

} // namespace ui::style
