#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructPlateHeatExchanger.h"
#include "model/SolarConstructUsrDemand.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarSystem.h"
#include "persist/PropExchangeXML.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString WriteTemplate(const QByteArray& xml)
{
    const QString path = MakeScratchFolder() + u"/template.xml"_s;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml);
    return path;
}

QByteArray Document(const QByteArray& constructs)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnyRoot><Constructs>" + constructs +
           "</Constructs></AnyRoot>\n";
}

// One quadrilateral per rectangle, corners clockwise from the top left.
QByteArray Outline(std::initializer_list<QRect> rects)
{
    QByteArray xml = "<Quadrilateral>";
    for (const QRect& r : rects) {
        xml += "<Position>";
        for (QPoint p : {r.topLeft(), QPoint(r.right(), r.top()), r.bottomRight(), QPoint(r.left(), r.bottom())})
            xml += "<Point><X>" + QByteArray::number(p.x()) + "</X><Y>" + QByteArray::number(p.y()) + "</Y></Point>";
        xml += "</Position>";
    }
    return xml + "</Quadrilateral>";
}

std::vector<CSolarConstruct*> Components()
{
    const auto* list = GetSolarApplication()->GetSolarSystem()->GetContructList();
    return std::vector<CSolarConstruct*>(list->begin(), list->end());
}

CSolarConstruct* ById(int id)
{
    for (CSolarConstruct* c : Components()) {
        if (c->GetConstructId() == id)
            return c;
    }
    return nullptr;
}

class TemplateReader : public ::testing::Test
{
protected:
    void SetUp() override { System()->ClearAll(); }
    void TearDown() override { System()->ClearAll(); }
    static CSolarSystem* System() { return GetSolarApplication()->GetSolarSystem(); }
};

// Every kind once, kinds deliberately out of the system's order.
const QByteArray kAllKinds = Document(
    "<PlateHeatExchanger id=\"30\"><Name>板换</Name></PlateHeatExchanger>"
    "<Pipe id=\"3\"><Name>集热管</Name><CircleType>JiRe</CircleType>"
    "  <ConstructIDFrom>1</ConstructIDFrom><DefaultPercent>0.25</DefaultPercent>" +
    Outline({QRect(QPoint(10, 20), QPoint(60, 30)), QRect(QPoint(50, 20), QPoint(60, 90))}) +
    "  <Grating><Point><X>10</X><Y>25</Y></Point><Point><X>55</X><Y>90</Y></Point></Grating>"
    "  <TextPoint><Left>5</Left><Right>95</Right><Top>1</Top><Bottom>15</Bottom></TextPoint></Pipe>"
    "<AuxillaryHearting id=\"9\"><Name>电辅助加热</Name></AuxillaryHearting>"
    "<Pump id=\"14\"><Name>泵</Name><CircleType>GongRe</CircleType></Pump>"
    "<Penstock id=\"11\"><Name>补水阀</Name></Penstock>"
    "<UserDemand id=\"10\"><Name>用户</Name></UserDemand>"
    "<WaterTank id=\"8\"><Name>水箱</Name><ConstructIDFromPipeFromCollect>3</ConstructIDFromPipeFromCollect>"
    "  <ConstructIDToPipeToCollect>3</ConstructIDToPipeToCollect></WaterTank>"
    "<Collect id=\"1\"><Name>集热器</Name><ConstructIDFromPipe>3</ConstructIDFromPipe>" +
    Outline({QRect(QPoint(0, 0), QPoint(100, 50))}) + "</Collect>");

