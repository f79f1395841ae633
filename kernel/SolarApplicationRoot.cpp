// The application object that owns one of everything. It sits above every
// folder of the kernel: it is the one place that includes them all and
// wires the few calls that go from a lower folder to a higher one.

#include "model/SolarApplication.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarCalcWeather.h"
#include "design/SolarSchemeControl.h"
#include "persist/SolarXmlReadBuild.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "simulation/SolarSimulationCal.h"
#include "simulation/SolarSimulationSystemControl.h"

namespace {

void AimCalcWeatherAtSite(CSolarCalcWeather& calcWeather, const CSolarParam& param)
{
    calcWeather.SetGeography(param.Weather.Longitude, param.Weather.Latitude);
    calcWeather.CheckCN();
}

// The members by value, built in this order after the parameters and
// destroyed in reverse.
struct ApplicationMembers
{
    CSolarSystem system;
    CSolarModel model;
    CSolarDataAdoCity adoCity;
    CSolarCalcWeather calcWeather;
    CSolarSchemeControl schemeControl;
    SolarSimulationCal simulationCal;
};

class SolarApplicationRoot : public CSolarApplication
{
public:
    SolarApplicationRoot() : CSolarApplication(_PartsOf(m_members))
    {
        // The last run's control points into the components' nodes.
        m_members.system.SetConstructsGoingHandler([] { SolarSimulationSystemControl::SetSingletonPtr(nullptr); });
        SchemeControlServices services;
        services.LoadSystemTemplate = LoadSystemFormXMLFile;
        services.ReadBuildFile = ReadXmlBuildFile;
        services.ReadGbXmlBuildFile = ReadGbXmlBuildFile;
        services.SimulationDirty = [] { GetSolarApplication()->GetSimulationCal()->Dirty(); };
        CSolarSchemeControl::SetServices(services);
        // A run right after start-up must simulate the project's own site.
        AimCalcWeatherAtSite(m_members.calcWeather, *this);
    }

private:
    static Parts _PartsOf(ApplicationMembers& members)
    {
        Parts parts;
        parts.system = &members.system;
        parts.model = &members.model;
        parts.adoCity = &members.adoCity;
        parts.calcWeather = &members.calcWeather;
        parts.schemeControl = &members.schemeControl;
        parts.simulationCal = &members.simulationCal;
        return parts;
    }

    ApplicationMembers m_members;
};

} // namespace

void CSolarApplication::SetParam(const CSolarParam& param)
{
    static_cast<CSolarParam&>(*this) = param;
    AimCalcWeatherAtSite(*GetCalcWeather(), *this);
}

CSolarApplication* GetSolarApplication()
{
    static SolarApplicationRoot application;
    return &application;
}
