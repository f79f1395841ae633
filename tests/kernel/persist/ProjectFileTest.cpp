#include "model/SolarApplication.h"
#include "design/SolarCalcWeather.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructPlateHeatExchanger.h"
#include "model/SolarConstructUsrDemand.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "persist/SolarXmlSaveTesmroa.h"
#include "simulation/SolarSimulationSystemControl.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

template <class T>
T& Nth(std::list<T>& list, int index)
{
    return *std::next(list.begin(), index);
}

template <class T>
const T& Nth(const std::list<T>& list, int index)
{
    return *std::next(list.begin(), index);
}

// ---------------------------------------------------------------------------
// A project in which every saved field differs from its default.

EnergyStruct Energy(const QString& type, double price, double heatValue, double efficiency, double co2,
                    const QString& unitChi, const QString& unitEng)
{
    EnergyStruct e;
    e.EnergyType = type;
    e.EnergyPrice = price;
    e.EnergyHeatValue = heatValue;
    e.Efficiency = efficiency;
    e.FCo2 = co2;
    e.PriceUnitChi = unitChi;
    e.PriceUnitEng = unitEng;
    return e;
}

void BuildParam(CSolarParam& p)
{
    p.BuildType = u"住宅"_s;
    p.StrBuildFloor = u"6层"_s;
    p.BuildConstructType = u"框架结构"_s;
    p.Weather.Province = u"广东"_s;
    p.Weather.City = u"广州"_s;
    p.Weather.Longitude = 113.27;
    p.Weather.Latitude = 23.13;
    p.Weather.Hht = 4600.123456789; // more digits than "%g" would keep
    p.Weather.Sy = 4.9;
    p.Weather.TYearAverage = 21.8;
    p.Weather.ResourceArea = 3;

    UsingWaterDay summer;
    summer.demandUnits = {DemandUnit{u"户型A"_s, 12, 3.5, 45.5, 55}, DemandUnit{u"户型B"_s, 4, 2, 30, 50}};
    summer.UseWater.SetAll(1, 180, StandardUseWaterProfile());
    HourValues evening;
    evening[18] = 0.5;
    evening[19] = 0.5;
    summer.UseWater.Insert(100, 180, evening);
    HourFlags morning;
    for (int h = 6; h <= 9; ++h)
        morning[h] = true;
    summer.AssistHeat.Insert(1, 200, morning);

    UsingWaterDay winter;
    winter.demandUnits = {DemandUnit{u"户型C"_s, 20, 3, 60, 48}};
    HourValues day;
    for (int h = 7; h <= 16; ++h)
        day[h] = 0.1;
    winter.UseWater.SetAll(181, 365, day);
    HourFlags allDay;
    allDay.Flags.fill(true);
    winter.AssistHeat.Insert(300, 365, allDay);

    p.UsingWater.SetAll(1, 365, summer);
    p.UsingWater.Insert(181, 365, winter);

    for (int m = 0; m < 12; ++m) {
        p.Environment.TEnvironment[m] = -5.5 + m * 2.25;
        p.Environment.TTapWater[m] = 8 + m * 0.7;
        p.Environment.TCH[m] = 0.9 + m * 0.01;
    }
    p.Environment.AverEnvironment = 12.34;
    p.Thermal.WaterC = 4180.5;
    p.Thermal.WaterP = 998.2;
    p.Thermal.GroundReflect = 0.2;
    p.Economic.Energy = Energy(u"天然气"_s, 3.45, 35.6, 0.85, 1.95, u"元/m³"_s, u"Yuan/m3"_s);
    p.Economic.DiscountrRate = 0.045;
    p.Economic.FuelPriceIncreaseRate = 0.03;
    p.Economic.CostSaving = 20;
    p.Economic.NaturalGasPrice = 2.61;
    p.Economic.NaturalGasHeatValue = 36000;
    p.Economic.GasFireBoilerEfficiency = 0.88;
    p.Economic.MaintenanceCosts = 0.015;
    p.Economic.StandardCoalHeatValue = 29307.6;
    p.Economic.CO2EmissionFactor = 0.785;
}

void BuildContext(CSolarSchemeContext& c)
{
    c.Name = u"定温放水方案"_s;
    c.FileNamePrinciple = u"\\images\\system\\principle2.bmp"_s;
    c.FileNameBuildHint = u"\\images\\scheme\\hint 2.bmp"_s;
    c.CollectorDescribe = u"真空管集热器 <屋面>"_s;
    c.BuildUse = u"宿舍 & 公寓"_s;
    c.SystemPicture = u"\\images\\system\\system2.bmp"_s;
    c.SystemXMLFile = u"\\System\\定温放水+温差循环.xml"_s;
    c.SystemControl.SetType(CSolarSystemControl::TypeSystem2);
    CSolarSystemControl::SystemParam2* p = c.SystemControl.GetParam2();
    p->strName = CSolarSystemControl::SystemName2();
    p->RangeP1On = 6.5;
    p->RangeP1Off = 2.5;
    p->HighCircleOverHeatOn = 75;
    p->HighCircleOverHeatOff = 68;
    p->M1TurnOn = 52;
    p->M1TurnOff = 46;
    p->TimeDelayM1 = 90;
    p->AssistHeatTurnOn = 44;
    p->AssistHeatTurnOff = 51;
    p->WaterLevelMinRun = 0.15;
    p->WaterLevelProtected = 0.12;
    p->WaterLevelMax = 0.75;
}

void SetBase(CSolarConstruct& c, const QString& name, int id)
{
    c.SetContructName(name);
    c.SetDialogText(name + u"\n说明"_s);
    c.SetConstructId(id);
    ContructGraph* graph = c.GetContructGraph();
    graph->AddQuadrilateral({QPoint(id, 2), QPoint(id + 40, 2), QPoint(id + 40, 30), QPoint(id, 30)});
    graph->AddQuadrilateral({QPoint(5, id), QPoint(9, id), QPoint(9, id + 7), QPoint(5, id + 7)});
    graph->AddGratingPoint(QPoint(id, 1));
    graph->AddGratingPoint(QPoint(id + 1, -3));
    graph->AddGratingPoint(QPoint(0, id));
    QRect text;
    text.setCoords(10 + id, 20, 110, 60);
    graph->SetTextPoint(text);
    graph->SetPositionIndex(id % 3);
    graph->SetSelState(id % 2 ? TrackerSelected : TrackerNone);
}

