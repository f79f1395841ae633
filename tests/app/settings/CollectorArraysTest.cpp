#include "support/AppTestHarness.h"
#include "support/ProjectFixture.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarEntityCollector.h"
#include "settings/CollectorArrays.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

CSolarBuilding* Building()
{
    return GetSolarApplication()->GetModel()->GetDesignBuild();
}

std::list<CSolarConstructCollect*> Collectors()
{
    return GetSolarApplication()->GetSolarSystem()->FindContructCollect();
}

// A row of rows x columns collectors at (x, y) of type, laid out on the
// design building.
CollectorArrayRow ArrayRow(int rows, int columns, double x, double y, const ConstructTypeCollect& type)
{
    CollectorArrayRow row;
    row.array = NewCollectArray();
    row.array.ArrayRow = rows;
    row.array.ArrayColumn = columns;
    row.type = type;
    GenerateCollectorGrid(Building(), rows, columns, x, y, 0, 0, row.array.CollectSPoints, row.array.ArrayCenter);
    return row;
}

CSolarEntityRoof Roof(std::initializer_list<SPoint> corners)
{
    SPolygon polygon;
    polygon.points = corners;
    return CSolarEntityRoof(polygon);
}

bool Near(double a, double b)
{
    return std::fabs(a - b) < 0.005;
}

} // namespace

