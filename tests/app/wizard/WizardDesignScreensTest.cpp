#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "support/WizardDriver.h"

#include "analysis/SimulateRunner.h"
#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "shell/MainFrame.h"
#include "shell/TesmoraApp.h"
#include "wizard/DialogCollectorParaCalSpace.h"
#include "wizard/DialogCollectorParaCalSpaceTimeAdd.h"
#include "wizard/DialogPipeQgDesignGongRe.h"
#include "wizard/DialogPipeQgDesignGongReWS.h"
#include "wizard/DialogPipeQgDesignGongReWSAdd.h"
#include "wizard/DialogPipgDesignJiRe.h"
#include "wizard/DialogPipgQgDesignGongReKh.h"
#include "wizard/DialogSchemeIICollectAreaDesign.h"
#include "wizard/DialogWaterTankJiReAreaDesign.h"
#include "wizard/FormViewSchemeIIAnalyseResult.h"
#include "wizard/FormViewSchemeIIHeatCollectorPara.h"
#include "wizard/FormViewSchemeIIPipe.h"
#include "wizard/FormViewSchemeIIPump.h"
#include "wizard/FormViewSchemeIIWaterTankJiRe.h"
#include "wizard/FormViewSchemeIIWaterUsingState.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every label and button of widget shows its whole text.
void CheckTextsFit(QWidget* widget)
{
    for (QLabel* label : widget->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
            continue;
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                 qPrintable(u"clipped: "_s + label->text()));
    }
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()),
                 qPrintable(u"clipped: "_s + button->text()));
    }
}

// Grabs the frame's current view into the test folder and checks its texts.
void GrabPage(CMainFrame* frame, const QString& name)
{
    QCoreApplication::processEvents();
    QWidget* page = frame->GetCurrentView();
    QVERIFY(page);
    CheckTextsFit(page);
    QVERIFY(page->grab().toImage().save(AppTest::OutputFolder() + u"wizard-page-"_s + name + u".png"_s));
}

} // namespace