// Catalogue ids 3, 7, 12, 14, 15, 18 and 21; components in a mixed order.
void BuildSystem(CSolarSystem& s)
{
    BuildContext(*s.GetSchemeContext());

    ConstructTypeCollect flat;
    flat.ID = 3;
    flat.RefCount = 4;
    flat.Manufacturer = u"Sunwell"_s;
    flat.AreaFigure = 2.15;
    flat.CostUnit = 880;
    ConstructTypeCollect tube;
    tube.ID = 7;
    tube.Type = u"真空管"_s;
    tube.TypeFactory = u"T-58"_s;
    tube.Manufacturer = u"Himin"_s;
    tube.AreaFigure = 3.1;
    tube.AreaEffectiveCollect = 2.9;
    tube.DayLightingArea = 2.7;
    tube.Cost = 2450.5;
    tube.ColM = 1.7;
    tube.ColFlow = 0.02;
    tube.C0 = 0.72;
    tube.A1 = 1.9;
    tube.A2 = 0.008;
    tube.dWidth = 2100;
    tube.dHeight = 1950;
    s.GetCollectTypes()->push_back(flat);
    s.GetCollectTypes()->push_back(tube);

    ConstructTypeWaterTank tank;
    tank.ID = 12;
    tank.Capacity = 3000;
    tank.TankMaterial = u"不锈钢"_s;
    tank.TankConductingFactor = 16.2;
    tank.RadiatingFactor = 35;
    tank.HeatConductingFactor = 0.028;
    tank.WarmMaterial = u"聚氨酯"_s;
    tank.Thickness = 50;
    tank.OutsideDiameter = 1800;
    tank.InsideDiameter = 1700;
    tank.TankPly = 3;
    tank.dHeight = 1500;
    tank.Cost = 9800;
    tank.Shape = u"圆柱体"_s;
    tank.Name = u"水箱A"_s;
    s.GetWaterTankTypes()->push_back(tank);

    ConstructTypeWaterPipe pipe;
    pipe.ID = 14;
    pipe.StrPipeMaterial = u"铜管"_s;
    pipe.PipeConductingFactor = 380;
    pipe.RadiatingFactor = 30;
    pipe.WarmMaterial = u"橡塑"_s;
    pipe.HeatConductingFactor = 0.034;
    pipe.Thickness = 25;
    pipe.PipeOutsideDiameter = 42;
    pipe.PipeInsideDiameter = 40;
    pipe.Cost = 65.5;
    pipe.ModalNum = u"DN40"_s;
    s.GetWaterPipeTypes()->push_back(pipe);
    pipe.ID = 15;
    pipe.ModalNum = u"DN25"_s;
    pipe.PipeOutsideDiameter = 28;
    s.GetWaterPipeTypes()->push_back(pipe);

    ConstructTypeWaterPump pump;
    pump.ID = 18;
    pump.FlowMax = 6.3;
    pump.FlowRate = 4.5;
    pump.FlowParam = 0.7;
    pump.PumpLift = 12;
    pump.RatingPower = 370;
    pump.PressureDown = 8;
    pump.ModalNum = u"WILO 25/6"_s;
    pump.Cost = 1650;
    s.GetWaterPumpTypes()->push_back(pump);

    ConstructTypeAssistHeat heat;
    heat.ID = 21;
    heat.RefCount = 1;
    heat.ModalNum = u"电加热 9kW"_s;
    heat.Voltage = 380;
    heat.RatingPower = 3000;
    heat.Num = 3;
    heat.TotalPower = 9000;
    heat.Energy = Energy(u"电"_s, 0.61, 3.6, 0.95, 0.997, u"元/kWh"_s, u"Yuan/kWh"_s);
    s.GetWaterAssistHeatTypes()->push_back(heat);

    ConstructTypeCollect* tubeEntry = &Nth(*s.GetCollectTypes(), 1);

    auto* pipe1 = new CSolarConstructWaterPipe;
    SetBase(*pipe1, u"P1"_s, 11);
    pipe1->SetContructType(&Nth(*s.GetWaterPipeTypes(), 0));
    pipe1->SetContructPipeUse(CircleUseGongRe);
    pipe1->SetContructPipePecent(0.35);
    pipe1->SetPipeLength(12345.5);
    s.AddContruct(pipe1);

    auto* collect1 = new CSolarConstructCollect;
    SetBase(*collect1, u"C1"_s, 1);
    collect1->SetContructType(tubeEntry);
    collect1->SetParam_Type_UserDefined(*tubeEntry);
    collect1->SetIsParamUserDefined(false);
    collect1->SetParam_Area_UserDefined(54.25);
    collect1->SetParam_aT_UserDefined(-12.5);
    collect1->SetParam_S_UserDefined(31.7);
    collect1->SetParam_CollectNum(18);
    collect1->SetParam_CollectorArray(u"3 * 6"_s);
    EquationParamCollect* e = collect1->GetEquParm();
    e->Area = 54.25;
    e->RadiationPlane = 612.5;
    e->RadiationSurfaces = 700.25;
    e->Effic = 0.52;
    e->IsCollectHeat = true;
    e->Weight = 81.4;
    e->CollectFlow = 0.81;
    e->TempIn = 43.2;
    e->ExchWithFromPipe = 0.00995;
    e->WaterC = 4180.5;
    e->U = 1.9;
    e->LossRate = 0.0003;
    e->TempOverHeatProtectStop = 95;
    e->TempOverHeatProtectOpen = 85;
    s.AddContruct(collect1);

    auto* tankC = new CSolarConstructWaterTank;
    SetBase(*tankC, u"T1"_s, 5);
    tankC->SetContructType(&s.GetWaterTankTypes()->front());
    s.AddContruct(tankC);

    auto* collect2 = new CSolarConstructCollect;
    SetBase(*collect2, u"C2"_s, 2);
    collect2->SetContructType(tubeEntry);
    ConstructTypeCollect own;
    own.Type = u"自定义"_s;
    own.C0 = 0.79;
    collect2->SetParam_Type_UserDefined(own);
    s.AddContruct(collect2);

    auto* pumpC = new CSolarConstructWaterPump;
    SetBase(*pumpC, u"M1"_s, 7);
    pumpC->SetContructType(&s.GetWaterPumpTypes()->front());
    pumpC->SetIsCalculation(true);
    pumpC->SetContructPumpUse(CircleUseGongRe);
    s.AddContruct(pumpC);

    auto* pipe2 = new CSolarConstructWaterPipe; // no catalogue link
    SetBase(*pipe2, u"P2"_s, 12);
    pipe2->SetPipeLength(800.25);
    s.AddContruct(pipe2);

    auto* heater = new CSolarConstructAssistHeat;
    SetBase(*heater, u"H1"_s, 8);
    heater->SetContructType(&s.GetWaterAssistHeatTypes()->front());
    heater->SetIsCalculation(true);
    heater->SetPower(9500.25);
    s.AddContruct(heater);

    auto* penstock = new CSolarConstructPenstock;
    SetBase(*penstock, u"V1"_s, 9);
    penstock->SetIsCalculation(true);
    s.AddContruct(penstock);

    auto* demand = new CSolarConstructUsrDemand;
    SetBase(*demand, u"U1"_s, 10);
    s.AddContruct(demand);

    auto* plate = new CSolarConstructPlateHeatExchanger;
    SetBase(*plate, u"E1"_s, 13);
    s.AddContruct(plate);
}

// Two storeys of a 9 m by 6 m box, counter-clockwise seen from above.
const SPoint kCorners[] = {SPoint(0, 0, 0), SPoint(9000, 0, 0), SPoint(9000, 6000, 0), SPoint(0, 6000, 0)};
const SVector kNormals[] = {SVector(0, -1, 0), SVector(1, 0, 0), SVector(0, 1, 0), SVector(-1, 0, 0)};

