#include "model/ConstructType.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the system as the source of type ids: one counter for all
// kinds, starting at 1.
struct IdSource
{
    int next = 1;
    int NextTypeId() { return next++; }
};

template <class T>
struct SameTypeCase
{
    std::string member;
    std::function<void(T&)> change;
    bool counts;  // a change of this member makes a different product
};

// Applies each change to a copy of the default and checks SameType both ways.
template <class T>
void CheckSameTypeTable(const std::vector<SameTypeCase<T>>& cases)
{
    const T base;
    ASSERT_TRUE(base.SameType(base));
    for (const SameTypeCase<T>& c : cases) {
        T changed = base;
        c.change(changed);
        EXPECT_EQ(base.SameType(changed), !c.counts) << c.member;
        EXPECT_EQ(changed.SameType(base), !c.counts) << c.member;
    }
}

// Identity and usage are never part of the product.
template <class T>
std::vector<SameTypeCase<T>> IdentityCases()
{
    return {
        {"ID", [](T& t) { t.ID = 42; }, false},
        {"RefCount", [](T& t) { t.RefCount = 3; }, false},
    };
}

template <class T>
std::vector<SameTypeCase<T>> operator+(std::vector<SameTypeCase<T>> a, const std::vector<SameTypeCase<T>>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ConstructTypeSameType, Collector)
{
    using T = ConstructTypeCollect;
    CheckSameTypeTable<T>(IdentityCases<T>() + std::vector<SameTypeCase<T>>{
        {"Type", [](T& t) { t.Type = u"真空管式"_s; }, true},
        {"Manufacturer", [](T& t) { t.Manufacturer = u"Brovanta Thermik Co"_s; }, true},
        {"Manufacturer case", [](T& t) { t.Manufacturer = u"brovanta thermik co."_s; }, true},
        {"DayLightingArea", [](T& t) { t.DayLightingArea = 2.4; }, true},
        {"Cost", [](T& t) { t.Cost = 2100.0; }, true},
        {"C0", [](T& t) { t.C0 = 0.78; }, true},
        {"A1 by 0.00002", [](T& t) { t.A1 += 0.00002; }, true},
        {"A1 by 0.000009", [](T& t) { t.A1 += 0.000009; }, false},
        {"A2", [](T& t) { t.A2 = 0.015; }, true},
        {"dWidth", [](T& t) { t.dWidth = 1000.0; }, true},
        {"dHeight", [](T& t) { t.dHeight = 2000.0; }, true},
        {"TypeFactory", [](T& t) { t.TypeFactory = u"Selva-2"_s; }, false},
        {"AreaFigure", [](T& t) { t.AreaFigure = 9.0; }, false},
        {"AreaEffectiveCollect", [](T& t) { t.AreaEffectiveCollect = 9.0; }, false},
        {"ColM", [](T& t) { t.ColM = 9.0; }, false},
        {"ColFlow", [](T& t) { t.ColFlow = 0.02; }, false},
        {"CostUnit", [](T& t) { t.CostUnit = 1.0; }, false},
    });
}

TEST(ConstructTypeSameType, WaterTank)
{
    using T = ConstructTypeWaterTank;
    CheckSameTypeTable<T>(IdentityCases<T>() + std::vector<SameTypeCase<T>>{
        {"Capacity", [](T& t) { t.Capacity = 5000.0; }, true},
        {"TankMaterial", [](T& t) { t.TankMaterial = u"不锈钢"_s; }, true},
        {"TankConductingFactor", [](T& t) { t.TankConductingFactor = 16.0; }, true},
        {"HeatConductingFactor", [](T& t) { t.HeatConductingFactor = 0.04; }, true},
        {"WarmMaterial", [](T& t) { t.WarmMaterial = u"岩棉"_s; }, true},
        {"Thickness", [](T& t) { t.Thickness = 50.0; }, true},
        {"OutsideDiameter", [](T& t) { t.OutsideDiameter = 2500.0; }, true},
        {"InsideDiameter", [](T& t) { t.InsideDiameter = 2400.0; }, true},
        {"TankPly", [](T& t) { t.TankPly = 20.0; }, true},
        {"dHeight", [](T& t) { t.dHeight = 1500.0; }, true},
        {"Cost", [](T& t) { t.Cost = 3000.0; }, true},
        {"Shape", [](T& t) { t.Shape = u"圆柱体"_s; }, true},
        {"Name", [](T& t) { t.Name = u"水箱2"_s; }, true},
        {"Name trailing blank", [](T& t) { t.Name = u"水箱1 "_s; }, true},
        {"RadiatingFactor", [](T& t) { t.RadiatingFactor = 10.0; }, false},
    });
}

