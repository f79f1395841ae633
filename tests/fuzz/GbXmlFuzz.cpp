// The gbXML import on arbitrary bytes: a refused file leaves the project as
// it was and says so; an accepted one gives a project that saves and loads
// back to the same save.

#include "FuzzSupport.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::BuildBaselineProject();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::ScratchPath(u"input.xml"_s);
    fuzz::WriteBytes(path, data, size);
    fuzz::ResetMessages();
    const bool accepted = GetSolarApplication()->GetSchemeControl()->ReadGbXmlBuildToProject(path);
    fuzz::ExpectRefusedOrRoundTrip("gbxml", accepted, u"读取建筑模型失败: "_s + path);
    return 0;
}
