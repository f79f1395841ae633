#pragma once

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

} // namespace AppTest