void BuildModel(CSolarModel& m, CSolarSystem& s)
{
    CSolarBuilding& b = *m.GetDesignBuild();
    for (int storey = 0; storey < 2; ++storey) {
        for (int w = 0; w < 4; ++w) {
            CSolarEntityWall* wall = b.AddWall(
                CSolarEntityWall(kCorners[w], kCorners[(w + 1) % 4], storey * 3000.0, 3000.0 + storey * 0.5),
                kNormals[w]);
            if (w == 0) {
                wall->AddWindow(b.AddWindow(CSolarEntityWindow(900, 1200, 1500, 0.5)));
                wall->AddWindow(b.AddWindow(CSolarEntityWindow(800.5, 1400, 1800, 2.25)));
            } else if (w == 2 && storey == 1) {
                wall->AddWindow(b.AddWindow(CSolarEntityWindow(1000, 1100, 900, 1)));
            }
        }
    }
    SPolygon flat;
    flat.points = {SPoint(0, 0, 6000.5), SPoint(9000, 0, 6000.5), SPoint(9000, 6000, 6000.5), SPoint(0, 6000, 6000.5)};
    b.AddRoof(CSolarEntityRoof(flat))->SetNormal(SVector(0, 0, 1));
    SPolygon slope;
    slope.points = {SPoint(0, 0, 6000), SPoint(9000, 0, 6000), SPoint(4500, 3000, 8000)};
    b.AddRoof(CSolarEntityRoof(slope))->SetNormal(SVector(0, -0.6, 0.8));

    const int ids[] = {3, 7, 9};
    std::vector<CSolarEntityCollector*> collectors;
    for (int i = 0; i < 3; ++i) {
        CSolarEntityCollector* c = b.AddCollector(CSolarEntityCollector(SPoint(1000 + i * 2100.5, 2000, 12800)));
        c->SetEntityID(ids[i]);
        c->SetWidth(2100 + i);
        c->SetLength(1950.25);
        c->SetAng_aT(-15.5 + i);
        c->SetAng_S(35 + i);
        collectors.push_back(c);
    }

    ConstructTypeCollect* tube = &Nth(*s.GetCollectTypes(), 1);
    CSolarConstructCollect* component = s.FindContructCollect().front();
    CSolarBuilding::CSolarBuildCollectArrayInfo tubes;
    tubes.ArrayRow = 2;
    tubes.ArrayColumn = 3;
    tubes.ArrayLeft = 1;
    tubes.ArrayFrontBack = 1500.5;
    tubes.ArrayLeftRight = 300.5;
    tubes.ArrayCenter = SPoint(4500, 3000, 6000.5);
    tubes.Inclination = 0.61;
    tubes.Azimuth = -0.2;
    tubes.CollectType = tube;
    tubes.CollectSPoints = {SPoint(3100, 500, 6000.5), SPoint(5200.5, 500, 6000.5)};
    tubes.Collectors = {collectors[1], collectors[0]}; // ids 7, 3
    for (CSolarEntityCollector* c : tubes.Collectors) {
        c->SetType(tube);
        c->SetContruct(component);
    }
    b.m_CollectArrays.push_back(tubes);

    CSolarBuilding::CSolarBuildCollectArrayInfo loose;
    loose.ArrayRow = 1;
    loose.Collectors = {collectors[2]};
    b.m_CollectArrays.push_back(loose);

    b.m_CuboidLength = 9000;
    b.m_CuboidWidth = 6000;
    b.m_BuildHeight = 6000.5;

    SPolygon first;
    first.points = {SPoint(-5000, -5000, 0), SPoint(-2000, -5000, 0), SPoint(-2000, -1000, 0)};
    m.AddShelterBuild()->SetShelterInfo(first, 15000);
    SPolygon second;
    second.points = {SPoint(12000, 0, 0), SPoint(15000, 0, 0), SPoint(15000, 4000, 0), SPoint(12000, 4000, 0)};
    m.AddShelterBuild()->SetShelterInfo(second, 7500.25);
}

// The same project in a standalone set of objects, to compare with.
struct Project
{
    CSolarParam param;
    CSolarSystem system;
    CSolarModel model;

    Project()
    {
        BuildParam(param);
        BuildSystem(system);
        BuildModel(model, system);
    }
};

void BuildIntoApplication()
{
    CSolarApplication* app = GetSolarApplication();
    CSolarParam param;
    BuildParam(param);
    app->SetParam(param);
    BuildSystem(*app->GetSolarSystem());
    BuildModel(*app->GetModel(), *app->GetSolarSystem());
}

// Back to a kernel state that holds nothing of the project.
void ResetKernel()
{
    CSolarApplication* app = GetSolarApplication();
    *app->GetModel() = CSolarModel();
    app->GetSolarSystem()->ClearAll();
    app->GetSolarSystem()->SetSchemeContext(CSolarSchemeContext());
    app->SetParam(CSolarParam());
}

// ---------------------------------------------------------------------------
// Field-by-field comparisons

void ExpectTypeCommon(const ConstructType& a, const ConstructType& e)
{
    EXPECT_EQ(a.ID, e.ID);
    EXPECT_EQ(a.RefCount, e.RefCount);
}

void ExpectType(const ConstructTypeCollect& a, const ConstructTypeCollect& e)
{
    ExpectTypeCommon(a, e);
    EXPECT_EQ(a.Type, e.Type);
    EXPECT_EQ(a.TypeFactory, e.TypeFactory);
    EXPECT_EQ(a.Manufacturer, e.Manufacturer);
    EXPECT_EQ(a.AreaFigure, e.AreaFigure);
    EXPECT_EQ(a.AreaEffectiveCollect, e.AreaEffectiveCollect);
    EXPECT_EQ(a.DayLightingArea, e.DayLightingArea);
    EXPECT_EQ(a.Cost, e.Cost);
    EXPECT_EQ(a.ColM, e.ColM);
    EXPECT_EQ(a.ColFlow, e.ColFlow);
    EXPECT_EQ(a.C0, e.C0);
    EXPECT_EQ(a.A1, e.A1);
    EXPECT_EQ(a.A2, e.A2);
    EXPECT_EQ(a.dWidth, e.dWidth);
    EXPECT_EQ(a.dHeight, e.dHeight);
    EXPECT_EQ(a.CostUnit, e.CostUnit);
}

void ExpectType(const ConstructTypeWaterTank& a, const ConstructTypeWaterTank& e)
{
    ExpectTypeCommon(a, e);
    EXPECT_EQ(a.Capacity, e.Capacity);
    EXPECT_EQ(a.TankMaterial, e.TankMaterial);
    EXPECT_EQ(a.TankConductingFactor, e.TankConductingFactor);
    EXPECT_EQ(a.RadiatingFactor, e.RadiatingFactor);
    EXPECT_EQ(a.HeatConductingFactor, e.HeatConductingFactor);
    EXPECT_EQ(a.WarmMaterial, e.WarmMaterial);
    EXPECT_EQ(a.Thickness, e.Thickness);
    EXPECT_EQ(a.OutsideDiameter, e.OutsideDiameter);
    EXPECT_EQ(a.InsideDiameter, e.InsideDiameter);
    EXPECT_EQ(a.TankPly, e.TankPly);
    EXPECT_EQ(a.dHeight, e.dHeight);
    EXPECT_EQ(a.Cost, e.Cost);
    EXPECT_EQ(a.Shape, e.Shape);
    EXPECT_EQ(a.Name, e.Name);
}

void ExpectType(const ConstructTypeWaterPipe& a, const ConstructTypeWaterPipe& e)
{
    ExpectTypeCommon(a, e);
    EXPECT_EQ(a.StrPipeMaterial, e.StrPipeMaterial);
    EXPECT_EQ(a.PipeConductingFactor, e.PipeConductingFactor);
    EXPECT_EQ(a.RadiatingFactor, e.RadiatingFactor);
    EXPECT_EQ(a.WarmMaterial, e.WarmMaterial);
    EXPECT_EQ(a.HeatConductingFactor, e.HeatConductingFactor);
    EXPECT_EQ(a.Thickness, e.Thickness);
    EXPECT_EQ(a.PipeOutsideDiameter, e.PipeOutsideDiameter);
    EXPECT_EQ(a.PipeInsideDiameter, e.PipeInsideDiameter);
    EXPECT_EQ(a.Cost, e.Cost);
    EXPECT_EQ(a.ModalNum, e.ModalNum);
}

