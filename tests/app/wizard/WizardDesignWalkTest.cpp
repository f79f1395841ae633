/*
 * Walks the wizard's pages 4 to 8 on a real program instance and checks each against figures
 * worked out again here or against a second kernel run. The small functions at the top redo the
 * design rules (pipe size, material coefficient, bar height), so a page is not compared with its
 * own arithmetic. Before each test, init resets the scheme control, gives it the default scheme
 * and ten flats, and clicks through to page 4; cleanup waits for the simulation worker before the
 * program goes. Values flow forward: what a page stores in the scheme control on Next is what the
 * following page's expected figures start from. Answers to dialogs and messages are queued before
 * the click that raises them, and cleanup demands that none is left over.
 */
#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/WizardDriver.h"

#include "analysis/ResultChart.h"
#include "analysis/SimulateRunner.h"
#include "database/SolarDataAdoCity.h"
#include "design/DesignTables.h"
#include "design/SolarCalcWeather.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarSystem.h"
#include "platform/Format.h"
#include "shell/MainFrame.h"
#include "shell/TesmoraApp.h"
#include "simulation/SolarSimulationCal.h"
#include "simulation/SolarSimulationResult.h"
#include "views/TesmoraView.h"
#include "wizard/DialogCollectorParaCalSpace.h"
#include "wizard/DialogSchemeIICollectAreaDesign.h"
#include "wizard/DialogSchemeIIPipePage.h"
#include "wizard/DialogSchemeIIPumpPage.h"
#include "wizard/DialogWaterTankJiReAreaDesign.h"
#include "wizard/FormViewSchemeIIAnalyseResult.h"
#include "wizard/FormViewSchemeIIHeatCollectorPara.h"
#include "wizard/FormViewSchemeIIPipe.h"
#include "wizard/FormViewSchemeIIPump.h"
#include "wizard/FormViewSchemeIIWaterTankJiRe.h"
#include "wizard/FormViewSchemeIIWaterUsingState.h"
#include "wizard/WizardCalc.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

using AppTest::Control;
using AppTest::Kernel;

