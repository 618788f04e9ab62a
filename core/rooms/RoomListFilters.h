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

// Hides the adult part of the directory: category 9999 while the user may not see it, subcategory
// 800 of the categories 2900 and 2910 and rooms rated adult while in force. Switched off for good when
// the installer options disable adult content. Any of the services may be null (tests).
class AdultFilter : public IFilter
{
public:
    AdultFilter(SessionState* sessionState, MyUserInfo* myUserInfo, Router* router);
    ~AdultFilter() override;

    bool accepts(int categoryId, int subcategoryId, const int& rating) const override;
    bool acceptsCategory(int categoryId) const override;
    bool acceptsSubcategory(int categoryId, int subcategoryId) const override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    bool isAvailable() const override;

private:
    friend class AdultFilterPrivate;
    std::unique_ptr<AdultFilterPrivate> d;
};

// Hides rooms rated restricted while in force.
class RestrictedFilter : public IFilter
{
    Q_OBJECT

public:
    RestrictedFilter(SessionState* sessionState, MyUserInfo* myUserInfo);
    ~RestrictedFilter() override;

    bool accepts(int categoryId, int subcategoryId, const int& rating) const override;
    bool acceptsCategory(int categoryId) const override;
    bool acceptsSubcategory(int categoryId, int subcategoryId) const override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    bool isAvailable() const override;

private:
    friend class RestrictedFilterPrivate;
    std::unique_ptr<RestrictedFilterPrivate> d;
};

} // namespace core::rooms
