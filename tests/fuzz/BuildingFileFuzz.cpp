// The scheme's building file on arbitrary bytes, read into the project as
// the design wizard does: a refused file leaves the project as it was and
// says so; an accepted one gives a project that saves and loads back to the
// same save.

#include "FuzzSupport.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "platform/PathUtil.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::BuildBaselineProject();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = u"input.xml"_s;
    fuzz::WriteBytes(fuzz::ScratchPath(u"BuildModel/"_s + name), data, size);
    CSolarSchemeControl* control = GetSolarApplication()->GetSchemeControl();
    control->GetSchemeContext()->FileNameBuildModel = name;
    fuzz::ResetMessages();
    const bool accepted = control->ReadXmlBuildToProject();
    fuzz::ExpectRefusedOrRoundTrip("building", accepted,
                                   u"读取建筑模型失败: "_s + JoinPath(GetPathProgram(), u"BuildModel/"_s + name));
    return 0;
}
