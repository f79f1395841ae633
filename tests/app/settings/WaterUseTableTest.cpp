#include "support/AppTestHarness.h"

#include "settings/WaterUseTable.h"

#include <QTest>

#include <cmath>
#include <iterator>
#include <vector>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(HourValues)

namespace {

struct Range
{
    int first;
    int last;
    bool operator==(const Range&) const = default;
};

template <class T>
std::vector<Range> Ranges(const DaySpanTable<T>& table)
{
    std::vector<Range> ranges;
    for (const DaySpan<T>& span : table.Spans)
        ranges.push_back({span.StartDay, span.EndDay});
    return ranges;
}

HourValues Standard()
{
    return StandardUseWaterProfile();
}

double Sum(const HourValues& values)
{
    double sum = 0.0;
    for (double v : values.Values)
        sum += v;
    return sum;
}

const DaySpan<UsingWaterDay>& Stage(const DaySpanTable<UsingWaterDay>& table, int index)
{
    return *std::next(table.Spans.begin(), index);
}

} // namespace

// The edits of the hot-water use table behind the demand and time table dialogs.
class WaterUseTableTest : public QObject
{
    Q_OBJECT

private slots:
    void datesOfTheReferenceYear()
    {
        QCOMPARE(DayOfYear(1, 1), 1);
        QCOMPARE(DayOfYear(3, 1), 60);
        QCOMPARE(DayOfYear(12, 31), 365);
        QCOMPARE(DayOfYear(2, 29), -1);
        QCOMPARE(DayOfYear(4, 31), -1);
        QCOMPARE(StageCaption(1, 365, 120.0), u"01月01日至12月31日 日均用水总量：120.0L"_s);
        QCOMPARE(StageDatesText(60, 244), u"03月01日至09月01日"_s);
        QCOMPARE(DateCellText(90), u" 03-31"_s);
    }

    // 3-01 to 9-01 cuts the default year in three stages, each with the
    // first stage's household types and one standard hourly span.
    void addingAStageCopiesTheFirstStage()
    {
        CSolarParamUsingWater table;
        table.Spans.front().Value.demandUnits.front().HumanCount = 4.0;
        table.Spans.front().Value.UseWater.Spans.front().Value[0] = 0.5;
        QVERIFY(AddWaterStage(table, DayOfYear(3, 1), DayOfYear(9, 1)));
        QCOMPARE(Ranges(table), (std::vector<Range>{{1, 59}, {60, 244}, {245, 365}}));
        for (const DaySpan<UsingWaterDay>& stage : table.Spans) {
            QCOMPARE(stage.Value.demandUnits.size(), size_t(1));
            QCOMPARE(stage.Value.demandUnits.front().HumanCount, 4.0);
            QCOMPARE(Ranges(stage.Value.UseWater), (std::vector<Range>{{stage.StartDay, stage.EndDay}}));
            QVERIFY(stage.Value.UseWater.Spans.front().Value == Standard());
        }

        // The same range again takes a fresh copy of the first stage.
        std::next(table.Spans.begin())->Value.demandUnits.clear();
        table.Spans.front().Value.demandUnits.front().DemandName = u"甲"_s;
        QVERIFY(AddWaterStage(table, 60, 244));
        QCOMPARE(Ranges(table), (std::vector<Range>{{1, 59}, {60, 244}, {245, 365}}));
        QCOMPARE(Stage(table, 1).Value.demandUnits.front().DemandName, u"甲"_s);

        // A reversed range adds nothing; the profiles are reset all the same.
        table.Spans.front().Value.UseWater.Spans.front().Value[0] = 0.5;
        QVERIFY(!AddWaterStage(table, 100, 99));
        QCOMPARE(table.Spans.size(), size_t(3));
        QVERIFY(table.Spans.front().Value.UseWater.Spans.front().Value == Standard());
    }

    void addingAHouseholdType()
    {
        CSolarParamUsingWater table;
        AddWaterStage(table, 60, 244);
        QVERIFY(AddDemandUnit(table, 60, 244, u"住宅"_s, 60.0, 55.0));
        QVERIFY(!AddDemandUnit(table, 60, 243, u"住宅"_s, 60.0, 55.0));
        const UsingWaterDay& day = Stage(table, 1).Value;
        QCOMPARE(day.demandUnits.size(), size_t(2));
        QVERIFY((day.demandUnits.back() == DemandUnit{u"住宅"_s, 1.0, 3.0, 60.0, 55.0}));
        QCOMPARE(day.GetDayVolume(), 120.0 + 180.0);
        QCOMPARE(Stage(table, 0).Value.demandUnits.size(), size_t(1));
    }

    // The only type of a later stage merges the stage into the one before,
    // whose hourly tables then reach the new last day; the first stage's
    // only type stays.
    void deletingHouseholdTypes()
    {
        CSolarParamUsingWater table;
        AddWaterStage(table, 60, 244);
        QVERIFY(!DeleteDemandUnit(table, 0, 0));
        QVERIFY(!DeleteDemandUnit(table, 3, 0));
        QVERIFY(!DeleteDemandUnit(table, 1, 1));

        AddDemandUnit(table, 60, 244, u"B"_s, 30.0, 50.0);
        QVERIFY(DeleteDemandUnit(table, 1, 0));
        QCOMPARE(Stage(table, 1).Value.demandUnits.front().DemandName, u"B"_s);

        QVERIFY(DeleteDemandUnit(table, 1, 0));
        QCOMPARE(Ranges(table), (std::vector<Range>{{1, 244}, {245, 365}}));
        const UsingWaterDay& merged = Stage(table, 0).Value;
        QCOMPARE(Ranges(merged.UseWater), (std::vector<Range>{{1, 244}}));
        QVERIFY(merged.UseWater.Find(200) != nullptr);
        QVERIFY(merged.AssistHeat.Find(200) != nullptr);
    }

