#include "ui/gifts/GiftStorePages.h"

namespace ui::gifts {

namespace {

GiftStorePages& installedGiftStorePages()
{
    static GiftStorePages pages;
    return pages;
}

} // namespace

void setGiftStorePages(GiftStorePages pages)
{
    installedGiftStorePages() = std::move(pages);
}

const GiftStorePages& giftStorePages()
{
    return installedGiftStorePages();
}

} // namespace ui::gifts
