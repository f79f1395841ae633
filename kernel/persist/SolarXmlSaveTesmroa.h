#pragma once

#include <QString>

#include "KelvarnGlobal.h"

class CPropDataExchange;
class CSolarModel;
class CSolarParam;
class CSolarSystem;

// The project file (.tmprj): the parameters ("Param"), the system with its
// scheme, catalogue types and components ("System") and the 3-D model
// ("Model") under the document element "SaveTesmoraProject". One walk over
// the sections serves both directions; the exchange object says which.
class KELVARN_API SolarXmlSaveTesmroa
{
public:
    SolarXmlSaveTesmroa() = default;

    // Writes the application's project to path, creating its folder when
    // needed. The file is replaced only by a complete new one; on failure
    // the previous file is intact, a message names the path and the result
    // is false.
    bool SaveTesmoraXMLFile(const QString& path);

    // Reads the project at path into fresh objects and puts them in place of
    // the application's parameters, system and model only when the whole
    // file was read; the sun calculator is then aimed at the loaded site.
    // A missing or unreadable file, or one without any of the three
    // sections, leaves the project as it was, shows a message naming the
    // path and gives false.
    bool LoadTesmoraXMLFile(const QString& path);

    // The three sections on the document element, in the exchange's
    // direction. Loading reads into the given objects; saving writes them.
    bool doPropExchange(CPropDataExchange* root, CSolarParam& param, CSolarSystem& system,
                        CSolarModel& model);

    // Section "Param".
    void doPropParam(CPropDataExchange* root, CSolarParam& param);
    // Section "System": the scheme context with its control, the five
    // catalogue tables and the components. Loading destroys the components
    // of system and replaces them and the tables (so it reads into a fresh
    // system that nothing points into); the type-id counter is left alone.
    void doPropSystem(CPropDataExchange* root, CSolarSystem& system);
    // Section "Model": the design building and the shelter buildings.
    // Loading finds the arrays' collector types by id in system's table.
    void doPropModel(CPropDataExchange* root, CSolarModel& model, CSolarSystem& system);
};
