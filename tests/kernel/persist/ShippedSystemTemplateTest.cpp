// Checks of the system templates and diagram pictures that the build ships
// (System/, images/system/ in the program folder): each template belongs to
// a system that a simulation control runs, holds every component that
// control binds by id, connects them as the control's circuit runs, and
// draws on its own 700 x 400 picture.

#include "design/SolarSchemeContext.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarSystem.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "platform/PathUtil.h"
#include "simulation/SolarSimulationSystemControl1.h"
#include "simulation/SolarSimulationSystemControl2.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// What the control of a type binds and how its circuit runs (feed of each
// pipe, by component id).
struct ControlNeeds
{
    std::map<int, CircleUse> pipes;
    std::map<int, int> pipeFeeds;
    int collectorFeed = 0;
    int tankCollectorSide = 0;
    int penstock = 0;
    int pumpCollect = 0;
    int pumpLoad = 0;
};

ControlNeeds NeedsOf(CSolarSystemControl::Type type, int collector, int tank)
{
    ControlNeeds needs;
    if (type == CSolarSystemControl::TypeSystem1) {
        // tank -> 3 -> pump 14 -> 4 -> collector -> 1 -> 2 -> tank; tank -> 5 -> pump 15 -> 6 -> users.
        needs.pipes = {{1, CircleUseJiRe}, {2, CircleUseJiRe}, {3, CircleUseJiRe},
                       {4, CircleUseJiRe}, {5, CircleUseGongRe}, {6, CircleUseGongRe}};
        needs.pipeFeeds = {{1, collector}, {2, 1}, {3, tank}, {4, 14}, {5, tank}, {6, 15}};
        needs.collectorFeed = 4;
        needs.penstock = 11;
        needs.pumpCollect = 14;
        needs.pumpLoad = 15;
    } else {
        // tank -> 3 -> pump 17 -> 4 -> 5 -> collector -> 1 -> 2 -> tank, the
        // make-up valve 15 feeding pipe 5; tank -> 7 -> pump 18 -> 8 -> users.
        needs.pipes = {{1, CircleUseJiRe}, {2, CircleUseJiRe}, {3, CircleUseJiRe}, {4, CircleUseJiRe},
                       {5, CircleUseJiRe}, {7, CircleUseGongRe}, {8, CircleUseGongRe}};
        needs.pipeFeeds = {{1, collector}, {2, 1}, {3, tank}, {4, 17}, {5, 4}, {7, tank}, {8, 18}};
        needs.collectorFeed = 5;
        needs.penstock = 15;
        needs.pumpCollect = 17;
        needs.pumpLoad = 18;
    }
    needs.tankCollectorSide = 2;
    return needs;
}

QString TemplateFolder()
{
    return JoinPath(ShippedProgramFolder(), u"System"_s);
}

QStringList ShippedTemplateFiles()
{
    return QDir(TemplateFolder()).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
}

// Width and height of an uncompressed bitmap file; 0 x 0 when it is none.
QSize BitmapSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSize();
    const QByteArray head = file.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return QSize();
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    return QSize(qFromLittleEndian<qint32>(bytes + 18), qFromLittleEndian<qint32>(bytes + 22));
}

CSolarConstruct* ById(CSolarSystem* system, int id)
{
    for (CSolarConstruct* c : *system->GetContructList()) {
        if (c->GetConstructId() == id)
            return c;
    }
    return nullptr;
}

class ShippedTemplates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(TemplateFolder())) {
            if (InCi())
                FAIL() << "no shipped templates in " << qPrintable(TemplateFolder());
            GTEST_SKIP() << "the data has not been copied into the program folder";
        }
        System()->ClearAll();
    }
    void TearDown() override { System()->ClearAll(); }
    static CSolarSystem* System() { return GetSolarApplication()->GetSolarSystem(); }
};

TEST_F(ShippedTemplates, TheTwoControlledSystemsAreShipped)
{
    const QStringList files = ShippedTemplateFiles();
    EXPECT_TRUE(files.contains(u"温差循环+直接换热+非承压水箱+直接辅助加热.xml"_s));
    EXPECT_TRUE(files.contains(u"定温放水+温差循环+直接换热+非承压水箱+直接辅助加热.xml"_s));
    // The default scheme names a shipped template and picture.
    const CSolarSchemeContext defaults;
    EXPECT_TRUE(QFile::exists(JoinPath(ShippedProgramFolder(), defaults.SystemXMLFile)));
    EXPECT_EQ(BitmapSize(JoinPath(ShippedProgramFolder(), defaults.SystemPicture)), QSize(700, 400));
}

