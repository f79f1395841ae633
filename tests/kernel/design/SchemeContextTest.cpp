#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeContext.h"
#include "model/SolarApplication.h"
#include "support/FixtureDatabase.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Control = CSolarSystemControl;

void ExpectDefaultParam1(const Control::SystemParam1& p)
{
    EXPECT_EQ(p.strName, u"温差循环+直接换热+非承压水箱+直接辅助加热系统"_s);
    EXPECT_EQ(p.RangeP1On, 5.0);
    EXPECT_EQ(p.RangeP1Off, 3.0);
    EXPECT_EQ(p.LowCircleSetting, 45.0);
    EXPECT_EQ(p.HighCircleOverHeatOn, 70.0);
    EXPECT_EQ(p.HighCircleOverHeatOff, 65.0);
    EXPECT_EQ(p.M1TurnOn, 50.0);
    EXPECT_EQ(p.M1TurnOff, 45.0);
    EXPECT_EQ(p.TimeDelayM1, 60);
    EXPECT_EQ(p.WaterLevelMinRun, 0.1);
    EXPECT_EQ(p.WaterLevelProtected, 0.1);
    EXPECT_EQ(p.WaterLevelMax, 0.5);
    EXPECT_EQ(p.AssistHeatTurnOn, 45.0);
    EXPECT_EQ(p.AssistHeatTurnOff, 50.0);
    EXPECT_EQ(p.TimeDelayAssistHeat, 60);
}

TEST(SchemeContextSystemControl, StartsAsTypeZeroWithDefaultSetPoints)
{
    Control control;
    EXPECT_EQ(control.GetType(), Control::TypeSystem1);
    ASSERT_NE(control.GetParam1(), nullptr);
    EXPECT_EQ(control.GetParam2(), nullptr);
    EXPECT_EQ(control.GetParam(), control.GetParam1());
    ExpectDefaultParam1(*control.GetParam1());

    // The same type keeps the block and its values.
    Control::SystemParam1* block = control.GetParam1();
    block->RangeP1On = 8.0;
    control.SetType(Control::TypeSystem1);
    EXPECT_EQ(control.GetParam1(), block);
    EXPECT_EQ(control.GetParam1()->RangeP1On, 8.0);
}

TEST(SchemeContextSystemControl, ChangingTypeGivesFreshDefaults)
{
    Control control;
    control.GetParam1()->M1TurnOn = 99.0;
    control.SetType(Control::TypeSystem2);
    EXPECT_EQ(control.GetParam1(), nullptr);
    ASSERT_NE(control.GetParam2(), nullptr);
    EXPECT_EQ(control.GetParam2()->WaterLevelMax, 0.5);
    EXPECT_EQ(control.GetParam2()->TimeDelayM1, 60);

    control.SetType(Control::TypeSystem1);
    ASSERT_NE(control.GetParam1(), nullptr);
    ExpectDefaultParam1(*control.GetParam1());

    control.SetType(Control::TypeNone);
    EXPECT_EQ(control.GetParam(), nullptr);
    EXPECT_EQ(control.GetParam1(), nullptr);
    EXPECT_EQ(control.GetParam2(), nullptr);
    // A value outside the known types holds no block either.
    control.SetType(static_cast<Control::Type>(7));
    EXPECT_EQ(control.GetType(), 7);
    EXPECT_EQ(control.GetParam(), nullptr);
}

