#pragma once
// The options every run of the benchmark starts with: the shipped "options.qv" (its colours, bold
// tags and editor font) with the splash window and the tip of the day off, so that nothing waits
// for a click. Colouring costs what it costs for a user: an empty options file would make every
// colour 0 and a recolour a change of nothing.
#include <QString>

// Writes that record as "options.qv" into the folder, naming the start-up document when one is
// given; false when the shipped file cannot be read or the record cannot be written.
bool WriteBenchOptions(const QString &folder, const QString &startupDocument = QString());
// One line naming the options the runs use, for the table's heading.
QString BenchOptionsSummary();
