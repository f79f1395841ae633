#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "persist/SolarXmlSaveTesmroa.h"
#include "support/DefaultProject.h"
#include "support/KillLoop.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The default project with a day span of its own for every week and many
// shelter buildings, so that one save takes a while. Each week's hourly
// table spans its own days, as a load makes it.
void BuildLargeProject()
{
    ASSERT_TRUE(LoadDefaultProjectFromTemplate());
    CSolarApplication* app = GetSolarApplication();
    for (int first = 1; first <= 365; first += 7) {
        const int last = std::min(first + 6, 365);
        UsingWaterDay week;
        week.demandUnits = {DemandUnit{u"户型"_s + QString::number(first), 10, 3, 50, 40}};
        week.UseWater.SetAll(first, last, StandardUseWaterProfile());
        app->UsingWater.Insert(first, last, week);
    }
    CSolarModel* model = app->GetModel();
    for (int i = 0; i < 400; ++i) {
        SPolygon footprint;
        for (int k = 0; k < 8; ++k)
            footprint.points.push_back(SPoint(-50000.0 + i * 250.5 + k * 10.25, -20000.0 - k * 33.5, 0));
        model->AddShelterBuild()->SetShelterInfo(footprint, 3000.0 + i);
    }
}

// The two projects the child saves in turn differ in one field.
void MakeVariant(bool second)
{
    GetSolarApplication()->Weather.City = second ? u"上海"_s : u"北京"_s;
}

} // namespace

TEST(SaveSurvivesKill, ProjectFileIsTheOldOrTheNewAfterEveryKill)
{
    BuildLargeProject();
    const QString folder = MakeScratchFolder();
    const QString name = u"大项目.tmprj"_s;
    const QString path = folder + u'/' + name;
    const QString scratch = MakeScratchFolder() + u"/other.tmprj"_s;
    MessageRecorder messages;

    MakeVariant(true);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(scratch));
    const QByteArray second = ReadFileBytes(scratch);
    MakeVariant(false);
    const double saveMs = MeasureMs([&] { SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path); });
    const QByteArray first = ReadFileBytes(path);
    ASSERT_GT(first.size(), 500000);
    ASSERT_NE(first, second);

    // The child saves the two projects in turn over the same file.
    bool variant = false;
    const auto save = [&] {
        variant = !variant;
        MakeVariant(variant);
        return SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path);
    };
    const auto check = [&](std::size_t) -> QString {
        return SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path) ? QString() : u"the file does not load"_s;
    };
    const KillLoopResult result = RunKillLoop(200, 2.5 * saveMs, folder, name, {first, second}, save, check);
    ExpectEveryKillLeftAWholeFile(result, 200);
    EXPECT_TRUE(messages.messages().empty());

    // The last load put one of the two projects in place; saving it again
    // writes the same file.
    const QByteArray loaded = ReadFileBytes(path);
    ASSERT_TRUE(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path));
    EXPECT_EQ(ReadFileBytes(path), loaded);
    LoadDefaultProject();
}
