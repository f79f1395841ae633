#pragma once

#include <QString>

#include "KelvarnGlobal.h"
#include "model/SolarModel.h"
#include "model/SolarParam.h"
#include "model/SolarSystem.h"

class CSolarCalcWeather;
class CSolarDataAdoCity;
class CSolarSchemeControl;
class SolarSimulationCal;
class TavoSunCalcWeatherBinData;

// The one project of the process: its parameters (the base) and the system,
// model, database handle, sun calculator, wizard state and simulation. The
// kernel's parts reach each other through it. The members themselves are
// held by value, in this order, by the object that GetSolarApplication
// builds (kernel/SolarApplicationRoot.cpp), which sits above every folder of
// the kernel; this class only hands out pointers to them, so that it
// depends on no folder above model/.
class KELVARN_API CSolarApplication : public CSolarParam
{
public:
    CSolarApplication(const CSolarApplication&) = delete;
    CSolarApplication& operator=(const CSolarApplication&) = delete;

    CSolarParam* GetParam() { return this; }
    CSolarSystem* GetSolarSystem() { return m_parts.system; }
    CSolarModel* GetModel() { return m_parts.model; }
    CSolarDataAdoCity* GetAdoCity() { return m_parts.adoCity; }
    CSolarCalcWeather* GetCalcWeather() { return m_parts.calcWeather; }
    CSolarSchemeControl* GetSchemeControl() { return m_parts.schemeControl; }
    SolarSimulationCal* GetSimulationCal() { return m_parts.simulationCal; }
    // The application holds no weather-station reader.
    TavoSunCalcWeatherBinData* GetTavoSunCalcWeather() { return nullptr; }

    // Replaces the parameters and aims the sun calculator at their site.
    void SetParam(const CSolarParam& param);

protected:
    // Where the owner keeps the six members.
    struct Parts
    {
        CSolarSystem* system = nullptr;
        CSolarModel* model = nullptr;
        CSolarDataAdoCity* adoCity = nullptr;
        CSolarCalcWeather* calcWeather = nullptr;
        CSolarSchemeControl* schemeControl = nullptr;
        SolarSimulationCal* simulationCal = nullptr;
    };
    explicit CSolarApplication(const Parts& parts) : m_parts(parts) {}
    ~CSolarApplication() = default;

private:
    Parts m_parts;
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
