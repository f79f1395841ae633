#include "model/ConstructType.h"

#include <cmath>

bool IsNearlyEqual(double a, double b)
{
    return std::fabs(a - b) < 0.00001;
}

ConstructType::~ConstructType() = default;

bool ConstructTypeCollect::SameType(const ConstructTypeCollect& other) const
{
    return Type == other.Type
        && Manufacturer == other.Manufacturer
        && IsNearlyEqual(DayLightingArea, other.DayLightingArea)
        && IsNearlyEqual(Cost, other.Cost)
        && IsNearlyEqual(C0, other.C0)
        && IsNearlyEqual(A1, other.A1)
        && IsNearlyEqual(A2, other.A2)
        && IsNearlyEqual(dWidth, other.dWidth)
        && IsNearlyEqual(dHeight, other.dHeight);
}

bool ConstructTypeWaterTank::SameType(const ConstructTypeWaterTank& other) const
{
    return IsNearlyEqual(Capacity, other.Capacity)
        && TankMaterial == other.TankMaterial
        && IsNearlyEqual(TankConductingFactor, other.TankConductingFactor)
        && IsNearlyEqual(HeatConductingFactor, other.HeatConductingFactor)
        && WarmMaterial == other.WarmMaterial
        && IsNearlyEqual(Thickness, other.Thickness)
        && IsNearlyEqual(OutsideDiameter, other.OutsideDiameter)
        && IsNearlyEqual(InsideDiameter, other.InsideDiameter)
        && IsNearlyEqual(TankPly, other.TankPly)
        && IsNearlyEqual(dHeight, other.dHeight)
        && IsNearlyEqual(Cost, other.Cost)
        && Shape == other.Shape
        && Name == other.Name;
}

bool ConstructTypeWaterPipe::SameType(const ConstructTypeWaterPipe& other) const
{
    return StrPipeMaterial == other.StrPipeMaterial
        && IsNearlyEqual(PipeConductingFactor, other.PipeConductingFactor)
        && IsNearlyEqual(RadiatingFactor, other.RadiatingFactor)
        && WarmMaterial == other.WarmMaterial
        && IsNearlyEqual(HeatConductingFactor, other.HeatConductingFactor)
        && IsNearlyEqual(Thickness, other.Thickness)
        && IsNearlyEqual(PipeOutsideDiameter, other.PipeOutsideDiameter)
        && IsNearlyEqual(PipeInsideDiameter, other.PipeInsideDiameter)
        && IsNearlyEqual(Cost, other.Cost);
}

bool ConstructTypeWaterPump::SameType(const ConstructTypeWaterPump& other) const
{
    return IsNearlyEqual(FlowMax, other.FlowMax)
        && IsNearlyEqual(FlowRate, other.FlowRate)
        && IsNearlyEqual(PumpLift, other.PumpLift)
        && IsNearlyEqual(RatingPower, other.RatingPower)
        && IsNearlyEqual(PressureDown, other.PressureDown)
        && IsNearlyEqual(Cost, other.Cost);
}

bool ConstructTypeAssistHeat::SameType(const ConstructTypeAssistHeat& other) const
{
    return ModalNum == other.ModalNum
        && IsNearlyEqual(Voltage, other.Voltage)
        && IsNearlyEqual(RatingPower, other.RatingPower)
        && IsNearlyEqual(Num, other.Num)
        && IsNearlyEqual(TotalPower, other.TotalPower)
        && Energy.EnergyType == other.Energy.EnergyType
        && Energy.PriceUnitChi == other.Energy.PriceUnitChi
        && Energy.PriceUnitEng == other.Energy.PriceUnitEng
        && IsNearlyEqual(Energy.EnergyPrice, other.Energy.EnergyPrice)
        && IsNearlyEqual(Energy.EnergyHeatValue, other.Energy.EnergyHeatValue)
        && IsNearlyEqual(Energy.Efficiency, other.Energy.Efficiency)
        && IsNearlyEqual(Energy.FCo2, other.Energy.FCo2);
}
