#include "support/ProjectFixture.h"

#include "support/AppTestHarness.h"
#include "support/DefaultProject.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "simulation/SolarSimulationCal.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "persist/SolarXmlSaveTesmroa.h"
#include "platform/PathUtil.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace AppTest {

void UseDefaultProject(bool withDatabase)
{
    const QString folder = UseProgramFolder(withDatabase);
    CSolarApplication* kernel = GetSolarApplication();
    kernel->GetAdoCity()->CloseDB();
    if (withDatabase)
        kernel->GetAdoCity()->LinkDB(JoinPath(folder, u"DataBase/solarData.db"_s));
    kernel->SetParam(CSolarParam());
    kernel->GetSchemeControl()->SetSchemeContext(CSolarSchemeContext());
    kernel->GetSolarSystem()->ClearAll();
    kernel->GetSolarSystem()->SetSchemeContext(CSolarSchemeContext());
    ClearModel();
    LoadDefaultSolarModel();
    LoadSystemFormXMLFile(
        JoinPath(folder, kernel->GetSchemeControl()->GetSchemeContext()->SystemXMLFile));
    kernel->GetSimulationCal()->Dirty();
}

QByteArray SaveProjectBytes()
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/project.tmprj"_s;
    SolarXmlSaveTesmroa writer;
    if (!writer.SaveTesmoraXMLFile(path))
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace AppTest
