#include "shell/TesmoraApp.h"
#include "views/SolarViewBuilding.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The building view's context: desktop OpenGL with a stencil buffer.
    RequestBuildingViewSurfaceFormat();
    QApplication application(argc, argv);
    SetupApplicationDefaults();

    CTesmoraApp theApp;
    if (!theApp.InitInstance()) {
        theApp.ExitInstance();
        return 1;
    }
    const int result = application.exec();
    const int exitCode = theApp.ExitInstance();
    return exitCode != 0 ? exitCode : result;
}
