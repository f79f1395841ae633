#include "settings/WaterUseTable.h"

#include "model/SolarCalendar.h"
#include "platform/Format.h"

#include <QDate>

#include <cmath>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

constexpr int kReferenceYear = 1999;

// The last span of table reaches lastDay, and so does the table.
template <class T>
void ExtendLastSpan(DaySpanTable<T>& table, int lastDay)
{
    if (table.Spans.empty() || table.EndDay >= lastDay)
        return;
    table.Spans.back().EndDay = lastDay;
    table.EndDay = lastDay;
}

} // namespace

int DayOfYear(int month, int day)
{
    const QDate date(kReferenceYear, month, day);
    return date.isValid() ? date.dayOfYear() : -1;
}

void MonthDayOf(int dayOfYear, int& month, int& day)
{
    const QDate date = QDate(kReferenceYear, 1, 1).addDays(dayOfYear - 1);
    month = date.month();
    day = date.day();
}

QString StageDatesText(int firstDay, int lastDay)
{
    int m1 = 0, d1 = 0, m2 = 0, d2 = 0;
    MonthDayOf(firstDay, m1, d1);
    MonthDayOf(lastDay, m2, d2);
    return Format("%02d月%02d日至%02d月%02d日", m1, d1, m2, d2);
}

QString StageCaption(int firstDay, int lastDay, double dayVolume)
{
    return Format("%ls 日均用水总量：%.1fL", qUtf16Printable(StageDatesText(firstDay, lastDay)), dayVolume);
}

QString DateCellText(int dayOfYear)
{
    int month = 0, day = 0;
    MonthDayOf(dayOfYear, month, day);
    return Format(" %02d-%02d", month, day);
}

bool AddWaterStage(DaySpanTable<UsingWaterDay>& table, int firstDay, int lastDay)
{
    bool added = false;
    if (!table.Spans.empty()) {
        const UsingWaterDay first = table.Spans.front().Value;
        added = table.Insert(firstDay, lastDay, first);
    }
    for (DaySpan<UsingWaterDay>& stage : table.Spans)
        stage.Value.UseWater.SetAll(stage.StartDay, stage.EndDay, StandardUseWaterProfile());
    return added;
}

bool AddDemandUnit(DaySpanTable<UsingWaterDay>& table, int firstDay, int lastDay, const QString& name,
                   double lowerQuota, double temperature)
{
    for (DaySpan<UsingWaterDay>& stage : table.Spans) {
        if (stage.StartDay == firstDay && stage.EndDay == lastDay) {
            stage.Value.demandUnits.push_back(DemandUnit{name, 1.0, 3.0, lowerQuota, temperature});
            return true;
        }
    }
    return false;
}

bool DeleteDemandUnit(DaySpanTable<UsingWaterDay>& table, int stage, int unit)
{
    if (stage < 0 || stage >= int(table.Spans.size()))
        return false;
    auto it = std::next(table.Spans.begin(), stage);
    std::list<DemandUnit>& units = it->Value.demandUnits;
    if (unit < 0 || unit >= int(units.size()))
        return false;
    if (units.size() > 1) {
        units.erase(std::next(units.begin(), unit));
        return true;
    }
    if (stage == 0)
        return false;
    auto previous = std::prev(it);
    previous->EndDay = it->EndDay;
    ExtendLastSpan(previous->Value.UseWater, it->EndDay);
    ExtendLastSpan(previous->Value.AssistHeat, it->EndDay);
    table.Spans.erase(it);
    return true;
}

const QStringList& WaterLawNames()
{
    static const QStringList names{u"正常情况"_s, u"上午高峰"_s, u"日峰值"_s,
                                   u"傍晚高峰"_s, u"日平均"_s,   u"自定义"_s};
    return names;
}

std::array<double, 24> WaterLawPercent(int law)
{
    std::array<double, 24> percent{};
    if (law >= 0 && law < kCustomWaterLaw)
        GetWaterLaw(WaterLawNames().at(law), percent.data());
    return percent;
}

int MatchWaterLaw(const HourValues& fractions)
{
    for (int law = 0; law < kCustomWaterLaw; ++law) {
        const std::array<double, 24> percent = WaterLawPercent(law);
        bool same = true;
        for (std::size_t h = 0; h < 24 && same; ++h)
            same = std::fabs(percent[h] - fractions[h] * 100.0) < 1e-8;
        if (same)
            return law;
    }
    return kCustomWaterLaw;
}

HourShareResult SetHourShare(HourValues& fractions, int hour, double percent)
{
    if (hour < 0 || hour > 23)
        return HourShareResult::Done;
    HourValues result = fractions;
    result[hour] = percent / 100.0;
    double total = 0.0;
    for (double f : result.Values)
        total += f;
    if (std::fabs(total - 1.0) < 1e-10) {
        fractions = result;
        return HourShareResult::Done;
    }

    double upTo = 0.0;
    for (int h = 0; h <= hour; ++h)
        upTo += result[h];
    if (upTo > 1.0)
        return HourShareResult::TooMuch;

    int later = 0;
    for (int h = hour + 1; h < 24; ++h)
        later += result[h] > 0.0 ? 1 : 0;
    if (later > 0) {
        for (int h = hour + 1; h < 24; ++h) {
            if (result[h] > 0.0)
                result[h] = (1.0 - upTo) / later;
        }
        fractions = result;
        return HourShareResult::Done;
    }

    // Nothing after the hour: the earlier hours holding a share take the rest.
    int earlier = 0;
    for (int h = 0; h < hour; ++h)
        earlier += result[h] > 0.0 ? 1 : 0;
    if (earlier == 0)
        return HourShareResult::TooLittle;
    const double rest = (1.0 - upTo) / earlier;
    for (int h = 0; h < hour; ++h) {
        if (result[h] > 0.0)
            result[h] += rest;
    }
    fractions = result;
    return HourShareResult::Done;
}

QString HourShareMessage(HourShareResult result)
{
    switch (result) {
    case HourShareResult::TooMuch:
        return u"输入的数使得所有百分比\n相加大于1。请重新输入！"_s;
    case HourShareResult::TooLittle:
        return u"输入的数使得所有百分比\n相加小于1。请重新输入！"_s;
    case HourShareResult::Done:
        break;
    }
    return QString();
}

bool SplitHourSpan(DaySpanTable<HourValues>& hours, int stageFirst, int stageLast, int spanFirst,
                   int spanLast, int picked, bool atStart)
{
    if (picked < stageFirst || picked > stageLast)
        return false;
    const DaySpan<HourValues>* span = hours.Find(spanFirst);
    if (!span)
        return false;
    const HourValues shares = span->Value;
    return atStart ? hours.Insert(spanFirst, picked, shares) : hours.Insert(picked, spanLast, shares);
}