TEST(SchemeContextSystemControl, SystemNameSelectsTheType)
{
    struct Case
    {
        QString name;
        Control::Type type;
        bool hasBlock;
    };
    const Case cases[] = {
        {u"温差循环+直接换热+非承压水箱+直接辅助加热系统"_s, Control::TypeSystem1, true},
        {u"定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统"_s, Control::TypeSystem2, true},
        {u"强制循环+间接换热系统"_s, Control::TypeNone, false},
        {QString(), Control::TypeNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Start from the other known type so that every case changes it.
        Control control;
        control.SetType(c.type == Control::TypeSystem2 ? Control::TypeSystem1 : Control::TypeSystem2);
        control.SetSystem(c.name);
        EXPECT_EQ(control.GetType(), c.type);
        ASSERT_EQ(control.GetParam() != nullptr, c.hasBlock);
        if (c.hasBlock) {
            EXPECT_EQ(control.GetParam()->strName, c.name);
        }
    }
}

TEST(SchemeContextSystemControl, SetParamCopiesBlocksOfTheHeldKind)
{
    Control control;
    Control::SystemParam1 p1;
    p1.strName = u"甲"_s;
    p1.RangeP1On = 6.5;
    p1.TimeDelayAssistHeat = 120;
    control.SetParam(&p1);
    EXPECT_EQ(control.GetParam1()->strName, u"甲"_s);
    EXPECT_EQ(control.GetParam1()->RangeP1On, 6.5);
    EXPECT_EQ(control.GetParam1()->TimeDelayAssistHeat, 120);

    // A block of the other kind gives only its name.
    Control::SystemParam2 p2;
    p2.strName = u"乙"_s;
    p2.RangeP1On = 1.0;
    control.SetParam(&p2);
    EXPECT_EQ(control.GetParam1()->strName, u"乙"_s);
    EXPECT_EQ(control.GetParam1()->RangeP1On, 6.5);

    control.SetParam(nullptr);
    EXPECT_EQ(control.GetParam1()->strName, u"乙"_s);

    Control none;
    none.SetType(Control::TypeNone);
    none.SetParam(&p1);
    EXPECT_EQ(none.GetParam(), nullptr);
}

TEST(SchemeContextSystemControl, CopiesAreDeep)
{
    for (Control::Type type : {Control::TypeSystem1, Control::TypeSystem2, Control::TypeNone}) {
        SCOPED_TRACE(static_cast<int>(type));
        Control original;
        original.SetType(type);
        if (original.GetParam1())
            original.GetParam1()->M1TurnOff = 41.0;
        if (original.GetParam2())
            original.GetParam2()->M1TurnOff = 42.0;

        Control copy(original);
        Control assigned;
        assigned = original;
        for (Control* c : {&copy, &assigned}) {
            EXPECT_EQ(c->GetType(), type);
            EXPECT_EQ(c->GetParam() == nullptr, original.GetParam() == nullptr);
            if (c->GetParam()) {
                EXPECT_NE(c->GetParam(), original.GetParam());
            }
            if (c->GetParam1()) {
                EXPECT_EQ(c->GetParam1()->M1TurnOff, 41.0);
            }
            if (c->GetParam2()) {
                EXPECT_EQ(c->GetParam2()->M1TurnOff, 42.0);
            }
        }
        if (copy.GetParam1()) {
            copy.GetParam1()->M1TurnOff = 0.0;
            EXPECT_EQ(original.GetParam1()->M1TurnOff, 41.0);
        }
    }

    Control self;
    self.GetParam1()->RangeP1Off = 2.0;
    Control& alias = self;
    self = alias;
    EXPECT_EQ(self.GetParam1()->RangeP1Off, 2.0);
}

TEST(SchemeContextDefaults, ContextHoldsTheWizardDefaults)
{
    const CSolarSchemeContext c;
    EXPECT_EQ(c.Name, u"别墅自然循环方案"_s);
    EXPECT_EQ(c.FileNamePrinciple, u"\\images\\scheme\\QQ截图21.bmp"_s);
    EXPECT_EQ(c.FileNameBuildHint, u"\\images\\scheme\\QQ截图21.bmp"_s);
    EXPECT_TRUE(c.FileNameBuildModel.isEmpty());
    EXPECT_EQ(c.CollectorDescribe, u"坡屋顶西南"_s);
    EXPECT_EQ(c.BuildUse, u"住宅"_s);
    EXPECT_TRUE(c.BuildArea.isEmpty());
    EXPECT_EQ(c.SystemPicture, u"\\images\\system\\温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp"_s);
    EXPECT_EQ(c.SystemXMLFile, u"\\System\\温差循环+直接换热+非承压水箱+直接辅助加热.xml"_s);
    EXPECT_EQ(c.SystemControl.GetType(), Control::TypeSystem1);
    ASSERT_NE(c.SystemControl.GetParam1(), nullptr);
    ExpectDefaultParam1(*c.SystemControl.GetParam1());
    EXPECT_EQ(c.TargetSolarFraction, 0.0);
    EXPECT_EQ(c.CollectArea, 0.0);
    EXPECT_EQ(c.CollectNum, 0);
    EXPECT_EQ(c.TankCapacity, 0.0);
    EXPECT_EQ(c.AssistHeatPower, 0.0);
    EXPECT_TRUE(c.WarmTypeWaterTank.WarmMaterial.isEmpty());
    EXPECT_TRUE(c.DiameterJiRe.NominalDiameter.isEmpty());
    EXPECT_EQ(c.DiameterGongRe.InnerDiameter, 0.0);
    EXPECT_TRUE(c.TypeCollect.SameType(ConstructTypeCollect()));
}

TEST(SchemeContextDefaults, CopiedContextIsIndependent)
{
    CSolarSchemeContext original;
    original.SystemControl.SetSystem(u"定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统"_s);
    original.UsingWaterInfo.SanitaryFixtures.push_back(CSolarSanitaryFixture{u"浴盆"_s});

    CSolarSchemeContext copy = original;
    copy.SystemControl.GetParam2()->RangeP1On = 9.0;
    copy.UsingWaterInfo.SanitaryFixtures.clear();

    EXPECT_EQ(original.SystemControl.GetParam2()->RangeP1On, 5.0);
    EXPECT_EQ(original.UsingWaterInfo.SanitaryFixtures.size(), 2u);
    EXPECT_EQ(copy.SystemControl.GetType(), Control::TypeSystem2);
}

TEST(SchemeContextUserGroup, DefaultGroupAndEquivalents)
{
    CSolarUsingWaterEquitmentInfo group;
    EXPECT_TRUE(group.Name.isEmpty());
    EXPECT_TRUE(group.Unit.isEmpty());
    EXPECT_EQ(group.HoursOfUse, 24.0);
    EXPECT_EQ(group.QuotaLow, 0.0);
    EXPECT_EQ(group.DoorCount, 0.0);
    ASSERT_EQ(group.SanitaryFixtures.size(), 1u);
    EXPECT_TRUE(group.SanitaryFixtures.front().Name.isEmpty());
    EXPECT_EQ(group.SanitaryFixtures.front().Equivalent, 1.0);
    EXPECT_EQ(group.SanitaryFixtures.front().Count, 2.0);
    EXPECT_EQ(group.SanitaryFixtures.front().FlowRated, 0.0);
    EXPECT_EQ(group.GetKhPerDoor(), 2.0);

    CSolarSanitaryFixture shower;
    shower.Equivalent = 0.75;
    shower.Count = 3.0;
    group.SanitaryFixtures.push_back(shower);
    group.DoorCount = 10.0;
    EXPECT_DOUBLE_EQ(group.GetKhPerDoor(), 2.0 + 2.25);
    EXPECT_DOUBLE_EQ(group.GetKhTotal(), 42.5);

    group.SanitaryFixtures.clear();
    EXPECT_EQ(group.GetKhPerDoor(), 0.0);
    EXPECT_EQ(group.GetKhTotal(), 0.0);
}

// The group of 10 households of 3 persons with a 60 L quota and one fixture
// of equivalent 1 and count 2 per household.
CSolarUsingWaterEquitmentInfo TenFlats()
{
    CSolarUsingWaterEquitmentInfo group;
    group.DoorCount = 10.0;
    group.PeoplePerDoor = 3.0;
    group.QuotaLow = 60.0;
    return group;
}

class SchemeContextU0 : public testing::Test
{
protected:
    void TearDown() override { GetSolarApplication()->GetAdoCity()->CloseDB(); }
};

TEST_F(SchemeContextU0, ClosedDatabaseSaysSoAndGivesZero)
{
    GetSolarApplication()->GetAdoCity()->CloseDB();
    MessageRecorder recorder;
    EXPECT_EQ(TenFlats().GetU0(), 0.0);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages().front().text, u"read data failed"_s);
    EXPECT_EQ(recorder.messages().front().buttons, MessageButtons::Ok);
}

