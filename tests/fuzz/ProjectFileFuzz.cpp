// The project file reader on arbitrary bytes: a refused file leaves the
// project as it was and says so; an accepted one saves and loads back to
// the same save.

#include "FuzzSupport.h"

#include "persist/SolarXmlSaveTesmroa.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::BuildBaselineProject();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::ScratchPath(u"input.tmprj"_s);
    fuzz::WriteBytes(path, data, size);
    fuzz::ResetMessages();
    const bool accepted = SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path);
    fuzz::ExpectRefusedOrRoundTrip("project", accepted, u"读取工程文件失败: "_s + path);
    return 0;
}