void ExpectType(const ConstructTypeWaterPump& a, const ConstructTypeWaterPump& e)
{
    ExpectTypeCommon(a, e);
    EXPECT_EQ(a.FlowMax, e.FlowMax);
    EXPECT_EQ(a.FlowRate, e.FlowRate);
    EXPECT_EQ(a.FlowParam, e.FlowParam);
    EXPECT_EQ(a.PumpLift, e.PumpLift);
    EXPECT_EQ(a.RatingPower, e.RatingPower);
    EXPECT_EQ(a.PressureDown, e.PressureDown);
    EXPECT_EQ(a.ModalNum, e.ModalNum);
    EXPECT_EQ(a.Cost, e.Cost);
}

void ExpectType(const ConstructTypeAssistHeat& a, const ConstructTypeAssistHeat& e)
{
    ExpectTypeCommon(a, e);
    EXPECT_EQ(a.ModalNum, e.ModalNum);
    EXPECT_EQ(a.Voltage, e.Voltage);
    EXPECT_EQ(a.RatingPower, e.RatingPower);
    EXPECT_EQ(a.Num, e.Num);
    EXPECT_EQ(a.TotalPower, e.TotalPower);
    EXPECT_TRUE(a.Energy == e.Energy);
}

template <class T>
void ExpectTable(const std::list<T>& actual, const std::list<T>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    auto e = expected.begin();
    for (const T& a : actual)
        ExpectType(a, *e++);
}

// The link is an entry of the live table with the expected id.
template <class T>
void ExpectLink(const T* actual, const T* expected, const std::list<T>& table)
{
    if (!expected) {
        EXPECT_EQ(actual, nullptr);
        return;
    }
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->ID, expected->ID);
    bool inTable = false;
    for (const T& entry : table)
        inTable = inTable || &entry == actual;
    EXPECT_TRUE(inTable);
}

void ExpectBase(CSolarConstruct& a, CSolarConstruct& e)
{
    EXPECT_EQ(a.GetKind(), e.GetKind());
    EXPECT_EQ(a.GetContructName(), e.GetContructName());
    EXPECT_EQ(a.GetDialogText(), e.GetDialogText());
    EXPECT_EQ(a.GetConstructId(), e.GetConstructId());
    const ContructGraph& ga = *a.GetContructGraph();
    const ContructGraph& ge = *e.GetContructGraph();
    EXPECT_EQ(ga.GetPositionIndex(), ge.GetPositionIndex());
    EXPECT_EQ(ga.GetSelState(), ge.GetSelState());
    EXPECT_EQ(ga.GetQuadrilaterals(), ge.GetQuadrilaterals());
    EXPECT_EQ(ga.GetGratingPoints(), ge.GetGratingPoints());
    EXPECT_EQ(ga.GetTextPoint(), ge.GetTextPoint());
}

void ExpectEquationParam(const EquationParamCollect& a, const EquationParamCollect& e)
{
    EXPECT_EQ(a.Area, e.Area);
    EXPECT_EQ(a.RadiationPlane, e.RadiationPlane);
    EXPECT_EQ(a.RadiationSurfaces, e.RadiationSurfaces);
    EXPECT_EQ(a.Effic, e.Effic);
    EXPECT_EQ(a.IsCollectHeat, e.IsCollectHeat);
    EXPECT_EQ(a.Weight, e.Weight);
    EXPECT_EQ(a.CollectFlow, e.CollectFlow);
    EXPECT_EQ(a.TempIn, e.TempIn);
    EXPECT_EQ(a.ExchWithFromPipe, e.ExchWithFromPipe);
    EXPECT_EQ(a.WaterC, e.WaterC);
    EXPECT_EQ(a.U, e.U);
    EXPECT_EQ(a.LossRate, e.LossRate);
    EXPECT_EQ(a.TempOverHeatProtectStop, e.TempOverHeatProtectStop);
    EXPECT_EQ(a.TempOverHeatProtectOpen, e.TempOverHeatProtectOpen);
}

void ExpectComponent(CSolarConstruct* actual, CSolarConstruct* expected, CSolarSystem& live)
{
    SCOPED_TRACE(expected->GetContructName().toStdString());
    ExpectBase(*actual, *expected);
    if (auto* e = dynamic_cast<CSolarConstructCollect*>(expected)) {
        auto* a = dynamic_cast<CSolarConstructCollect*>(actual);
        ASSERT_NE(a, nullptr);
        ExpectLink<ConstructTypeCollect>(a->GetContructType(), e->GetContructType(), *live.GetCollectTypes());
        ExpectType(a->GetParam_Type_UserDefined(), e->GetParam_Type_UserDefined());
        EXPECT_EQ(a->IsParamUserDefined(), e->IsParamUserDefined());
        EXPECT_EQ(a->GetParam_Area_UserDefined(), e->GetParam_Area_UserDefined());
        EXPECT_EQ(a->GetParam_aT_UserDefined(), e->GetParam_aT_UserDefined());
        EXPECT_EQ(a->GetParam_S_UserDefined(), e->GetParam_S_UserDefined());
        EXPECT_EQ(a->GetParam_CollectNum(), e->GetParam_CollectNum());
        EXPECT_EQ(a->GetParam_CollectorArray(), e->GetParam_CollectorArray());
        ExpectEquationParam(*a->GetEquParm(), *e->GetEquParm());
    } else if (auto* e = dynamic_cast<CSolarConstructWaterTank*>(expected)) {
        auto* a = dynamic_cast<CSolarConstructWaterTank*>(actual);
        ASSERT_NE(a, nullptr);
        ExpectLink<ConstructTypeWaterTank>(a->GetContructType(), e->GetContructType(), *live.GetWaterTankTypes());
    } else if (auto* e = dynamic_cast<CSolarConstructWaterPipe*>(expected)) {
        auto* a = dynamic_cast<CSolarConstructWaterPipe*>(actual);
        ASSERT_NE(a, nullptr);
        ExpectLink<ConstructTypeWaterPipe>(a->GetContructType(), e->GetContructType(), *live.GetWaterPipeTypes());
        EXPECT_EQ(a->GetContructPipeUse(), e->GetContructPipeUse());
        EXPECT_EQ(a->GetContructPipePecent(), e->GetContructPipePecent());
        EXPECT_EQ(a->GetPipeLength(), e->GetPipeLength());
    } else if (auto* e = dynamic_cast<CSolarConstructWaterPump*>(expected)) {
        auto* a = dynamic_cast<CSolarConstructWaterPump*>(actual);
        ASSERT_NE(a, nullptr);
        ExpectLink<ConstructTypeWaterPump>(a->GetContructType(), e->GetContructType(), *live.GetWaterPumpTypes());
        EXPECT_EQ(a->IsCalculation(), e->IsCalculation());
        EXPECT_EQ(a->GetContructPumpUse(), e->GetContructPumpUse());
    } else if (auto* e = dynamic_cast<CSolarConstructAssistHeat*>(expected)) {
        auto* a = dynamic_cast<CSolarConstructAssistHeat*>(actual);
        ASSERT_NE(a, nullptr);
        ExpectLink<ConstructTypeAssistHeat>(a->GetContructType(), e->GetContructType(),
                                            *live.GetWaterAssistHeatTypes());
        EXPECT_EQ(a->IsCalculation(), e->IsCalculation());
        EXPECT_EQ(a->GetPower(), e->GetPower());
    } else if (auto* e = dynamic_cast<CSolarConstructPenstock*>(expected)) {
        auto* a = dynamic_cast<CSolarConstructPenstock*>(actual);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->IsCalculation(), e->IsCalculation());
    }
}

