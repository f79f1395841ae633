#pragma once

#include <QString>

#include "KelvarnGlobal.h"
#include "database/SolarDataAdoCity.h"
#include "design/SolarCalcWeather.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarModel.h"
#include "model/SolarParam.h"
#include "model/SolarSystem.h"
#include "simulation/SolarSimulationCal.h"

class TavoSunCalcWeatherBinData;

// The one project of the process: its parameters (the base) and the system,
// model, database handle, sun calculator, wizard state and simulation, all
// held by value and built in this order.
class KELVARN_API CSolarApplication : public CSolarParam
{
public:
    CSolarApplication();

    CSolarParam* GetParam() { return this; }
    CSolarSystem* GetSolarSystem() { return &m_system; }
    CSolarModel* GetModel() { return &m_model; }
    CSolarDataAdoCity* GetAdoCity() { return &m_adoCity; }
    CSolarCalcWeather* GetCalcWeather() { return &m_calcWeather; }
    CSolarSchemeControl* GetSchemeControl() { return &m_schemeControl; }
    SolarSimulationCal* GetSimulationCal() { return &m_simulationCal; }
    // The application holds no weather-station reader.
    TavoSunCalcWeatherBinData* GetTavoSunCalcWeather() { return nullptr; }

    // Replaces the parameters and aims the sun calculator at their site.
    void SetParam(const CSolarParam& param);

private:
    void _AimCalcWeatherAtSite();

    CSolarSystem m_system;
    CSolarModel m_model;
    CSolarDataAdoCity m_adoCity;
    CSolarCalcWeather m_calcWeather;
    CSolarSchemeControl m_schemeControl;
    SolarSimulationCal m_simulationCal;
};

// The process-wide application object, built on the first call.
KELVARN_API CSolarApplication* GetSolarApplication();

// The program folder, ending with '/'.
KELVARN_API QString GetPathProgram();

// The user's work folder as kept in solar.ini ("section1", "key1"). A
// missing file, key, the text "error" or a folder that no longer exists give
// the default folder "work" in the program folder, which is written back.
KELVARN_API QString GetWorkDirectory();

// Stores the work folder in solar.ini.
KELVARN_API void SetWorkDirectory(const QString& directory);

// The work folder, created when missing; for writers of files into it.
// Returns an empty text when the folder cannot be created.
KELVARN_API QString EnsureWorkDirectory();

// Where solar.ini lives: the program folder, or the per-user folder when the
// program folder is not writable.
KELVARN_API QString GetSettingsFilePath();
