#pragma once

#include <QString>

#include <list>

#include "KelvarnGlobal.h"
#include "model/SolarParam.h"

class CSolarSystem;

// True when |a - b| < 0.00001: how catalogue figures are compared.
KELVARN_API bool IsNearlyEqual(double a, double b);

// Common part of the catalogue types of components. Types are plain value
// records; they own nothing but their strings.
class KELVARN_API ConstructType
{
public:
    ConstructType() = default;
    ConstructType(const ConstructType&) = default;
    ConstructType& operator=(const ConstructType&) = default;
    virtual ~ConstructType();

    // Usage count of the holders (collector entities, tank components).
    void AddRef() { ++RefCount; }
    void DelRef() { --RefCount; }

    int RefCount = 0;
    // Id within the project's table of its kind; 0 = not entered in a table.
    int ID = 0;
};

// A solar collector product.
class KELVARN_API ConstructTypeCollect : public ConstructType
{
public:
    ConstructTypeCollect() = default;

    // Same product: compares Type, Manufacturer, DayLightingArea, Cost, C0,
    // A1, A2, dWidth and dHeight (the figures of the design database's
    // collector table).
    bool SameType(const ConstructTypeCollect& other) const;

    QString Type = QStringLiteral("平板式");
    QString TypeFactory = QStringLiteral("Selva");
    QString Manufacturer = QStringLiteral("Brovanta Thermik Co.");
    double AreaFigure = 2.0;            // m2, gross
    double AreaEffectiveCollect = 1.8;  // m2
    double DayLightingArea = 2.3;       // m2, aperture
    double Cost = 2000.0;               // per collector
    double ColM = 1.5;                  // kg/m2
    double ColFlow = 0.015;             // kg/(s m2)
    double C0 = 0.83;                   // optical efficiency
    double A1 = 2.31;                   // W/(m2 K)
    double A2 = 0.0214;                 // W/(m2 K2)
    double dWidth = 2000.0;             // mm
    double dHeight = 1000.0;            // mm
    double CostUnit = 1000.0;           // per m2 of collector area
};

// A water tank product. Lengths in mm.
class KELVARN_API ConstructTypeWaterTank : public ConstructType
{
public:
    ConstructTypeWaterTank() = default;

    // Same product: compares every member but RadiatingFactor.
    bool SameType(const ConstructTypeWaterTank& other) const;

    double Capacity = 4500.0;              // L
    QString TankMaterial = QStringLiteral("超级金属");
    double TankConductingFactor = 10.0;    // W/(m K)
    double RadiatingFactor = 40.0;         // W/(m2 K)
    double HeatConductingFactor = 0.032;   // W/(m K), insulation
    QString WarmMaterial = QStringLiteral("聚酯纤维");
    double Thickness = 40.0;               // mm, insulation
    double OutsideDiameter = 2444.0;       // mm
    double InsideDiameter = 2394.0;        // mm
    double TankPly = 30.0;
    double dHeight = 1000.0;               // mm
    double Cost = 3100.0;                  // per tank
    QString Shape = QStringLiteral("长方体");
    QString Name = QStringLiteral("水箱1");
};

// A pipe product. Lengths in mm.
class KELVARN_API ConstructTypeWaterPipe : public ConstructType
{
public:
    ConstructTypeWaterPipe() = default;

    // Same product: compares every member but ModalNum.
    bool SameType(const ConstructTypeWaterPipe& other) const;

    QString StrPipeMaterial = QStringLiteral("钢塑复合管");
    double PipeConductingFactor = 0.036;  // W/(m K)
    double RadiatingFactor = 40.0;        // W/(m2 K)
    QString WarmMaterial = QStringLiteral("发泡聚氨酯");
    double HeatConductingFactor = 0.02;   // W/(m K), insulation
    double Thickness = 45.0;              // mm, insulation
    double PipeOutsideDiameter = 150.0;   // mm
    double PipeInsideDiameter = 100.0;    // mm
    double Cost = 5.0;                    // per metre
    QString ModalNum = QStringLiteral("自定义-DN250");
};

