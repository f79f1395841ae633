#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/WizardDriver.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "platform/Format.h"
#include "shell/MainFrame.h"
#include "shell/TesmoraApp.h"
#include "simulation/SolarSimulationCal.h"
#include "wizard/DialogSchemeSearch.h"
#include "wizard/DialogWelcome.h"
#include "wizard/DlgSchemeIIWaterUseAdd.h"
#include "wizard/FormViewScheme.h"
#include "wizard/FormViewSchemeIIHeatCollectorPara.h"
#include "wizard/FormViewSchemeIIParamSetBase.h"
#include "wizard/FormViewSchemeIISelect.h"
#include "wizard/FormViewSchemeIIWaterUsingState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

using AppTest::Kernel;

namespace {

// A new project in the kernel: default parameters and wizard state.
void ResetKernel()
{
    static_cast<CSolarParam&>(*Kernel()->GetParam()) = CSolarParam();
    *Kernel()->GetSchemeControl() = CSolarSchemeControl();
    Kernel()->GetSimulationCal()->Dirty();
}

std::list<CSolarSchemeContext> Library()
{
    std::list<CSolarSchemeContext> schemes;
    Kernel()->GetAdoCity()->GetSolarSchemeList(schemes);
    return schemes;
}

// A building use other than the current one that the library has a
// scheme for, with that scheme.
std::pair<QString, CSolarSchemeContext> OtherBuildUseWithScheme()
{
    const QString current = Kernel()->GetSchemeControl()->GetSchemeContext()->BuildUse;
    for (const CSolarSchemeContext& scheme : Library()) {
        if (scheme.BuildUse != current)
            return {scheme.BuildUse, scheme};
    }
    return {};
}

QString FiveDigits(double value)
{
    return Format("%05d", int(value));
}

} // namespace