TEST(ConstructTypeSameType, WaterPipe)
{
    using T = ConstructTypeWaterPipe;
    CheckSameTypeTable<T>(IdentityCases<T>() + std::vector<SameTypeCase<T>>{
        {"StrPipeMaterial", [](T& t) { t.StrPipeMaterial = u"铜管"_s; }, true},
        {"PipeConductingFactor", [](T& t) { t.PipeConductingFactor = 0.05; }, true},
        {"RadiatingFactor", [](T& t) { t.RadiatingFactor = 20.0; }, true},
        {"WarmMaterial", [](T& t) { t.WarmMaterial = u"橡塑"_s; }, true},
        {"HeatConductingFactor", [](T& t) { t.HeatConductingFactor = 0.034; }, true},
        {"Thickness", [](T& t) { t.Thickness = 30.0; }, true},
        {"PipeOutsideDiameter", [](T& t) { t.PipeOutsideDiameter = 60.0; }, true},
        {"PipeInsideDiameter", [](T& t) { t.PipeInsideDiameter = 50.0; }, true},
        {"Cost", [](T& t) { t.Cost = 6.0; }, true},
        {"ModalNum", [](T& t) { t.ModalNum = u"DN50"_s; }, false},
    });
}

TEST(ConstructTypeSameType, WaterPump)
{
    using T = ConstructTypeWaterPump;
    CheckSameTypeTable<T>(IdentityCases<T>() + std::vector<SameTypeCase<T>>{
        {"FlowMax", [](T& t) { t.FlowMax = 30.0; }, true},
        {"FlowRate", [](T& t) { t.FlowRate = 25.0; }, true},
        {"PumpLift", [](T& t) { t.PumpLift = 40.0; }, true},
        {"RatingPower", [](T& t) { t.RatingPower = 300.0; }, true},
        {"PressureDown", [](T& t) { t.PressureDown = 10.0; }, true},
        {"Cost", [](T& t) { t.Cost = 2500.0; }, true},
        {"FlowParam", [](T& t) { t.FlowParam = 0.7; }, false},
        {"ModalNum", [](T& t) { t.ModalNum = u"200W循环泵"_s; }, false},
    });
}

TEST(ConstructTypeSameType, AssistHeatIncludingItsEnergy)
{
    using T = ConstructTypeAssistHeat;
    CheckSameTypeTable<T>(IdentityCases<T>() + std::vector<SameTypeCase<T>>{
        {"ModalNum", [](T& t) { t.ModalNum = u"电加热器"_s; }, true},
        {"Voltage", [](T& t) { t.Voltage = 380.0; }, true},
        {"RatingPower", [](T& t) { t.RatingPower = 1000.0; }, true},
        {"Num", [](T& t) { t.Num = 2.0; }, true},
        {"TotalPower", [](T& t) { t.TotalPower = 1000.0; }, true},
        {"energy EnergyType", [](T& t) { t.Energy.EnergyType = u"天然气"_s; }, true},
        {"energy PriceUnitChi", [](T& t) { t.Energy.PriceUnitChi = u"立方米"_s; }, true},
        {"energy PriceUnitEng", [](T& t) { t.Energy.PriceUnitEng = u"kWh"_s; }, true},
        {"energy EnergyPrice", [](T& t) { t.Energy.EnergyPrice = 0.6; }, true},
        {"energy EnergyHeatValue", [](T& t) { t.Energy.EnergyHeatValue = 35.0; }, true},
        {"energy Efficiency", [](T& t) { t.Energy.Efficiency = 0.95; }, true},
        {"energy FCo2", [](T& t) { t.Energy.FCo2 = 0.5; }, true},
        {"energy EnergyPrice by 0.000005", [](T& t) { t.Energy.EnergyPrice += 0.000005; }, false},
    });
}