TEST_F(SchemeContextU0, FromTheKhTableOfTheDatabase)
{
    // Set 1 has Kh 4.8 at 20 residents and 4.0 at 40; set 2 must be ignored.
    const QString path = MakeDesignFixtureDatabase(
        u"INSERT INTO 热水小时变化系数Kh值表 (热水小时变化系数Kh值表ID, 居住人数m, Kh) VALUES "
        "(1, 20, 4.8), (1, 40, 4.0), (2, 20, 1.0), (2, 40, 1.0);"_s);
    ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(GetSolarApplication()->GetAdoCity()->LinkDB(path));

    MessageRecorder recorder;
    // Kh(30) = 4.4 by interpolation; U0 = Kh x 60 x 3 x 100 / (0.2 x 2 x 86400).
    const double expected = 4.4 * 60.0 * 3.0 * 100.0 / (0.2 * 2.0 * 86400.0);
    EXPECT_NEAR(TenFlats().GetU0(), expected, 1e-12);

    // A group without load equivalents has no outflow probability.
    CSolarUsingWaterEquitmentInfo noFixtures = TenFlats();
    noFixtures.SanitaryFixtures.clear();
    EXPECT_EQ(noFixtures.GetU0(), 0.0);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(SchemeContextShelterDays, SpecialDaysAtNineInTheReferenceYear)
{
    struct Case
    {
        int day;
        int month;
        int dayOfMonth;
        int hour;
        const char16_t* name;
    };
    const Case cases[] = {
        {0, 3, 20, 9, u"春分"}, {1, 6, 21, 9, u"夏至"}, {2, 9, 22, 9, u"秋分"},
        {3, 12, 21, 9, u"冬至"}, {7, 1, 1, 0, u""},     {-1, 1, 1, 0, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const SolarTime t = ShelterConsiderDay::GetSunTypeDayTime(static_cast<SpecialDay>(c.day));
        EXPECT_EQ(t.GetYear(), 1999);
        EXPECT_EQ(t.GetMonth(), c.month);
        EXPECT_EQ(t.GetDay(), c.dayOfMonth);
        EXPECT_EQ(t.GetHour(), c.hour);
        EXPECT_EQ(t.GetMinute(), 0);
        EXPECT_EQ(ShelterConsiderDay::GetSunTypeDayName(static_cast<SpecialDay>(c.day)),
                  QString::fromUtf16(c.name));
    }
    EXPECT_EQ(ShelterConsiderDay::GetSunTypeDayTime(static_cast<SpecialDay>(7)), GetStandardTime());

    const ShelterConsiderDay day;
    EXPECT_TRUE(day.Name.isEmpty());
    EXPECT_EQ(day.Time.GetTime(), 0);
}

TEST(SchemeContextDefaults, SmallRecords)
{
    const RoofInfo roof;
    EXPECT_EQ(roof.Length, 35.0);
    EXPECT_EQ(roof.Width, 20.0);
    EXPECT_EQ(roof.Height, 21.0);
    EXPECT_EQ(roof.RoofArea, 700.0);

    const StructCollectorUseInfo use;
    EXPECT_TRUE(use.SameType(ConstructTypeCollect()));
    EXPECT_EQ(use.CollectGap, 0.51);
    EXPECT_EQ(use.CollectNum, 0.0);
    EXPECT_EQ(use.AzimuthRad, 0.0);
    EXPECT_TRUE(use.CollectorArray.isEmpty());

    const CSolarCollectAreaRecommendInfo info;
    for (int m = 0; m < 12; ++m) {
        EXPECT_FALSE(info.MonthSelected[m]);
        EXPECT_EQ(info.AreaRecommend[m], 0.0);
    }

    const PersonDesignPipeDiameter pipe;
    EXPECT_TRUE(pipe.NominalDiameter.isEmpty());
    EXPECT_EQ(pipe.PipeLength, 0.0);
}

} // namespace
