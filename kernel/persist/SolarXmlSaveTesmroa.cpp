#include "persist/SolarXmlSaveTesmroa.h"

#include <algorithm>
#include <climits>

#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarModel.h"
#include "model/SolarParam.h"
#include "model/SolarSystem.h"
#include "persist/PropExchangeXML.h"
#include "persist/SolarXmlSaveTesmroaUtil.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"
#include "simulation/SolarSimulationCal.h"
#include "simulation/SolarSimulationSystemControl.h"

using namespace Qt::StringLiterals;
using namespace ProjectFileExchange;

namespace {

const QString kRootName = u"SaveTesmoraProject"_s;

// ---------------------------------------------------------------------------
// Param

void doPropProject(CPropDataExchange* param, CSolarParam& p)
{
    CPropDataExchangeSection section(param->GetSection(u"Project"_s, 1));
    Exchange(section.get(), u"BuildConstructType"_s, p.BuildConstructType);
    Exchange(section.get(), u"StrBuildFloor"_s, p.StrBuildFloor);
    Exchange(section.get(), u"BuildType"_s, p.BuildType);
}

void doPropWeather(CPropDataExchange* param, CSolarParamWeather& w)
{
    CPropDataExchangeSection section(param->GetSection(u"Weather"_s, 1));
    Exchange(section.get(), u"Province"_s, w.Province);
    Exchange(section.get(), u"City"_s, w.City);
    Exchange(section.get(), u"Hht"_s, w.Hht);
    Exchange(section.get(), u"Latitude"_s, w.Latitude);
    Exchange(section.get(), u"Longitude"_s, w.Longitude);
    Exchange(section.get(), u"Sy"_s, w.Sy);
    Exchange(section.get(), u"TYearAverage"_s, w.TYearAverage);
    Exchange(section.get(), u"ResourceArea"_s, w.ResourceArea);
}

void ExchangeDemandUnit(CPropDataExchange* ex, DemandUnit& unit)
{
    Exchange(ex, u"DoorCount"_s, unit.DoorCount);
    Exchange(ex, u"HumanCount"_s, unit.HumanCount);
    Exchange(ex, u"TempUsed"_s, unit.TempUsed);
    Exchange(ex, u"VolWaterPerHumanPerDay"_s, unit.VolWaterPerHumanPerDay);
    Exchange(ex, u"DemandName"_s, unit.DemandName);
}

void SaveUsingWater(CPropDataExchange* param, CSolarParamUsingWater& table)
{
    CPropDataExchangeSection usingWater(param->GetSection(u"UsingWater"_s, 1));
    for (DaySpan<UsingWaterDay>& span : table.Spans) {
        CPropDataExchangeSection daySpan(usingWater->GetSection(u"DaySpan"_s, 1));
        Exchange(daySpan.get(), u"StartDay"_s, span.StartDay);
        Exchange(daySpan.get(), u"EndDay"_s, span.EndDay);
        for (DemandUnit& unit : span.Value.demandUnits) {
            CPropDataExchangeSection section(daySpan->GetSection(u"demandUnits"_s, 1));
            ExchangeDemandUnit(section.get(), unit);
        }
        {
            CPropDataExchangeSection useWater(daySpan->GetSection(u"UseWater"_s, 1));
            for (DaySpan<HourValues>& hours : span.Value.UseWater.Spans) {
                // Reading takes only hour spans inside their day span: each
                // is written as the part on the day span's days.
                int first = std::max(hours.StartDay, span.StartDay);
                int last = std::min(hours.EndDay, span.EndDay);
                if (first > last)
                    continue;
                CPropDataExchangeSection hourSpan(useWater->GetSection(u"HourSpan"_s, 1));
                Exchange(hourSpan.get(), u"StartDay"_s, first);
                Exchange(hourSpan.get(), u"EndDay"_s, last);
                for (double& share : hours.Value.Values)
                    Exchange(hourSpan.get(), u"Hour"_s, share);
            }
        }
        CPropDataExchangeSection assistHeat(daySpan->GetSection(u"AssistHeat"_s, 1));
        for (DaySpan<HourFlags>& flags : span.Value.AssistHeat.Spans) {
            CPropDataExchangeSection flagSpan(assistHeat->GetSection(u"AssistHeatSpan"_s, 1));
            Exchange(flagSpan.get(), u"StartDay"_s, flags.StartDay);
            Exchange(flagSpan.get(), u"EndDay"_s, flags.EndDay);
            for (bool flag : flags.Value.Flags) {
                int value = flag ? 1 : 0;
                Exchange(flagSpan.get(), u"Hour"_s, value);
            }
        }
    }
}

// Each "DaySpan" carries its own hourly tables, so they go with the span
// they were saved with, whatever the order of the spans in the file.
void LoadUsingWater(CPropDataExchange* param, CSolarParamUsingWater& table)
{
    table.SetAll(kDaySpanFirstDay, kDaySpanLastDay, UsingWaterDay());

    CPropDataExchangeSection usingWater(param->GetSection(u"UsingWater"_s, 1));
    const int count = usingWater->GetSectionCount(u"DaySpan"_s);
    for (int j = 1; j <= count; ++j) {
        UsingWaterDay day;
        day.demandUnits.clear();
        CPropDataExchangeSection daySpan(usingWater->GetSection(u"DaySpan"_s, j));
        int first = 0;
        int last = 0;
        Exchange(daySpan.get(), u"StartDay"_s, first);
        Exchange(daySpan.get(), u"EndDay"_s, last);

        const int units = daySpan->GetSectionCount(u"demandUnits"_s);
        for (int n = 1; n <= units; ++n) {
            DemandUnit unit;
            CPropDataExchangeSection section(daySpan->GetSection(u"demandUnits"_s, n));
            ExchangeDemandUnit(section.get(), unit);
            day.demandUnits.push_back(unit);
        }

        // Hour spans outside the day span are refused by the table and
        // leave the standard profile there.
        day.UseWater.SetAll(first, last, StandardUseWaterProfile());
        {
            CPropDataExchangeSection useWater(daySpan->GetSection(u"UseWater"_s, 1));
            const int spans = useWater->GetSectionCount(u"HourSpan"_s);
            for (int s = 1; s <= spans; ++s) {
                CPropDataExchangeSection hourSpan(useWater->GetSection(u"HourSpan"_s, s));
                HourValues values;
                int hourFirst = 0;
                int hourLast = 0;
                Exchange(hourSpan.get(), u"StartDay"_s, hourFirst);
                Exchange(hourSpan.get(), u"EndDay"_s, hourLast);
                // Hours past the 24th have no place in the table.
                const int hours = std::min(hourSpan->GetSectionCount(u"Hour"_s), 24);
                for (int m = 1; m <= hours; ++m) {
                    CPropDataExchangeSection hour(hourSpan->GetSection(u"Hour"_s, m));
                    hour->ExchangeValue(CPropDataExchange::PropDouble, &values[m - 1]);
                }
                day.UseWater.Insert(hourFirst, hourLast, values);
            }
        }

        CPropDataExchangeSection assistHeat(daySpan->GetSection(u"AssistHeat"_s, 1));
        const int flagSpans = assistHeat->GetSectionCount(u"AssistHeatSpan"_s);
        for (int s = 1; s <= flagSpans; ++s) {
            CPropDataExchangeSection flagSpan(assistHeat->GetSection(u"AssistHeatSpan"_s, s));
            int flagFirst = 0;
            int flagLast = 0;
            Exchange(flagSpan.get(), u"StartDay"_s, flagFirst);
            Exchange(flagSpan.get(), u"EndDay"_s, flagLast);
            HourFlags flags;
            // A missing hour repeats the hour before (the first: clear).
            int value = 0;
            for (int h = 1; h <= 24; ++h) {
                CPropDataExchangeSection hour(flagSpan->GetSection(u"Hour"_s, h));
                hour->ExchangeValue(CPropDataExchange::PropInt, &value);
                flags[h - 1] = value == 1;
            }
            day.AssistHeat.Insert(flagFirst, flagLast, flags);
        }

        table.Insert(first, last, day);
    }
}

void doPropEnvironment(CPropDataExchange* param, CSolarParamEnvironment& e)
{
    CPropDataExchangeSection section(param->GetSection(u"Environment"_s, 1));
    Exchange(section.get(), u"AverEnvironment"_s, e.AverEnvironment);
    for (double& t : e.TEnvironment)
        Exchange(section.get(), u"TEnvironment"_s, t);
    for (double& t : e.TTapWater)
        Exchange(section.get(), u"TTapWater"_s, t);
    for (double& cn : e.TCH)
        Exchange(section.get(), u"TCH"_s, cn);
}

void doPropThermal(CPropDataExchange* param, CSolarParmThermal& t)
{
    CPropDataExchangeSection section(param->GetSection(u"Thermal"_s, 1));
    Exchange(section.get(), u"WaterC"_s, t.WaterC);
    Exchange(section.get(), u"WaterP"_s, t.WaterP);
    Exchange(section.get(), u"GroundReflect"_s, t.GroundReflect);
}

void doPropEconomic(CPropDataExchange* param, CSolarParamEconomic& e)
{
    CPropDataExchangeSection economic(param->GetSection(u"Economic"_s, 1));
    {
        CPropDataExchangeSection energy(economic->GetSection(u"EnergyType"_s, 1));
        Exchange(energy.get(), u"EnergyType"_s, e.Energy.EnergyType);
        Exchange(energy.get(), u"EnergyPrice"_s, e.Energy.EnergyPrice);
        Exchange(energy.get(), u"EnergyHeatValue"_s, e.Energy.EnergyHeatValue);
        Exchange(energy.get(), u"Efficiency"_s, e.Energy.Efficiency);
        Exchange(energy.get(), u"FCo2"_s, e.Energy.FCo2);
        Exchange(energy.get(), u"PriceUnitChi"_s, e.Energy.PriceUnitChi);
        Exchange(energy.get(), u"PriceUnitEng"_s, e.Energy.PriceUnitEng);
    }
    Exchange(economic.get(), u"DiscountrRate"_s, e.DiscountrRate);
    Exchange(economic.get(), u"FuelPriceIncreaseRate"_s, e.FuelPriceIncreaseRate);
    Exchange(economic.get(), u"CostSaving"_s, e.CostSaving);
    Exchange(economic.get(), u"NaturalGasPrice"_s, e.NaturalGasPrice);
    Exchange(economic.get(), u"NaturalGasHeatValue"_s, e.NaturalGasHeatValue);
    Exchange(economic.get(), u"GasFireBoilerEfficiency"_s, e.GasFireBoilerEfficiency);
    Exchange(economic.get(), u"MaintenanceCosts"_s, e.MaintenanceCosts);
    Exchange(economic.get(), u"StandardCoalHeatValue"_s, e.StandardCoalHeatValue);
    Exchange(economic.get(), u"CO2EmissionFactor"_s, e.CO2EmissionFactor);
}

// ---------------------------------------------------------------------------
// Putting a loaded project in place

template <class T>
int HighestId(const std::list<T>& table)
{
    int highest = 0;
    for (const T& entry : table)
        highest = std::max(highest, entry.ID);
    return highest;
}

// The collectors of each array take the array's catalogue type and the
// system's collector component again. The counts read from the file already
// include these holders, so the links add nothing to them.
void RelinkCollectors(CSolarBuilding& building, CSolarSystem& system)
{
    const std::list<CSolarConstructCollect*> components = system.FindContructCollect();
    CSolarConstructCollect* component = components.empty() ? nullptr : components.front();
    for (const CSolarBuilding::CSolarBuildCollectArrayInfo& array : building.GetCollectArrayInfos()) {
        for (CSolarEntityCollector* collector : array.Collectors) {
            if (!collector)
                continue;
            if (array.CollectType && collector->GetConstructType() != array.CollectType) {
                collector->SetType(array.CollectType);
                array.CollectType->DelRef();
            }
            if (component && !collector->GetConstruct())
                collector->SetContruct(component);
        }
    }
}

// Nodes of the lists are swapped, never copied, so the loaded components'
// links into the loaded tables stay valid. Old components are destroyed
// only after the model that points to them and to the old tables is gone.
void PutInPlace(CSolarApplication& app, const CSolarParam& param, CSolarSystem& system,
                const CSolarModel& model)
{
    app.SetParam(param);

    CSolarSystem& live = *app.GetSolarSystem();
    std::list<CSolarConstruct*> oldConstructs;
    oldConstructs.swap(*live.GetContructList());
    std::list<ConstructTypeCollect> oldCollect;
    std::list<ConstructTypeWaterTank> oldTank;
    std::list<ConstructTypeWaterPipe> oldPipe;
    std::list<ConstructTypeWaterPump> oldPump;
    std::list<ConstructTypeAssistHeat> oldAssistHeat;
    oldCollect.swap(*live.GetCollectTypes());
    oldTank.swap(*live.GetWaterTankTypes());
    oldPipe.swap(*live.GetWaterPipeTypes());
    oldPump.swap(*live.GetWaterPumpTypes());
    oldAssistHeat.swap(*live.GetWaterAssistHeatTypes());

    const int highest = std::max({HighestId(*system.GetCollectTypes()), HighestId(*system.GetWaterTankTypes()),
                                  HighestId(*system.GetWaterPipeTypes()), HighestId(*system.GetWaterPumpTypes()),
                                  HighestId(*system.GetWaterAssistHeatTypes())});
    live.SetNextTypeId(highest < INT_MAX ? highest + 1 : INT_MAX);

    live.GetCollectTypes()->swap(*system.GetCollectTypes());
    live.GetWaterTankTypes()->swap(*system.GetWaterTankTypes());
    live.GetWaterPipeTypes()->swap(*system.GetWaterPipeTypes());
    live.GetWaterPumpTypes()->swap(*system.GetWaterPumpTypes());
    live.GetWaterAssistHeatTypes()->swap(*system.GetWaterAssistHeatTypes());
    std::list<CSolarConstruct*> constructs;
    constructs.swap(*system.GetContructList());
    for (CSolarConstruct* construct : constructs)
        live.AddContruct(construct);
    live.SetSchemeContext(*system.GetSchemeContext());

    // The old design building's collectors give their types back here,
    // while the old tables still exist.
    *app.GetModel() = model;
    RelinkCollectors(*app.GetModel()->GetDesignBuild(), live);

    // The last run's control points into the old components' nodes.
    SolarSimulationSystemControl::SetSingletonPtr(nullptr);
    for (CSolarConstruct* construct : oldConstructs)
        delete construct;

    // The component results went with the old components: the totals of
    // the last run no longer belong to the project.
    app.GetSimulationCal()->Dirty();
}

} // namespace

