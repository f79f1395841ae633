#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "settings/DialogRoofAreaDemand.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CSolarSchemeControl* Control()
{
    return GetSolarApplication()->GetSchemeControl();
}

bool SameRoof(const RoofInfo& a, const RoofInfo& b)
{
    return a.Length == b.Length && a.Width == b.Width && a.Height == b.Height && a.RoofArea == b.RoofArea;
}

} // namespace

Q_DECLARE_METATYPE(RoofInfo)

// "建筑体量设置": new building sizes only when their roof is large enough.
class DialogRoofAreaDemandTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::UseDefaultProject(false);
        Control()->SetRoofInfo(RoofInfo{35, 20, 21, 700});
    }

    void newSizes_data()
    {
        QTest::addColumn<double>("required");
        QTest::addColumn<QStringList>("sizes"); // length, width, height
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<RoofInfo>("stored");

        const RoofInfo old{35, 20, 21, 700};
        const QString small = u"实际面积还是小于需求面积! \n请重新考虑或点取消"_s;
        QTest::newRow("exactly the required area")
            << 80.0 << QStringList{u"10"_s, u"8"_s, u"21"_s} << QStringList{} << RoofInfo{10, 8, 21, 80};
        QTest::newRow("just short") << 80.5 << QStringList{u"10"_s, u"8"_s, u"21"_s} << QStringList{small} << old;
        QTest::newRow("only the height")
            << 700.0 << QStringList{u"35"_s, u"20"_s, u"30.5"_s} << QStringList{} << RoofInfo{35, 20, 30.5, 700};
        QTest::newRow("zero width") << 1.0 << QStringList{u"10"_s, u"0"_s, u"21"_s}
                                    << QStringList{u"【现体量宽】请输入大于 0 的数。"_s} << old;
        QTest::newRow("length not a number") << 1.0 << QStringList{u"10m"_s, u"8"_s, u"21"_s}
                                             << QStringList{u"【现体量长】请输入大于 0 的数。"_s} << old;
        QTest::newRow("negative height") << 1.0 << QStringList{u"10"_s, u"8"_s, u"-3"_s}
                                         << QStringList{u"【现体量高】请输入大于 0 的数。"_s} << old;
    }

    void newSizes()
    {
        QFETCH(double, required);
        QFETCH(QStringList, sizes);
        QFETCH(QStringList, messages);
        QFETCH(RoofInfo, stored);

        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog([&](QDialog& dialog) {
            auto& roof = static_cast<CDialogRoofAreaDemand&>(dialog);
            QCOMPARE(roof.windowTitle(), u"建筑体量设置"_s);
            QCOMPARE(roof.GetOldLengthEdit()->text(), u"35"_s);
            QVERIFY(roof.GetOldLengthEdit()->isReadOnly());
            QCOMPARE(roof.GetNewHeightEdit()->text(), u"21"_s);
            AppTest::TypeInto(roof.GetNewLengthEdit(), sizes[0]);
            AppTest::TypeInto(roof.GetNewWidthEdit(), sizes[1]);
            AppTest::TypeInto(roof.GetNewHeightEdit(), sizes[2]);
            if (!messages.isEmpty())
                prompts.AnswerMessage(MessageResult::Ok);
            QTest::mouseClick(roof.GetOkButton(), Qt::LeftButton);
            if (roof.isVisible()) {
                QVERIFY(!messages.isEmpty());
                QTest::mouseClick(roof.GetCancelButton(), Qt::LeftButton);
            }
        });
        CDialogRoofAreaDemand dialog(required);
        QCOMPARE(dialog.DoModal(), int(messages.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(prompts.texts(), messages);
        QVERIFY(SameRoof(Control()->GetRoofInfo(), stored));
    }
};

TESMORA_APP_TEST(DialogRoofAreaDemandTest);

#include "DialogRoofAreaDemandTest.moc"
