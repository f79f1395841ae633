#pragma once

#include <QString>

#include <array>
#include <list>

#include "KelvarnGlobal.h"
#include "design/SolarSchemeContext.h"
#include "design/SolarSchemeRecords.h"
#include "design/SolarUsingWaterEquitmentInfo.h"
#include "model/ConstructType.h"
#include "model/Geometry.h"
#include "model/SolarParam.h"

// Told when the hot-water user groups change. The program owns listeners;
// the scheme control only keeps pointers to them.
class CSolarBuilding;

class KELVARN_API ListenerUsingWater
{
public:
    virtual void OnUsingWaterChanged() = 0;

protected:
    ListenerUsingWater() = default;
    ListenerUsingWater(const ListenerUsingWater&) = default;
    ListenerUsingWater& operator=(const ListenerUsingWater&) = default;
    ~ListenerUsingWater() = default;
};

// Told when the collector area or the collector arrays change.
class KELVARN_API ListernerCollect
{
public:
    virtual void OnCollectChanged() = 0;

protected:
    ListernerCollect() = default;
    ListernerCollect(const ListernerCollect&) = default;
    ListernerCollect& operator=(const ListernerCollect&) = default;
    ~ListernerCollect() = default;
};

// What the scheme control needs of the kernel's folders above design/ (the
// template and building readers, the simulation): the application object
// fills it in when it is built. A reader left empty reads nothing.
struct KELVARN_API SchemeControlServices
{
    bool (*LoadSystemTemplate)(const QString& path) = nullptr;
    int (*ReadBuildFile)(const QString& path, CSolarBuilding* building) = nullptr;
    int (*ReadGbXmlBuildFile)(const QString& path, CSolarBuilding* building) = nullptr;
    // Marks the simulation results not current.
    void (*SimulationDirty)() = nullptr;
};

// The design wizard's state and its way into the project: the scheme, the
// user groups, the chosen collector, tank, pipe and pump types, the
// auxiliary heater and the collector layout. SetToProject writes it into
// the application's system, hot-water use and design building.
class KELVARN_API CSolarSchemeControl
{
public:
    CSolarSchemeControl();

    // Hours of water use, one flag per clock hour (the kernel does not read
    // them).
    std::array<int, 24> HourFlags{};
    // Hourly draw profile, percent of the day's volume per clock hour.
    std::array<double, 24> HourPercent{};

    CSolarSchemeContext* GetSchemeContext() { return &SchemeContext; }
    const CSolarSchemeContext* GetSchemeContext() const { return &SchemeContext; }
    void SetSchemeContext(const CSolarSchemeContext& context) { SchemeContext = context; }

    std::list<CSolarUsingWaterEquitmentInfo>& GetUsingWaterEquitmentInfos() { return UsingWaterInfos; }
    const std::list<CSolarUsingWaterEquitmentInfo>& GetUsingWaterEquitmentInfos() const { return UsingWaterInfos; }
    // Replaces the user groups, then notifies the using-water listeners
    // when IsUpdateEveryStep.
    void SetUsingWaterEquitmentInfos(const std::list<CSolarUsingWaterEquitmentInfo>& infos);
    // Leaves the user groups as they are.
    void ClearUsingWaterEquitmentInfos() {}
    QString GetUsingWaterFeatures() const { return UsingWaterFeatures; }
    void SetUsingWaterFeatures(const QString& features) { UsingWaterFeatures = features; }
    // Use temperature of the first user group; 50 without any.
    double GetUsingWaterTemperature() const; // degC

    double GetCollectAreaRecommend() const { return CollectAreaRecommend; } // m2
    // Stores the area, then notifies the collector listeners when
    // IsUpdateEveryStep.
    void SetCollectAreaRecommend(double area);
    double GetSolarFractionDesign() const { return SolarFractionDesign; }
    void SetSolarFractionDesign(double fraction) { SolarFractionDesign = fraction; }
    double GetLossFractionDesign() const { return LossFractionDesign; }
    void SetLossFractionDesign(double fraction) { LossFractionDesign = fraction; }
    bool IsUpdateEveryStep() const { return UpdateEveryStep; }
    void SetUpdateEveryStepValue(bool value) { UpdateEveryStep = value; }

    const ConstructTypeCollect& GetConstructTypeCollect() const { return TypeCollect; }
    void SetConstructTypeCollect(const ConstructTypeCollect& type) { TypeCollect = type; }
    CSolarCollectAreaRecommendInfo& GetCollectAreaRecommendInfo() { return CollectAreaRecommendInfo; }