TEST(ConstructType, NearlyEqualMeansWithinOneHundredThousandth)
{
    EXPECT_TRUE(IsNearlyEqual(2.31, 2.31 + 0.000009));
    EXPECT_TRUE(IsNearlyEqual(2.31 + 0.000009, 2.31));
    EXPECT_FALSE(IsNearlyEqual(2.31, 2.31 + 0.00002));
    EXPECT_FALSE(IsNearlyEqual(0.0, 0.00001));  // the bound itself is outside
    EXPECT_TRUE(IsNearlyEqual(-0.0, 0.0));
}

// Defaults that other code builds on.
TEST(ConstructType, DefaultsRelyOnByComponentsAndReports)
{
    const ConstructTypeCollect collect;
    EXPECT_EQ(collect.ID, 0);
    EXPECT_EQ(collect.RefCount, 0);
    // The default collector array of 15 m2 counts 15e6 / (2000 x 1000) = 7.5
    // collectors, and its tooltip shows 平板式, 0.83, 2.31 and 0.02.
    EXPECT_DOUBLE_EQ(15000000.0 / (collect.dWidth * collect.dHeight), 7.5);
    EXPECT_EQ(collect.Type, u"平板式"_s);
    EXPECT_EQ(collect.C0, 0.83);
    EXPECT_EQ(collect.A1, 2.31);
    EXPECT_EQ(collect.A2, 0.0214);

    // The default tank's label reads 4500 L and 1.0 m.
    const ConstructTypeWaterTank tank;
    EXPECT_EQ(tank.Capacity, 4500.0);
    EXPECT_EQ(tank.dHeight, 1000.0);
    EXPECT_EQ(tank.Name, u"水箱1"_s);

    const ConstructTypeWaterPipe pipe;
    EXPECT_EQ(pipe.ModalNum, u"自定义-DN250"_s);
    EXPECT_EQ(pipe.PipeInsideDiameter, 100.0);

    const ConstructTypeWaterPump pump;
    EXPECT_EQ(pump.ModalNum, u"300W集热循环泵"_s);
    EXPECT_EQ(pump.RatingPower, 200.0);

    // The heater runs on the default energy record (electricity).
    const ConstructTypeAssistHeat heat;
    EXPECT_EQ(heat.TotalPower, 500.0);
    EXPECT_TRUE(heat.Energy == EnergyStruct());
    EXPECT_EQ(heat.Energy.EnergyType, u"电"_s);
}

TEST(ConstructType, UsageCount)
{
    ConstructTypeWaterTank tank;
    tank.RefCount = 4;
    tank.AddRef();
    tank.AddRef();
    tank.DelRef();
    EXPECT_EQ(tank.RefCount, 5);
}

TEST(ConstructType, CopyKeepsIdentityUsageAndText)
{
    ConstructTypeCollect source;
    source.ID = 7;
    source.RefCount = 2;
    source.TypeFactory = u"X-1"_s;
    source.CostUnit = 850.0;

    ConstructTypeCollect copy(source);
    EXPECT_EQ(copy.ID, 7);
    EXPECT_EQ(copy.RefCount, 2);
    EXPECT_EQ(copy.TypeFactory, u"X-1"_s);
    EXPECT_EQ(copy.CostUnit, 850.0);

    ConstructTypeCollect assigned;
    assigned = source;
    EXPECT_EQ(assigned.ID, 7);
    EXPECT_EQ(assigned.TypeFactory, u"X-1"_s);
}

// Five tables sharing one id source, as a system holds them.
class ConstructTypeTables : public ::testing::Test
{
protected:
    IdSource ids;
    ContructTypeTable<ConstructTypeCollect, IdSource> collects{&ids};
    ContructTypeTable<ConstructTypeWaterTank, IdSource> tanks{&ids};
    ContructTypeTable<ConstructTypeWaterPipe, IdSource> pipes{&ids};
    ContructTypeTable<ConstructTypeWaterPump, IdSource> pumps{&ids};
    ContructTypeTable<ConstructTypeAssistHeat, IdSource> heats{&ids};
};

TEST_F(ConstructTypeTables, IdsAreNumberedAcrossKindsInOrderOfEntry)
{
    EXPECT_EQ(FindOrAddPumpType(pumps, ConstructTypeWaterPump())->ID, 1);
    EXPECT_EQ(FindOrAddCollectType(collects, ConstructTypeCollect())->ID, 2);
    EXPECT_EQ(FindOrAddAssistHeatType(heats, ConstructTypeAssistHeat())->ID, 3);
    ConstructTypeCollect other;
    other.Manufacturer = u"Other"_s;
    EXPECT_EQ(FindOrAddCollectType(collects, other)->ID, 4);
    EXPECT_EQ(collects.size(), 2u);
}