// Kind order: the file groups the components by kind.
std::vector<CSolarConstruct*> InFileOrder(const CSolarSystem& s)
{
    std::vector<CSolarConstruct*> all;
    for (auto* c : s.FindContructCollect())
        all.push_back(c);
    for (auto* c : s.FindContructWaterTank())
        all.push_back(c);
    for (auto* c : s.FindContructWaterPipe())
        all.push_back(c);
    for (auto* c : s.FindContructWaterPump())
        all.push_back(c);
    for (auto* c : s.FindContructAssistHeat())
        all.push_back(c);
    for (auto* c : s.FindContructPenstock())
        all.push_back(c);
    for (auto* c : s.FindContructUsrDemand())
        all.push_back(c);
    for (auto* c : s.FindContructPlateHeatE())
        all.push_back(c);
    return all;
}

void ExpectSystem(CSolarSystem& a, CSolarSystem& e)
{
    const CSolarSchemeContext& ca = *a.GetSchemeContext();
    const CSolarSchemeContext& ce = *e.GetSchemeContext();
    EXPECT_EQ(ca.Name, ce.Name);
    EXPECT_EQ(ca.FileNamePrinciple, ce.FileNamePrinciple);
    EXPECT_EQ(ca.FileNameBuildHint, ce.FileNameBuildHint);
    EXPECT_EQ(ca.CollectorDescribe, ce.CollectorDescribe);
    EXPECT_EQ(ca.BuildUse, ce.BuildUse);
    EXPECT_EQ(ca.SystemPicture, ce.SystemPicture);
    EXPECT_EQ(ca.SystemXMLFile, ce.SystemXMLFile);
    ASSERT_EQ(ca.SystemControl.GetType(), CSolarSystemControl::TypeSystem2);
    const CSolarSystemControl::SystemParam2& pa = *ca.SystemControl.GetParam2();
    const CSolarSystemControl::SystemParam2& pe = *ce.SystemControl.GetParam2();
    EXPECT_EQ(pa.strName, pe.strName);
    EXPECT_EQ(pa.RangeP1On, pe.RangeP1On);
    EXPECT_EQ(pa.RangeP1Off, pe.RangeP1Off);
    EXPECT_EQ(pa.HighCircleOverHeatOn, pe.HighCircleOverHeatOn);
    EXPECT_EQ(pa.HighCircleOverHeatOff, pe.HighCircleOverHeatOff);
    EXPECT_EQ(pa.M1TurnOn, pe.M1TurnOn);
    EXPECT_EQ(pa.M1TurnOff, pe.M1TurnOff);
    EXPECT_EQ(pa.TimeDelayM1, pe.TimeDelayM1);
    EXPECT_EQ(pa.AssistHeatTurnOn, pe.AssistHeatTurnOn);
    EXPECT_EQ(pa.AssistHeatTurnOff, pe.AssistHeatTurnOff);
    EXPECT_EQ(pa.WaterLevelMinRun, pe.WaterLevelMinRun);
    EXPECT_EQ(pa.WaterLevelProtected, pe.WaterLevelProtected);
    EXPECT_EQ(pa.WaterLevelMax, pe.WaterLevelMax);

    ExpectTable(*a.GetCollectTypes(), *e.GetCollectTypes());
    ExpectTable(*a.GetWaterTankTypes(), *e.GetWaterTankTypes());
    ExpectTable(*a.GetWaterPipeTypes(), *e.GetWaterPipeTypes());
    ExpectTable(*a.GetWaterPumpTypes(), *e.GetWaterPumpTypes());
    ExpectTable(*a.GetWaterAssistHeatTypes(), *e.GetWaterAssistHeatTypes());

    const std::vector<CSolarConstruct*> expected = InFileOrder(e);
    const std::list<CSolarConstruct*>& actual = *a.GetContructList();
    ASSERT_EQ(actual.size(), expected.size());
    auto it = actual.begin();
    for (CSolarConstruct* c : expected) {
        EXPECT_EQ((*it)->GetSystem(), &a);
        ExpectComponent(*it++, c, a);
    }
}

void ExpectPoint(const SPoint& a, const SPoint& e)
{
    EXPECT_EQ(a.x, e.x);
    EXPECT_EQ(a.y, e.y);
    EXPECT_EQ(a.z, e.z);
}

void ExpectPolygon(const SPolygon& a, const SPolygon& e)
{
    ASSERT_EQ(a.points.size(), e.points.size());
    auto it = e.points.begin();
    for (const SPoint& p : a.points)
        ExpectPoint(p, *it++);
}