    const ConstructTypeWaterPipe& GetConstructTypeWaterPipeGongRe() const { return TypeWaterPipeGongRe; }
    void SetConstructTypeWaterPipeGongRe(const ConstructTypeWaterPipe& type) { TypeWaterPipeGongRe = type; }
    const ConstructTypeWaterPipe& GetConstructTypeWaterPipeJiRe() const { return TypeWaterPipeJiRe; }
    void SetConstructTypeWaterPipeJiRe(const ConstructTypeWaterPipe& type) { TypeWaterPipeJiRe = type; }
    PersonDesignPipeDiameter GetPipeDiameterTableGongRe() const { return PipeDiameterGongRe; }
    void SetPipeDiameterTableGongRe(const PersonDesignPipeDiameter& value) { PipeDiameterGongRe = value; }
    PersonDesignPipeDiameter GetPipeDiameterTableJiRe() const { return PipeDiameterJiRe; }
    void SetPipeDiameterTableJiRe(const PersonDesignPipeDiameter& value) { PipeDiameterJiRe = value; }

    const ConstructTypeWaterTank& GetWaterTank() const { return WaterTank; }
    void SetWaterTank(const ConstructTypeWaterTank& tank) { WaterTank = tank; }
    EnergyStruct GetAssistHeatEnergy() const { return AssistHeatEnergy; }
    void SetAssistHeatEnergy(const EnergyStruct& energy) { AssistHeatEnergy = energy; }
    double GetAssistHeatPower() const { return AssistHeatPower; } // kW
    void SetAssistHeatPower(double power) { AssistHeatPower = power; }

    // Replaces the array sizes (rows, then collectors per row, pair by
    // pair), then notifies the collector listeners when IsUpdateEveryStep.
    void SetCollectorArray(const std::list<int>& arrays);
    const StructCollectorUseInfo& GetCollectorUseInfo() const { return CollectorUseInfo; }
    void SetCollectorUseInfo(const StructCollectorUseInfo& info) { CollectorUseInfo = info; }
    const RoofInfo& GetRoofInfo() const { return m_RoofInfo; }
    void SetRoofInfo(const RoofInfo& info) { m_RoofInfo = info; }
    double GetRatioValue() const { return RatioValue; } // L per m2 of collector
    void SetRatioValue(double value) { RatioValue = value; }

    const ConstructTypeWaterPump& GetTypeWaterPumpJiRe() const { return TypeWaterPumpJiRe; }
    void SetTypeWaterPumpJiRe(const ConstructTypeWaterPump& type) { TypeWaterPumpJiRe = type; }
    const ConstructTypeWaterPump& GetTypeWaterPumpGongRe() const { return TypeWaterPumpGongRe; }
    void SetTypeWaterPumpGongRe(const ConstructTypeWaterPump& type) { TypeWaterPumpGongRe = type; }

    const SelectInfoParamSet& GetSelectInfoParamSet() const { return SelectInfo; }
    void SetSelectInfoParamSet(const SelectInfoParamSet& info) { SelectInfo = info; }

    // The shading days; an empty list is first filled with the spring and
    // the autumn equinox at 09:00.
    const std::list<ShelterConsiderDay>& GetShelterConsiderDays();
    void SetShelterConsiderDays(const std::list<ShelterConsiderDay>& days) { ShelterConsiderDays = days; }

    // Listeners are not owned. Del removes the first entry of the pointer.
    void AddUsingWaterListenner(ListenerUsingWater* listener) { UsingWaterListeners.push_back(listener); }
    void DelUsingWaterListenner(ListenerUsingWater* listener);
    void AddCollectListenner(ListernerCollect* listener) { CollectListeners.push_back(listener); }
    void DelCollectListenner(ListernerCollect* listener);

    // The services of every scheme control of the process.
    static void SetServices(const SchemeControlServices& services);

    // Takes a scheme of the library into the wizard state (not the scheme
    // context itself, which the caller sets beside it).
    void LoadFromContext(const CSolarSchemeContext& context);

    // Writes the design into the project: system template, hot-water use,
    // component types and parameters, then the building. The building file
    // is read first: when it cannot be read ("读取建筑模型失败: " and the
    // path) or the template cannot be read ("读取系统模板失败: " and the
    // path) it returns false and leaves the project as it was.
    bool SetToProject();
    // Loads the scheme's template into the system and copies the scheme
    // context there. On failure shows "读取系统模板失败: " + path, returns
    // false and changes nothing.
    bool SetSystem();
    // The project's hot-water use becomes one span of the whole year.
    void SetUserDemand();
    void SetConstructCollectParam();
    void SetConstructPipeParm();
    void SetConstructPumpParm();

    // Replace the design building by the scheme's building file
    // ("BuildModel/" + FileNameBuildModel) or by a gbXML file, then lay the
    // collectors out. On a file that cannot be read they show
    // "读取建筑模型失败: " + path, return false and leave the building as it
    // was. (Defined in SolarSchemeControlBuild.cpp.)
    bool ReadXmlBuildToProject();
    bool ReadGbXmlBuildToProject(const QString& path);

