// The system template reader on arbitrary bytes: a refused template leaves
// the project as it was and says why; an accepted one gives a project that
// saves and loads back to the same save.

#include "FuzzSupport.h"

#include "persist/SolarXmlReadSolarSystem.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::BuildBaselineProject();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::ScratchPath(u"System/input.xml"_s);
    fuzz::WriteBytes(path, data, size);
    fuzz::ResetMessages();
    // The parser's message says why; the reader adds none of its own.
    fuzz::ExpectRefusedOrRoundTrip("template", LoadSystemFormXMLFile(path), QString());
    return 0;
}