TEST_F(ShippedTemplates, EachHoldsWhatItsControlBindsAndConnectsItsCircuit)
{
    const QStringList files = ShippedTemplateFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(qPrintable(file));
        const QString stem = file.chopped(4);
        // A template is named after its system.
        CSolarSystemControl control;
        control.SetSystem(stem + u"系统"_s);
        const CSolarSystemControl::Type type = control.GetType();
        ASSERT_TRUE(type == CSolarSystemControl::TypeSystem1 || type == CSolarSystemControl::TypeSystem2)
            << "no control runs this system";

        ASSERT_TRUE(LoadSystemFormXMLFile(JoinPath(TemplateFolder(), file)));
        ASSERT_EQ(System()->FindContructCollect().size(), 1u);
        ASSERT_EQ(System()->FindContructWaterTank().size(), 1u);
        ASSERT_EQ(System()->FindContructAssistHeat().size(), 1u);
        EXPECT_FALSE(System()->FindContructUsrDemand().empty());
        CSolarConstructCollect* collector = System()->FindContructCollect().front();
        CSolarConstructWaterTank* tank = System()->FindContructWaterTank().front();

        // The simulation's own check of what it binds.
        if (type == CSolarSystemControl::TypeSystem1)
            EXPECT_TRUE(SolarSimulationSystemControl1::CanBind(System(), SolarSimulationSystemControl1::LayoutType0()));
        else
            EXPECT_TRUE(SolarSimulationSystemControl1::CanBind(System(), SolarSimulationSystemControl2::LayoutType1()));

        const ControlNeeds needs = NeedsOf(type, collector->GetConstructId(), tank->GetConstructId());
        std::set<int> ids;
        for (CSolarConstruct* c : *System()->GetContructList())
            EXPECT_TRUE(ids.insert(c->GetConstructId()).second) << "id " << c->GetConstructId() << " twice";

        std::map<CircleUse, double> shares;
        for (const auto& [id, use] : needs.pipes) {
            auto* pipe = dynamic_cast<CSolarConstructWaterPipe*>(ById(System(), id));
            ASSERT_TRUE(pipe) << "pipe " << id;
            EXPECT_EQ(pipe->GetContructPipeUse(), use) << "pipe " << id;
            ASSERT_TRUE(pipe->GetPreConnect()) << "pipe " << id;
            EXPECT_EQ(pipe->GetPreConnect()->GetConstructId(), needs.pipeFeeds.at(id)) << "pipe " << id;
            shares[use] += pipe->GetContructPipePecent();
        }
        // Each loop's design length is shared out in full.
        EXPECT_NEAR(shares[CircleUseJiRe], 1.0, 1e-12);
        EXPECT_NEAR(shares[CircleUseGongRe], 1.0, 1e-12);
        EXPECT_EQ(System()->FindContructWaterPipe().size(), needs.pipes.size());

        ASSERT_TRUE(collector->GetPreConnect());
        EXPECT_EQ(collector->GetPreConnect()->GetConstructId(), needs.collectorFeed);
        ASSERT_TRUE(tank->GetPreColConnect());
        EXPECT_EQ(tank->GetPreColConnect()->GetConstructId(), needs.tankCollectorSide);

        EXPECT_EQ(ById(System(), needs.penstock)->GetKind(), ContructKindPenstock);
        auto* pumpCollect = dynamic_cast<CSolarConstructWaterPump*>(ById(System(), needs.pumpCollect));
        auto* pumpLoad = dynamic_cast<CSolarConstructWaterPump*>(ById(System(), needs.pumpLoad));
        ASSERT_TRUE(pumpCollect && pumpLoad);
        EXPECT_EQ(pumpCollect->GetContructPumpUse(), CircleUseJiRe);
        EXPECT_EQ(pumpLoad->GetContructPumpUse(), CircleUseGongRe);
    }
}

TEST_F(ShippedTemplates, EveryFigureLiesOnItsPicture)
{
    const QRect picture(0, 0, 700, 400);
    for (const QString& file : ShippedTemplateFiles()) {
        SCOPED_TRACE(qPrintable(file));
        const QString bitmap = JoinPath(ShippedProgramFolder(), u"images/system/"_s + file.chopped(4) + u" 700 400.bmp"_s);
        EXPECT_EQ(BitmapSize(bitmap), QSize(700, 400));

        ASSERT_TRUE(LoadSystemFormXMLFile(JoinPath(TemplateFolder(), file)));
        for (CSolarConstruct* c : *System()->GetContructList()) {
            SCOPED_TRACE(c->GetConstructId());
            EXPECT_FALSE(c->GetContructName().isEmpty());
            ContructGraph* graph = c->GetContructGraph();
            ASSERT_FALSE(graph->GetQuadrilaterals().empty());
            EXPECT_FALSE(graph->GetGratingPoints().empty());
            for (const ContructGraph::Quadrilateral& quad : graph->GetQuadrilaterals()) {
                for (QPoint corner : quad)
                    EXPECT_TRUE(picture.contains(corner)) << corner.x() << "," << corner.y();
            }
            EXPECT_TRUE(picture.contains(graph->GetTextPoint()));
            // The middle of the first outline finds this component first,
            // as the program's click does.
            const ContructGraph::Quadrilateral& first = graph->GetQuadrilaterals().front();
            const QPoint middle((first[0].x() + first[2].x()) / 2, (first[0].y() + first[2].y()) / 2);
            CSolarConstruct* hit = nullptr;
            for (CSolarConstruct* other : *System()->GetContructList()) {
                if (other->GetContructGraph()->HitTest(middle)) {
                    hit = other;
                    break;
                }
            }
            EXPECT_EQ(hit, c);
        }
    }
}

} // namespace
