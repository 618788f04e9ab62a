#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>

namespace brevont::data {

// The server's colour legend: how the colours the chat protocol names are to be shown. The
// gateway holds one for its whole life; each legend from the server replaces the whole of it.
class ColorLegend : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        // Nine digits: red, green and blue as three decimal digits each ("255000008").
        QString colorCode;
        // A second key of the same form for which the entry also holds.
        QString altColorCode;
        // "(r,g,b,a)" in decimal.
        QString displayColor;
    };

    explicit ColorLegend(QObject* parent = nullptr);
    ~ColorLegend() override;

    // The legend the server sent last, in its order.
    void replace(QVector<Entry> entries);
    const QVector<Entry>& entries() const { return entries_; }

    // The colour of the first entry whose key or second key is the name; the fallback when no
    // entry has it (logged) or its colour text is not four numbers.
    QColor color(const QString& name, const QColor& fallback) const;
    // Looked up by the colour's red, green and blue; the colour itself when the legend does not
    // know it.
    QColor colorOf(const QColor& colour) const;
    // Looked up by a number holding red in its lowest byte, then green, then blue; that colour,
    // opaque, when the legend does not know it.
    QColor colorOfNumber(quint32 number) const;

    // The nine-digit key of a colour given by its components.
    static QString keyOf(int red, int green, int blue);

private:
    QVector<Entry> entries_;
};

} // namespace brevont::data
