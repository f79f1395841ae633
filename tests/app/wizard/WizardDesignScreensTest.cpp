#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "wizard/DialogCollectorParaCalSpace.h"
#include "wizard/DialogCollectorParaCalSpaceTimeAdd.h"
#include "wizard/DialogPipeQgDesignGongRe.h"
#include "wizard/DialogPipeQgDesignGongReWS.h"
#include "wizard/DialogPipeQgDesignGongReWSAdd.h"
#include "wizard/DialogPipgDesignJiRe.h"
#include "wizard/DialogPipgQgDesignGongReKh.h"
#include "wizard/DialogSchemeIICollectAreaDesign.h"
#include "wizard/DialogWaterTankJiReAreaDesign.h"

#include <QAbstractButton>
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
};

TESMORA_APP_TEST(WizardDesignScreensTest);

#include "WizardDesignScreensTest.moc"
