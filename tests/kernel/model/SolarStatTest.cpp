#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarStat.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Places collectors of the given types on the application's design
// building, which is cleared before and after. The types are members, so
// they outlive the collectors that hold them.
class CollectorStat : public testing::Test
{
protected:
    void SetUp() override { Building()->Clear(); }
    void TearDown() override { Building()->Clear(); }

    ConstructTypeCollect flat;
    ConstructTypeCollect tube;
    ConstructTypeCollect flatOtherFactory;
    ConstructTypeWaterTank notACollector;

    static CSolarBuilding* Building() { return GetSolarApplication()->GetModel()->GetDesignBuild(); }

    void Place(ConstructTypeCollect* type, double azimuth = 0.0, double width = 500.0, double length = 1200.0)
    {
        CSolarEntityCollector c;
        c.SetWidth(width);
        c.SetLength(length);
        c.SetAng_aT(azimuth);
        CSolarEntityCollector* placed = Building()->AddCollector(c);
        placed->SetType(type);
    }
};

CollectorInfo WithAzimuths(std::initializer_list<double> azimuths)
{
    CollectorInfo info;
    for (double a : azimuths)
        info.Items.push_back({SPoint(), 0.0, a, 30.0});
    return info;
}

} // namespace

TEST_F(CollectorStat, GroupsByProductInOrderOfFirstAppearance)
{
    tube.Type = u"真空管式"_s;
    flatOtherFactory.TypeFactory = u"另一厂家"_s; // not part of the product comparison

    Place(&tube);
    Place(&flat);
    Place(&flatOtherFactory);
    Place(&tube);
    Place(&flat);
    Place(&flat);
    CSolarEntityCollector untyped;
    Building()->AddCollector(untyped);
    Building()->AddCollector(untyped)->SetType(&notACollector);

    std::list<CollectorInfo> groups;
    CSolarStat().StatCollectorInfo(groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.front().Type.Type, u"真空管式"_s);
    EXPECT_EQ(groups.front().Items.size(), 2u);
    EXPECT_EQ(groups.back().Items.size(), 4u);
    EXPECT_DOUBLE_EQ(groups.back().GetSumofCollectorsArea(), 4 * 600000.0);

    // A second call appends to the groups it finds.
    CSolarStat().StatCollectorInfo(groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.back().Items.size(), 8u);
}

TEST(CollectorInfoText, FacingFollowsSouthWestPositive)
{
    struct Case
    {
        std::initializer_list<double> azimuths;
        QString expected;
    };
    const Case cases[] = {
        {{}, QString()},
        {{0.0}, u"正南"_s},
        {{30.0}, u"南偏西30度"_s},
        {{-15.0}, u"南偏东15度"_s},
        {{-22.5}, u"南偏东22.5度"_s},
        {{30.0, 90.0}, u"南偏西30度"_s},  // 90 leaves the previous text
        {{-15.0, -90.0}, u"南偏东15度"_s},
        {{90.0}, QString()},
        {{30.0, 0.0}, u"正南"_s}, // the last item decides
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithAzimuths(c.azimuths).GetPositionDescribe(), c.expected);
    EXPECT_EQ(CollectorInfo().GetSumofCollectorsArea(), 0.0);
}
