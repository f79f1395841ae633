#pragma once

#include <memory>

#include "KelvarnGlobal.h"
#include "simulation/SolarSimulationEquation.h"

class CSolarConstructWaterTank;
class SolarSimulationEquationTank;

// Tank parameters of a run (lengths in m).
class KELVARN_API EquationParamTank
{
public:
    EquationParamTank();

    // Floor, wall, volume and loss coefficient from the tank component and
    // its catalogue type.
    void LoadInfoFromConstruct(CSolarConstructWaterTank* construct);

    double GetSurfaceArea() const { return SurfaceArea; }   // m2, side wall
    double GetVolume() const { return Volume; }             // m3
    double GetWeight() const { return Weight; }             // kg, full tank
    double GetTankLossU() const { return TankLossU; }       // W/(m2 K)
    double GetTankLossRate() const { return TankLossRate; } // 1/s
    double GetAreaBottom() const { return AreaBottom; }     // m2
    double GetHeight() const { return Height; }             // m
    CSolarConstructWaterTank* GetConstruct() const { return Construct; }
    // flow / Weight (1/s), kept in ExchRate.
    double GetTankExchRate(double flow);
    // Heat capacity of the full tank, J/K.
    double GetTankCap() const { return WaterC * Volume; }

    double SurfaceArea = 0.0;
    double Volume = 0.0;
    double Weight = 0.0;
    double TankLossU = 0.0;
    double TankLossRate = 0.0;
    double ExchRate = 0.0;
    double WaterC = 0.0;
    double AreaBottom = 0.0;
    double Height = 0.0;
    CSolarConstructWaterTank* Construct = nullptr;
};

// One horizontal layer of the tank, numbered 1 at the top. Terms:
// 0 loss to the ambient; 1 collector-loop inflow; 2 make-up inflow;
// 3 water pushed down by the collector-loop inflow; 4 pushed down by the
// make-up; 5 pushed down by the draw-off; 6 auxiliary heating (constant
// rate, bottom layer only).
class KELVARN_API SolarSimulationEquationWaterTankLayer
    : public SolarSimulationEquationTable<SolarSimulationResultWaterLayer>
{
public:
    enum Term : int {
        TermLoss = 0,
        TermCollectIn = 1,
        TermMakeUpIn = 2,
        TermCollectDown = 3,
        TermMakeUpDown = 4,
        TermLoadDown = 5,
        TermAssistHeat = 6,
    };

    SolarSimulationEquationWaterTankLayer();

    void Initialize() override;
    void RecordResult() override;
    void UpdateHour() override;

    int GetIndex() const { return LayerIndex; }
    void SetLayerIndex(int index) { LayerIndex = index; }
    double GetWeight() const { return Weight; } // kg
    void SetWeight(double weight) { Weight = weight; }
    double GetAreaSurface() const { return AreaSurface; } // m2
    void SetAreaSurface(double area) { AreaSurface = area; }
    bool IsValid() const { return Valid; }
    void SetValid(bool valid) { Valid = valid; }
    SolarSimulationEquationTank* GetFatherTank() const { return m_pFather; }
    void SetFatherTank(SolarSimulationEquationTank* tank) { m_pFather = tank; }
    SolarSimulationEquationWaterTankLayer* GetPreEqu() const { return PreEqu; }
    void SetPreEqu(SolarSimulationEquationWaterTankLayer* layer) { PreEqu = layer; }
    SolarSimulationEquationWaterTankLayer* GetNextEqu() const { return NextEqu; }
    void SetNextEqu(SolarSimulationEquationWaterTankLayer* layer) { NextEqu = layer; }
    // Heat lost to the ambient in one sub-step, J.
    double GetLossHeat() const;

private:
    double _LossHeat() const;

    int LayerIndex = 0;
    double Weight = 0.0;
    double AreaSurface = 0.0;
    bool Valid = false;
    SolarSimulationEquationTank* m_pFather = nullptr;
    SolarSimulationEquationWaterTankLayer* PreEqu = nullptr;
    SolarSimulationEquationWaterTankLayer* NextEqu = nullptr;
};

// The tank: a stack of up to MaxLayerCount layers (5 by default). Its
// table records the level and the losses of the whole tank.
class KELVARN_API SolarSimulationEquationTank : public SolarSimulationEquationTable<SolarSimulationResultWaterTank>
{
public:
    static constexpr int MaxLayerCount = 20;

    SolarSimulationEquationTank();

    void Initialize() override;
    void RecordResult() override;
    void RunSimulateStep() override;
    void UpdateHour() override;
    int EstimateStepTimeSpan() override;

