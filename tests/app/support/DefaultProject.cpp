/*
 * Brings the shared kernel to a known default project and simulates it, for tests that compare
 * results. Loading resets parameters, contexts, database link and model before reading the
 * defaults, so nothing depends on the test that ran before.
 */
#include "support/DefaultProject.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeContext.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "model/SolarParam.h"
#include "model/SolarSystem.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "shell/TesmoraApp.h"
#include "simulation/SolarSimulationCal.h"

#include <QTest>

#include <cmath>

namespace AppTest {

void ClearModel()
{
    CSolarModel* model = GetSolarApplication()->GetModel();
    model->ClearShelterBuilds();
    model->GetDesignBuild()->Clear();
    model->GetDesignBuild()->m_CollectArrays.clear();
}

// The old state is cleared first, since the building and the system template are loaded into the
// same kernel objects. The result reflects the template alone.
bool LoadDefaultProject()
{
    CSolarApplication* kernel = GetSolarApplication();
    kernel->SetParam(CSolarParam());
    kernel->GetSchemeControl()->SetSchemeContext(CSolarSchemeContext());
    CSolarSystem* system = kernel->GetSolarSystem();
    system->ClearAll();
    system->SetSchemeContext(CSolarSchemeContext());
    kernel->GetAdoCity()->CloseDB();
    kernel->GetAdoCity()->LinkDB(CTesmoraApp::DesignDatabasePath());
    ClearModel();
    LoadDefaultSolarModel();
    const bool loaded = LoadSystemFormXMLFile(CTesmoraApp::DefaultSystemTemplatePath());
    // Marked after the last input has changed, so results of an earlier project are not taken as
    // current.
    kernel->GetSimulationCal()->Dirty();
    return loaded;
}

void RunSimulation()
{
    GetSolarApplication()->GetSimulationCal()->RunSimulationCalculation();
}

bool LoadSimulatedDefaultProject()
{
    if (!LoadDefaultProject())
        return false;
    RunSimulation();
    return GetSolarApplication()->GetSimulationCal()->IsResultValid();
}

CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

SolarSimulationResultTemplate<SolarSimulationResultTotal>* SimulationTotal()
{
    return GetSolarApplication()->GetSimulationCal()->GetSimulateResultTotal();
}

// Truncates toward zero instead of rounding: 2.37 gives 2.3 and -2.37 gives -2.3.
double CutToTenth(double v)
{
    return std::trunc(v * 10.0) / 10.0;
}

void SimulatedProjectTest::initTestCase()
{
    QVERIFY(LoadSimulatedDefaultProject());
}

// Test classes share one kernel, so changes made by this one are replaced before the next runs.
void SimulatedProjectTest::cleanupTestCase()
{
    QVERIFY(LoadDefaultProject());
}

} // namespace AppTest
