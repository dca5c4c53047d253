/*
 * Scales pauses by the chosen pace and keeps that choice as a word in the program's INI file, with
 * one table serving scaling, reading and writing.
 */
#include "ui/draft_pace.h"

#include <QSettings>
#include <QString>
#include <array>

#include "ui/program_settings.h"

namespace {

const QString kPaceKey = QStringLiteral("draft/pace");

struct PaceEntry {
    DraftPace pace;
    const char* name;  // as the settings file keeps it
    int quarters;      // of each pause waited for
};

constexpr std::array<PaceEntry, 3> kPaces{{
    {DraftPace::Normal, "normal", 4},
    {DraftPace::Fast, "fast", 1},
    {DraftPace::NoWait, "none", 0},
}};

const PaceEntry& EntryOf(DraftPace pace) {
    for (const PaceEntry& entry : kPaces) {
        if (entry.pace == pace) {
            return entry;
        }
    }
    // A pace without a row counts as the first one, so the Normal row has to stay at the front.
    return kPaces.front();
}

QSettings ProgramSettings() {
    return QSettings(ProgramSettingsFile(), QSettings::IniFormat);
}

}  // namespace

int PacedMilliseconds(DraftPace pace, int milliseconds) {
    // Multiplies before dividing, so a pause of 10 at Fast becomes 10 * 1 / 4 = 2, the fraction
    // dropped.
    return milliseconds * EntryOf(pace).quarters / 4;
}

DraftPace KeptDraftPace() {
    const QString kept = ProgramSettings().value(kPaceKey).toString();
    for (const PaceEntry& entry : kPaces) {
        if (kept == QLatin1String(entry.name)) {
            return entry.pace;
        }
    }
    return DraftPace::Normal;
}

void KeepDraftPace(DraftPace pace) {
    ProgramSettings().setValue(kPaceKey, QLatin1String(EntryOf(pace).name));
}