// ---------------------------------------------------------------------------

bool SolarXmlSaveTesmroa::doPropExchange(CPropDataExchange* root, CSolarParam& param, CSolarSystem& system,
                                         CSolarModel& model)
{
    doPropParam(root, param);
    doPropSystem(root, system);
    doPropModel(root, model, system);
    return true;
}

void SolarXmlSaveTesmroa::doPropParam(CPropDataExchange* root, CSolarParam& p)
{
    CPropDataExchangeSection param(root->GetSection(u"Param"_s, 1));
    doPropProject(param.get(), p);
    doPropWeather(param.get(), p.Weather);
    if (param->IsLoading())
        LoadUsingWater(param.get(), p.UsingWater);
    else
        SaveUsingWater(param.get(), p.UsingWater);
    doPropEnvironment(param.get(), p.Environment);
    doPropThermal(param.get(), p.Thermal);
    doPropEconomic(param.get(), p.Economic);
}

bool SolarXmlSaveTesmroa::SaveTesmoraXMLFile(const QString& path)
{
    CSolarApplication* app = GetSolarApplication();
    bool saved = false;
    if (EnsureFolderForFile(path)) {
        CPropExchangeXML xml(kRootName);
        if (xml.LoadFromFile(path, 0)) {
            doPropExchange(&xml, *app->GetParam(), *app->GetSolarSystem(), *app->GetModel());
            saved = xml.SaveFile() != 0;
        }
        xml.Release();
    }
    if (!saved)
        ShowMessage(u"保存工程文件失败: "_s + path, MessageButtons::Ok, MessageIcon::Error);
    return saved;
}

