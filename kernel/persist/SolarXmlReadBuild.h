#pragma once

#include <QString>

#include "KelvarnGlobal.h"

class CSolarBuilding;

// Readers of building files into a design building: walls, windows, roof
// faces and the roof rectangles that can take collectors (CRoofHostInfo).
// A missing file, a file that cannot be parsed (reported by the XML
// exchange) and a file of another kind (another root element) leave the
// building unchanged and give 0.

// The kernel's own building file, root element "Model", in millimetres.
// The building is cleared first when the file holds at least one wall.
// Returns 1 when the file held at least one "Wall", else 0.
KELVARN_API int ReadXmlBuildFile(const QString& path, CSolarBuilding* building);

// A gbXML file: exterior walls with their operable windows, and roofs.
// Lengths are converted to millimetres by the file's length unit (metres
// when none is given). Nothing is cleared; the caller decides. Returns 1
// when the file was read, 0 when it was missing, unparsable or no gbXML.
KELVARN_API int ReadGbXmlBuildFile(const QString& path, CSolarBuilding* building);