    void SetConstruct(CSolarConstructWaterTank* construct) { m_pConstruct = construct; }
    CSolarConstructWaterTank* GetConstruct() const { return m_pConstruct; }
    EquationParamTank* GetTankParm() { return &TankParm; }
    // Rebuilds the layers (n limited to 1..MaxLayerCount); the same count
    // changes nothing.
    void SetLayerCount(int n);
    int GetLayerCount() const { return LayerCount; }
    // Layer i, 1 (top) .. GetLayerCount() (bottom); null outside.
    SolarSimulationEquationWaterTankLayer* GetEquation(int i)
    {
        return (i >= 1 && i <= LayerCount) ? &m_pLayers[i - 1] : nullptr;
    }

private:
    CSolarConstructWaterTank* m_pConstruct = nullptr;
    EquationParamTank TankParm;
    std::unique_ptr<SolarSimulationEquationWaterTankLayer[]> m_pLayers;
    int LayerCount = 0;
};

// Level bookkeeping of the tank during a run. The water fills the stack
// from the bottom; the top layer may be partly filled.
struct KELVARN_API TankLevelState
{
    SolarSimulationEquationTank* Tank = nullptr;
    SolarSimulationEquationWaterTankLayer* TopLayer = nullptr;
    SolarSimulationEquationWaterTankLayer* BottomLayer = nullptr;
    SolarSimulationEquationWaterTankLayer* InletLayer = nullptr;
    double LayerHeight = 0.0;   // m
    double LayerWeight = 0.0;   // kg
    double LayerArea = 0.0;     // m2
    double TopHeight = 0.0;     // m of water in the top layer
    double TopWeight = 0.0;     // kg
    double TopArea = 0.0;       // m2 of wetted wall
    double MergeHeight = 0.0;   // m
    double Level = 0.0;         // m above the floor
    double InvAreaBottom = 0.0; // 1/m2
    bool AboveMax = false;
    bool AboveMinRun = false;
    bool AboveProtected = false;
    SolarSimulationUtil* Clock = nullptr;
};

// The flows that the layers' terms carry (kg/s); the collector-loop and
// draw-off flows and the heater power come from the clock.
struct KELVARN_API TankLayerFlows
{
    const double* CollectReturn = nullptr; // temperature of the collector-loop return, degC
    double MakeUpFlow = 0.0;               // kg/s into the tank directly
    bool WithMakeUp = false;               // the make-up terms 2 and 4 are in use
    double MakeUpMassFlow = 0.0;           // kg/s of make-up water, however it enters
};

// Clamps the three level set points (m) into the tank, sets the start
// level (the protected level) and marks the layers that hold water.
KELVARN_API void InitTankLevels(TankLevelState& state, double& levelMinRun, double& levelProtected,
                                double& levelMax);

// Routes an inflow at temperature T into the first valid layer, from the
// top down, that is colder than T (the bottom layer when none is): its
// term `inflowTerm` on, the layers below it pass the water down through
// `downTerm`. Returns the receiving layer.
KELVARN_API SolarSimulationEquationWaterTankLayer* SelectInletLayer(TankLevelState& state, double T, int inflowTerm,
                                                                   int downTerm);

// Masses, wall areas and the sources and rate constants of terms 1 to 6
// of every layer.
KELVARN_API void ConnectLayers(TankLevelState& state, const TankLayerFlows& flows);

// Moves the level by the mass added (make-up) and drawn in one sub-step
// (kg), splits or merges the top layer and refreshes the level flags. The
// level never rises above the tank: a tank that cannot take one more
// sub-step of make-up counts as full, above every set point, and make-up
// water that does not fit overflows. The water added has the temperature
// *inflowTemp (by default the bottom layer's at the start of the sub-step:
// the water the inflow terms moved out of the bottom).
KELVARN_API void UpdateLevel(TankLevelState& state, double massIn, double massOut, const TankLayerFlows& flows,
                             bool loadOn, bool makeUpOn, double levelMinRun, double levelProtected, double levelMax,
                             const double* inflowTemp = nullptr);

// The make-up mass (kg) that fits into the tank while massOut is drawn.
KELVARN_API double LevelMassIn(const TankLevelState& state, double massIn, double massOut);

// The level flags at a water level of `level` m.
struct KELVARN_API TankLevelFlags
{
    bool AboveMax = false;
    bool AboveMinRun = false;
    bool AboveProtected = false;
};
KELVARN_API TankLevelFlags LevelFlagsAt(const TankLevelState& state, double level, const TankLayerFlows& flows,
                                        double levelMinRun, double levelProtected, double levelMax);

// Mass (kg), wall area (m2) and the flow-term rate constants of one layer.
KELVARN_API void SetLayerMass(TankLevelState& state, SolarSimulationEquationWaterTankLayer* layer, double weight,
                              double area, const TankLayerFlows& flows);
