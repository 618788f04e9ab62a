/*
 * Holds the table of report reasons and turns it into translated items on request. The position in
 * the table becomes the item's index, which the reason page uses to pair rows with reasons and to
 * find a chosen reason again after a language change.
 */
#include "ui/report/ReportReasons.h"

#include <QCoreApplication>

namespace ui::report {

QVector<ReasonItem> reportReasons()
{
    // QT_TRANSLATE_NOOP just marks the strings for extraction and leaves the English text in the
    // table, so the static array holds nothing tied to a language. The context here must match the
    // one given to translate() below, or the lookup falls back to English.
    static const char* const texts[][2] = {
        { QT_TRANSLATE_NOOP("Report", "Sexual content"),
            QT_TRANSLATE_NOOP("Report",
                "Content that includes graphic sexual activity, nudity, or other types of sexual activity.") },
        { QT_TRANSLATE_NOOP("Report", "Violent or repulsive content"),
            QT_TRANSLATE_NOOP("Report", "Content that is violent, graphic, or shocking to viewers.") },
        { QT_TRANSLATE_NOOP("Report", "Hateful or abusive content"),
            QT_TRANSLATE_NOOP("Report",
                "Content that promotes hatred against protected groups, abuses vulnerable individuals, or engages "
                "in cyberbullying.") },
        { QT_TRANSLATE_NOOP("Report", "Harmful or dangerous acts"),
            QT_TRANSLATE_NOOP("Report", "Content that includes acts that may result in physical harm.") },
        { QT_TRANSLATE_NOOP("Report", "Child abuse"),
            QT_TRANSLATE_NOOP("Report", "Content that includes predatory, or abusive communications towards minors.") },
        { QT_TRANSLATE_NOOP("Report", "Promotes terrorism"),
            QT_TRANSLATE_NOOP("Report",
                "Content that is intended to recruit for terrorist attacks, or otherwise promote acts of terrorism.") },
        { QT_TRANSLATE_NOOP("Report", "Spam or misleading"),
            QT_TRANSLATE_NOOP("Report", "Content that is massively posted or otherwise misleading in nature.") },
        { QT_TRANSLATE_NOOP("Report", "Infringes my rights"),
            QT_TRANSLATE_NOOP("Report", "Copyright, privacy, or other legal complaints.") },
        { QT_TRANSLATE_NOOP("Report", "Other"), QT_TRANSLATE_NOOP("Report", "Anything that is not covered above.") },
    };
    QVector<ReasonItem> reasons;
    int index = 0;
    // Translated on every call, so a call after a language change returns the new texts. Indexes
    // count from 0 in table order: "Child abuse", the fifth entry, gets 4. Reordering the table
    // therefore renumbers the reasons.
    for (const auto& text : texts) {
        reasons.append({ QCoreApplication::translate("Report", text[0]),
            QCoreApplication::translate("Report", text[1]), index });
        ++index;
    }
    return reasons;
}

} // namespace ui::report