    // Lays CollectorUseInfo's number of collectors out on the roof
    // rectangles of the design building, higher and larger roofs first.
    // The text is not used.
    void LoadSolarCollectorModel(const QString& unused);
    // Replaces the design building by the RoofInfo cuboid and puts rows of
    // collectors (CollectorArrays) on it from origin.
    void LoadSolarCollectorModel(const SPoint& origin);

    // Design formulas (defined in SolarSchemeControlDesign.cpp). Where a
    // design table cannot be read (or is empty) they show "read data
    // failed", set *ok to false and give 0.

    // Daily hot water of the groups: sum of QuotaLow x PeoplePerDoor x
    // DoorCount.
    double _CalcQrdFromEquitmentInfos(
        const std::list<CSolarUsingWaterEquitmentInfo>& infos) const; // L/day
    // The same for the control's own user groups.
    double CalcQrdFromEquitmentInfos() const; // L/day
    // Load equivalents of all user groups.
    double CalNg() const;
    // Mean outflow probability U0 (percent) of the user groups, their own
    // U0 weighted by their equivalents; 0 without equivalents.
    double CalcU0(bool* ok = nullptr) const;
    // Probability of simultaneous outflow U (fraction) from the groups' U0
    // and the ac table: 0 without equivalents, 1 for at most one.
    double CalcU(bool* ok = nullptr) const;
    // Design flow of the supply pipe, 0.2 U Ng.
    double CalcQg(bool* ok = nullptr) const; // L/s

    // Fills the twelve months of CollectAreaRecommendInfo for a collector
    // surface of tilt and azimuth (degrees, as SetSurfacesInfoDeg of the sun
    // model takes them; the sun model's own surface is not used). A month
    // without radiation, with an efficiency not above 0 or a loss fraction
    // of 1 or more gets area 0 and false in *computable. True when every
    // month could be sized.
    bool CalcCollectAreaRecommendInfo(double tilt, double azimuth,
                                      std::array<bool, 12>* computable = nullptr);
    // The nominal size of the design database's pipe table for a flow
    // q (L/s). False, with an empty row, when the table cannot be read.
    bool CalcBestPipeDiameter(double q, PipeDiameterTable::Rel& rel) const;
    // Hazen-Williams coefficient of a pipe material (a pipe type's
    // StrPipeMaterial); the "默认" row's for a material no row names.
    double GetPipeMaterialCh(const QString& material) const;
    // Hydraulic gradient i (kPa/m) of flow q (m3/s) in a pipe of inner
    // diameter d (m) with coefficient C; 0 when C, d or q is not above 0.
    static double CountHydraulicGradient(double C, double d, double q);
    // Friction head (m) of that pipe over a length L (m).
    static double CountLift(double C, double d, double q, double L);

private:
    void Init();
    // Reads the scheme's building file into building; shows the failure.
    bool _ReadSchemeBuilding(CSolarBuilding& building) const;
    // Makes building the design building and lays the collectors out.
    void _SetBuildingToProject(const CSolarBuilding& building);
    void _NotifyUsingWater();
    void _NotifyCollect();
    // The services, after making sure the application has set them.
    static const SchemeControlServices& _Services();

    std::list<ListenerUsingWater*> UsingWaterListeners;
    std::list<ListernerCollect*> CollectListeners;
    CSolarSchemeContext SchemeContext;
    std::list<CSolarUsingWaterEquitmentInfo> UsingWaterInfos;
    ConstructTypeCollect TypeCollect;
    CSolarCollectAreaRecommendInfo CollectAreaRecommendInfo;
    double RatioValue = 40.0;          // L per m2 of collector
    double SolarFractionDesign = 0.5;  // fraction
    double LossFractionDesign = 0.3;   // fraction
    double CollectAreaRecommend = 0.0; // m2
    PersonDesignPipeDiameter PipeDiameterGongRe;
    ConstructTypeWaterPipe TypeWaterPipeGongRe;
    PersonDesignPipeDiameter PipeDiameterJiRe;
    ConstructTypeWaterTank WaterTank;
    ConstructTypeWaterPipe TypeWaterPipeJiRe;
    EnergyStruct AssistHeatEnergy;
    double AssistHeatPower = 0.0; // kW
    std::list<int> CollectorArrays;
    SelectInfoParamSet SelectInfo;
    std::list<ShelterConsiderDay> ShelterConsiderDays;
    RoofInfo m_RoofInfo;
    StructCollectorUseInfo CollectorUseInfo;
    bool UpdateEveryStep = false;
    ConstructTypeWaterPump TypeWaterPumpJiRe;
    ConstructTypeWaterPump TypeWaterPumpGongRe;
    QString UsingWaterFeatures;
};