// The first three wizard pages driven as a user does, checked against the
// kernel's project and scheme control.
class WizardWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_program = std::make_unique<AppTest::WizardProgram>();
        QVERIFY(m_program->started());
        m_prompts = &m_program->prompts();
        ResetKernel();
        m_frame = m_program->frame();
        m_frame->resize(1000, 700);
    }

    void cleanup()
    {
        m_program->Exit();
        QCOMPARE(m_prompts->failures(), QStringList());
        QCOMPARE(m_prompts->pending(), 0);
        m_program.reset();
    }

    // From the welcome page through location, scheme and hot-water use.
    void walkThroughTheFirstThreePages()
    {
        const auto [province, city] = AppTest::ProvinceWithSecondCity();
        QVERIFY(!city.isEmpty());
        const auto [buildUse, scheme] = OtherBuildUseWithScheme();
        QVERIFY(!buildUse.isEmpty());
        const CSolarParamUsingWater demandBefore = Kernel()->GetParam()->UsingWater;

        auto* start = qobject_cast<CFormViewScheme*>(m_frame->GetStartView());
        QTest::mouseClick(start->GetWelcome()->GetDesignGuideButton(), Qt::LeftButton);
        auto* page1 = AppTest::CurrentWizardPage<CFormViewSchemeIIParamSetBase>(m_frame);
        QVERIFY(page1);
        QVERIFY(!m_frame->GetMenuBar()->isEnabled());

        // Page 1: province, its second city, another building use.
        QVERIFY(AppTest::ChooseComboText(page1->GetProvinceCombo(), province));
        QVERIFY(AppTest::ChooseComboText(page1->GetCityCombo(), city));
        QVERIFY(AppTest::ChooseComboText(page1->GetBuildUseCombo(), buildUse));
        // Results are current before Next, so that Next must undo that.
        Kernel()->GetSimulationCal()->RunSimulationCalculation();
        QVERIFY(Kernel()->GetSimulationCal()->IsResultValid());
        QTest::mouseClick(AppTest::FindButton(page1, u"下一步"_s), Qt::LeftButton);

        TableWeather record;
        QVERIFY(Kernel()->GetAdoCity()->GetCityParams(city, record));
        std::vector<double> transparencies;
        QVERIFY(Kernel()->GetAdoCity()->GetAtmosphericTransparencyList(city, transparencies));
        QVERIFY(transparencies.size() >= 12);
        const CSolarParamWeather& weather = Kernel()->GetParam()->Weather;
        QCOMPARE(weather.Province, province);
        QCOMPARE(weather.City, city);
        QCOMPARE(weather.Longitude, record.Longitude);
        QCOMPARE(weather.Latitude, record.Latitude);
        QCOMPARE(weather.Hht, record.Hht);
        QCOMPARE(weather.Sy, record.Sy);
        QCOMPARE(weather.TYearAverage, record.TYearAverage);
        QCOMPARE(weather.ResourceArea, record.ResourceArea);
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(Kernel()->GetParam()->Environment.GetCN(month), transparencies[month - 1]);
        QCOMPARE(Kernel()->GetSchemeControl()->GetSchemeContext()->BuildUse, buildUse);
        QVERIFY(!Kernel()->GetSimulationCal()->IsResultValid());

        // Page 2: all schemes, then a search by building use and tank volume.
        auto* page2 = AppTest::CurrentWizardPage<CFormViewSchemeIISelect>(m_frame);
        QVERIFY(page2);
        QVERIFY(AppTest::ChooseComboText(page2->GetFilterCombo(), u"显示所有方案"_s));
        QCOMPARE(page2->GetSchemeModel()->rowCount(), int(Library().size()));
        m_prompts->AnswerDialog([&](QDialog& dialog) {
            auto& search = static_cast<CDialogSchemeSearch&>(dialog);
            QVERIFY(AppTest::ChooseComboText(search.GetBuildUseCombo(), buildUse));
            QTest::mouseClick(search.GetTankVolumeButton(), Qt::LeftButton);
            QCOMPARE(search.GetTankVolumeButton()->text(), u"范围"_s);
            QTest::keyClicks(search.GetTankVolumeEdit(),
                             FiveDigits(scheme.TankCapacity - 1) + FiveDigits(scheme.TankCapacity + 1));
            QTest::mouseClick(AppTest::FindButton(&search, u"确定"_s), Qt::LeftButton);
        });
        QTest::mouseClick(AppTest::FindButton(page2, u"方案搜索"_s), Qt::LeftButton);
        const QStandardItemModel* schemes = page2->GetSchemeModel();
        QCOMPARE(schemes->rowCount(), 1);
        QVERIFY(schemes->item(0, 1)->text().startsWith(scheme.Name));
        // Ticking the ticked row leaves it ticked.
        page2->GetSchemeGrid()->setCurrentIndex(schemes->index(0, 3));
        QTest::keyClick(page2->GetSchemeGrid(), Qt::Key_Space);
        QCOMPARE(page2->GetCheckedRow(), 0);
        QTest::mouseClick(AppTest::FindButton(page2, u"下一步"_s), Qt::LeftButton);

        CSolarSchemeControl* control = Kernel()->GetSchemeControl();
        QCOMPARE(control->GetSchemeContext()->Name, scheme.Name);
        QCOMPARE(control->GetSchemeContext()->SystemXMLFile, scheme.SystemXMLFile);
        QCOMPARE(control->GetUsingWaterEquitmentInfos().size(), size_t(1));

        // Page 3: the scheme's group and one added through the quota dialog.
        auto* page3 = AppTest::CurrentWizardPage<CFormViewSchemeIIWaterUsingState>(m_frame);
        QVERIFY(page3);
        QTableWidget* grid = page3->GetGrid();
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), u"用水定额说明"_s);
        QCOMPARE(grid->model()->headerData(5, Qt::Horizontal).toString(), u"用水时间(小时)"_s);
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->item(0, 0)->text(), scheme.UsingWaterInfo.Name);
        QString addedName;
        m_prompts->AnswerDialog([&](QDialog& dialog) {
            auto& quota = static_cast<CDlgSchemeIIWaterUseAdd&>(dialog);
            QCOMPARE(quota.GetBuildUseEdit()->text(), buildUse);
            addedName = quota.GetNameCombo()->currentText();
            AppTest::TypeInto(quota.GetQuotaLowEdit(), u"55"_s);
            QTest::mouseClick(AppTest::FindButton(&quota, u"确定"_s), Qt::LeftButton);
        });
        QTest::mouseClick(AppTest::FindButton(page3, u"添加"_s), Qt::LeftButton);
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->item(1, 0)->text(), addedName);
        QCOMPARE(grid->item(1, 3)->text(), u"0"_s);

        AppTest::TypeIntoCell(grid, 0, 3, u"12"_s);
        AppTest::TypeIntoCell(grid, 0, 4, u"3"_s);
        AppTest::TypeIntoCell(grid, 1, 3, u"7"_s);
        AppTest::TypeIntoCell(grid, 1, 4, u"2.5"_s);
        const double total = scheme.UsingWaterInfo.QuotaLow * 3 * 12 + 55.0 * 2.5 * 7;
        QCOMPARE(page3->GetFooter()->text(), Format("总计用水量：%.1f (L/天)", total));

        QTest::mouseClick(AppTest::FindButton(page3, u"下一步"_s), Qt::LeftButton);
        // Next shows the collector page.
        QVERIFY(AppTest::CurrentWizardPage<CFormViewSchemeIIHeatCollectorPara>(m_frame));
        const auto& groups = control->GetUsingWaterEquitmentInfos();
        QCOMPARE(groups.size(), size_t(2));
        QCOMPARE(groups.front().DoorCount, 12.0);
        QCOMPARE(groups.front().PeoplePerDoor, 3.0);
        QCOMPARE(groups.back().Name, addedName);
        QCOMPARE(groups.back().QuotaLow, 55.0);
        QCOMPARE(groups.back().DoorCount, 7.0);
        QCOMPARE(groups.back().PeoplePerDoor, 2.5);
        QCOMPARE(control->CalcQrdFromEquitmentInfos(), total);
        // The project's demand changes only when the wizard's design is
        // pushed into the project at its end.
        QVERIFY(Kernel()->GetParam()->UsingWater == demandBefore);
    }

private:
    std::unique_ptr<AppTest::WizardProgram> m_program;
    AppTest::ScriptedPrompts* m_prompts = nullptr; // the program's
    CMainFrame* m_frame = nullptr;
};

TESMORA_APP_TEST(WizardWalkTest);

#include "WizardWalkTest.moc"