TEST_F(TemplateReader, ReadsEveryKindInTheSystemsOrderWithFiguresTypesAndLinks)
{
    ASSERT_TRUE(LoadSystemFormXMLFile(WriteTemplate(kAllKinds)));

    const std::vector<CSolarConstruct*> all = Components();
    ASSERT_EQ(all.size(), 8u);
    const std::vector<std::pair<ContructKind, int>> expected = {
        {ContructKindCollect, 1},   {ContructKindWaterTank, 8},  {ContructKindWaterPipe, 3},
        {ContructKindWaterPump, 14}, {ContructKindUsrDemand, 10}, {ContructKindPenstock, 11},
        {ContructKindAssistHeat, 9}, {ContructKindPlateHeatExchanger, 30},
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->GetKind(), expected[i].first) << i;
        EXPECT_EQ(all[i]->GetConstructId(), expected[i].second) << i;
        EXPECT_EQ(all[i]->GetSystem(), System());
    }

    auto* collect = dynamic_cast<CSolarConstructCollect*>(all[0]);
    auto* tank = dynamic_cast<CSolarConstructWaterTank*>(all[1]);
    auto* pipe = dynamic_cast<CSolarConstructWaterPipe*>(all[2]);
    auto* pump = dynamic_cast<CSolarConstructWaterPump*>(all[3]);
    auto* heat = dynamic_cast<CSolarConstructAssistHeat*>(all[6]);
    ASSERT_TRUE(collect && tank && pipe && pump && heat);
    EXPECT_TRUE(dynamic_cast<CSolarConstructUsrDemand*>(all[4]));
    EXPECT_TRUE(dynamic_cast<CSolarConstructPenstock*>(all[5]));
    EXPECT_TRUE(dynamic_cast<CSolarConstructPlateHeatExchanger*>(all[7]));

    EXPECT_EQ(collect->GetContructName(), u"集热器"_s);
    EXPECT_EQ(pipe->GetContructPipeUse(), CircleUseJiRe);
    EXPECT_DOUBLE_EQ(pipe->GetContructPipePecent(), 0.25);
    EXPECT_EQ(pump->GetContructPumpUse(), CircleUseGongRe);

    // The pipe's figure: two outlines, two handles and the label box.
    const ContructGraph graph = pipe->GetGraph();
    ASSERT_EQ(graph.GetQuadrilaterals().size(), 2u);
    const ContructGraph::Quadrilateral second = graph.GetQuadrilaterals().back();
    EXPECT_EQ(second[0], QPoint(50, 20));
    EXPECT_EQ(second[1], QPoint(60, 20));
    EXPECT_EQ(second[2], QPoint(60, 90));
    EXPECT_EQ(second[3], QPoint(50, 90));
    EXPECT_EQ(graph.GetGratingPoints(), (std::list<QPoint>{QPoint(10, 25), QPoint(55, 90)}));
    EXPECT_EQ(graph.GetTextPoint(), QRect(QPoint(5, 1), QPoint(95, 15)));
    EXPECT_EQ(graph.GetPositionIndex(), 0);
    EXPECT_EQ(graph.GetSelState(), TrackerNone);
    // The figure the program hit-tests is the component's own.
    EXPECT_TRUE(pipe->GetContructGraph()->HitTest(QPoint(55, 60)));

    // Each typed component holds the one default entry of its kind.
    ASSERT_EQ(System()->GetCollectTypes()->size(), 1u);
    EXPECT_EQ(collect->GetContructType(), &System()->GetCollectTypes()->front());
    ASSERT_EQ(System()->GetWaterTankTypes()->size(), 1u);
    EXPECT_EQ(tank->GetContructType(), &System()->GetWaterTankTypes()->front());
    EXPECT_EQ(tank->GetContructType()->RefCount, 1);
    EXPECT_EQ(pipe->GetContructType(), &System()->GetWaterPipeTypes()->front());
    EXPECT_EQ(pump->GetContructType(), &System()->GetWaterPumpTypes()->front());
    EXPECT_EQ(heat->GetContructType(), &System()->GetWaterAssistHeatTypes()->front());
    EXPECT_NE(collect->GetContructType()->ID, 0);

    // Collector and pipe feed each other; the tank's collector side is the pipe.
    EXPECT_EQ(collect->GetPreConnect(), pipe);
    EXPECT_EQ(pipe->GetPreConnect(), collect);
    EXPECT_EQ(tank->GetPreColConnect(), pipe);
    EXPECT_EQ(tank->GetPreLoadConnect(), nullptr);
}

TEST_F(TemplateReader, LoadingTwiceReplacesTheComponentsAndAddsNoSecondType)
{
    const QString path = WriteTemplate(kAllKinds);
    ASSERT_TRUE(LoadSystemFormXMLFile(path));
    const int firstTypeId = System()->GetCollectTypes()->front().ID;
    ASSERT_TRUE(LoadSystemFormXMLFile(path));

    EXPECT_EQ(Components().size(), 8u);
    EXPECT_EQ(System()->GetCollectTypes()->size(), 1u);
    EXPECT_EQ(System()->GetWaterTankTypes()->size(), 1u);
    EXPECT_EQ(System()->GetWaterPipeTypes()->size(), 1u);
    EXPECT_EQ(System()->GetWaterPumpTypes()->size(), 1u);
    EXPECT_EQ(System()->GetWaterAssistHeatTypes()->size(), 1u);
    EXPECT_EQ(System()->GetCollectTypes()->front().ID, firstTypeId);
    // The links point at the second load's components.
    auto* collect = dynamic_cast<CSolarConstructCollect*>(ById(1));
    ASSERT_TRUE(collect);
    EXPECT_EQ(collect->GetPreConnect(), ById(3));
}

TEST_F(TemplateReader, CollectorsComeFirstWhateverTheDocumentOrder)
{
    ASSERT_TRUE(LoadSystemFormXMLFile(WriteTemplate(
        Document("<Collect id=\"1\"/><Pipe id=\"3\"/><Collect id=\"2\"/>"))));
    const std::vector<CSolarConstruct*> all = Components();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->GetConstructId(), 1);
    EXPECT_EQ(all[1]->GetConstructId(), 2);
    EXPECT_EQ(all[2]->GetKind(), ContructKindWaterPipe);
}