namespace {

// Full double precision, used for pipe speeds and the tank's diameter. The tilt is worked out with
// 3.14159265 instead, and the two must not be exchanged: they differ by about one part in a
// billion, more than QCOMPARE allows for doubles.
constexpr double kPi = 3.141592653589793;

// The nominal size a flow (L/s) needs by hand: the first row of the
// design table in which 4 q / (pi d^2) does not exceed its maximum speed,
// else the last; and that speed.
std::pair<PipeDiameterTable::Rel, double> HandBestSize(double flow)
{
    // The table must have at least one row, as the last one is taken before the search. Its order
    // decides the result, because the first row that fits wins.
    PipeDiameterTable table;
    Kernel()->GetAdoCity()->GetPipeDiameterTable(table);
    PipeDiameterTable::Rel chosen = table.Rows.back();
    for (const PipeDiameterTable::Rel& row : table.Rows) {
        const double d = row.InnerDiameter / 1000.0;
        // Flow in L/s and diameter in mm are both brought to metres. 0.5 L/s through an inner
        // diameter of 25 mm gives 4 * 0.0005 / (pi * 0.025 * 0.025), about 1.02 m/s; the row is
        // taken if its SpeedMax is at least that.
        if (4.0 * flow / 1000.0 / (kPi * d * d) <= row.SpeedMax) {
            chosen = row;
            break;
        }
    }
    // Worked out again from the row chosen, so the speed also belongs to the last row when no row
    // fits and may then exceed that row's SpeedMax.
    const double d = chosen.InnerDiameter / 1000.0;
    return {chosen, 4.0 * flow / 1000.0 / (kPi * d * d)};
}

// The coefficient of a pipe material in the design table: its row, else
// the "默认" row.
double HandCh(const QString& material)
{
    std::list<NodeCh> rows;
    Kernel()->GetAdoCity()->GetCh(rows);
    // Three steps of fallback: an exact material match returns at once, else the "默认" row counts,
    // else the last row. An empty table gives 0.
    double fallback = rows.empty() ? 0.0 : rows.back().Ch;
    for (const NodeCh& row : rows) {
        if (row.Material == material)
            return row.Ch;
        if (row.Material == u"默认"_s)
            fallback = row.Ch;
    }
    return fallback;
}

// The library's scheme of the default project, as page 2 hands it over.
CSolarSchemeContext DefaultScheme()
{
    std::list<CSolarSchemeContext> schemes;
    Kernel()->GetAdoCity()->GetSolarSchemeList(schemes);
    // The name in the scheme control picks the scheme, so the control has to be reset before the
    // call and not after. A name the library does not have gives the first scheme, and an empty
    // library gives a context without a name, which init refuses.
    for (const CSolarSchemeContext& scheme : schemes) {
        if (scheme.Name == Control()->GetSchemeContext()->Name)
            return scheme;
    }
    return schemes.empty() ? CSolarSchemeContext() : schemes.front();
}

// Picks text in combo as one choice of the user: the entry becomes
// current and the list says it was activated.
bool PickOnce(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    // Setting the index from code makes Qt send currentIndexChanged but not activated, which it
    // keeps for choices of the user. The signal is therefore sent by hand, also when the entry was
    // current already.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

double Bar(SolarSimulationResultTotal* result)
{
    return std::trunc(result->CalSolarFraction() * 1000.0) / 10.0;
}

} // namespace

// Wizard pages 4 to 8 on the default project with one user group, driven
// as a user does and checked against hand calculations and the kernel.
class WizardDesignWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The program comes first because the prompts and the frame used by the tests belong to
        // it.
        m_program = std::make_unique<AppTest::WizardProgram>();
        QVERIFY(m_program->started());
        m_prompts = &m_program->prompts();
        *Control() = CSolarSchemeControl();
        const CSolarSchemeContext scheme = DefaultScheme();
        QVERIFY(!scheme.Name.isEmpty());
        // The groups are set after LoadFromContext so that nothing loaded from the scheme replaces
        // the ten flats; the tank volume on page 5 counts on their water use.
        Control()->SetSchemeContext(scheme);
        Control()->LoadFromContext(scheme);
        Control()->SetUsingWaterEquitmentInfos({AppTest::TenFlats()});
        // The first collector faces 20 degrees west of south at 35 degrees.
        CSolarConstructCollect* collect = Kernel()->GetSolarSystem()->FindContructCollect().front();
        // These two angles are the 35 and 20 handed to HandCollectorArea, and the 35 returns in
        // the roof area and the row height. Change them here and those figures have to change too.
        collect->SetParam_S_UserDefined(35.0);
        collect->SetParam_aT_UserDefined(20.0);
        m_frame = m_program->frame();
        m_frame->resize(1100, 760);
        QVERIFY(AppTest::ShowActive(m_frame));
        // Into the wizard at the hot-water page, then Next.
        ShowWizardParamPage();
        // Pages 1 and 2 are passed over, which is why the scheme and the groups had to be put in
        // place by hand. Next is really clicked on page 3, so page 4 is entered the way a user
        // enters it.
        ShowWizardPage(WizardPage::WaterUsingState, false);
        auto* page3 = AppTest::CurrentWizardPage<CFormViewSchemeIIWaterUsingState>(m_frame);
        QVERIFY(page3);
        AppTest::ClickButton(page3, u"下一步"_s);
    }

    void cleanup()
    {
        // The order matters: the worker has to be idle before the program ends, and the prompts
        // are read before m_program, which owns them, is released. A pending count above 0 means
        // that an expected dialog or message never came.
        GetSimulationRunner().WaitForIdle();
        m_program->Exit();
        QCOMPARE(m_prompts->failures(), QStringList());
        QCOMPARE(m_prompts->pending(), 0);
        m_program.reset();
    }

    // From the collector page to the analysis result.
    void walkFromTheCollectorsToTheResult()
    {
        // Page 4: the area estimate on the collector's surface.
        auto* page4 = AppTest::CurrentWizardPage<CFormViewSchemeIIHeatCollectorPara>(m_frame);
        QVERIFY(page4);
        const ConstructTypeCollect collector = page4->GetChosenCollector();
        QVERIFY(collector.dWidth > 0.0 && collector.dHeight > 0.0);
        QCOMPARE(page4->GetSizeEdit()->text(), Format("%g * %g", collector.dWidth, collector.dHeight));
        // The larger of two hand estimates, with 4 and 10 as first argument, is cut to two
        // decimals because the page's field is compared as text.
        const double opening = CutToDecimals(
            std::max(AppTest::HandCollectorArea(4, 35, 20), AppTest::HandCollectorArea(10, 35, 20)), 2);
        QVERIFY(opening > 0.0);
        // The answer is queued first because the dialog is dealt with while the click is still
        // being handled. The Yes is meant for the message that goes with taking over the area.
        m_prompts->AnswerDialog([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), u"集热器面积估算"_s);
            static_cast<CDialogSchemeIICollectAreaDesign&>(dialog).GetOkButton()->click();
        });
        m_prompts->AnswerMessage(MessageResult::Yes);
        AppTest::ClickButton(page4, u"集热面积设计方案"_s);
        // The dialog took the activation from the frame. Typing and the focusWidget checks further
        // down need the frame to have it back.
        QVERIFY(AppTest::GiveFocus(m_frame));
        QCOMPARE(page4->GetDesignAreaEdit()->text(), WizardCalc::GText(opening));
        // Collectors to cover it, rounded up; the array; the roof.
        const double count = std::ceil(opening * 1000000.0 / (collector.dWidth * collector.dHeight));
        QCOMPARE(page4->GetCountEdit()->text(), WizardCalc::GText(count));
        // The array is as near to a square as whole rows allow, with the remainder in a row of its
        // own. 6 collectors give "2 * 3", and 7 give "2 * 3, 1".
        const int rows = int(std::sqrt(count));
        const int perRow = int(count) / rows;
        const int rest = int(count) % rows;
        QCOMPARE(page4->GetArrayEdit()->text(),
                 rest ? Format("%d * %d, %d", rows, perRow, rest) : Format("%d * %d", rows, perRow));
        // The shorter pi is needed here: TiltRad is compared with this value below, and the full
        // constant would miss it.
        const double tilt = 35.0 * 3.14159265 / 180.0;
        // Each collector takes its width projected by the tilt plus 0.523 m, times its height plus
        // 0.5 m. For 5 collectors of 1000 * 2000 at 35 degrees that is 5 * (0.819 + 0.523) * 2.5,
        // about 16.777, shown as 16.77.
        const double roof = count * (collector.dWidth * std::cos(tilt) / 1000.0 + 0.523)
            * (collector.dHeight / 1000.0 + 0.5);
        QCOMPARE(page4->GetRoofAreaEdit()->text(), WizardCalc::GText(std::trunc(roof * 100.0) / 100.0));
        // One collector too few turns the area red; the count comes back.
        AppTest::TypeInto(page4->GetCountEdit(), WizardCalc::GText(count - 1));
        QVERIFY(page4->IsDesignAreaShort());
        QCOMPARE(page4->GetDesignAreaEdit()->palette().color(QPalette::Text), QColor(255, 0, 0));
        AppTest::TypeInto(page4->GetCountEdit(), WizardCalc::GText(count));
        QVERIFY(!page4->IsDesignAreaShort());
        // A count that is no whole number is refused at Next.
        AppTest::TypeInto(page4->GetCountEdit(), u"2.5"_s);
        m_prompts->AnswerMessage(MessageResult::Ok);
        AppTest::ClickButton(page4, u"下一步"_s);
        QCOMPARE(m_prompts->texts().last(), u"【集热器块数】请输入 1 到 100000 之间的整数。"_s);
        QCOMPARE(m_frame->GetCurrentView(), page4);
        // A refusal keeps the page and also puts the cursor into the field at fault. The valid
        // count has to be typed again before Next can work.
        QCOMPARE(QApplication::focusWidget(), page4->GetCountEdit());
        AppTest::TypeInto(page4->GetCountEdit(), WizardCalc::GText(count));
        AppTest::ClickButton(page4, u"下一步"_s);

        const StructCollectorUseInfo& use = Control()->GetCollectorUseInfo();
        // The area the whole collectors really cover, not the estimate: 5 of 1000 * 2000 make 10
        // m2 even if 8.5 were asked for. The tank volume and the loop flow below start from this
        // figure.
        const double actual = count * collector.dWidth * collector.dHeight / 1000000.0;
        QCOMPARE(use.CollectArea, actual);
        QCOMPARE(use.CollectNum, count);
        QCOMPARE(use.TiltRad, tilt);
        QCOMPARE(use.CollectorArray, page4->GetArrayEdit()->text());
        QCOMPARE(Control()->GetCollectAreaRecommend(), actual);
        QVERIFY(Control()->GetConstructTypeCollect().SameType(collector));

        // Page 5: the volume from the day's water and the collector area.
        auto* page5 = AppTest::CurrentWizardPage<CFormViewSchemeIIWaterTankJiRe>(m_frame);
        QVERIFY(page5);
        m_prompts->AnswerDialog([](QDialog& dialog) {
            auto& volume = static_cast<CDialogWaterTankJiReAreaDesign&>(dialog);
            AppTest::TypeInto(volume.GetRatioEdit(), u"50"_s);
            volume.GetOkButton()->click();
        });
        AppTest::ClickButton(page5, u"容积设计参考"_s);
        QVERIFY(AppTest::GiveFocus(m_frame));
        // 1800 L is the day's water of the ten flats and 50 the ratio typed in the dialog. With 10
        // m2 the volume is (1800 + 500) * 0.5 = 1150. It goes through the shown text and back
        // because the tank is later built from what the field reads.
        const double volume = WizardCalc::ReadShown(WizardCalc::GText((1800.0 + actual * 50.0) * 0.5));
        QCOMPARE(page5->GetVolumeEdit()->text(), WizardCalc::GText(volume));
        const double q = volume / 10000.0;
        // One metre of height for each full 10000 L, the plain quotient below that, and no less
        // than 0.1. 25000 L gives 2; 1150 L gives 0.115, shown as "0.1".
        const double height = std::max(std::floor(q) > 0 ? std::floor(q) : q, 0.1);
        QCOMPARE(page5->GetHeightEdit()->text(), Format("%.1f", height));
        QCOMPARE(page5->GetPowerEdit()->text(), u"50"_s);
        QCOMPARE(Control()->GetRatioValue(), 50.0);
        // A volume below 0 is refused.
        AppTest::TypeInto(page5->GetVolumeEdit(), u"-5"_s);
        m_prompts->AnswerMessage(MessageResult::Ok);
        AppTest::ClickButton(page5, u"下一步"_s);
        QCOMPARE(m_prompts->texts().last(), u"【容积】请输入大于 0 的数。"_s);
        QCOMPARE(m_frame->GetCurrentView(), page5);
        // Typing the old volume again has to bring back the old height too, as the tank is checked
        // against the height worked out above.
        AppTest::TypeInto(page5->GetVolumeEdit(), WizardCalc::GText(volume));
        AppTest::ClickButton(page5, u"下一步"_s);
        const ConstructTypeWaterTank& tank = Control()->GetWaterTank();
        // Next reads the height from the field, so the rounded 0.1 counts and not 0.115. The
        // diameter below has to start from the same rounded figure.
        const double shownHeight = WizardCalc::ReadShown(Format("%.1f", height));
        QCOMPARE(tank.Capacity, volume);
        QCOMPARE(tank.dHeight, shownHeight * 1000.0);
        // A cylinder's diameter in mm from litres and metres: 1150 L at 0.1 m is 2000 * sqrt(1.15
        // / (pi * 0.1)), about 3826.5. The outer diameter adds the wall on both sides and 10 mm
        // more.
        const double inner = 2000.0 * std::sqrt(volume / (1000.0 * kPi * shownHeight));
        QVERIFY(std::fabs(tank.InsideDiameter - inner) < 1e-9);
        QVERIFY(std::fabs(tank.OutsideDiameter - (inner + 2.0 * tank.Thickness + 10.0)) < 1e-9);
        QCOMPARE(Control()->GetAssistHeatPower(), 50.0);
        // The energy chosen has two homes, the project's economic parameters and the scheme
        // control, and Next has to write both.
        QCOMPARE(Kernel()->GetParam()->Economic.Energy.EnergyType, page5->GetEnergyCombo()->currentText());
        QCOMPARE(Control()->GetAssistHeatEnergy().EnergyType, page5->GetEnergyCombo()->currentText());

        // Page 6: lengths from the tank, flows, sizes.
        auto* page6 = AppTest::CurrentWizardPage<CFormViewSchemeIIPipe>(m_frame);
        QVERIFY(page6);
        CDialogSchemeIIPipePage* collectorPipe = page6->GetCollectorPage();
        CDialogSchemeIIPipePage* supplyPipe = page6->GetSupplyPage();
        QCOMPARE(page6->GetTabs()->tabText(0), u"集热循环管路"_s);
        QCOMPARE(page6->GetTabs()->tabText(1), u"供热循环管路"_s);
        // The scheme's lengths, else from the tank.
        const double schemeCollector = Control()->GetPipeDiameterTableJiRe().PipeLength;
        const double schemeSupply = Control()->GetPipeDiameterTableGongRe().PipeLength;
        const double collectorLength =
            schemeCollector > 0.0 ? schemeCollector : std::trunc(volume * 0.005 * 100.0) / 100.0;
        const double supplyLength = schemeSupply > 0.0 ? schemeSupply : std::trunc(volume * 0.001 * 100.0) / 100.0;
        QCOMPARE(collectorPipe->GetLengthEdit()->text(), WizardCalc::GText(collectorLength));
        QCOMPARE(supplyPipe->GetLengthEdit()->text(), WizardCalc::GText(supplyLength));
        QCOMPARE(page6->GetTotalLengthLabel()->text(), Format("%.2f 米", collectorLength + supplyLength));
        // The collector loop's flow: the type's flow per m2 times the area.
        const double loopFlow = std::trunc(std::trunc(collector.ColFlow * 100.0) / 100.0
                                           * (std::trunc(actual * 100.0) / 100.0) * 100.0)
            / 100.0;
        QCOMPARE(collectorPipe->GetFlowEdit()->text(), WizardCalc::GText(loopFlow));
        // A supply flow typed picks its size and shows its speed at once.
        page6->GetTabs()->setCurrentIndex(1);
        AppTest::TypeInto(supplyPipe->GetFlowEdit(), u"0.5"_s);
        const auto [size, speed] = HandBestSize(0.5);
        QCOMPARE(supplyPipe->GetDiameterCombo()->currentText(), size.NominalDiameter);
        QCOMPARE(supplyPipe->GetSpeedEdit()->text(), WizardCalc::GText(std::trunc(speed * 100.0) / 100.0));
        // A supply length of 0 is refused with its tab and field.
        AppTest::TypeInto(supplyPipe->GetLengthEdit(), u"0"_s);
        // The total follows while typing and not only at Next: with the supply at 0, the collector
        // loop's length alone remains.
        QCOMPARE(page6->GetTotalLengthLabel()->text(), Format("%.2f 米", collectorLength));
        // Going back to the first tab makes the check meaningful: the page itself has to turn to
        // the supply tab before it can focus the field there.
        page6->GetTabs()->setCurrentIndex(0);
        m_prompts->AnswerMessage(MessageResult::Ok);
        AppTest::ClickButton(page6, u"下一步"_s);
        QCOMPARE(m_prompts->texts().last(), u"供热页面 ——【其他参数】中【设计长度】为0，请输入所需长度"_s);
        QCOMPARE(page6->GetTabs()->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), supplyPipe->GetLengthEdit());
        AppTest::TypeInto(supplyPipe->GetLengthEdit(), u"4.5"_s);
        AppTest::ClickButton(page6, u"下一步"_s);
        // The records are read after Next, when they hold the typed 0.5 and 4.5 with the size
        // found for them. Pages 7 and 8 work from these records and not from the fields of page 6.
        const PersonDesignPipeDiameter supplyRecord = Control()->GetPipeDiameterTableGongRe();
        QCOMPARE(supplyRecord.FlowDesign, 0.5);
        QCOMPARE(supplyRecord.NominalDiameter, size.NominalDiameter);
        QCOMPARE(supplyRecord.InnerDiameter, size.InnerDiameter);
        QCOMPARE(supplyRecord.PipeLength, 4.5);
        QCOMPARE(supplyRecord.FlowSpeed, std::trunc(speed * 100.0) / 100.0);
        const PersonDesignPipeDiameter collectorRecord = Control()->GetPipeDiameterTableJiRe();
        QCOMPARE(collectorRecord.FlowDesign, loopFlow);
        QCOMPARE(collectorRecord.PipeLength, collectorLength);
        // The collector loop was never typed into, so its size has to come from the same rule
        // applied to the flow the page worked out itself.
        QCOMPARE(collectorRecord.NominalDiameter, HandBestSize(loopFlow).first.NominalDiameter);

        // Page 7: the head each pipe needs.
        auto* page7 = AppTest::CurrentWizardPage<CFormViewSchemeIIPump>(m_frame);
        QVERIFY(page7);
        CDialogSchemeIIPumpPage* supplyPump = page7->GetSupplyPage();
        CDialogSchemeIIPumpPage* collectorPump = page7->GetCollectorPage();
        const double height21 = Control()->GetRoofInfo().Height;
        // The material's coefficient, the stored inner diameter, flow and length and the roof
        // height go into the head. The supply takes 1.3 where the collector loop takes 1.03. The
        // result has to exceed the height alone, or the pipe's own resistance would be missing.
        const double supplyHead =
            AppTest::HandPumpHead(HandCh(Control()->GetConstructTypeWaterPipeGongRe().StrPipeMaterial),
                                  size.InnerDiameter, 0.5, 4.5, 1.3, height21);
        QVERIFY(supplyHead > height21);
        QCOMPARE(supplyPump->GetDesignFlowEdit()->text(), u"0.5"_s);
        QCOMPARE(supplyPump->GetReferenceHeadEdit()->text(), WizardCalc::GText(supplyHead));
        const double collectorHead =
            AppTest::HandPumpHead(HandCh(Control()->GetConstructTypeWaterPipeJiRe().StrPipeMaterial),
                                  collectorRecord.InnerDiameter, loopFlow, collectorLength, 1.03, height21);
        QCOMPARE(collectorPump->GetReferenceHeadEdit()->text(), WizardCalc::GText(collectorHead));
        // A rated power that is no number is refused.
        QLineEdit* power = supplyPump->GetFigureEdit(CDialogSchemeIIPumpPage::RatedPower);
        const QString powerText = power->text();
        // The rated power sits on the second tab, which has to be shown before its field can be
        // typed into.
        page7->GetTabs()->setCurrentIndex(1);
        AppTest::TypeInto(power, u"x"_s);
        m_prompts->AnswerMessage(MessageResult::Ok);
        AppTest::ClickButton(page7, u"下一步"_s);
        QCOMPARE(m_prompts->texts().last(), u"【额定功率】请输入大于 0 的数。"_s);
        QCOMPARE(m_frame->GetCurrentView(), page7);
        // An arbitrary valid figure that is looked up in the scheme control after Next, to show
        // that the typed power was stored.
        AppTest::TypeInto(power, u"250"_s);

        // Page 8: the run on the worker, the event loop answering; the
        // page's controls are off until its end.
        int ticks = 0;
        bool offDuringRun = true;
        QTimer ticker;
        // The lambda works on locals of this function. The timer is declared after them and so
        // ends before them. The page is looked up at each tick because it may not exist yet, and
        // one tick that finds a control enabled during the run leaves offDuringRun false for good.
        connect(&ticker, &QTimer::timeout, this, [&] {
            ++ticks;
            if (auto* page8 = GetWizardPage<CFormViewSchemeIIAnalyseResult>()) {
                if (GetSimulationRunner().IsRunning())
                    offDuringRun = offDuringRun && !page8->GetPrevButton()->isEnabled()
                        && !page8->GetFinishButton()->isEnabled() && !page8->GetReportButton()->isEnabled()
                        && !page8->GetPeriodCombo()->isEnabled();
            }
        });
        // Started before the click because the click itself starts the run. Ticks can only be
        // counted if the event loop goes on being served.
        ticker.start(1);
        AppTest::ClickButton(page7, u"下一步"_s);
        QCOMPARE(Control()->GetTypeWaterPumpGongRe().RatingPower, 250.0);
        auto* page8 = AppTest::CurrentWizardPage<CFormViewSchemeIIAnalyseResult>(m_frame);
        QVERIFY(page8);
        // Next has to come back with the run still going; a page that calculated inside the click
        // would be idle by now.
        QVERIFY(GetSimulationRunner().IsRunning());
        GetSimulationRunner().WaitForIdle();
        ticker.stop();
        QVERIFY(ticks > 0);
        QVERIFY(offDuringRun);
        QVERIFY(page8->GetPrevButton()->isEnabled());
        QVERIFY(Kernel()->GetSimulationCal()->IsResultValid());
        // The design reached the project.
        CSolarConstructCollect* collect = Kernel()->GetSolarSystem()->FindContructCollect().front();
        // The tilt can pass through radians made with the shorter pi, which moves 35 degrees by
        // some 4e-8, so it is compared with a margin. The area was not set by init, so it has to
        // come from the design.
        QVERIFY(std::fabs(collect->GetParam_S_UserDefined() - 35.0) < 1e-6);
        QCOMPARE(collect->GetParam_Area_UserDefined(), actual);

        // The bars are a kernel run's of the same project.
        const std::vector<double> bars = page8->GetBarValues();
        QCOMPARE(page8->GetPeriodCombo()->currentText(), u"月份"_s);
        QCOMPARE(page8->GetBarLabels().size(), 12);
        QCOMPARE(page8->GetBarLabels().front(), u"1月"_s);
        QCOMPARE(page8->GetBarLabels().back(), u"12月"_s);
        Kernel()->GetSimulationCal()->Dirty();
        Kernel()->GetSimulationCal()->RunSimulationCalculation();
        auto* total = Kernel()->GetSimulationCal()->GetSimulateResultTotal();
        QCOMPARE(bars.size(), size_t(12));
        // Months count from 1 and bars from 0. The year's total is checked to be above 0 as well,
        // since a run that yields nothing would match itself in every month.
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(bars[month - 1], Bar(total->GetMonthResult(month)));
        QVERIFY(Bar(total->GetYearResult()) > 0.0);

        QVERIFY(AppTest::ChooseComboText(page8->GetPeriodCombo(), u"季度"_s));
        QCOMPARE(page8->GetBarLabels(), (QStringList{u"春季"_s, u"夏季"_s, u"秋季"_s, u"冬季"_s}));
        // Quarters count from 1 too, so the second bar, "夏季", is quarter 2.
        QCOMPARE(page8->GetBarValues()[1], Bar(total->GetQuarterResult(2)));
        QVERIFY(AppTest::ChooseComboText(page8->GetPeriodCombo(), u"年"_s));
        QCOMPARE(page8->GetBarLabels(), QStringList{u"年"_s});
        QCOMPARE(page8->GetBarValues(), std::vector<double>{Bar(total->GetYearResult())});
        QCOMPARE(page8->GetChart()->GetDescription().axisX.title, u"年"_s);

        // "生成报告书" asks the frame for the report, which asks whether to
        // open it.
        m_frame->ClearScreenRequests();
        m_prompts->AnswerMessage(MessageResult::No);
        AppTest::ClickButton(page8, u"生成报告书"_s);
        // The requests were cleared just before, so exactly one proves that the button asked once
        // and that the request is its own.
        QCOMPARE(m_frame->GetScreenRequests().size(), size_t(1));
        QCOMPARE(m_frame->GetScreenRequests().front().screen, u"OnReport"_s);
        QCOMPARE(m_prompts->questions().back().text, u"是否立刻用word打开报告？"_s);

        // Back to page 7: the chart goes, the list reads 月份.
        AppTest::ClickButton(page8, u"上一步"_s);
        QCOMPARE(m_frame->GetCurrentView(), page7);
        // Leaving page 8 empties it, so that figures of a design about to change are not shown as
        // current.
        QVERIFY(page8->GetBarValues().empty());
        QCOMPARE(page8->GetPeriodCombo()->currentText(), u"月份"_s);

        // Next once more runs again; "结束" leaves for the main view.
        AppTest::ClickButton(page7, u"下一步"_s);
        GetSimulationRunner().WaitForIdle();
        // The same page object is filled a second time, and the run answers to the design as page
        // 7 stored it again.
        QCOMPARE(page8->GetBarValues().size(), size_t(12));
        AppTest::ClickButton(page8, u"结束"_s);
        QCOMPARE(m_frame->GetCurrentView(), m_frame->GetMainView());
        QVERIFY(m_frame->GetMenuBar()->isEnabled());
        QVERIFY(page8->GetBarValues().empty());
    }

    // Another collector of another size asks first; No keeps the one
    // chosen. The position dialog's spacings come back to the page.
    void collectorChoiceAndPosition()
    {
        auto* page4 = AppTest::CurrentWizardPage<CFormViewSchemeIIHeatCollectorPara>(m_frame);
        QVERIFY(page4);
        QCOMPARE(page4->GetTypeCombo()->currentText(), u"平板型"_s);
        const ConstructTypeCollect before = page4->GetChosenCollector();
        // The choice depends on the collector in place, so that the size really changes; with an
        // equal size the question under test would not be due.
        const QString other = before.dWidth == 1250.0 ? u"典型产品 平板 1000×2000"_s : u"典型产品 平板 1250×2000"_s;
        m_prompts->AnswerMessage(MessageResult::No);
        QVERIFY(PickOnce(page4->GetModelCombo(), other));
        QCOMPARE(m_prompts->texts().last(), u"集热器尺寸改变，根据设计面积，集\n热器块数已做调整！"_s);
        // By the time the question appears, the list already reads the new model. No has to
        // restore the list as well as the collector.
        QVERIFY(page4->GetChosenCollector().SameType(before));
        QCOMPARE(page4->GetModelCombo()->currentText(), before.Manufacturer);

        m_prompts->AnswerMessage(MessageResult::Yes);
        QVERIFY(PickOnce(page4->GetModelCombo(), other));
        const ConstructTypeCollect chosen = page4->GetChosenCollector();
        QCOMPARE(chosen.Manufacturer, other);
        QCOMPARE(page4->GetSizeEdit()->text(), Format("%g * %g", chosen.dWidth, chosen.dHeight));
        // The count for the design area kept in the scheme.
        const double area = Control()->GetCollectAreaRecommend();
        QCOMPARE(page4->GetCountEdit()->text(),
                 WizardCalc::GText(std::ceil(area * 1000000.0 / (chosen.dWidth * chosen.dHeight) - 1e-12)));

        // An evacuated-tube type shows its own picture.
        const QImage flat = page4->GetPicture()->pixmap().toImage();
        m_prompts->AnswerMessage(MessageResult::Yes);
        QVERIFY(PickOnce(page4->GetTypeCombo(), u"全玻璃真空管型"_s));
        QVERIFY(page4->GetPicture()->pixmap().toImage() != flat);

        // The position dialog gets the front row's height from the tilt.
        double height = -1.0;
        m_prompts->AnswerDialog([&](QDialog& dialog) {
            auto& spacing = static_cast<CDialogCollectorParaCalSpace&>(dialog);
            height = spacing.GetHeight();
            AppTest::TypeInto(spacing.GetPassageEdit(), u"0.8"_s);
            spacing.GetOkButton()->click();
        });
        AppTest::ClickButton(page4, u"集热器位置信息"_s);
        const double length = page4->GetChosenCollector().dHeight;
        // The height of a tilted collector: sin(35 degrees) * 2000 mm is about 1147.15 mm. With
        // the full pi the difference would be near 1e-6 and break the margin of 1e-9, so the
        // shorter constant stays.
        QVERIFY(std::fabs(height - std::sin(35.0 * 3.14159265 / 180.0) * length) < 1e-9);
        QCOMPARE(page4->GetSideSpacingEdit()->text(), u"0.8"_s);
        QCOMPARE(page4->GetRowSpacingEdit()->text(), WizardCalc::GText(Control()->GetCollectorUseInfo().RowSpace));
        QVERIFY(Control()->GetCollectorUseInfo().RowSpace > 0.0);
    }

    // No run when the design cannot be built; results that are not valid
    // leave the chart empty, with a message.
    void resultWithoutRun()
    {
        auto* page4 = AppTest::CurrentWizardPage<CFormViewSchemeIIHeatCollectorPara>(m_frame);
        QVERIFY(page4);
        // Pages 4 to 6 are passed with what they show on entry, which therefore has to be
        // acceptable to each of them. Pages 5 and 6 are taken simply as the current view.
        AppTest::ClickButton(page4, u"下一步"_s);
        AppTest::ClickButton(m_frame->GetCurrentView(), u"下一步"_s);
        AppTest::ClickButton(m_frame->GetCurrentView(), u"下一步"_s);
        auto* page7 = AppTest::CurrentWizardPage<CFormViewSchemeIIPump>(m_frame);
        QVERIFY(page7);
        // Only the building model's file name is changed, on a copy of the context, and only once
        // page 7 is open. The earlier pages thus work with the scheme as it was, and Next on page
        // 7 is the first step to fail.
        CSolarSchemeContext broken = *Control()->GetSchemeContext();
        broken.FileNameBuildModel = u"missing.xml"_s;
        Control()->SetSchemeContext(broken);
        m_prompts->AnswerMessage(MessageResult::Ok);
        AppTest::ClickButton(page7, u"下一步"_s);
        QVERIFY(m_prompts->texts().last().startsWith(u"读取建筑模型失败"_s));
        // Page 8 is shown although nothing ran. Its controls have to be enabled, since no run will
        // end and enable them later.
        auto* page8 = AppTest::CurrentWizardPage<CFormViewSchemeIIAnalyseResult>(m_frame);
        QVERIFY(page8);
        QVERIFY(!GetSimulationRunner().IsRunning());
        QVERIFY(page8->GetPrevButton()->isEnabled());
        QVERIFY(page8->GetBarValues().empty());

        m_prompts->AnswerMessage(MessageResult::Ok);
        // Called directly to stand for a run that ended without valid results, which cannot be
        // brought about from the pages here.
        page8->OnSimulateEnd(false);
        QCOMPARE(m_prompts->texts().last(), u"没有有效的模拟结果"_s);
        QVERIFY(page8->GetBarValues().empty());
        QVERIFY(page8->GetFinishButton()->isEnabled());
    }

    // Going back: page 5 to 4 keeps page 4; page 7 to 6 shows the stored
    // pipes; the exit button of page 4 asks.
    void goingBack()
    {
        auto* page4 = AppTest::CurrentWizardPage<CFormViewSchemeIIHeatCollectorPara>(m_frame);
        QVERIFY(page4);
        // An area typed by hand and not taken from the dialog; it also has to yield a count, or
        // Next would be refused.
        AppTest::TypeInto(page4->GetDesignAreaEdit(), u"8"_s);
        QVERIFY(page4->GetCount() > 0.0);
        AppTest::ClickButton(page4, u"下一步"_s);
        auto* page5 = AppTest::CurrentWizardPage<CFormViewSchemeIIWaterTankJiRe>(m_frame);
        QVERIFY(page5);
        AppTest::ClickButton(page5, u"上一步"_s);
        QCOMPARE(m_frame->GetCurrentView(), page4);
        QCOMPARE(page4->GetDesignAreaEdit()->text(), u"8"_s);
        // The pointers to pages 4 and 5 remain good: the wizard shows the same page objects again.
        AppTest::ClickButton(page4, u"下一步"_s);
        AppTest::ClickButton(page5, u"下一步"_s);
        auto* page6 = AppTest::CurrentWizardPage<CFormViewSchemeIIPipe>(m_frame);
        QVERIFY(page6);
        AppTest::TypeInto(page6->GetSupplyPage()->GetFlowEdit(), u"0.8"_s);
        AppTest::ClickButton(page6, u"下一步"_s);
        auto* page7 = AppTest::CurrentWizardPage<CFormViewSchemeIIPump>(m_frame);
        QVERIFY(page7);
        // The flow typed since is forgotten; the stored one shows again.
        AppTest::TypeInto(page6->GetSupplyPage()->GetFlowEdit(), u"1.5"_s);
        AppTest::ClickButton(page7, u"上一步"_s);
        QCOMPARE(m_frame->GetCurrentView(), page6);
        // 0.8 was stored by Next and 1.5 only stood in the field of a page not shown, so going
        // back has to load the stored record and not keep the field.
        QCOMPARE(page6->GetSupplyPage()->GetFlowEdit()->text(), u"0.8"_s);
        // The question is raised from page 6 here, and No has to leave that page in place.
        m_prompts->AnswerMessage(MessageResult::No);
        AppTest::ClickButton(page6, u"退出"_s);
        QCOMPARE(m_prompts->texts().last(), u"向导设计尚未完成，是否返回首页？"_s);
        QCOMPARE(m_frame->GetCurrentView(), page6);
    }

private:
    // Owns everything the two pointers below refer to; they are set anew by each init and mean
    // nothing once this is reset.
    std::unique_ptr<AppTest::WizardProgram> m_program;
    AppTest::ScriptedPrompts* m_prompts = nullptr; // the program's
    CMainFrame* m_frame = nullptr;
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included at the
// end, after the full class definition.
TESMORA_APP_TEST(WizardDesignWalkTest);

#include "WizardDesignWalkTest.moc"
