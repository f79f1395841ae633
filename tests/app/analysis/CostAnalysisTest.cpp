#include "support/AppTestHarness.h"
#include "support/DefaultProject.h"

#include "analysis/DialogCostAnalysis.h"
#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarEntityCollector.h"
#include "model/SolarModel.h"
#include "model/SolarSystem.h"
#include "settings/CatalogueType.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "simulation/SolarEconomyResult.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

CSolarBuilding* Building()
{
    return GetSolarApplication()->GetModel()->GetDesignBuild();
}

CSolarConstructCollect* AddCollector(double area)
{
    auto* collector = new CSolarConstructCollect;
    collector->SetContructName(u"集热器"_s);
    collector->SetParam_Area_UserDefined(area);
    collector->SetParam_CollectNum(5);
    System()->AddContruct(collector);
    return collector;
}

// One tank of 3100, one pump of 3000, one pipe of 20 m at 5 a metre,
// user-defined collectors of 10 m2 at 1000 a m2.
void BuildPricedSystem()
{
    System()->ClearAllConstruct();
    AddCollector(10.0);
    auto* tank = new CSolarConstructWaterTank;
    tank->SetContructType(FindOrAddCatalogueType(*System()->GetWaterTankTypes(), ConstructTypeWaterTank()));
    System()->AddContruct(tank);
    auto* pump = new CSolarConstructWaterPump;
    pump->SetContructType(FindOrAddCatalogueType(*System()->GetWaterPumpTypes(), ConstructTypeWaterPump()));
    System()->AddContruct(pump);
    auto* pipe = new CSolarConstructWaterPipe;
    pipe->SetContructType(FindOrAddCatalogueType(*System()->GetWaterPipeTypes(), ConstructTypeWaterPipe()));
    pipe->SetPipeLength(20000.0);
    System()->AddContruct(pipe);
}

QStringList Column(QTableWidget* grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        texts << grid->item(row, column)->text();
    return texts;
}

} // namespace

// "成本分析".
class CostAnalysisTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(AppTest::LoadDefaultProject());
        Building()->Clear();
    }

    void cleanupTestCase()
    {
        Building()->Clear();
        QVERIFY(AppTest::LoadDefaultProject());
    }

    // The priced system from the menu: its rows, its total, and the same
    // total as the kernel's investment.
    void thePricedSystem()
    {
        BuildPricedSystem();
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        QVERIFY(program.started());
        BuildPricedSystem();
        prompts.AnswerDialog([](QDialog& shown) {
            auto& dialog = dynamic_cast<CDialogCostAnalysis&>(shown);
            QCOMPARE(dialog.windowTitle(), u"成本分析"_s);
            QTableWidget* grid = dialog.GetGrid();
            QStringList headers;
            for (int c = 0; c < grid->columnCount(); ++c)
                headers << grid->horizontalHeaderItem(c)->text();
            QCOMPARE(headers, QStringList({u"构件"_s, u"型号"_s, u"个数"_s, u"价格"_s, u"总价"_s}));
            QCOMPARE(Column(grid, 0), QStringList({u"集热器"_s, u"水箱"_s, u"水泵"_s, u"水管"_s}));
            QCOMPARE(Column(grid, 1), QStringList({u"平板式"_s, u"水箱1"_s, u"300W集热循环泵"_s, u"自定义-DN250"_s}));
            QCOMPARE(Column(grid, 2), QStringList({u"5"_s, u"1"_s, u"1"_s, u"1"_s}));
            QCOMPARE(Column(grid, 3), QStringList({u"1000元/平米"_s, u"3100元/个"_s, u"3000元/个"_s, u"5元/米"_s}));
            QCOMPARE(Column(grid, 4), QStringList({u"10000元"_s, u"3100元"_s, u"3000元"_s, u"100元"_s}));
            QCOMPARE(dialog.GetFooter()->text(), u"总成本：16200 元"_s);
            dialog.grab().save(AppTest::OutputFolder() + u"CostAnalysis.png"_s);
            // Sorting by the total puts the pipe first.
            grid->sortByColumn(4, Qt::AscendingOrder);
            QCOMPARE(grid->item(0, 0)->text(), u"水管"_s);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QVERIFY(program.frame()->ExecuteCommand(CommandId::CostAnalysis));
        QCOMPARE(SolarCalcInvestIncrease(System()), 16200.0);
    }

    // Every user-defined collector component has its row; a tank without a
    // catalogue type shows "未选型号" at 0; money keeps two decimals at
    // most and never an exponent.
    void rowsOfEveryComponent()
    {
        BuildPricedSystem();
        AddCollector(2.5);
        auto* untyped = new CSolarConstructWaterTank;
        System()->AddContruct(untyped);
        System()->GetWaterPipeTypes()->front().Cost = 1234.567;
        const std::vector<CostRow> rows = BuildCostRows();
        QCOMPARE(rows.size(), 6u);
        QCOMPARE(rows[1].construct, u"集热器"_s);
        QCOMPARE(rows[1].total, 2500.0);
        QCOMPARE(rows[3].model, u"未选型号"_s);
        QCOMPARE(rows[3].total, 0.0);
        QCOMPARE(FormatMoney(rows[5].total), u"24691.34"_s);

        struct Case
        {
            double value;
            const char16_t* text;
        };
        const Case cases[] = {{16200.0, u"16200"}, {1234567.0, u"1234567"}, {3100.5, u"3100.5"},
                              {0.125, u"0.13"},    {0.0, u"0"},             {-0.001, u"0"}};
        for (const Case& c : cases)
            QCOMPARE(FormatMoney(c.value), QString::fromUtf16(c.text));
    }

    // Placed catalogue collectors: one row per product, the price per m2
    // beside the cost per collector times the count.
    void placedCollectorsByProduct()
    {
        BuildPricedSystem();
        System()->FindContructCollect().front()->SetIsParamUserDefined(false);
        ConstructTypeCollect flat;
        flat.Cost = 2000.0;
        flat.CostUnit = 900.0;
        flat.TypeFactory = u"F-1"_s;
        ConstructTypeCollect tube = flat;
        tube.Type = u"真空管式"_s;
        tube.Cost = 1500.0;
        tube.TypeFactory = u"T-2"_s;
        for (ConstructTypeCollect* type : {&flat, &tube, &flat}) {
            CSolarEntityCollector collector;
            Building()->AddCollector(collector)->SetType(type);
        }
        const std::vector<CostRow> rows = BuildCostRows();
        QCOMPARE(rows[0].model, u"F-1"_s);
        QCOMPARE(rows[0].count, 2.0);
        QCOMPARE(rows[0].price, 900.0);
        QCOMPARE(rows[0].total, 4000.0);
        QCOMPARE(rows[1].model, u"T-2"_s);
        QCOMPARE(rows[1].total, 1500.0);
        QCOMPARE(rows[2].construct, u"水箱"_s);
        Building()->Clear();
    }

    // Without collectors the list starts with the tanks; without
    // components it is empty at a total of 0.
    void fewerComponents()
    {
        BuildPricedSystem();
        for (CSolarConstructCollect* collector : System()->FindContructCollect()) {
            System()->GetContructList()->remove(collector);
            delete collector;
        }
        QCOMPARE(BuildCostRows().front().construct, u"水箱"_s);

        System()->ClearAllConstruct();
        CDialogCostAnalysis dialog;
        QCOMPARE(dialog.GetGrid()->rowCount(), 0);
        QCOMPARE(dialog.GetFooter()->text(), u"总成本：0 元"_s);
    }
};

TESMORA_APP_TEST(CostAnalysisTest);

#include "CostAnalysisTest.moc"