void ExpectModel(CSolarModel& am, CSolarModel& em, CSolarSystem& live)
{
    CSolarBuilding& a = *am.GetDesignBuild();
    CSolarBuilding& e = *em.GetDesignBuild();

    ASSERT_EQ(a.m_Walls.size(), e.m_Walls.size());
    auto ew = e.m_Walls.begin();
    for (CSolarEntityWall& wall : a.m_Walls) {
        ExpectPoint(wall.GetStartPointStored(), ew->GetStartPointStored());
        ExpectPoint(wall.GetEntPointStored(), ew->GetEntPointStored());
        EXPECT_EQ(wall.GetBaseElevation(), ew->GetBaseElevation());
        EXPECT_EQ(wall.GetHeight(), ew->GetHeight());
        // Restored from the wall's direction.
        EXPECT_NEAR(wall.GetNormal().x, ew->GetNormal().x, 1e-12);
        EXPECT_NEAR(wall.GetNormal().y, ew->GetNormal().y, 1e-12);
        EXPECT_EQ(wall.GetNormal().z, 0.0);
        ASSERT_EQ(wall.GetWindows().size(), ew->GetWindows().size());
        auto win = ew->GetWindows().begin();
        for (CSolarEntityWindow* window : wall.GetWindows()) {
            EXPECT_EQ(window->GetWall(), &wall);
            EXPECT_EQ(window->GetSillHeight(), (*win)->GetSillHeight());
            EXPECT_EQ(window->GetHeight(), (*win)->GetHeight());
            EXPECT_EQ(window->GetWidth(), (*win)->GetWidth());
            EXPECT_EQ(window->GetRou(), (*win)->GetRou());
            ++win;
        }
        ++ew;
    }
    EXPECT_EQ(a.m_Windows.size(), e.m_Windows.size());

    ASSERT_EQ(a.m_Roofs.size(), e.m_Roofs.size());
    auto er = e.m_Roofs.begin();
    for (CSolarEntityRoof& roof : a.m_Roofs) {
        ExpectPolygon(*roof.GetPolygon(), *er->GetPolygon());
        EXPECT_EQ(roof.GetNormal().x, er->GetNormal().x);
        EXPECT_EQ(roof.GetNormal().y, er->GetNormal().y);
        EXPECT_EQ(roof.GetNormal().z, er->GetNormal().z);
        ++er;
    }

    ASSERT_EQ(a.m_Collectors.size(), e.m_Collectors.size());
    auto ec = e.m_Collectors.begin();
    for (CSolarEntityCollector& c : a.m_Collectors) {
        EXPECT_EQ(c.GetEntityID(), ec->GetEntityID());
        ExpectPoint(c.GetPointCenter(), ec->GetPointCenter());
        EXPECT_EQ(c.GetWidth(), ec->GetWidth());
        EXPECT_EQ(c.GetLength(), ec->GetLength());
        EXPECT_EQ(c.GetAng_aT(), ec->GetAng_aT());
        EXPECT_EQ(c.GetAng_S(), ec->GetAng_S());
        ++ec;
    }

    ASSERT_EQ(a.m_CollectArrays.size(), e.m_CollectArrays.size());
    auto ea = e.m_CollectArrays.begin();
    for (const CSolarBuilding::CSolarBuildCollectArrayInfo& array : a.m_CollectArrays) {
        EXPECT_EQ(array.ArrayRow, ea->ArrayRow);
        EXPECT_EQ(array.ArrayColumn, ea->ArrayColumn);
        EXPECT_EQ(array.ArrayLeft, ea->ArrayLeft);
        EXPECT_EQ(array.ArrayFrontBack, ea->ArrayFrontBack);
        EXPECT_EQ(array.ArrayLeftRight, ea->ArrayLeftRight);
        ExpectPoint(array.ArrayCenter, ea->ArrayCenter);
        EXPECT_EQ(array.Inclination, ea->Inclination);
        EXPECT_EQ(array.Azimuth, ea->Azimuth);
        ExpectLink<ConstructTypeCollect>(array.CollectType, ea->CollectType, *live.GetCollectTypes());
        ASSERT_EQ(array.CollectSPoints.size(), ea->CollectSPoints.size());
        for (std::size_t i = 0; i < array.CollectSPoints.size(); ++i)
            ExpectPoint(array.CollectSPoints[i], ea->CollectSPoints[i]);
        std::vector<int> expectedIds;
        for (const CSolarEntityCollector* c : ea->Collectors)
            expectedIds.push_back(c->GetEntityID());
        std::vector<int> actualIds;
        for (const CSolarEntityCollector* c : array.Collectors) {
            ASSERT_NE(c, nullptr);
            actualIds.push_back(c->GetEntityID());
            // The array's collectors point into the building's own list.
            bool inBuilding = false;
            for (const CSolarEntityCollector& own : a.m_Collectors)
                inBuilding = inBuilding || &own == c;
            EXPECT_TRUE(inBuilding);
            // Linked again to the array's type and the collector component.
            EXPECT_EQ(c->GetConstructType(), array.CollectType);
            EXPECT_EQ(c->GetCollectConstruct(), live.FindContructCollect().front());
        }
        EXPECT_EQ(actualIds, expectedIds);
        ++ea;
    }

    EXPECT_EQ(a.m_CuboidLength, e.m_CuboidLength);
    EXPECT_EQ(a.m_CuboidWidth, e.m_CuboidWidth);
    EXPECT_EQ(a.GetBuildHeight(), e.GetBuildHeight());

    ASSERT_EQ(am.GetShelterBuilds().size(), em.GetShelterBuilds().size());
    auto es = em.GetShelterBuilds().begin();
    for (const CSolarBuilding& shelter : am.GetShelterBuilds()) {
        SPolygon pa;
        SPolygon pe;
        double ha = 0;
        double he = 0;
        shelter.GetShelterInfo(pa, ha);
        es->GetShelterInfo(pe, he);
        EXPECT_EQ(shelter.GetType(), CSolarBuilding::BuildShelter);
        ExpectPolygon(pa, pe);
        EXPECT_EQ(ha, he);
        ++es;
    }
}

// What a failed load must leave alone: the objects and what they hold.
struct Snapshot
{
    explicit Snapshot(const QString& path)
    {
        CSolarApplication* app = GetSolarApplication();
        constructs = *app->GetSolarSystem()->GetContructList();
        for (ConstructTypeCollect& t : *app->GetSolarSystem()->GetCollectTypes())
            collectTypes.push_back(&t);
        for (CSolarEntityCollector& c : app->GetModel()->GetDesignBuild()->m_Collectors)
            collectors.push_back(&c);
        param = *app->GetParam();
        longitude = app->GetCalcWeather()->GetLongitude();
        EXPECT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path));
        bytes = ReadBytes(path);
    }

    std::list<CSolarConstruct*> constructs;
    std::vector<ConstructTypeCollect*> collectTypes;
    std::vector<CSolarEntityCollector*> collectors;
    CSolarParam param;
    double longitude = 0;
    QByteArray bytes;
};

void ExpectUnchanged(const Snapshot& before, const QString& path)
{
    const Snapshot after(path);
    EXPECT_EQ(after.constructs, before.constructs);
    EXPECT_EQ(after.collectTypes, before.collectTypes);
    EXPECT_EQ(after.collectors, before.collectors);
    EXPECT_TRUE(after.param == before.param);
    EXPECT_EQ(after.longitude, before.longitude);
    EXPECT_EQ(after.bytes, before.bytes);
}

class ProjectFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetKernel();
        folder = MakeScratchFolder();
    }
    void TearDown() override { ResetKernel(); }

    QString Path(const QString& name) const { return folder + u"/"_s + name; }

    QString folder;
};

} // namespace

// ---------------------------------------------------------------------------

TEST_F(ProjectFile, RoundTripRestoresEveryStoredField)
{
    BuildIntoApplication();
    const QString first = Path(u"sub folder/项目 1.tmprj"_s); // the folder does not exist yet
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(first));

    ResetKernel();
    CSolarApplication* app = GetSolarApplication();
    app->GetSolarSystem()->GetSchemeContext()->TargetSolarFraction = 55; // not in the file
    {
        MessageRecorder messages;
        ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(first));
        EXPECT_TRUE(messages.messages().empty());
    }

    Project expected;
    EXPECT_TRUE(*app->GetParam() == expected.param);
    EXPECT_EQ(app->UsingWater.Spans.size(), 2u);
    ExpectSystem(*app->GetSolarSystem(), expected.system);
    ExpectModel(*app->GetModel(), expected.model, *app->GetSolarSystem());
    EXPECT_EQ(app->GetSolarSystem()->GetSchemeContext()->TargetSolarFraction, 55);

    // Aimed at the loaded site, as setting the parameters does.
    EXPECT_EQ(app->GetCalcWeather()->GetLongitude(), 113.27);
    EXPECT_EQ(app->GetCalcWeather()->GetLatitude(), 23.13);

    const QString second = Path(u"second.tmprj"_s);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(second));
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
}

TEST_F(ProjectFile, LoadOverAnOpenProjectReplacesIt)
{
    BuildIntoApplication();
    const QString path = Path(u"p.tmprj"_s);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path));
    CSolarApplication* app = GetSolarApplication();
    const std::list<CSolarConstruct*> old = *app->GetSolarSystem()->GetContructList();

    // A control of the last run points into the open project's components.
    SolarSimulationSystemControl::SetSingletonPtr(new SolarSimulationSystemControl);

    // The open project's components and tables are released while the
    // loaded ones take their place.
    ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path));
    EXPECT_EQ(SolarSimulationSystemControl::GetSingletonPtr(), nullptr);
    for (CSolarConstruct* c : *app->GetSolarSystem()->GetContructList())
        EXPECT_EQ(std::find(old.begin(), old.end(), c), old.end());
    Project expected;
    EXPECT_TRUE(*app->GetParam() == expected.param);
    ExpectSystem(*app->GetSolarSystem(), expected.system);
    ExpectModel(*app->GetModel(), expected.model, *app->GetSolarSystem());
}

TEST_F(ProjectFile, IdCountersContinueAfterTheLoadedIds)
{
    BuildIntoApplication();
    const QString path = Path(u"p.tmprj"_s);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path));
    ResetKernel();
    ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path));
    CSolarApplication* app = GetSolarApplication();
    // Highest catalogue id of the file: 21; highest collector id: 9.
    EXPECT_EQ(app->GetSolarSystem()->NextTypeId(), 22);
    EXPECT_EQ(app->GetModel()->GetDesignBuild()->AddCollector(CSolarEntityCollector())->GetEntityID(), 10);
}