// The collector arrays of the design building: texts, layout, writing.
class CollectorArraysTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppTest::UseDefaultProject(false); }

    void orientationTexts_data()
    {
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<QString>("text");
        QTest::newRow("south") << 0.0 << u"正南"_s;
        QTest::newRow("west of south") << 30.0 << u"南偏西30.00度"_s;
        QTest::newRow("east of south") << -45.0 << u"南偏东45.00度"_s;
        QTest::newRow("west") << 90.0 << u"正西"_s;
        QTest::newRow("nearly west") << 90.0005 << u"正西"_s;
        QTest::newRow("nearly east") << -90.0005 << u"正东"_s;
        QTest::newRow("east") << -90.0 << u"正东"_s;
        QTest::newRow("north-west") << 120.0 << QString();
        QTest::newRow("north-east") << -135.0 << QString();
    }

    void orientationTexts()
    {
        QFETCH(double, azimuth);
        QFETCH(QString, text);
        QCOMPARE(FormatOrientationText(azimuth), text);
    }

    // 3 rows and 4 columns of 2000 x 1000 mm collectors; a record's angles
    // are radians, shown in degrees.
    void rowTextsOfAnArray()
    {
        CollectorArrayRow row;
        row.array = NewCollectArray();
        QCOMPARE(row.array.Inclination, std::numbers::pi / 4);
        QCOMPARE(row.array.Azimuth, 0.0);
        row.array.ArrayRow = 3;
        row.array.ArrayColumn = 4;
        row.array.Azimuth = -std::numbers::pi / 6;
        const CollectorRowTexts texts = RowTexts(row);
        QCOMPARE(texts.kind, u"平板式"_s);
        QCOMPARE(texts.count, 12);
        QCOMPARE(texts.arrayText, u"3 * 4"_s);
        QCOMPARE(texts.orientation, u"南偏东30.00度"_s);
        QCOMPARE(texts.area, u"24平方米"_s);
        row.array.ArrayLeft = 2;
        QCOMPARE(RowTexts(row).area, u"28平方米"_s);
    }

    // Rows 3, columns 2 at (10000, 5000) without collectors: side pitch 500,
    // row pitch cos 45° x 1200; rows step along x, columns along y.
    void gridOnTheRoof()
    {
        Building()->GetRoofInfos().clear();
        Building()->AddRoof(Roof({{0, 0, 9000}, {20000, 0, 9000}, {20000, 10000, 9000}, {0, 10000, 9000}}));
        std::vector<SPoint> points;
        SPoint center;
        GenerateCollectorGrid(Building(), 3, 2, 10000, 5000, 0, 0, points, center);
        const double pitch = std::cos(std::numbers::pi / 4) * 1200;
        QVERIFY(Near(pitch, 848.53));
        const std::vector<SPoint> expected{{9500, 5000 - pitch / 2, 9000},  {9500, 5000 + pitch / 2, 9000},
                                           {10000, 5000 - pitch / 2, 9000}, {10000, 5000 + pitch / 2, 9000},
                                           {10500, 5000 - pitch / 2, 9000}, {10500, 5000 + pitch / 2, 9000}};
        QCOMPARE(points.size(), expected.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            QVERIFY2(points[i] == expected[i], qPrintable(QString::number(i)));
        QVERIFY(Near(points[0].y, 4575.74) && Near(points[1].y, 5424.26));
        QVERIFY((center == SPoint(10000, 5000, 9000)));

        GenerateCollectorGrid(Building(), 4, 1, 0, 0, 100, 20, points, center);
        QCOMPARE(points.size(), size_t(4));
        QCOMPARE(points[0].x, -1.5 * 520);
        QCOMPARE(points[3].x, 1.5 * 520);
        QCOMPARE(points[2].y, 0.0);

        GenerateCollectorGrid(Building(), 0, 5, 0, 0, 0, 0, points, center);
        QVERIFY(points.empty());
    }

    // The pitches follow the first collector entity of the building.
    void pitchesOfThePlacedCollectors()
    {
        CSolarEntityCollector collector(SPoint(0, 0, 0));
        collector.SetWidth(2000);
        collector.SetLength(1000);
        collector.SetAng_S(60);
        Building()->AddCollector(collector);
        double side = 0, row = 0;
        GetCollectorPitches(Building(), 300, 50, side, row);
        QCOMPARE(side, 2050.0);
        QVERIFY(std::fabs(row - (500 + 300)) < 1e-9);
    }

    // Each roof starts the extents anew: the last roof's count.
    void roofExtentsOfTheLastRoof()
    {
        CSolarBuilding building;
        SPoint low, high;
        GetRoofExtents(&building, low, high);
        QVERIFY((low == SPoint()) && (high == SPoint()));
        building.AddRoof(Roof({{-5000, -5000, 3000}, {50000, 40000, 3000}}));
        building.AddRoof(Roof({}));
        building.AddRoof(Roof({{100, 900, 6000}, {800, 200, 6000}, {400, 500, 6500}}));
        GetRoofExtents(&building, low, high);
        QVERIFY((low == SPoint(100, 200, 6000)));
        QCOMPARE(high.x, 800.0);
        QCOMPARE(high.y, 900.0);
    }

    // Equal types share a table entry; writing again replaces the
    // collectors instead of adding to them; the entities take the type's
    // size; the components take the arrays' area.
    void writingArraysIntoTheBuilding()
    {
        ContructTypeTable<ConstructTypeCollect>& table = *GetSolarApplication()->GetSolarSystem()->GetCollectTypes();
        ConstructTypeCollect wide;
        wide.dWidth = 1250;
        wide.dHeight = 2000;
        std::list<CollectorArrayRow> rows{ArrayRow(3, 4, 5000, 5000, ConstructTypeCollect()),
                                          ArrayRow(2, 2, 15000, 5000, ConstructTypeCollect()),
                                          ArrayRow(1, 3, 9000, 9000, wide)};
        WriteArraysToBuilding(rows);
        const size_t entries = table.size();
        WriteArraysToBuilding(rows);
        SetCollectorComponentsArea(TotalArrayArea(Building()));
        QCOMPARE(table.size(), entries);
        QCOMPARE(Building()->GetCollectors().size(), size_t(12 + 4 + 3));
        QCOMPARE(Building()->GetCollectArrayInfos().size(), size_t(3));
        QCOMPARE(std::count_if(table.begin(), table.end(),
                               [](const ConstructTypeCollect& entry) { return entry.dWidth == 1250.0; }),
                 1);
        const auto& arrays = Building()->GetCollectArrayInfos();
        QCOMPARE(arrays.front().CollectType, std::next(arrays.begin())->CollectType);
        QCOMPARE(arrays.front().Collectors.size(), size_t(12));
        const CSolarEntityCollector& last = Building()->GetCollectors().back();
        QCOMPARE(last.GetCollectType(), arrays.back().CollectType);
        QCOMPARE(last.GetWidth(), 1250.0);
        QCOMPARE(last.GetLength(), 2000.0);
        QCOMPARE(last.GetAng_S(), 45.0);
        QCOMPARE(last.GetCollectConstruct(), Collectors().front());
        const double area = 16 * 2.0 + 3 * 2.5;
        QCOMPARE(TotalArrayArea(Building()), area);
        for (const CSolarConstructCollect* collector : Collectors()) {
            QCOMPARE(collector->GetParam_Area_UserDefined(), area);
            QVERIFY(!collector->IsParamUserDefined());
        }

        // No rows: no collectors, area 0.
        std::list<CollectorArrayRow> none;
        WriteArraysToBuilding(none);
        SetCollectorComponentsArea(TotalArrayArea(Building()));
        QVERIFY(Building()->GetCollectors().empty());
        QCOMPARE(Collectors().front()->GetParam_Area_UserDefined(), 0.0);
    }

    // Without arrays the rows stand for the collector components with their
    // own figures; the area update leaves such components alone.
    void componentsOfABuildingWithoutArrays()
    {
        QVERIFY(Building()->GetCollectArrayInfos().empty());
        CSolarConstructCollect* collector = Collectors().front();
        collector->SetParam_Area_UserDefined(36.5);
        collector->SetParam_CollectNum(18);
        collector->SetParam_CollectorArray(u"3 * 6"_s);
        collector->SetParam_aT_UserDefined(-20);
        const std::list<CollectorArrayRow> rows = ReadCollectorArrayRows();
        QCOMPARE(rows.size(), Collectors().size());
        QVERIFY(rows.front().fromComponent);
        const CollectorRowTexts texts = RowTexts(rows.front());
        QCOMPARE(texts.count, 18);
        QCOMPARE(texts.arrayText, u"3 * 6"_s);
        QCOMPARE(texts.orientation, u"南偏东20.00度"_s);
        QCOMPARE(texts.area, u"36.5平方米"_s);

        std::list<CollectorArrayRow> written = rows;
        WriteArraysToBuilding(written);
        QVERIFY(Building()->GetCollectArrayInfos().empty());
        UpdateCollectorAreaFromArrays();
        QCOMPARE(collector->GetParam_Area_UserDefined(), 36.5);
        QVERIFY(collector->IsParamUserDefined());

        // With arrays the update writes their area.
        std::list<CollectorArrayRow> one{ArrayRow(2, 5, 0, 0, ConstructTypeCollect())};
        WriteArraysToBuilding(one);
        UpdateCollectorAreaFromArrays();
        QCOMPARE(collector->GetParam_Area_UserDefined(), 20.0);
        QCOMPARE(ReadCollectorArrayRows().size(), size_t(1));
        QVERIFY(!ReadCollectorArrayRows().front().fromComponent);
    }

    // The type dialog's choice: the first catalogue entry of kind and maker
    // with the dialog's eight figures.
    void updatingAnArraysType()
    {
        ConstructTypeCollect a, b;
        a.Type = u"平板型"_s;
        a.Manufacturer = u"甲"_s;
        a.ColM = 9;
        b.Type = u"热管真空管型"_s;
        b.Manufacturer = u"乙"_s;
        b.TypeFactory = u"HP-20"_s;
        ConstructTypeCollect numbers;
        numbers.AreaFigure = 2.4;
        numbers.DayLightingArea = 2.1;
        numbers.A1 = 1.5;
        numbers.A2 = 0.006;
        numbers.C0 = 0.7;
        numbers.dWidth = 1700;
        numbers.dHeight = 2000;
        numbers.Cost = 2600;
        numbers.ColM = 1;
        ConstructTypeCollect type;
        QVERIFY(!UpdateArrayCollectorType(type, {a, b}, u"热管真空管型"_s, u"甲"_s, numbers));
        QCOMPARE(type.Type, u"平板式"_s);
        QVERIFY(UpdateArrayCollectorType(type, {a, b}, u"热管真空管型"_s, u"乙"_s, numbers));
        QCOMPARE(type.TypeFactory, u"HP-20"_s);
        QCOMPARE(type.Manufacturer, u"乙"_s);
        QCOMPARE(type.dWidth, 1700.0);
        QCOMPARE(type.C0, 0.7);
        QCOMPARE(type.ColM, b.ColM);
    }
};

TESMORA_APP_TEST(CollectorArraysTest);

#include "CollectorArraysTest.moc"