// What the user sees of the wizard's design steps; the pictures are left
// in the test folder for people to look at.
class WizardDesignScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::UseDefaultProject();
        *GetSolarApplication()->GetSchemeControl() = CSolarSchemeControl();
        CSolarUsingWaterEquitmentInfo group;
        group.Name = u"住宅"_s;
        group.QuotaLow = 60.0;
        group.TempUse = 50.0;
        group.PeoplePerDoor = 3.0;
        group.DoorCount = 10.0;
        GetSolarApplication()->GetSchemeControl()->SetUsingWaterEquitmentInfos({group});
    }

    void designDialogs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("area") << u"area-estimate"_s;
        QTest::newRow("spacing") << u"row-spacing"_s;
        QTest::newRow("moment") << u"spacing-moment"_s;
        QTest::newRow("tank") << u"tank-volume"_s;
        QTest::newRow("supply flow") << u"supply-flow"_s;
        QTest::newRow("fixtures") << u"fixtures"_s;
        QTest::newRow("fixture add") << u"fixture-add"_s;
        QTest::newRow("kh") << u"kh-table"_s;
        QTest::newRow("collector flow") << u"collector-flow"_s;
    }

    void designDialogs()
    {
        QFETCH(QString, name);
        AppTest::MessageCapture messages;
        const std::map<QString, std::function<std::unique_ptr<QDialog>()>> makers = {
            {u"area-estimate"_s, [] { return std::make_unique<CDialogSchemeIICollectAreaDesign>(); }},
            {u"row-spacing"_s, [] { return std::make_unique<CDialogCollectorParaCalSpace>(573.6, 1000.0); }},
            {u"spacing-moment"_s, [] { return std::make_unique<CDialogCollectorParaCalSpaceTimeAdd>(); }},
            {u"tank-volume"_s, [] { return std::make_unique<CDialogWaterTankJiReAreaDesign>(); }},
            {u"supply-flow"_s, [] { return std::make_unique<CDialogPipeQgDesignGongRe>(); }},
            {u"fixtures"_s,
             [] {
                 return std::make_unique<CDialogPipeQgDesignGongReWS>(
                     GetSolarApplication()->GetSchemeControl()->GetUsingWaterEquitmentInfos().front().SanitaryFixtures);
             }},
            {u"fixture-add"_s, [] { return std::make_unique<CDialogPipeQgDesignGongReWSAdd>(); }},
            {u"kh-table"_s, [] { return std::make_unique<DialogPipgQgDesignGongReKh>(); }},
            {u"collector-flow"_s, [] { return std::make_unique<CDialogPipgDesignJiRe>(); }},
        };
        std::unique_ptr<QDialog> dialog = makers.at(name)();
        QVERIFY(AppTest::ShowActive(dialog.get()));
        QTest::qWait(50);
        CheckTextsFit(dialog.get());
        QVERIFY(dialog->grab().toImage().save(AppTest::OutputFolder() + u"wizard-"_s + name + u".png"_s));
        QCOMPARE(messages.texts(), QStringList());
    }

    // Pages 4 to 8 of the default scheme at the window size of a 1280 x 900
    // screen, page 8 after its run.
    void designPages()
    {
        AppTest::ClearProfile();
        AppTest::UseProgramFolder();
        AppTest::MessageCapture messages;
        auto app = std::make_unique<CTesmoraApp>(QStringList());
        QVERIFY(app->InitInstance());
        CSolarSchemeControl* control = GetSolarApplication()->GetSchemeControl();
        std::list<CSolarSchemeContext> schemes;
        GetSolarApplication()->GetAdoCity()->GetSolarSchemeList(schemes);
        QVERIFY(!schemes.empty());
        const std::list<CSolarUsingWaterEquitmentInfo> groups = control->GetUsingWaterEquitmentInfos();
        control->SetSchemeContext(schemes.front());
        control->LoadFromContext(schemes.front());
        control->SetUsingWaterEquitmentInfos(groups);
        CMainFrame* frame = app->GetMainWnd();
        frame->resize(1240, 820);
        QVERIFY(AppTest::ShowActive(frame));
        ShowWizardParamPage();
        ShowWizardPage(WizardPage::WaterUsingState, false);
        AppTest::ClickButton(frame->GetCurrentView(), u"下一步"_s);
        QVERIFY(qobject_cast<CFormViewSchemeIIHeatCollectorPara*>(frame->GetCurrentView()));
        GrabPage(frame, u"4"_s);
        AppTest::ClickButton(frame->GetCurrentView(), u"下一步"_s);
        QVERIFY(qobject_cast<CFormViewSchemeIIWaterTankJiRe*>(frame->GetCurrentView()));
        GrabPage(frame, u"5"_s);
        AppTest::ClickButton(frame->GetCurrentView(), u"下一步"_s);
        QVERIFY(qobject_cast<CFormViewSchemeIIPipe*>(frame->GetCurrentView()));
        GrabPage(frame, u"6"_s);
        AppTest::ClickButton(frame->GetCurrentView(), u"下一步"_s);
        QVERIFY(qobject_cast<CFormViewSchemeIIPump*>(frame->GetCurrentView()));
        GrabPage(frame, u"7"_s);
        AppTest::ClickButton(frame->GetCurrentView(), u"下一步"_s);
        QVERIFY(qobject_cast<CFormViewSchemeIIAnalyseResult*>(frame->GetCurrentView()));
        GetSimulationRunner().WaitForIdle();
        QTest::qWait(100);
        GrabPage(frame, u"8"_s);
        QCOMPARE(messages.texts(), QStringList());
        app->ExitInstance();
    }
};

TESMORA_APP_TEST(WizardDesignScreensTest);

#include "WizardDesignScreensTest.moc"
