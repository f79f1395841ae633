#include "persist/SolarXmlSaveTesmroa.h"

#include <QPoint>
#include <QRect>

#include <algorithm>

#include "design/SolarSchemeContext.h"
#include "design/SolarSystemControl.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructPlateHeatExchanger.h"
#include "model/SolarConstructUsrDemand.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarSystem.h"
#include "persist/SolarXmlSaveTesmroaUtil.h"

using namespace Qt::StringLiterals;
using namespace ProjectFileExchange;

namespace {

// ---------------------------------------------------------------------------
// Scheme context and control

void doPropSystemControl(CPropDataExchange* section, CSolarSystemControl& control)
{
    int type = control.GetType();
    Exchange(section, u"ControlType"_s, type);
    if (section->IsLoading())
        control.SetType(static_cast<CSolarSystemControl::Type>(type));

    {
        // A control without set-point block leaves the section empty.
        CPropDataExchangeSection param(section->GetSection(u"SystemParam"_s, 1));
        if (CSolarSystemControl::SystemParam* block = control.GetParam())
            Exchange(param.get(), u"strName"_s, block->strName);
    }

    if (CSolarSystemControl::SystemParam1* p = control.GetParam1()) {
        CPropDataExchangeSection s(section->GetSection(u"SystemParam1"_s, 1));
        Exchange(s.get(), u"RangeP1On"_s, p->RangeP1On);
        Exchange(s.get(), u"RangeP1Off"_s, p->RangeP1Off);
        Exchange(s.get(), u"LowCircleSetting"_s, p->LowCircleSetting);
        Exchange(s.get(), u"HighCircleOverHeatOn"_s, p->HighCircleOverHeatOn);
        Exchange(s.get(), u"HighCircleOverHeatOff"_s, p->HighCircleOverHeatOff);
        Exchange(s.get(), u"M1TurnOn"_s, p->M1TurnOn);
        Exchange(s.get(), u"M1TurnOff"_s, p->M1TurnOff);
        Exchange(s.get(), u"TimeDelayM1"_s, p->TimeDelayM1);
        Exchange(s.get(), u"WaterLevelMinRun"_s, p->WaterLevelMinRun);
        Exchange(s.get(), u"WaterLevelProtected"_s, p->WaterLevelProtected);
        Exchange(s.get(), u"WaterLevelMax"_s, p->WaterLevelMax);
        Exchange(s.get(), u"AssistHeatTurnOn"_s, p->AssistHeatTurnOn);
        Exchange(s.get(), u"AssistHeatTurnOff"_s, p->AssistHeatTurnOff);
        Exchange(s.get(), u"TimeDelayAssistHeat"_s, p->TimeDelayAssistHeat);
    } else if (CSolarSystemControl::SystemParam2* p = control.GetParam2()) {
        CPropDataExchangeSection s(section->GetSection(u"SystemParam2"_s, 1));
        Exchange(s.get(), u"RangeP1On"_s, p->RangeP1On);
        Exchange(s.get(), u"RangeP1Off"_s, p->RangeP1Off);
        Exchange(s.get(), u"HighCircleOverHeatOn"_s, p->HighCircleOverHeatOn);
        Exchange(s.get(), u"HighCircleOverHeatOff"_s, p->HighCircleOverHeatOff);
        Exchange(s.get(), u"M1TurnOn"_s, p->M1TurnOn);
        Exchange(s.get(), u"M1TurnOff"_s, p->M1TurnOff);
        Exchange(s.get(), u"TimeDelayM1"_s, p->TimeDelayM1);
        Exchange(s.get(), u"AssistHeatTurnOn"_s, p->AssistHeatTurnOn);
        Exchange(s.get(), u"AssistHeatTurnOff"_s, p->AssistHeatTurnOff);
        Exchange(s.get(), u"WaterLevelMinRun"_s, p->WaterLevelMinRun);
        Exchange(s.get(), u"WaterLevelProtected"_s, p->WaterLevelProtected);
        Exchange(s.get(), u"WaterLevelMax"_s, p->WaterLevelMax);
    }
}

void doPropSchemeContext(CPropDataExchange* system, CSolarSchemeContext& context)
{
    CPropDataExchangeSection section(system->GetSection(u"CSolarSchemeContext"_s, 1));
    Exchange(section.get(), u"Name"_s, context.Name);
    Exchange(section.get(), u"FileNamePrinciple"_s, context.FileNamePrinciple);
    Exchange(section.get(), u"FileNameBuildHint"_s, context.FileNameBuildHint);
    Exchange(section.get(), u"CollectorDescribe"_s, context.CollectorDescribe);
    Exchange(section.get(), u"BuildUse"_s, context.BuildUse);
    Exchange(section.get(), u"SystemPicture"_s, context.SystemPicture);
    Exchange(section.get(), u"SystemXMLFile"_s, context.SystemXMLFile);
    CPropDataExchangeSection control(section->GetSection(u"CSolarSystemControl"_s, 1));
    doPropSystemControl(control.get(), context.SystemControl);
}

// ---------------------------------------------------------------------------
// Catalogue tables

void ExchangeMembers(CPropDataExchange* ex, ConstructTypeCollect& t)
{
    Exchange(ex, u"Type"_s, t.Type);
    Exchange(ex, u"TypeFactory"_s, t.TypeFactory);
    Exchange(ex, u"Manufacturer"_s, t.Manufacturer);
    Exchange(ex, u"AreaFigure"_s, t.AreaFigure);
    Exchange(ex, u"AreaEffectiveCollect"_s, t.AreaEffectiveCollect);
    Exchange(ex, u"DayLightingArea"_s, t.DayLightingArea);
    Exchange(ex, u"Cost"_s, t.Cost);
    Exchange(ex, u"ColM"_s, t.ColM);
    Exchange(ex, u"ColFlow"_s, t.ColFlow);
    Exchange(ex, u"C0"_s, t.C0);
    Exchange(ex, u"A1"_s, t.A1);
    Exchange(ex, u"A2"_s, t.A2);
    Exchange(ex, u"dWidth"_s, t.dWidth);
    Exchange(ex, u"dHeight"_s, t.dHeight);
    Exchange(ex, u"CostUnit"_s, t.CostUnit);
}

void ExchangeMembers(CPropDataExchange* ex, ConstructTypeWaterTank& t)
{
    Exchange(ex, u"Capacity"_s, t.Capacity);
    Exchange(ex, u"TankMaterial"_s, t.TankMaterial);
    Exchange(ex, u"TankConductingFactor"_s, t.TankConductingFactor);
    Exchange(ex, u"RadiatingFactor"_s, t.RadiatingFactor);
    Exchange(ex, u"HeatConductingFactor"_s, t.HeatConductingFactor);
    Exchange(ex, u"WarmMaterial"_s, t.WarmMaterial);
    Exchange(ex, u"Thickness"_s, t.Thickness);
    Exchange(ex, u"OutsideDiameter"_s, t.OutsideDiameter);
    Exchange(ex, u"InsideDiameter"_s, t.InsideDiameter);
    Exchange(ex, u"TankPly"_s, t.TankPly);
    Exchange(ex, u"dHeight"_s, t.dHeight);
    Exchange(ex, u"Cost"_s, t.Cost);
    Exchange(ex, u"Shape"_s, t.Shape);
    Exchange(ex, u"Name"_s, t.Name);
}

void ExchangeMembers(CPropDataExchange* ex, ConstructTypeWaterPipe& t)
{
    Exchange(ex, u"StrPipeMaterial"_s, t.StrPipeMaterial);
    Exchange(ex, u"PipeConductingFactor"_s, t.PipeConductingFactor);
    Exchange(ex, u"RadiatingFactor"_s, t.RadiatingFactor);
    Exchange(ex, u"WarmMaterial"_s, t.WarmMaterial);
    Exchange(ex, u"HeatConductingFactor"_s, t.HeatConductingFactor);
    Exchange(ex, u"Thickness"_s, t.Thickness);
    Exchange(ex, u"PipeOutsideDiameter"_s, t.PipeOutsideDiameter);
    Exchange(ex, u"PipeInsideDiameter"_s, t.PipeInsideDiameter);
    Exchange(ex, u"Cost"_s, t.Cost);
    Exchange(ex, u"ModalNum"_s, t.ModalNum);
}

void ExchangeMembers(CPropDataExchange* ex, ConstructTypeWaterPump& t)
{
    Exchange(ex, u"FlowMax"_s, t.FlowMax);
    Exchange(ex, u"FlowRate"_s, t.FlowRate);
    Exchange(ex, u"FlowParam"_s, t.FlowParam);
    Exchange(ex, u"PumpLift"_s, t.PumpLift);
    Exchange(ex, u"RatingPower"_s, t.RatingPower);
    Exchange(ex, u"PressureDown"_s, t.PressureDown);
    Exchange(ex, u"ModalNum"_s, t.ModalNum);
    Exchange(ex, u"Cost"_s, t.Cost);
}

void ExchangeMembers(CPropDataExchange* ex, ConstructTypeAssistHeat& t)
{
    Exchange(ex, u"ModalNum"_s, t.ModalNum);
    Exchange(ex, u"Voltage"_s, t.Voltage);
    Exchange(ex, u"RatingPower"_s, t.RatingPower);
    Exchange(ex, u"Num"_s, t.Num);
    Exchange(ex, u"TotalPower"_s, t.TotalPower);
    CPropDataExchangeSection energy(ex->GetSection(u"EnergyStruct"_s, 1));
    Exchange(energy.get(), u"AssistWay"_s, t.Energy.EnergyType);
    Exchange(energy.get(), u"EnergyPrice"_s, t.Energy.EnergyPrice);
    Exchange(energy.get(), u"dEnergyHeatValue"_s, t.Energy.EnergyHeatValue);
    Exchange(energy.get(), u"Efficiency"_s, t.Energy.Efficiency);
    Exchange(energy.get(), u"FCo2"_s, t.Energy.FCo2);
    Exchange(energy.get(), u"PriceUnitChi"_s, t.Energy.PriceUnitChi);
    Exchange(energy.get(), u"PriceUnitEng"_s, t.Energy.PriceUnitEng);
}

// Writing walks the table; reading rebuilds it from one working record, so
// a member that an entry lacks keeps the value of the entry before it.
template <class T>
void doPropTypeTable(CPropDataExchange* types, const QString& name, ContructTypeTable<T>& table)
{
    CPropDataExchangeSection kind(types->GetSection(name, 1));
    if (!kind->IsLoading()) {
        for (T& entry : table) {
            CPropDataExchangeSection type(kind->GetSection(u"Type"_s, 1));
            Exchange(type.get(), u"ID"_s, entry.ID);
            Exchange(type.get(), u"RefCount"_s, entry.RefCount);
            ExchangeMembers(type.get(), entry);
        }
        return;
    }
    std::list<T> loaded;
    T working;
    const int count = kind->GetSectionCount(u"Type"_s);
    for (int i = 1; i <= count; ++i) {
        CPropDataExchangeSection type(kind->GetSection(u"Type"_s, i));
        int id = 0;
        int refCount = 0;
        Exchange(type.get(), u"ID"_s, id);
        Exchange(type.get(), u"RefCount"_s, refCount);
        ExchangeMembers(type.get(), working);
        working.ID = id;
        working.RefCount = refCount;
        loaded.push_back(working);
    }
    table.clear();
    table.splice(table.end(), loaded);
}

void doPropConstructTypes(CPropDataExchange* types, CSolarSystem& system)
{
    doPropTypeTable(types, u"CollectType"_s, *system.GetCollectTypes());
    doPropTypeTable(types, u"WaterTankType"_s, *system.GetWaterTankTypes());
    doPropTypeTable(types, u"PipeType"_s, *system.GetWaterPipeTypes());
    doPropTypeTable(types, u"PumpType"_s, *system.GetWaterPumpTypes());
    doPropTypeTable(types, u"AssistHeatType"_s, *system.GetWaterAssistHeatTypes());
}

// ---------------------------------------------------------------------------
// Components

// "X" and "Y" inside a "CPoint"; reading takes the index-th one.
void ExchangePoint(CPropDataExchange* parent, QPoint& point, int index = 1)
{
    CPropDataExchangeSection section(parent->GetSection(u"CPoint"_s, index));
    Exchange(section.get(), u"X"_s, point.rx());
    Exchange(section.get(), u"Y"_s, point.ry());
}

void doPropContructGraph(CPropDataExchange* construct, ContructGraph& graph)
{
    CPropDataExchangeSection section(construct->GetSection(u"ContructGraph"_s, 1));
    ExchangeVia(section.get(), u"Sign"_s, &graph, &ContructGraph::GetPositionIndex, &ContructGraph::SetPositionIndex);
    ExchangeVia(section.get(), u"TrackerState"_s, &graph, &ContructGraph::GetSelState, &ContructGraph::SetSelState);

    const bool loading = section->IsLoading();
    {
        CPropDataExchangeSection list(section->GetSection(u"PolygonList"_s, 1));
        if (!loading) {
            for (ContructGraph::Quadrilateral corners : graph.GetQuadrilaterals()) {
                CPropDataExchangeSection polygon(list->GetSection(u"Polygon"_s, 1));
                for (QPoint& corner : corners)
                    ExchangePoint(polygon.get(), corner);
            }
        } else {
            graph.ClearQuadrilaterals();
            const int count = list->GetSectionCount(u"Polygon"_s);
            for (int i = 1; i <= count; ++i) {
                CPropDataExchangeSection polygon(list->GetSection(u"Polygon"_s, i));
                // Corners past the fourth are ignored; missing ones are (0, 0).
                ContructGraph::Quadrilateral corners{};
                const int points = std::min(polygon->GetSectionCount(u"CPoint"_s), 4);
                for (int k = 1; k <= points; ++k)
                    ExchangePoint(polygon.get(), corners[k - 1], k);
                graph.AddQuadrilateral(corners);
            }
        }
    }
    {
        CPropDataExchangeSection handles(section->GetSection(u"HandleList"_s, 1));
        CPropDataExchangeSection grating(handles->GetSection(u"Grating"_s, 1));
        if (!loading) {
            for (QPoint point : graph.GetGratingPoints())
                ExchangePoint(grating.get(), point);
        } else {
            graph.ClearGratingPoints();
            const int count = grating->GetSectionCount(u"CPoint"_s);
            for (int i = 1; i <= count; ++i) {
                QPoint point;
                ExchangePoint(grating.get(), point, i);
                graph.AddGratingPoint(point);
            }
        }
    }
    CPropDataExchangeSection text(section->GetSection(u"CRectTextPoint"_s, 1));
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    graph.GetTextPoint().getCoords(&left, &top, &right, &bottom);
    Exchange(text.get(), u"Left"_s, left);
    Exchange(text.get(), u"Right"_s, right);
    Exchange(text.get(), u"Top"_s, top);
    Exchange(text.get(), u"Bottom"_s, bottom);
    if (loading) {
        QRect rect;
        rect.setCoords(left, top, right, bottom);
        graph.SetTextPoint(rect);
    }
}

void doPropConstructBase(CPropDataExchange* item, CSolarConstruct& c)
{
    CPropDataExchangeSection section(item->GetSection(u"CSolarConstruct"_s, 1));
    ExchangeVia(section.get(), u"Name"_s, &c, &CSolarConstruct::GetContructName, &CSolarConstruct::SetContructName);
    ExchangeVia(section.get(), u"Text"_s, &c, &CSolarConstruct::GetDialogText, &CSolarConstruct::SetDialogText);
    ExchangeVia(section.get(), u"id"_s, &c, &CSolarConstruct::GetConstructId, &CSolarConstruct::SetConstructId);
    doPropContructGraph(section.get(), *c.GetContructGraph());
}

template <class T>
T* FindTypeById(ContructTypeTable<T>& table, int id)
{
    for (T& entry : table) {
        if (entry.ID == id)
            return &entry;
    }
    return nullptr;
}

// "ConstructTypeID": the id of the entry the component points to, -1 for a
// component without one (which then stays without one when read back).
template <class T, class C>
void ExchangeTypeLink(CPropDataExchange* item, ContructTypeTable<T>& table, C& c)
{
    int id = c.GetContructType() ? c.GetContructType()->ID : -1;
    if (item->IsLoading())
        id = 0;
    Exchange(item, u"ConstructTypeID"_s, id);
    if (item->IsLoading()) {
        if (T* type = FindTypeById(table, id))
            c.SetContructType(type);
    }
}

void ExchangeEquationParam(CPropDataExchange* item, EquationParamCollect& e)
{
    CPropDataExchangeSection s(item->GetSection(u"EquationParamCollect"_s, 1));
    Exchange(s.get(), u"Area"_s, e.Area);
    Exchange(s.get(), u"m_dRadiationPlane"_s, e.RadiationPlane);
    Exchange(s.get(), u"m_dRadiationSurfaces"_s, e.RadiationSurfaces);
    Exchange(s.get(), u"m_dEffic"_s, e.Effic);
    Exchange(s.get(), u"m_bCollectHeat"_s, e.IsCollectHeat);
    Exchange(s.get(), u"m_dWeight"_s, e.Weight);
    Exchange(s.get(), u"m_dFlow"_s, e.CollectFlow);
    Exchange(s.get(), u"m_dInTemp"_s, e.TempIn);
    Exchange(s.get(), u"m_CollectExch"_s, e.ExchWithFromPipe);
    Exchange(s.get(), u"m_WaterC"_s, e.WaterC);
    Exchange(s.get(), u"m_dU"_s, e.U);
    Exchange(s.get(), u"m_dLossRate"_s, e.LossRate);
    Exchange(s.get(), u"m_dTempOverHeatProtectStop"_s, e.TempOverHeatProtectStop);
    Exchange(s.get(), u"m_dTempOverHeatProtectOpen"_s, e.TempOverHeatProtectOpen);
}

void ExchangeCollect(CPropDataExchange* item, CSolarConstructCollect& c, CSolarSystem& system)
{
    {
        ConstructTypeCollect own = c.GetParam_Type_UserDefined();
        CPropDataExchangeSection type(item->GetSection(u"Type_UserDefined"_s, 1));
        Exchange(type.get(), u"UserDefinedID"_s, own.ID);
        Exchange(type.get(), u"RefCount"_s, own.RefCount);
        ExchangeMembers(type.get(), own);
        if (item->IsLoading())
            c.SetParam_Type_UserDefined(own);
    }
    ExchangeTypeLink(item, *system.GetCollectTypes(), c);
    ExchangeVia(item, u"ParamUserDefined"_s, &c, &CSolarConstructCollect::IsParamUserDefined,
                &CSolarConstructCollect::SetIsParamUserDefined);
    ExchangeVia(item, u"Area_UserDefined"_s, &c, &CSolarConstructCollect::GetParam_Area_UserDefined,
                &CSolarConstructCollect::SetParam_Area_UserDefined);
    ExchangeVia(item, u"T_UserDefined"_s, &c, &CSolarConstructCollect::GetParam_aT_UserDefined,
                &CSolarConstructCollect::SetParam_aT_UserDefined);
    ExchangeVia(item, u"S_UserDefined"_s, &c, &CSolarConstructCollect::GetParam_S_UserDefined,
                &CSolarConstructCollect::SetParam_S_UserDefined);
    ExchangeVia(item, u"CollectNum"_s, &c, &CSolarConstructCollect::GetParam_CollectNum,
                &CSolarConstructCollect::SetParam_CollectNum);
    ExchangeVia(item, u"CollectArray"_s, &c, &CSolarConstructCollect::GetParam_CollectorArray,
                &CSolarConstructCollect::SetParam_CollectorArray);
    doPropConstructBase(item, c);
    ExchangeEquationParam(item, *c.GetEquParm());
}

void ExchangeWaterTank(CPropDataExchange* item, CSolarConstructWaterTank& c, CSolarSystem& system)
{
    ExchangeTypeLink(item, *system.GetWaterTankTypes(), c);
    // The count read from the file already includes this tank.
    if (item->IsLoading() && c.GetContructType())
        c.GetContructType()->DelRef();
    doPropConstructBase(item, c);
}

void ExchangeWaterPipe(CPropDataExchange* item, CSolarConstructWaterPipe& c, CSolarSystem& system)
{
    ExchangeTypeLink(item, *system.GetWaterPipeTypes(), c);
    ExchangeVia(item, u"PipePecent"_s, &c, &CSolarConstructWaterPipe::GetContructPipePecent,
                &CSolarConstructWaterPipe::SetContructPipePecent);
    ExchangeVia(item, u"Length"_s, &c, &CSolarConstructWaterPipe::GetPipeLength,
                &CSolarConstructWaterPipe::SetPipeLength);
    ExchangeVia(item, u"Use"_s, &c, &CSolarConstructWaterPipe::GetContructPipeUse,
                &CSolarConstructWaterPipe::SetContructPipeUse);
    doPropConstructBase(item, c);
}

void ExchangeWaterPump(CPropDataExchange* item, CSolarConstructWaterPump& c, CSolarSystem& system)
{
    ExchangeTypeLink(item, *system.GetWaterPumpTypes(), c);
    ExchangeVia(item, u"Calculation"_s, &c, &CSolarConstructWaterPump::IsCalculation,
                &CSolarConstructWaterPump::SetIsCalculation);
    ExchangeVia(item, u"Use"_s, &c, &CSolarConstructWaterPump::GetContructPumpUse,
                &CSolarConstructWaterPump::SetContructPumpUse);
    doPropConstructBase(item, c);
}

void ExchangeAssistHeat(CPropDataExchange* item, CSolarConstructAssistHeat& c, CSolarSystem& system)
{
    ExchangeTypeLink(item, *system.GetWaterAssistHeatTypes(), c);
    ExchangeVia(item, u"Calculation"_s, &c, &CSolarConstructAssistHeat::IsCalculation,
                &CSolarConstructAssistHeat::SetIsCalculation);
    ExchangeVia(item, u"Power"_s, &c, &CSolarConstructAssistHeat::GetPower, &CSolarConstructAssistHeat::SetPower);
    doPropConstructBase(item, c);
}

void ExchangePenstock(CPropDataExchange* item, CSolarConstructPenstock& c, CSolarSystem&)
{
    ExchangeVia(item, u"Calculation"_s, &c, &CSolarConstructPenstock::IsCalculation,
                &CSolarConstructPenstock::SetIsCalculation);
    doPropConstructBase(item, c);
}

template <class C>
void ExchangeBaseOnly(CPropDataExchange* item, C& c, CSolarSystem&)
{
    doPropConstructBase(item, c);
}

// One component kind: writing walks the system's components of the kind in
// list order; reading appends one new component per element.
template <class C>
void doPropKind(CPropDataExchange* construct, const QString& section, const QString& element,
                CSolarSystem& system, std::list<C*> (CSolarSystem::*find)() const,
                void (*exchange)(CPropDataExchange*, C&, CSolarSystem&))
{
    CPropDataExchangeSection kind(construct->GetSection(section, 1));
    if (!kind->IsLoading()) {
        for (C* c : (system.*find)()) {
            CPropDataExchangeSection item(kind->GetSection(element, 1));
            exchange(item.get(), *c, system);
        }
        return;
    }
    const int count = kind->GetSectionCount(element);
    for (int i = 1; i <= count; ++i) {
        CPropDataExchangeSection item(kind->GetSection(element, i));
        auto* c = new C();
        exchange(item.get(), *c, system);
        system.AddContruct(c);
    }
}

void doPropConstruct(CPropDataExchange* systemSection, CSolarSystem& system)
{
    CPropDataExchangeSection construct(systemSection->GetSection(u"Construct"_s, 1));
    // The components go first: they point into the tables read next.
    if (construct->IsLoading())
        system.ClearAllConstruct();
    {
        CPropDataExchangeSection types(construct->GetSection(u"ConstructType"_s, 1));
        doPropConstructTypes(types.get(), system);
    }
    CPropDataExchange* c = construct.get();
    doPropKind<CSolarConstructCollect>(c, u"ConstructCollect"_s, u"Collect"_s, system,
                                       &CSolarSystem::FindContructCollect, &ExchangeCollect);
    doPropKind<CSolarConstructWaterTank>(c, u"ConstructWaterTank"_s, u"WaterTank"_s, system,
                                         &CSolarSystem::FindContructWaterTank, &ExchangeWaterTank);
    doPropKind<CSolarConstructWaterPipe>(c, u"ConstructPipe"_s, u"Pipe"_s, system,
                                         &CSolarSystem::FindContructWaterPipe, &ExchangeWaterPipe);
    doPropKind<CSolarConstructWaterPump>(c, u"ConstructPump"_s, u"Pump"_s, system,
                                         &CSolarSystem::FindContructWaterPump, &ExchangeWaterPump);
    doPropKind<CSolarConstructAssistHeat>(c, u"ConstructAssistHeat"_s, u"AssistHeat"_s, system,
                                          &CSolarSystem::FindContructAssistHeat, &ExchangeAssistHeat);
    doPropKind<CSolarConstructPenstock>(c, u"ConstructPenstock"_s, u"Penstock"_s, system,
                                        &CSolarSystem::FindContructPenstock, &ExchangePenstock);
    doPropKind<CSolarConstructUsrDemand>(c, u"ConstructUsrDemand"_s, u"UsrDemand"_s, system,
                                         &CSolarSystem::FindContructUsrDemand,
                                         &ExchangeBaseOnly<CSolarConstructUsrDemand>);
    doPropKind<CSolarConstructPlateHeatExchanger>(c, u"ConstructPlateHeatE"_s, u"PlateHeatExchanger"_s, system,
                                                  &CSolarSystem::FindContructPlateHeatE,
                                                  &ExchangeBaseOnly<CSolarConstructPlateHeatExchanger>);
}

} // namespace

void SolarXmlSaveTesmroa::doPropSystem(CPropDataExchange* root, CSolarSystem& system)
{
    CPropDataExchangeSection section(root->GetSection(u"System"_s, 1));
    {
        CPropDataExchangeSection xmlFile(section->GetSection(u"XMLfile"_s, 1));
    }
    doPropSchemeContext(section.get(), *system.GetSchemeContext());
    doPropConstruct(section.get(), system);
}
