// The kernel calls of the program's start-up, in their order, against the
// installed data: the application object, the design database, the default
// building and the default scheme's system template.

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarModel.h"
#include "model/SolarSystem.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "platform/PathUtil.h"
#include "simulation/SolarSimulationSystemControl1.h"
#include "support/TestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The kernel state a freshly loaded library has, in the installed program
// folder; put back afterwards for the other tests of the process.
class StartUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(JoinPath(ShippedProgramFolder(), u"DataBase/solarData.db"_s))) {
            if (InCi())
                FAIL() << "the design database is not built";
            GTEST_SKIP() << "the design database is not built";
        }
        SetProgramFolderOverride(ShippedProgramFolder());
        Fresh();
    }

    void TearDown() override
    {
        GetSolarApplication()->GetAdoCity()->CloseDB();
        Fresh();
        SetProgramFolderOverride(TestProgramFolder());
    }

    static void Fresh()
    {
        CSolarApplication* app = GetSolarApplication();
        *app->GetSchemeControl() = CSolarSchemeControl();
        app->GetSolarSystem()->ClearAll();
        app->GetSolarSystem()->SetSchemeContext(CSolarSchemeContext());
        *app->GetModel() = CSolarModel();
    }
};

TEST_F(StartUp, GivesACompleteDefaultProject)
{
    MessageRecorder recorder;

    CSolarApplication* app = GetSolarApplication();
    EXPECT_TRUE(app->GetAdoCity()->LinkDB(JoinPath(GetPathProgram(), u"\\DataBase\\solarData.db"_s)));
    LoadDefaultSolarModel();
    EXPECT_TRUE(LoadSystemFormXMLFile(
        JoinPath(GetPathProgram(), app->GetSchemeControl()->GetSchemeContext()->SystemXMLFile)));

    EXPECT_TRUE(recorder.messages().empty());

    // Reference data to choose from.
    std::list<QString> provinces;
    EXPECT_TRUE(app->GetAdoCity()->GetAllProvinces(provinces));
    EXPECT_FALSE(provinces.empty());
    std::list<CSolarSchemeContext> schemes;
    EXPECT_TRUE(app->GetAdoCity()->GetSolarSchemeList(schemes));
    EXPECT_FALSE(schemes.empty());

    // The three-storey building with roofs for the collectors.
    const CSolarBuilding* building = app->GetModel()->GetDesignBuild();
    EXPECT_FALSE(building->m_Walls.empty());
    EXPECT_FALSE(building->GetRoofInfos().empty());

    // The default scheme's system, complete for the control it names.
    CSolarSystem* system = app->GetSolarSystem();
    EXPECT_EQ(system->GetSchemeContext()->SystemControl.GetType(), CSolarSystemControl::TypeSystem1);
    EXPECT_EQ(system->GetSchemeContext()->SystemXMLFile, app->GetSchemeControl()->GetSchemeContext()->SystemXMLFile);
    EXPECT_TRUE(SolarSimulationSystemControl1::CanBind(system, SolarSimulationSystemControl1::LayoutType0()));
    ASSERT_EQ(system->FindContructCollect().size(), 1u);
    EXPECT_TRUE(system->FindContructCollect().front()->GetContructType());
    EXPECT_EQ(system->GetCollectTypes()->size(), 1u);
}

} // namespace
