#pragma once

#include "model/SolarParamUsingWater.h"

#include <QString>
#include <QStringList>

#include <array>

// Edits of the project's hot-water use table (stages of days, each with its
// household types and its hourly use table) as the water demand and the
// time table dialogs make them on their working copy.

// Day of the reference year of a month and day; -1 for a date that does
// not exist.
int DayOfYear(int month, int day);
// Month and day of a day of the reference year (1..365).
void MonthDayOf(int dayOfYear, int& month, int& day);

// "01月01日至12月31日".
QString StageDatesText(int firstDay, int lastDay);
// "01月01日至12月31日 日均用水总量：120.0L".
QString StageCaption(int firstDay, int lastDay, double dayVolume);
// " 01-01" as a date cell of the time table shows a day.
QString DateCellText(int dayOfYear);

// Adds the stage firstDay..lastDay holding a copy of the first stage's
// household types and tables, then gives every stage one hourly span over
// its days with the standard profile. False when the range is refused
// (reversed or outside the table); the profiles are reset either way.
bool AddWaterStage(DaySpanTable<UsingWaterDay>& table, int firstDay, int lastDay);

// Appends a household type (1 household of 3 persons drawing the lower
// quota) to the stage firstDay..lastDay. False when there is no such stage.
bool AddDemandUnit(DaySpanTable<UsingWaterDay>& table, int firstDay, int lastDay, const QString& name,
                   double lowerQuota, double temperature);

// Removes household type unit of stage (both counted from 0 in list
// order). The only type of a stage after the first removes the stage, and
// the previous stage then reaches to its last day, with its hourly and
// auxiliary-heat tables extended to it; the only type of the first stage
// stays. False when nothing was removed.
bool DeleteDemandUnit(DaySpanTable<UsingWaterDay>& table, int stage, int unit);

// The daily patterns, in the order the time table offers them; the last,
// "自定义", has no preset.
inline constexpr int kWaterLawCount = 6;
inline constexpr int kCustomWaterLaw = 5;
const QStringList& WaterLawNames();
// The 24 percentages of a preset pattern 0..4.
std::array<double, 24> WaterLawPercent(int law);
// The first preset whose percentages all lie within 1e-8 of the fractions
// x 100; kCustomWaterLaw when none does.
int MatchWaterLaw(const HourValues& fractions);

enum class HourShareResult {
    Done,
    TooMuch,  // the hours up to the typed one would pass 100 %
    TooLittle // no other hour holds a share to make the day 100 %
};

// Sets the share of hour (0..23) to percent / 100 and keeps the day at
// 100 %: the hours after it that hold a share split what is left equally;
// with none of those, the hours before it that hold a share take the rest
// in equal parts. A refused share leaves fractions as they were.
HourShareResult SetHourShare(HourValues& fractions, int hour, double percent);

// The message of a refused share.
QString HourShareMessage(HourShareResult result);

// Splits the hourly span spanFirst..spanLast of a stage at the picked day:
// from the start date cell (atStart) the span becomes spanFirst..picked and
// picked+1..spanLast, from the end date cell spanFirst..picked-1 and
// picked..spanLast. Both parts keep the span's shares. A day outside the
// stage firstDay..lastDay, or a reversed range, changes nothing (false).
bool SplitHourSpan(DaySpanTable<HourValues>& hours, int stageFirst, int stageLast, int spanFirst,
                   int spanLast, int picked, bool atStart);