TEST_F(TemplateReader, OnlyTheExactJiReTextMakesTheCollectorLoop)
{
    struct Case
    {
        QByteArray circle;
        CircleUse use;
    };
    const Case cases[] = {
        {"<CircleType>JiRe</CircleType>", CircleUseJiRe},   {"<CircleType>jire</CircleType>", CircleUseGongRe},
        {"<CircleType> JiRe</CircleType>", CircleUseGongRe}, {"<CircleType>JiRe </CircleType>", CircleUseGongRe},
        {"<CircleType>GongRe</CircleType>", CircleUseGongRe}, {"", CircleUseGongRe},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadSystemFormXMLFile(WriteTemplate(
            Document("<Pipe id=\"1\">" + c.circle + "</Pipe><Pump id=\"2\">" + c.circle + "</Pump>"))));
        auto* pipe = dynamic_cast<CSolarConstructWaterPipe*>(ById(1));
        auto* pump = dynamic_cast<CSolarConstructWaterPump*>(ById(2));
        ASSERT_TRUE(pipe && pump) << c.circle.constData();
        EXPECT_EQ(pipe->GetContructPipeUse(), c.use) << c.circle.constData();
        EXPECT_EQ(pump->GetContructPumpUse(), c.use) << c.circle.constData();
    }
}

TEST_F(TemplateReader, OutlineEndsAtAPositionWithoutFourPoints)
{
    const QByteArray three = "<Position><Point><X>1</X><Y>1</Y></Point><Point><X>2</X><Y>1</Y></Point>"
                             "<Point><X>2</X><Y>2</Y></Point></Position>";
    QByteArray outline = Outline({QRect(0, 0, 10, 10), QRect(20, 0, 10, 10), QRect(40, 0, 10, 10)});
    // The third good position comes after the broken one and is not read.
    const int third = outline.lastIndexOf("<Position>");
    outline.insert(third, three);
    ASSERT_TRUE(LoadSystemFormXMLFile(WriteTemplate(Document("<Collect id=\"1\">" + outline + "</Collect>"))));
    ASSERT_EQ(Components().size(), 1u);
    EXPECT_EQ(Components()[0]->GetGraph().GetQuadrilaterals().size(), 2u);
}

TEST_F(TemplateReader, MissingPartsReadAsNothing)
{
    // No id, no outline, no handles, no label box, no links.
    ASSERT_TRUE(LoadSystemFormXMLFile(WriteTemplate(
        Document("<Collect/><Pipe><ConstructIDFrom>0</ConstructIDFrom></Pipe><WaterTank/><Valve id=\"5\"/>"))));
    const std::vector<CSolarConstruct*> all = Components();
    ASSERT_EQ(all.size(), 3u);
    for (CSolarConstruct* c : all) {
        EXPECT_EQ(c->GetConstructId(), 0);
        EXPECT_TRUE(c->GetContructName().isEmpty());
        EXPECT_TRUE(c->GetGraph().GetQuadrilaterals().empty());
        EXPECT_TRUE(c->GetGraph().GetGratingPoints().empty());
        EXPECT_EQ(c->GetGraph().GetTextPoint(), QRect(QPoint(0, 0), QPoint(0, 0)));
    }
    // Id 0 names nothing, although every component carries it.
    EXPECT_EQ(dynamic_cast<CSolarConstructCollect*>(all[0])->GetPreConnect(), nullptr);
    EXPECT_EQ(dynamic_cast<CSolarConstructWaterTank*>(all[1])->GetPreColConnect(), nullptr);
    EXPECT_EQ(dynamic_cast<CSolarConstructWaterPipe*>(all[2])->GetPreConnect(), nullptr);
}

TEST_F(TemplateReader, TheFirstOfTwoNamesIsRead)
{
    ASSERT_TRUE(LoadSystemFormXMLFile(WriteTemplate(Document("<Penstock id=\"1\"><Name>甲</Name><Name>乙</Name></Penstock>"))));
    ASSERT_EQ(Components().size(), 1u);
    EXPECT_EQ(Components()[0]->GetContructName(), u"甲"_s);
}

