#pragma once

#include <QString>

#include "KelvarnGlobal.h"
#include "database/WarmType.h"
#include "design/DesignTables.h"
#include "design/SolarSchemeRecords.h"
#include "design/SolarSystemControl.h"
#include "design/SolarUsingWaterEquitmentInfo.h"
#include "model/ConstructType.h"
#include "model/SolarParam.h"

// One scheme: a row of the design database's scheme library, or the
// context of the current design. Picture and file names are relative to
// the program folder and begin with a backslash. Members ending in JiRe
// belong to the collector loop (collectors to tank), those ending in
// GongRe to the supply loop (tank to users).
class KELVARN_API CSolarSchemeContext
{
public:
    CSolarSchemeContext();

    QString Name;
    QString FileNamePrinciple;
    QString FileNameBuildHint;
    QString FileNameBuildModel;
    QString CollectorDescribe;
    QString BuildUse;
    QString BuildArea;
    double TargetSolarFraction = 0.0; // percent
    QString SystemPicture;
    QString SystemXMLFile;
    CSolarSystemControl SystemControl;
    CSolarUsingWaterEquitmentInfo UsingWaterInfo;
    QString UsingWaterFeatures;
    ConstructTypeCollect TypeCollect;
    double CollectArea = 0.0; // m2
    int CollectNum = 0;
    ConstructTypeWaterTank TypeWaterTank;
    WarmType WarmTypeWaterTank;
    double TankCapacity = 0.0;      // L
    double TankHeight = 0.0;        // m
    double TankWarmThickness = 0.0; // mm
    EnergyStruct AssistHeatEnergy;
    double AssistHeatPower = 0.0; // kW
    ConstructTypeWaterPipe TypeWaterPipeJiRe;
    PipeDiameterTable::Rel DiameterJiRe;
    WarmType WarmTypeJiRe;
    double PipeLengthJiRe = 0.0; // m
    ConstructTypeWaterPipe TypeWaterPipeGongRe;
    PipeDiameterTable::Rel DiameterGongRe;
    WarmType WarmTypeGongRe;
    double PipeLengthGongRe = 0.0; // m
    ConstructTypeWaterPump TypeWaterPumpJiRe;
    ConstructTypeWaterPump TypeWaterPumpGongRe;
};
