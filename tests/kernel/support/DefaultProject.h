#pragma once

#include <QString>

class CSolarSystem;

// The project the program starts with, built into the application object:
// default parameters, the default scheme (control type 0), the default
// design building and the components of the default system template,
// built in code (BuildDefaultSystem).
void LoadDefaultProject();

// The same project with the shipped default template read by the template
// reader, as the program does at start-up. False when the template could
// not be read.
bool LoadDefaultProjectFromTemplate();

// The default project with every pipe of the catalogue's DN25
// steel-plastic type (bare outside 33.5 mm, 25 mm of polyurethane).
void LoadDefaultProjectWithDn25Pipes();

// The default project with a tank of four times the default tank's volume
// at the same height (twice its inside diameter).
void LoadDefaultProjectWithFourTimesTheTank();

// The same project with the components of the scheme of control type 1
// ("定温放水+...") and that scheme's control.
void LoadDrainBySetTemperatureProject();

// Components of the default template ("温差循环+直接换热+非承压水箱+直接辅助加热"),
// with the ids and connections the template gives: collector 7, tank 8,
// heater 9, user demand 10, valve 11, collector-loop pipes 1-4 and pump 14,
// supply pipes 5-6 and pump 15. Replaces the system's components.
void BuildDefaultSystem(CSolarSystem* system);

// Components of the template of control type 1: collector 9, tank 10,
// user 12, heater 13, valve 15, collector-loop pipes 1-5 and pump 17,
// supply pipes 7-8 and pump 18.
void BuildDrainBySetTemperatureSystem(CSolarSystem* system);

// The shipped default template in the build's program folder.
QString DefaultSystemTemplatePath();