TEST_F(TemplateReader, LinksNameTheFirstComponentWithTheIdAndOnlyPipesFeedCollectorsAndTanks)
{
    ASSERT_TRUE(LoadSystemFormXMLFile(WriteTemplate(Document(
        "<Collect id=\"1\"><ConstructIDFromPipe>8</ConstructIDFromPipe></Collect>"
        "<WaterTank id=\"8\"><ConstructIDFromPipeFromCollect>4</ConstructIDFromPipeFromCollect>"
        "  <ConstructIDFromPipeFromLoad>5</ConstructIDFromPipeFromLoad>"
        "  <ConstructIDToPipeToLoad>4</ConstructIDToPipeToLoad></WaterTank>"
        "<Pipe id=\"4\"><Name>first</Name><ConstructIDFrom>8</ConstructIDFrom></Pipe>"
        "<Pipe id=\"4\"><Name>second</Name><ConstructIDFrom>77</ConstructIDFrom></Pipe>"
        "<Pipe id=\"5\"><ConstructIDFrom>9</ConstructIDFrom></Pipe>"
        "<Pump id=\"9\"/>"))));
    auto* collect = dynamic_cast<CSolarConstructCollect*>(ById(1));
    auto* tank = dynamic_cast<CSolarConstructWaterTank*>(ById(8));
    ASSERT_TRUE(collect && tank);
    const std::vector<CSolarConstruct*> all = Components();
    auto* first = dynamic_cast<CSolarConstructWaterPipe*>(all[2]);
    auto* second = dynamic_cast<CSolarConstructWaterPipe*>(all[3]);
    auto* load = dynamic_cast<CSolarConstructWaterPipe*>(all[4]);
    ASSERT_TRUE(first && second && load);
    ASSERT_EQ(first->GetContructName(), u"first"_s);

    // A tank cannot be a collector's feed.
    EXPECT_EQ(collect->GetPreConnect(), nullptr);
    EXPECT_EQ(tank->GetPreColConnect(), first);
    EXPECT_EQ(tank->GetPreLoadConnect(), load);
    // Links go by id: both pipes 4 take the one link that resolves.
    EXPECT_EQ(first->GetPreConnect(), tank);
    EXPECT_EQ(second->GetPreConnect(), tank);
    // A pipe may be fed by any kind.
    EXPECT_EQ(load->GetPreConnect(), ById(9));
}

// What the system held before a failed load.
void HoldOneComponent(CSolarSystem* system)
{
    auto* valve = new CSolarConstructPenstock;
    valve->SetConstructId(42);
    system->AddContruct(valve);
}

TEST_F(TemplateReader, AMissingFileLeavesTheSystemAsItWas)
{
    HoldOneComponent(System());
    MessageRecorder recorder;
    EXPECT_FALSE(LoadSystemFormXMLFile(MakeScratchFolder() + u"/none.xml"_s));
    ASSERT_EQ(Components().size(), 1u);
    EXPECT_EQ(Components()[0]->GetConstructId(), 42);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(TemplateReader, AFileThatCannotBeParsedIsShownAndLeavesTheSystemAsItWas)
{
    HoldOneComponent(System());
    const QString path = WriteTemplate("<SolarSystem><Constructs><Collect id=\"1\"></Constructs>");
    MessageRecorder recorder;
    EXPECT_FALSE(LoadSystemFormXMLFile(path));
    ASSERT_EQ(Components().size(), 1u);
    EXPECT_EQ(Components()[0]->GetConstructId(), 42);
    EXPECT_TRUE(System()->GetCollectTypes()->empty());
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_TRUE(recorder.messages()[0].text.contains(path));
}

TEST_F(TemplateReader, ATemplateWithoutComponentsLeavesNone)
{
    const QByteArray cases[] = {
        "<SolarSystem><Other/></SolarSystem>",
        "<SolarSystem><Constructs/></SolarSystem>",
        "<SolarSystem><Constructs><Valve id=\"1\"/></Constructs></SolarSystem>",
    };
    for (const QByteArray& xml : cases) {
        HoldOneComponent(System());
        EXPECT_TRUE(LoadSystemFormXMLFile(WriteTemplate(xml))) << xml.constData();
        EXPECT_TRUE(Components().empty()) << xml.constData();
    }
}

TEST_F(TemplateReader, ResultTellsWhetherTheTemplateHeldACollector)
{
    struct Case
    {
        QByteArray constructs;
        bool result;
        std::size_t components;
    };
    const Case cases[] = {
        {"<Collect id=\"1\"/>", true, 1},
        {"<Pipe id=\"1\"/><WaterTank id=\"2\"/>", false, 2},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        CPropExchangeXML exchange(u"SolarSystem"_s);
        ASSERT_EQ(exchange.LoadFromFile(WriteTemplate(Document(c.constructs)), 1), 1);
        {
            SolarXmlReadSolarSystem reader;
            CPropDataExchangeSection constructs(exchange.GetSection(u"Constructs"_s, 1));
            EXPECT_EQ(reader.doPropExchange(constructs.get()), c.result) << c.constructs.constData();
            EXPECT_EQ(reader.GetReadConstructs().size(), c.components);
        }
        exchange.Release();
        EXPECT_EQ(Components().size(), c.components);
    }
}

} // namespace
