#pragma once

#include <QByteArray>
#include <QString>

// A known project for the tests of the parameter and component dialogs.
namespace AppTest {

// Makes the kernel hold a new project: a fresh program folder with the
// shipped data (the design database linked unless withDatabase is false),
// default parameters, the default design building without shelters, and
// the default system template with its scheme context; the simulation
// results out of date.
void UseDefaultProject(bool withDatabase = true);

// The project as the project file writer writes it.
QByteArray SaveProjectBytes();

} // namespace AppTest