TEST_F(ProjectFile, LoadedHoldersAreCountedOnce)
{
    BuildIntoApplication();
    const QString path = Path(u"p.tmprj"_s);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path));
    ResetKernel();
    ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path));
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    ConstructTypeCollect& tube = Nth(*system->GetCollectTypes(), 1);
    ConstructTypeWaterTank& tank = system->GetWaterTankTypes()->front();
    // Two placed collectors hold the tube type, one tank the tank type: the
    // counts of the file, which the re-made links do not raise again.
    EXPECT_EQ(tube.RefCount, 2);
    EXPECT_EQ(tank.RefCount, 1);
    *GetSolarApplication()->GetModel() = CSolarModel();
    EXPECT_EQ(tube.RefCount, 0);
}

TEST_F(ProjectFile, AnyRootNameLoads)
{
    BuildIntoApplication();
    const QString saved = Path(u"p.tmprj"_s);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(saved));
    QByteArray bytes = ReadBytes(saved);
    ASSERT_TRUE(bytes.contains("<SaveTesmoraProject>"));
    bytes.replace("SaveTesmoraProject", "AnyProject");
    const QString renamed = Path(u"renamed.tmprj"_s);
    WriteBytes(renamed, bytes);

    ResetKernel();
    ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(renamed));
    Project expected;
    CSolarApplication* app = GetSolarApplication();
    EXPECT_TRUE(*app->GetParam() == expected.param);
    ExpectSystem(*app->GetSolarSystem(), expected.system);
    ExpectModel(*app->GetModel(), expected.model, *app->GetSolarSystem());
}

TEST_F(ProjectFile, RefusedFilesLeaveTheProjectAlone)
{
    BuildIntoApplication();
    const QString good = Path(u"good.tmprj"_s);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(good));
    const QByteArray saved = ReadBytes(good);

    struct Case
    {
        const char* name;
        QByteArray bytes; // empty: no file at all
    };
    const Case cases[] = {
        {"truncated", saved.left(saved.size() / 2)},
        {"not xml", "Tesmora project, version 1\n"},
        {"missing", QByteArray()},
        {"no project section",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SaveTesmoraProject><Other/></SaveTesmoraProject>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QString::fromUtf8(c.name) + u".tmprj"_s);
        if (!c.bytes.isEmpty())
            WriteBytes(path, c.bytes);
        const Snapshot before(Path(u"before.tmprj"_s));
        MessageRecorder messages;
        EXPECT_FALSE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path));
        ASSERT_FALSE(messages.messages().empty());
        EXPECT_EQ(messages.messages().back().text, u"读取工程文件失败: "_s + path);
        ExpectUnchanged(before, Path(u"after.tmprj"_s));
    }
}

TEST_F(ProjectFile, HourlyTablesStayWithTheirDaySpan)
{
    // The later days come first; the second day span's hour span lies
    // outside its days and is refused, which keeps the standard profile.
    const QString path = Path(u"spans.tmprj"_s);
    WriteBytes(path, R"(<?xml version="1.0" encoding="UTF-8"?>
<SaveTesmoraProject><Param><UsingWater>
  <DaySpan><StartDay>201</StartDay><EndDay>365</EndDay>
    <demandUnits><DoorCount>2</DoorCount><HumanCount>3</HumanCount><TempUsed>50</TempUsed>
      <VolWaterPerHumanPerDay>40</VolWaterPerHumanPerDay><DemandName>late</DemandName></demandUnits>
    <UseWater><HourSpan><StartDay>201</StartDay><EndDay>365</EndDay>
      <Hour>0</Hour><Hour>0</Hour><Hour>0</Hour><Hour>0</Hour><Hour>0</Hour><Hour>0</Hour>
      <Hour>0</Hour><Hour>0</Hour><Hour>1</Hour></HourSpan></UseWater>
    <AssistHeat><AssistHeatSpan><StartDay>1</StartDay><EndDay>365</EndDay>
      <Hour>0</Hour><Hour>1</Hour><Hour>0</Hour><Hour>1</Hour></AssistHeatSpan></AssistHeat>
  </DaySpan>
  <DaySpan><StartDay>1</StartDay><EndDay>200</EndDay>
    <UseWater><HourSpan><StartDay>150</StartDay><EndDay>250</EndDay><Hour>1</Hour></HourSpan></UseWater>
  </DaySpan>
</UsingWater></Param></SaveTesmoraProject>
)");
    ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path));
    const CSolarParamUsingWater& table = GetSolarApplication()->UsingWater;
    ASSERT_EQ(table.Spans.size(), 2u);
    const DaySpan<UsingWaterDay>& early = table.Spans.front();
    const DaySpan<UsingWaterDay>& late = table.Spans.back();
    EXPECT_EQ(early.StartDay, 1);
    EXPECT_EQ(early.EndDay, 200);
    EXPECT_TRUE(early.Value.demandUnits.empty());
    ASSERT_EQ(early.Value.UseWater.Spans.size(), 1u);
    EXPECT_TRUE(early.Value.UseWater.Spans.front().Value == StandardUseWaterProfile());
    EXPECT_TRUE(early.Value.AssistHeat == DaySpanTable<HourFlags>());

    EXPECT_EQ(late.StartDay, 201);
    ASSERT_EQ(late.Value.demandUnits.size(), 1u);
    EXPECT_EQ(late.Value.demandUnits.front().DemandName, u"late"_s);
    ASSERT_EQ(late.Value.UseWater.Spans.size(), 1u);
    HourValues eight;
    eight[8] = 1;
    EXPECT_TRUE(late.Value.UseWater.Spans.front().Value == eight);
    // Hours past the fourth repeat the fourth.
    HourFlags flags;
    for (int h = 1; h < 24; ++h)
        flags[h] = h != 2;
    ASSERT_EQ(late.Value.AssistHeat.Spans.size(), 1u);
    EXPECT_TRUE(late.Value.AssistHeat.Spans.front().Value == flags);
}

TEST_F(ProjectFile, FailedSaveIsReported)
{
    BuildIntoApplication();
    // A folder stands where the file should go, with a file inside it.
    const QString taken = Path(u"taken.tmprj"_s);
    ASSERT_TRUE(QDir().mkpath(taken));
    WriteBytes(taken + u"/keep.txt"_s, "keep");
    // A file stands where the folder should be.
    const QString blocker = Path(u"blocker"_s);
    WriteBytes(blocker, "file");

    for (const QString& path : {taken, blocker + u"/p.tmprj"_s}) {
        SCOPED_TRACE(path.toStdString());
        MessageRecorder messages;
        EXPECT_FALSE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path));
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages().front().text, u"保存工程文件失败: "_s + path);
    }
    EXPECT_EQ(ReadBytes(taken + u"/keep.txt"_s), QByteArray("keep"));
    EXPECT_EQ(ReadBytes(blocker), QByteArray("file"));
}

