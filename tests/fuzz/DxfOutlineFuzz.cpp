// The DXF outline import on arbitrary bytes: a drawing without a usable
// outline leaves the outline empty and the project as it was; an outline
// that is read has as many corners as it says (at least three), and the
// shelter building made of it saves and loads back to the same save.

#include "FuzzSupport.h"

#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "settings/DxfOutlineReader.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::BuildBaselineProject();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::ScratchPath(u"input.dxf"_s);
    fuzz::WriteBytes(path, data, size);
    SPolygon outline;
    outline.points.push_back(SPoint(1, 2, 3)); // emptied by the reader
    fuzz::ResetMessages();
    const DxfOutlineResult result = ReadDxfPolylineOutline(path, outline);
    fuzz::Require(fuzz::MessageCount() == 0, "dxf", "the reader showed a message", fuzz::LastMessage());
    if (result != DxfOutlineResult::Read) {
        fuzz::Require(result == DxfOutlineResult::NoOutline, "dxf", "a written file could not be opened");
        fuzz::Require(outline.points.empty(), "dxf", "a refused drawing left corners in the outline");
        fuzz::ExpectProjectUnchanged("dxf");
        return 0;
    }
    fuzz::Require(outline.points.size() >= 3, "dxf", "an outline of fewer than three corners was read");
    // As the import dialog does with the height entered for it.
    GetSolarApplication()->GetModel()->AddShelterBuild()->SetShelterInfo(outline, 30000.0);
    fuzz::ExpectSaveLoadsBack("dxf");
    return 0;
}
