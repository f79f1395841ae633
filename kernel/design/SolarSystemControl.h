#pragma once

#include <QString>

#include <memory>

#include "KelvarnGlobal.h"

// The control kind of a scheme's system and its set points (temperatures
// and temperature differences in degC, water levels in m, delays in s).
// Type 0 holds a SystemParam1 block, type 1 a SystemParam2 block, any
// other type no block.
class KELVARN_API CSolarSystemControl
{
public:
    enum Type : int {
        TypeSystem1 = 0, // "温差循环+直接换热+非承压水箱+直接辅助加热系统"
        TypeSystem2 = 1, // "定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统"
        TypeNone = 2,    // no set-point block
    };

    struct KELVARN_API SystemParam
    {
        SystemParam() = default;
        SystemParam(const SystemParam&) = default;
        SystemParam& operator=(const SystemParam&) = default;
        virtual ~SystemParam() = default;

        QString strName = QStringLiteral("温差循环+直接换热+非承压水箱+直接辅助加热系统");
    };

    struct KELVARN_API SystemParam1 : SystemParam
    {
        double RangeP1On = 5.0;
        double RangeP1Off = 3.0;
        double LowCircleSetting = 45.0;
        double HighCircleOverHeatOn = 70.0;
        double HighCircleOverHeatOff = 65.0;
        double M1TurnOn = 50.0;
        double M1TurnOff = 45.0;
        int TimeDelayM1 = 60;
        double WaterLevelMinRun = 0.1;
        double WaterLevelProtected = 0.1;
        double WaterLevelMax = 0.5;
        double AssistHeatTurnOn = 45.0;
        double AssistHeatTurnOff = 50.0;
        int TimeDelayAssistHeat = 60;
    };

    struct KELVARN_API SystemParam2 : SystemParam
    {
        double RangeP1On = 5.0;
        double RangeP1Off = 3.0;
        double HighCircleOverHeatOn = 70.0;
        double HighCircleOverHeatOff = 65.0;
        double M1TurnOn = 50.0;
        double M1TurnOff = 45.0;
        int TimeDelayM1 = 60;
        double AssistHeatTurnOn = 45.0;
        double AssistHeatTurnOff = 50.0;
        double WaterLevelMinRun = 0.1;
        double WaterLevelProtected = 0.1;
        double WaterLevelMax = 0.5;
    };

    // Names of the two known systems (type 0 and type 1).
    static QString SystemName1();
    static QString SystemName2();

    // Type 0 with a default SystemParam1 block.
    CSolarSystemControl();
    CSolarSystemControl(const CSolarSystemControl& other);
    CSolarSystemControl& operator=(const CSolarSystemControl& other);
    ~CSolarSystemControl();

    // A different type replaces the block by a fresh default block of the
    // new type (none for a type other than 0 and 1); the same type keeps
    // the block and its values.
    void SetType(Type type);
    Type GetType() const { return ControlType; }

    // A known system name selects its type; the held block then takes the
    // name. Any other name selects TypeNone: the kernel has no control for
    // it, so the simulation reports it as unsupported.
    void SetSystem(const QString& name);

    // Copies the set points of param into the held block. A block of the
    // other kind (or a bare SystemParam) gives only its name; null, or no
    // held block, changes nothing.
    void SetParam(const SystemParam* param);

    // The held block, null when there is none.
    SystemParam* GetParam() { return Param.get(); }
    const SystemParam* GetParam() const { return Param.get(); }
    // The held block as the kind of type 0 / type 1; null when the control
    // is of another type.
    SystemParam1* GetParam1();
    const SystemParam1* GetParam1() const;
    SystemParam2* GetParam2();
    const SystemParam2* GetParam2() const;

private:
    Type ControlType = TypeNone;
    std::unique_ptr<SystemParam> Param;
};