// A circulation pump product.
class KELVARN_API ConstructTypeWaterPump : public ConstructType
{
public:
    ConstructTypeWaterPump() = default;

    // Same product: compares every member but FlowParam and ModalNum.
    bool SameType(const ConstructTypeWaterPump& other) const;

    double FlowMax = 23.0;
    double FlowRate = 20.0;
    double FlowParam = 0.5;
    double PumpLift = 51.0;
    double RatingPower = 200.0;  // W
    double PressureDown = 20.0;
    QString ModalNum = QStringLiteral("300W集热循环泵");
    double Cost = 3000.0;        // per pump
};

// An auxiliary heater product with the energy it uses.
class KELVARN_API ConstructTypeAssistHeat : public ConstructType
{
public:
    ConstructTypeAssistHeat() = default;

    // Same product: compares every member, the energy record included.
    bool SameType(const ConstructTypeAssistHeat& other) const;

    QString ModalNum = QStringLiteral("辅助加热型号");
    double Voltage = 220.0;      // V
    double RatingPower = 500.0;  // W, one unit
    double Num = 1.0;            // units
    double TotalPower = 500.0;   // W
    EnergyStruct Energy;
};

// The project's table of the catalogue types of one kind: a list whose
// entries keep their place in memory (components point to them), and the
// system that hands out the ids of new entries.
template <class T, class System = CSolarSystem>
class ContructTypeTable : public std::list<T>
{
public:
    explicit ContructTypeTable(System* system = nullptr) : m_pSystem(system) {}
    ContructTypeTable(const ContructTypeTable&) = default;

    // Replace the entries; the owner stays, also when they come from a
    // table of another owner.
    using std::list<T>::operator=;
    ContructTypeTable& operator=(const ContructTypeTable& other)
    {
        std::list<T>::operator=(other);
        return *this;
    }

    System* GetSystem() const { return m_pSystem; }
    void SetSystem(System* system) { m_pSystem = system; }

private:
    System* m_pSystem;
};

// The first entry of table that is the same product as type; otherwise a
// copy of type appended to table with the next id of the owning system
// (0 for a table without owner). The copy keeps the RefCount of type.
template <class T, class System>
T* FindOrAddConstructType(ContructTypeTable<T, System>& table, const T& type)
{
    for (T& entry : table) {
        if (entry.SameType(type))
            return &entry;
    }
    T& added = table.emplace_back(type);
    added.ID = table.GetSystem() ? table.GetSystem()->NextTypeId() : 0;
    return &added;
}

template <class System>
ConstructTypeCollect* FindOrAddCollectType(ContructTypeTable<ConstructTypeCollect, System>& table,
                                           const ConstructTypeCollect& type)
{
    return FindOrAddConstructType(table, type);
}

template <class System>
ConstructTypeWaterTank* FindOrAddWaterTankType(ContructTypeTable<ConstructTypeWaterTank, System>& table,
                                               const ConstructTypeWaterTank& type)
{
    return FindOrAddConstructType(table, type);
}

template <class System>
ConstructTypeWaterPipe* FindOrAddPipeType(ContructTypeTable<ConstructTypeWaterPipe, System>& table,
                                          const ConstructTypeWaterPipe& type)
{
    return FindOrAddConstructType(table, type);
}

template <class System>
ConstructTypeWaterPump* FindOrAddPumpType(ContructTypeTable<ConstructTypeWaterPump, System>& table,
                                          const ConstructTypeWaterPump& type)
{
    return FindOrAddConstructType(table, type);
}

template <class System>
ConstructTypeAssistHeat* FindOrAddAssistHeatType(ContructTypeTable<ConstructTypeAssistHeat, System>& table,
                                                 const ConstructTypeAssistHeat& type)
{
    return FindOrAddConstructType(table, type);
}
