#pragma once

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace testsupport {

// Pages of [bytes, bytes + size) this process has mapped in, from the page map's present bits.
inline int presentPages(const char* bytes, qint64 size)
{
    const quintptr page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const quintptr first = reinterpret_cast<quintptr>(bytes) / page;
    const quintptr last = (reinterpret_cast<quintptr>(bytes) + static_cast<quintptr>(size) - 1) / page;
    QFile map(QStringLiteral("/proc/self/pagemap"));
    if (!map.open(QIODevice::ReadOnly) || !map.seek(static_cast<qint64>(first * 8)))
        return -1;
    const QByteArray entries = map.read(static_cast<qint64>((last - first + 1) * 8));
    int present = 0;
    for (int i = 0; i + 8 <= entries.size(); i += 8) {
        quint64 entry = 0;
        memcpy(&entry, entries.constData() + i, 8);
        present += (entry >> 63) ? 1 : 0;
    }
    return present;
}

// Blocks inside the C library's heap (under the size that gets a mapping of its own), the highest
// kept so that none of the others lies at the heap's end, where the library gives pages back itself.
// Freed, their pages stay with the process until the heap's free pages are handed back.
class HeapBlocks
{
public:
    static constexpr std::size_t blockSize = 64 * 1024;
    static constexpr int count = 257;

    HeapBlocks()
    {
        for (int i = 0; i < count; ++i) {
            auto* block = static_cast<char*>(std::malloc(blockSize));
            std::memset(block, 1, blockSize);
            asm volatile("" : : "r"(block) : "memory");
            blocks_.push_back(block);
        }
        std::sort(blocks_.begin(), blocks_.end());
        pin_ = blocks_.back();
        blocks_.pop_back();
        used_ = present();
    }
    ~HeapBlocks()
    {
        freeAll();
        std::free(pin_);
    }
    HeapBlocks(const HeapBlocks&) = delete;
    HeapBlocks& operator=(const HeapBlocks&) = delete;

    void freeAll()
    {
        if (!inUse_)
            return;
        for (char* block : blocks_)
            std::free(block);
        inUse_ = false;
    }
    // Present pages inside the blocks; a free block's first page holds the library's bookkeeping.
    int present() const
    {
        const qint64 page = sysconf(_SC_PAGESIZE);
        int pages = 0;
        for (char* block : blocks_)
            pages += presentPages(block + page, qint64(blockSize) - 2 * page);
        return pages;
    }
    // The present pages when all were in use.
    int used() const { return used_; }
    bool handedBack() const { return present() < used_ / 4; }
    bool stillHeld() const { return present() > used_ / 2; }

private:
    std::vector<char*> blocks_;
    char* pin_ = nullptr;
    int used_ = 0;
    bool inUse_ = true;
};

} // namespace testsupport
