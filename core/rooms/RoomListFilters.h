#pragma once

#include "core/rooms/IFilter.h"

#include <memory>

namespace core {
class MyUserInfo;
class Router;
class SessionState;
} // namespace core

namespace core::rooms {

class AdultFilterPrivate;
class RestrictedFilterPrivate;

// The switch and the availability the directory's filters share: the user's switch counts only
// while the user may switch the filter off; `changed` is emitted only when either value moves.
class SwitchableFilter : public IFilter
{
    Q_OBJECT

public:
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    bool isAvailable() const override;

protected:
    SwitchableFilter(bool enabled, bool available);
    void setState(bool enabled, bool available);
    // The user's switch as last set, whether it counts or not.
    bool switchedOn() const { return enabled_; }

private:
    bool enabled_;
    bool available_;
};

// Hides the adult part of the directory: category 9999 while the user may not see it, subcategory
// 800 of the categories 2900 and 2910 and rooms rated adult while in force. Switched off for good when
// the installer options disable adult content. Any of the services may be null (tests).
class AdultFilter : public SwitchableFilter
{
public:
    AdultFilter(SessionState* sessionState, MyUserInfo* myUserInfo, Router* router);
    ~AdultFilter() override;

    bool accepts(int categoryId, int subcategoryId, const int& rating) const override;
    bool acceptsCategory(int categoryId) const override;
    bool acceptsSubcategory(int categoryId, int subcategoryId) const override;

private:
    friend class AdultFilterPrivate;
    std::unique_ptr<AdultFilterPrivate> d;
};

// Hides rooms rated restricted while in force.
class RestrictedFilter : public SwitchableFilter
{
    Q_OBJECT

public:
    RestrictedFilter(SessionState* sessionState, MyUserInfo* myUserInfo);
    ~RestrictedFilter() override;

    bool accepts(int categoryId, int subcategoryId, const int& rating) const override;
    bool acceptsCategory(int categoryId) const override;
    bool acceptsSubcategory(int categoryId, int subcategoryId) const override;

private:
    friend class RestrictedFilterPrivate;
    std::unique_ptr<RestrictedFilterPrivate> d;
};

} // namespace core::rooms
