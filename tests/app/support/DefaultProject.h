#pragma once

#include "simulation/SolarSimulationResult.h"

#include <QObject>

class CSolarSystem;

namespace AppTest {

// Empties the kernel's model: no shelters, and a design building without
// walls, windows, roofs, collectors or collector arrays. The default
// building adds to what the building holds.
void ClearModel();

// The project the program starts with, loaded into the kernel as start-up
// loads it: default parameters and scheme, the design database of the
// current program folder, the default building and the components of the
// default system template. The results are out of date afterwards. False
// when the template could not be read.
bool LoadDefaultProject();

// The kernel's results brought up to date on the calling (GUI) thread.
void RunSimulation();

// The default project with its year simulated: LoadDefaultProject, then
// RunSimulation. False when the template could not be read or the results
// are not current afterwards.
bool LoadSimulatedDefaultProject();

// The kernel's system, and the totals of its last run.
CSolarSystem* System();
SolarSimulationResultTemplate<SolarSimulationResultTotal>* SimulationTotal();

// v cut toward zero to one decimal: trunc(v * 10) / 10, worked out here
// apart from the program's code.
double CutToTenth(double v);

// The base of a test class over the simulated default project: it loads
// it (LoadSimulatedDefaultProject) before the first test and the default
// project, unsimulated, after the last.
class SimulatedProjectTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
};

} // namespace AppTest