    void patternsMatchWithinTheirTolerance()
    {
        for (int law = 0; law < kCustomWaterLaw; ++law) {
            const std::array<double, 24> percent = WaterLawPercent(law);
            HourValues fractions;
            for (std::size_t h = 0; h < 24; ++h)
                fractions[h] = percent[h] / 100.0;
            QCOMPARE(MatchWaterLaw(fractions), law);
            fractions[7] += 1e-12;
            QCOMPARE(MatchWaterLaw(fractions), law);
            fractions[7] += 1e-9;
            QCOMPARE(MatchWaterLaw(fractions), kCustomWaterLaw);
        }
        // The standard profile of a new stage is the normal pattern.
        QCOMPARE(MatchWaterLaw(Standard()), 0);
        HourValues custom = Standard();
        custom[3] = 0.1;
        custom[4] = 0.0;
        QCOMPARE(MatchWaterLaw(custom), kCustomWaterLaw);
        QCOMPARE(WaterLawNames().size(), kWaterLawCount);
        QCOMPARE(WaterLawNames().at(kCustomWaterLaw), u"自定义"_s);
    }

    void typingAnHourShare_data()
    {
        QTest::addColumn<HourValues>("start");
        QTest::addColumn<int>("hour");
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("result");
        QTest::addColumn<HourValues>("expected");

        HourValues tenAtFive = Standard();
        tenAtFive[5] = 0.10;
        for (int h = 6; h <= 22; ++h)
            tenAtFive[h] = 0.80 / 17;
        QTest::newRow("later hours share the rest") << Standard() << 5 << 10.0 << int(HourShareResult::Done)
                                                   << tenAtFive;

        HourValues all = Standard();
        all[3] = 1.0;
        for (int h = 4; h <= 22; ++h)
            all[h] = 0.0;
        QTest::newRow("all in one hour") << Standard() << 3 << 100.0 << int(HourShareResult::Done) << all;

        QTest::newRow("unchanged") << Standard() << 5 << 5.0 << int(HourShareResult::Done) << Standard();
        QTest::newRow("over 100 up to the hour") << Standard() << 5 << 95.0 << int(HourShareResult::TooMuch)
                                                 << Standard();

        // Hour 22 is the last holding a share: the earlier ones take the rest.
        HourValues lastHour = Standard();
        lastHour[22] = 0.02;
        for (int h = 3; h <= 21; ++h)
            lastHour[h] = 0.05 + 0.03 / 19;
        QTest::newRow("earlier hours take the rest") << Standard() << 22 << 2.0 << int(HourShareResult::Done)
                                                     << lastHour;

        QTest::newRow("no other hour to balance") << all << 3 << 50.0 << int(HourShareResult::TooLittle) << all;
    }

    void typingAnHourShare()
    {
        QFETCH(HourValues, start);
        QFETCH(int, hour);
        QFETCH(double, percent);
        QFETCH(int, result);
        QFETCH(HourValues, expected);
        HourValues fractions = start;
        QCOMPARE(int(SetHourShare(fractions, hour, percent)), result);
        for (std::size_t h = 0; h < 24; ++h)
            QVERIFY2(std::fabs(fractions[h] - expected[h]) < 1e-12, qPrintable(QString::number(h)));
        QVERIFY(std::fabs(Sum(fractions) - 1.0) < 1e-12);
        QCOMPARE(HourShareMessage(HourShareResult::TooMuch),
                 u"输入的数使得所有百分比\n相加大于1。请重新输入！"_s);
    }

    // Splits keep the shares of the span that is split.
    void splittingHourSpans()
    {
        DaySpanTable<HourValues> hours;
        hours.SetAll(1, 365, Standard());
        QVERIFY(SplitHourSpan(hours, 1, 365, 1, 365, 90, true));
        QCOMPARE(Ranges(hours), (std::vector<Range>{{1, 90}, {91, 365}}));
        QVERIFY(hours.Find(91)->Value == Standard());

        HourValues other;
        other[12] = 1.0;
        hours.Insert(91, 365, other);
        QVERIFY(SplitHourSpan(hours, 1, 365, 91, 365, 200, false));
        QCOMPARE(Ranges(hours), (std::vector<Range>{{1, 90}, {91, 199}, {200, 365}}));
        QVERIFY(hours.Find(250)->Value == other);
        QVERIFY(hours.Find(150)->Value == other);

        QVERIFY(SplitHourSpan(hours, 1, 365, 1, 90, 1, true));
        QCOMPARE(Ranges(hours), (std::vector<Range>{{1, 1}, {2, 90}, {91, 199}, {200, 365}}));

        // Before the span's start, or outside the stage: nothing.
        QVERIFY(!SplitHourSpan(hours, 1, 365, 91, 199, 50, true));
        DaySpanTable<HourValues> stage;
        stage.SetAll(60, 244, Standard());
        QVERIFY(!SplitHourSpan(stage, 60, 244, 60, 244, 300, true));
        QCOMPARE(Ranges(stage), (std::vector<Range>{{60, 244}}));
    }
};

TESMORA_APP_TEST(WaterUseTableTest);

#include "WaterUseTableTest.moc"