bool SolarXmlSaveTesmroa::LoadTesmoraXMLFile(const QString& path)
{
    CSolarApplication* app = GetSolarApplication();

    // Missing properties keep what the project holds now, so the fresh
    // objects start from the current values where the file may leave them.
    CSolarParam param = *app->GetParam();
    CSolarSystem system;
    system.SetSchemeContext(*app->GetSolarSystem()->GetSchemeContext());
    CSolarModel model;
    {
        const CSolarBuilding* current = app->GetModel()->GetDesignBuild();
        CSolarBuilding* design = model.GetDesignBuild();
        design->m_Reserved = current->m_Reserved;
        design->m_CuboidLength = current->m_CuboidLength;
        design->m_CuboidWidth = current->m_CuboidWidth;
        design->m_BuildHeight = current->m_BuildHeight;
        for (const CSolarBuilding& shelter : app->GetModel()->GetShelterBuilds()) {
            SPolygon footprint;
            double height = 0.0;
            shelter.GetShelterInfo(footprint, height);
            model.AddShelterBuild()->SetShelterInfo(footprint, height);
        }
    }

    bool read = false;
    {
        CPropExchangeXML xml(u"TesmoraProject"_s);
        if (xml.LoadFromFile(path, 1)) {
            read = xml.GetSectionCount(u"Param"_s) > 0 || xml.GetSectionCount(u"System"_s) > 0
                   || xml.GetSectionCount(u"Model"_s) > 0;
            if (read)
                doPropExchange(&xml, param, system, model);
        }
        xml.Release();
    }
    if (!read) {
        ShowMessage(u"读取工程文件失败: "_s + path, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }

    PutInPlace(*app, param, system, model);
    return true;
}
