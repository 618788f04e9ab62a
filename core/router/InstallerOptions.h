#pragma once

#include <QString>
#include <QStringList>

class QByteArray;

namespace core {

// The option words an installer left in "installer.opt" next to the executable. Fixed for the
// run: read once at start.
class InstallerOptions
{
public:
    InstallerOptions() = default;
    explicit InstallerOptions(QStringList words);

    // UTF-8 text; words separated by white space, commas or line breaks; case-sensitive.
    static InstallerOptions parse(const QByteArray& text);
    // "installer.opt" in dir; a missing, unreadable or oversized file gives no words.
    static InstallerOptions readFromDirectory(const QString& dir);

    bool contains(const QString& word) const { return words_.contains(word); }
    const QStringList& words() const { return words_; }

private:
    QStringList words_;
};

} // namespace core