TEST_F(ProjectFile, SavedLayoutOfTheSections)
{
    BuildIntoApplication();
    // An empty entry of an array is written as -1, which names no collector.
    CSolarBuilding* building = GetSolarApplication()->GetModel()->GetDesignBuild();
    building->m_CollectArrays.back().Collectors.push_back(nullptr);
    const QString path = Path(u"p.tmprj"_s);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path));
    const QString text = QString::fromUtf8(ReadBytes(path));
    EXPECT_TRUE(text.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\""_s));
    // Pretty-printed: sections start lines of their own.
    EXPECT_TRUE(text.contains(u"\n  <Param>"_s));
    EXPECT_TRUE(text.contains(u"\n  <System>"_s));
    EXPECT_TRUE(text.contains(u"\n  <Model>"_s));
    EXPECT_LT(text.indexOf(u"<Param>"_s), text.indexOf(u"<System>"_s));
    EXPECT_LT(text.indexOf(u"<System>"_s), text.indexOf(u"<Model>"_s));
    // Shortest round-trip numbers; z of a collector's centre is its second "Y".
    EXPECT_TRUE(text.contains(u"<Hht>4600.123456789</Hht>"_s));
    const QString centre = text.mid(text.indexOf(u"<Center>"_s), 200).simplified().remove(u' ');
    EXPECT_TRUE(centre.startsWith(u"<Center><X>1000</X><Y>2000</Y><Y>12800</Y></Center>"_s)) << centre.toStdString();
    // A component without a catalogue link and an array without a type.
    EXPECT_TRUE(text.contains(u"<ConstructTypeID>-1</ConstructTypeID>"_s));
    EXPECT_TRUE(text.contains(u"<CollectTypeID>-1</CollectTypeID>"_s));
    // Control type 1 writes only its own set-point block.
    EXPECT_TRUE(text.contains(u"<SystemParam2>"_s));
    EXPECT_FALSE(text.contains(u"<SystemParam1>"_s));
    EXPECT_EQ(text.count(u"<Window>"_s), 5);
    EXPECT_TRUE(text.contains(u"<CollectEntityID>9</CollectEntityID>\n        <CollectEntityID>-1</CollectEntityID>"_s));

    ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path));
    EXPECT_EQ(building->m_CollectArrays.back().Collectors.size(), 1u);
}

TEST_F(ProjectFile, DefaultBuildingKeepsItsStoreysAndNormals)
{
    CSolarApplication* app = GetSolarApplication();
    LoadDefaultSolarModel(app->GetModel());
    const CSolarModel before = *app->GetModel();
    const QString path = Path(u"default.tmprj"_s);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path));
    const QString text = QString::fromUtf8(ReadBytes(path));
    // 18 walls on each of three storeys, 6 windows per storey.
    EXPECT_EQ(text.count(u"<Wall>"_s), 54);
    EXPECT_EQ(text.count(u"<Window>"_s), 18);

    ResetKernel();
    ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path));
    const std::list<CSolarEntityWall>& walls = app->GetModel()->GetDesignBuild()->m_Walls;
    ASSERT_EQ(walls.size(), 54u);
    auto expected = before.GetDesignBuild()->m_Walls.begin();
    for (const CSolarEntityWall& wall : walls) {
        EXPECT_EQ(wall.GetBaseElevation(), expected->GetBaseElevation());
        EXPECT_EQ(wall.GetStartPointStored().z, 0.0);
        // The outward normals the default building was built with.
        EXPECT_NEAR(wall.GetNormal().x, expected->GetNormal().x, 1e-12);
        EXPECT_NEAR(wall.GetNormal().y, expected->GetNormal().y, 1e-12);
        EXPECT_EQ(wall.GetWindows().size(), expected->GetWindows().size());
        ++expected;
    }
    EXPECT_EQ(Nth(walls, 18).GetBaseElevation(), 3300.0);
}

TEST_F(ProjectFile, MissingSectionsReadAsEmpty)
{
    BuildIntoApplication();
    CSolarApplication* app = GetSolarApplication();
    const CSolarParam before = *app->GetParam();
    const QString path = Path(u"param only.tmprj"_s);
    WriteBytes(path, "<?xml version=\"1.0\"?>\n<SaveTesmoraProject><Param><Weather><City>深圳</City></Weather>"
                     "</Param></SaveTesmoraProject>\n");
    ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path));

    // Properties the file lacks keep their values; the hot-water use is
    // always read anew.
    EXPECT_EQ(app->Weather.City, u"深圳"_s);
    EXPECT_EQ(app->Weather.Province, before.Weather.Province);
    EXPECT_TRUE(app->Environment == before.Environment);
    EXPECT_TRUE(app->Economic == before.Economic);
    EXPECT_TRUE(app->UsingWater == CSolarParamUsingWater(DaySpanTable<UsingWaterDay>()));
    // A missing System empties the components and the tables, a missing
    // Model the design building; the scheme and the shelters stay.
    CSolarSystem* system = app->GetSolarSystem();
    EXPECT_TRUE(system->GetContructList()->empty());
    EXPECT_TRUE(system->GetCollectTypes()->empty());
    EXPECT_TRUE(system->GetWaterAssistHeatTypes()->empty());
    EXPECT_EQ(system->GetSchemeContext()->SystemControl.GetType(), CSolarSystemControl::TypeSystem2);
    EXPECT_TRUE(app->GetModel()->GetDesignBuild()->m_Walls.empty());
    EXPECT_TRUE(app->GetModel()->GetDesignBuild()->m_Collectors.empty());
    EXPECT_EQ(app->GetModel()->GetShelterBuilds().size(), 2u);
}

namespace {

// The hourly draw shares that apply on day.
HourValues DrawOn(const CSolarParamUsingWater& table, int day)
{
    const DaySpan<UsingWaterDay>* span = table.Find(day);
    const DaySpan<HourValues>* hours = span ? span->Value.UseWater.Find(day) : nullptr;
    return hours ? hours->Value : HourValues();
}

} // namespace

TEST_F(ProjectFile, DrawProfilesSpanningMoreDaysThanTheirDaySpanLoadBack)
{
    // Inserting the summer leaves the days around it with the year's profile.
    HourValues morning;
    morning[7] = 0.6;
    morning[8] = 0.4;
    UsingWaterDay year;
    year.UseWater.SetAll(1, 365, morning);
    UsingWaterDay summer;
    summer.UseWater.SetAll(100, 200, StandardUseWaterProfile());
    CSolarParamUsingWater& table = GetSolarApplication()->UsingWater;
    table.SetAll(1, 365, year);
    table.Insert(100, 200, summer);
    const QString path = Path(u"p.tmprj"_s);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path));

    ResetKernel();
    ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path));
    for (int day : {1, 99, 201, 365})
        EXPECT_TRUE(DrawOn(GetSolarApplication()->UsingWater, day) == morning) << day;
    EXPECT_TRUE(DrawOn(GetSolarApplication()->UsingWater, 150) == StandardUseWaterProfile());
}

TEST_F(ProjectFile, DaysNoDaySpanCoversKeepNoDrawAcrossSaves)
{
    // Days 101 to 200 are in no "DaySpan": they take the day without draw.
    const QString path = Path(u"gap.tmprj"_s);
    WriteBytes(path, R"(<SaveTesmoraProject><Param><UsingWater>
  <DaySpan><StartDay>201</StartDay><EndDay>365</EndDay></DaySpan>
  <DaySpan><StartDay>1</StartDay><EndDay>100</EndDay></DaySpan>
</UsingWater></Param></SaveTesmoraProject>
)");
    ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path));
    EXPECT_TRUE(DrawOn(GetSolarApplication()->UsingWater, 150) == HourValues());
    const QString first = Path(u"first.tmprj"_s);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(first));

    ASSERT_TRUE(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(first));
    EXPECT_TRUE(DrawOn(GetSolarApplication()->UsingWater, 150) == HourValues());
    const QString second = Path(u"second.tmprj"_s);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(second));
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
}