TEST_F(ConstructTypeTables, SameProductIsEnteredOnce)
{
    ConstructTypeCollect* first = FindOrAddCollectType(collects, ConstructTypeCollect());
    EXPECT_EQ(FindOrAddCollectType(collects, ConstructTypeCollect()), first);

    ConstructTypeCollect relabelled;
    relabelled.TypeFactory = u"Selva Pro"_s;
    relabelled.CostUnit = 1200.0;
    EXPECT_EQ(FindOrAddCollectType(collects, relabelled), first);
    EXPECT_EQ(first->TypeFactory, u"Selva"_s);  // the entry is not overwritten

    ConstructTypeWaterPipe* pipe = FindOrAddPipeType(pipes, ConstructTypeWaterPipe());
    ConstructTypeWaterPipe renamedPipe;
    renamedPipe.ModalNum = u"DN100"_s;
    EXPECT_EQ(FindOrAddPipeType(pipes, renamedPipe), pipe);

    ConstructTypeWaterTank* tank = FindOrAddWaterTankType(tanks, ConstructTypeWaterTank());
    ConstructTypeWaterTank renamedTank;
    renamedTank.Name = u"水箱2"_s;
    EXPECT_NE(FindOrAddWaterTankType(tanks, renamedTank), tank);

    EXPECT_EQ(collects.size(), 1u);
    EXPECT_EQ(pipes.size(), 1u);
    EXPECT_EQ(tanks.size(), 2u);
    EXPECT_EQ(ids.next, 5);  // four entries made, no id spent on a found one
}

TEST_F(ConstructTypeTables, FindReturnsTheFirstMatchingEntry)
{
    ConstructTypeWaterPump a;
    a.ModalNum = u"A"_s;
    ConstructTypeWaterPump b = a;
    b.ModalNum = u"B"_s;
    // Entered directly, as a project load does: two entries of one product.
    pumps.push_back(a);
    pumps.back().ID = 3;
    pumps.push_back(b);
    pumps.back().ID = 7;

    ConstructTypeWaterPump* found = FindOrAddPumpType(pumps, b);
    EXPECT_EQ(found->ID, 3);
    EXPECT_EQ(found->ModalNum, u"A"_s);
}

TEST_F(ConstructTypeTables, ReplacingTheEntriesKeepsTheOwner)
{
    std::list<ConstructTypeWaterPipe> loaded(2);
    loaded.front().ID = 3;
    loaded.back().ID = 7;
    loaded.back().Cost = 9.0;
    pipes = loaded;
    ASSERT_EQ(pipes.size(), 2u);
    EXPECT_EQ(pipes.GetSystem(), &ids);

    // A later entry takes its id from the system's counter, not the file's.
    ConstructTypeWaterPipe added;
    added.Cost = 11.0;
    EXPECT_EQ(FindOrAddPipeType(pipes, added)->ID, 1);
    EXPECT_EQ(pipes.size(), 3u);

    // So does a table taken from another table of another owner.
    IdSource otherIds;
    ContructTypeTable<ConstructTypeWaterPipe, IdSource> other{&otherIds};
    other.push_back(ConstructTypeWaterPipe());
    pipes = other;
    EXPECT_EQ(pipes.size(), 1u);
    EXPECT_EQ(pipes.GetSystem(), &ids);
}

TEST_F(ConstructTypeTables, AddedEntryKeepsUsageAndStaysInPlace)
{
    ConstructTypeWaterTank used;
    used.RefCount = 2;
    used.ID = 99;  // replaced by the table's id
    ConstructTypeWaterTank* entry = FindOrAddWaterTankType(tanks, used);
    EXPECT_EQ(entry->RefCount, 2);
    EXPECT_EQ(entry->ID, 1);
    EXPECT_EQ(used.ID, 99);

    // Components keep pointers to entries while others are added.
    for (int i = 1; i <= 50; ++i) {
        ConstructTypeWaterTank other;
        other.Capacity = 100.0 * i;
        FindOrAddWaterTankType(tanks, other);
    }
    EXPECT_EQ(&tanks.front(), entry);
    EXPECT_EQ(entry->RefCount, 2);
}

} // namespace
