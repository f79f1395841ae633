// Checks of the design building files the build ships (BuildModel/ in the
// program folder): each reads, is a sound building, and offers roof
// rectangles on which the collectors of its design schemes fit.

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeContext.h"
#include "model/ConstructType.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "persist/SolarXmlReadBuild.h"
#include "platform/PathUtil.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPi = 3.141592653589793;

QString BuildModelFolder()
{
    return JoinPath(ShippedProgramFolder(), u"BuildModel"_s);
}

QStringList ShippedBuildingFiles()
{
    return QDir(BuildModelFolder()).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
}

// A layout a designer would pick in northern China: panels tilted 40
// degrees facing south, the default side gap of 0.51 m and 3 m between
// rows (the shading spacing of the spacing dialog for 40 degrees north at
// the equinox, 09:00, for a 2 m panel).
int FitCollectors(CSolarBuilding& building, const ConstructTypeCollect& type, int count)
{
    int left = count;
    for (CRoofHostInfo& host : building.GetRoofHostInfo()) {
        std::list<SPoint> points;
        left -= host.SetMaxCollect(type, 40.0 * kPi / 180.0, 0.0, left, points, 510.0, 3000.0);
        if (left <= 0)
            break;
    }
    return count - left;
}

bool Overlap(const CRoofHostInfo& a, const CRoofHostInfo& b)
{
    auto lo = [](double p, double q) { return std::min(p, q); };
    auto hi = [](double p, double q) { return std::max(p, q); };
    const bool x = lo(a.MinPoint.x, a.MaxPoint.x) < hi(b.MinPoint.x, b.MaxPoint.x)
                   && lo(b.MinPoint.x, b.MaxPoint.x) < hi(a.MinPoint.x, a.MaxPoint.x);
    const bool y = lo(a.MinPoint.y, a.MaxPoint.y) < hi(b.MinPoint.y, b.MaxPoint.y)
                   && lo(b.MinPoint.y, b.MaxPoint.y) < hi(a.MinPoint.y, a.MaxPoint.y);
    return x && y && std::fabs(a.GetBaseZ() - b.GetBaseZ()) < 10.0;
}

} // namespace

TEST(ShippedBuildModel, EveryFileIsASoundBuildingWithRoofsForCollectors)
{
    const QStringList files = ShippedBuildingFiles();
    ASSERT_FALSE(files.isEmpty()) << BuildModelFolder().toStdString() << " holds no building file";
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        CSolarModel model;
        CSolarBuilding& b = *model.GetDesignBuild();
        MessageRecorder messages;
        ASSERT_EQ(ReadXmlBuildFile(JoinPath(BuildModelFolder(), name), &b), 1);
        EXPECT_TRUE(messages.messages().empty());
        EXPECT_FALSE(b.m_Walls.empty());
        EXPECT_FALSE(b.m_Windows.empty());
        EXPECT_FALSE(b.m_Roofs.empty());
        ASSERT_FALSE(b.GetRoofHostInfo().empty());

        // Every window sits inside the wall that lists it.
        for (const CSolarEntityWindow& window : b.m_Windows) {
            const CSolarEntityWall* wall = window.GetWall();
            ASSERT_NE(wall, nullptr);
            EXPECT_EQ(std::count(wall->GetWindows().begin(), wall->GetWindows().end(), &window), 1);
            SPoint left;
            SPoint right;
            wall->GetWindowPos(&window, left, right);
            const SPoint s = wall->GetStartPoint();
            const SPoint e = wall->GetEntPoint();
            const double length = std::hypot(e.x - s.x, e.y - s.y);
            EXPECT_GT(std::hypot(left.x - s.x, left.y - s.y), 0.0);
            EXPECT_LT(std::hypot(right.x - s.x, right.y - s.y), length);
            EXPECT_LE(window.GetSillHeight() + window.GetHeight(), wall->GetHeight());
        }
        for (const CSolarEntityWall& wall : b.m_Walls) {
            EXPECT_GT(wall.GetHeight(), 0.0);
            const SVector n = wall.GetNormal();
            EXPECT_NEAR(std::hypot(n.x, n.y), 1.0, 1e-12);
            // The outward normal is square to the wall.
            const SPoint s = wall.GetStartPoint();
            const SPoint e = wall.GetEntPoint();
            EXPECT_NEAR(n.x * (e.x - s.x) + n.y * (e.y - s.y), 0.0, 1e-6);
        }
        double roofLow = 1e300;
        double roofHigh = -1e300;
        for (const CSolarEntityRoof& roof : b.m_Roofs) {
            EXPECT_GE(roof.GetPolygon()->points.size(), 3u);
            for (const SPoint& p : roof.GetPolygon()->points) {
                roofLow = std::min(roofLow, p.z);
                roofHigh = std::max(roofHigh, p.z);
            }
        }

        // Roof rectangles lie over the building at a roof's level, do not
        // overlap and each takes at least one collector of the built-in type.
        const SExtent extent = b.GetExtent();
        const std::list<CRoofHostInfo> hosts = b.GetRoofHostInfo();
        for (auto a = hosts.begin(); a != hosts.end(); ++a) {
            EXPECT_GE(std::min(a->MinPoint.x, a->MaxPoint.x), extent.minCorner.x);
            EXPECT_LE(std::max(a->MinPoint.x, a->MaxPoint.x), extent.maxCorner.x);
            EXPECT_GE(std::min(a->MinPoint.y, a->MaxPoint.y), extent.minCorner.y);
            EXPECT_LE(std::max(a->MinPoint.y, a->MaxPoint.y), extent.maxCorner.y);
            EXPECT_GE(a->GetBaseZ(), roofLow);
            EXPECT_LE(a->GetBaseZ(), roofHigh);
            for (auto c = std::next(a); c != hosts.end(); ++c)
                EXPECT_FALSE(Overlap(*a, *c));
            CRoofHostInfo one = *a;
            std::list<SPoint> points;
            EXPECT_EQ(one.SetMaxCollect(ConstructTypeCollect(), 40.0 * kPi / 180.0, 0.0, 1, points, 510.0, 3000.0),
                      1);
        }
    }
}

// Every design scheme of the shipped database names a shipped building
// whose roofs take the scheme's number of its collectors.
TEST(ShippedBuildModel, EverySchemeFindsItsBuildingAndRoomForItsCollectors)
{
    const QString dbPath = JoinPath(ShippedProgramFolder(), u"DataBase/solarData.db"_s);
    ASSERT_TRUE(QFileInfo::exists(dbPath)) << dbPath.toStdString() << " is not built";
    CSolarDataAdoCity db;
    ASSERT_TRUE(db.LinkDB(dbPath));
    std::list<CSolarSchemeContext> schemes;
    ASSERT_TRUE(db.GetSolarSchemeList(schemes));
    db.CloseDB();
    ASSERT_FALSE(schemes.empty());

    for (const CSolarSchemeContext& scheme : schemes) {
        SCOPED_TRACE(scheme.Name.toStdString());
        const QString path = JoinPath(BuildModelFolder(), scheme.FileNameBuildModel);
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        CSolarModel model;
        CSolarBuilding& b = *model.GetDesignBuild();
        ASSERT_EQ(ReadXmlBuildFile(path, &b), 1);
        ASSERT_GT(scheme.CollectNum, 0);
        EXPECT_EQ(FitCollectors(b, scheme.TypeCollect, scheme.CollectNum), scheme.CollectNum)
            << "collector " << scheme.TypeCollect.dWidth << " x " << scheme.TypeCollect.dHeight;
    }
}
