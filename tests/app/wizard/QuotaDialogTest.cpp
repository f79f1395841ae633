#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"
#include "support/WizardDriver.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "settings/DialogSetUsingWaterParam.h"
#include "wizard/DlgSchemeIIWaterUseAdd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

CSolarSchemeContext* Context()
{
    return GetSolarApplication()->GetSchemeControl()->GetSchemeContext();
}

std::list<CSolarUsingWaterEquitmentInfo> GroupsOf(const QString& buildUse)
{
    std::list<CSolarUsingWaterEquitmentInfo> groups;
    GetSolarApplication()->GetAdoCity()->GetUsingWaterEquitmentInfoList(buildUse, groups);
    return groups;
}

std::list<CSolarUsingWaterEquitmentInfo> AllGroups()
{
    std::list<CSolarUsingWaterEquitmentInfo> groups;
    GetSolarApplication()->GetAdoCity()->GetUsingWaterEquitmentInfoList(groups);
    return groups;
}

QStringList Names(const std::list<CSolarUsingWaterEquitmentInfo>& groups)
{
    QStringList names;
    for (const CSolarUsingWaterEquitmentInfo& group : groups)
        names << group.Name;
    return names;
}

} // namespace

// The hot-water quota dialog, alone and as the water demand dialog's
// "增加户型".
class QuotaDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::UseDefaultProject();
        *GetSolarApplication()->GetSchemeControl() = CSolarSchemeControl();
    }

    // The groups of the scheme's building use, the first one's values, and
    // with "显示所有相关设施" the groups of every building use.
    void offersTheGroupsOfTheBuildingUse()
    {
        Context()->BuildUse = u"宾馆"_s;
        const auto groups = GroupsOf(u"宾馆"_s);
        QVERIFY(groups.size() >= 2);
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog([&](QDialog& dialog) {
            auto& quota = static_cast<CDlgSchemeIIWaterUseAdd&>(dialog);
            QCOMPARE(quota.windowTitle(), u"用水定额"_s);
            QCOMPARE(quota.GetBuildUseEdit()->text(), u"宾馆"_s);
            QCOMPARE(AppTest::ComboEntries(quota.GetNameCombo()), Names(groups));
            const CSolarUsingWaterEquitmentInfo& first = groups.front();
            QCOMPARE(quota.GetQuotaLowEdit()->text(), QString::number(first.QuotaLow));
            QCOMPARE(quota.GetQuotaHighEdit()->text(), QString::number(first.QuotaHigh));
            QCOMPARE(quota.GetTemperatureEdit()->text(), QString::number(first.TempUse));
            QCOMPARE(quota.GetQuotaLowUnit()->text(), u"L/"_s + first.Unit);
            QCOMPARE(quota.GetQuotaHighUnit()->text(), u"L/"_s + first.Unit);

            const CSolarUsingWaterEquitmentInfo& second = *std::next(groups.begin());
            QVERIFY(AppTest::ChooseComboText(quota.GetNameCombo(), second.Name));
            QCOMPARE(quota.GetQuotaLowEdit()->text(), QString::number(second.QuotaLow));

            quota.GetShowAllCheck()->setFocus();
            QTest::keyClick(quota.GetShowAllCheck(), Qt::Key_Space);
            const auto all = AllGroups();
            QCOMPARE(AppTest::ComboEntries(quota.GetNameCombo()), Names(all));
            QCOMPARE(quota.GetNameCombo()->currentIndex(), 0);
            QCOMPARE(quota.GetQuotaLowEdit()->text(), QString::number(all.front().QuotaLow));
            QCOMPARE(quota.GetQuotaLowUnit()->text(), u"L/"_s + all.front().Unit);

            QTest::mouseClick(quota.GetOkButton(), Qt::LeftButton);
        });
        CDlgSchemeIIWaterUseAdd dialog;
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetFacilityName(), AllGroups().front().Name);
        QCOMPARE(dialog.GetQuotaLow(), AllGroups().front().QuotaLow);
        QCOMPARE(prompts.texts(), QStringList());
    }

    // A building use without groups leaves nothing to choose: OK says so.
    void okWithoutAGroupRefuses()
    {
        Context()->BuildUse = u"仓库"_s;
        AppTest::ScriptedPrompts prompts;
        prompts
            .AnswerDialog([&](QDialog& dialog) {
                auto& quota = static_cast<CDlgSchemeIIWaterUseAdd&>(dialog);
                QCOMPARE(quota.GetNameCombo()->count(), 0);
                QTest::mouseClick(quota.GetOkButton(), Qt::LeftButton);
                QVERIFY(quota.isVisible());
                QTest::mouseClick(quota.GetCancelButton(), Qt::LeftButton);
            })
            .AnswerMessage(MessageResult::Ok);
        CDlgSchemeIIWaterUseAdd dialog;
        QCOMPARE(dialog.DoModal(), int(QDialog::Rejected));
        QCOMPARE(prompts.texts(), QStringList{u"未选中任何相关设备！\n请重选，或点击取消。"_s});
    }

    // A number outside its range names the field and keeps the dialog.
    void refusedNumbers_data()
    {
        QTest::addColumn<int>("field"); // 0 lower, 1 upper, 2 temperature
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("negative lower") << 0 << u"-1"_s << u"【用水定额下限】请输入不小于 0 的数。"_s;
        QTest::newRow("lower not a number") << 0 << u"4O"_s << u"【用水定额下限】请输入不小于 0 的数。"_s;
        QTest::newRow("empty upper") << 1 << QString() << u"【用水定额上限】请输入不小于 0 的数。"_s;
        QTest::newRow("temperature not a number") << 2 << u"abc"_s << u"【用水温度】请输入一个数。"_s;
    }

    void refusedNumbers()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Context()->BuildUse = u"住宅"_s;
        AppTest::ScriptedPrompts prompts;
        prompts
            .AnswerDialog([&](QDialog& dialog) {
                auto& quota = static_cast<CDlgSchemeIIWaterUseAdd&>(dialog);
                QLineEdit* const edits[] = {quota.GetQuotaLowEdit(), quota.GetQuotaHighEdit(),
                                            quota.GetTemperatureEdit()};
                AppTest::TypeInto(edits[field], text);
                QTest::mouseClick(quota.GetOkButton(), Qt::LeftButton);
                QVERIFY(quota.isVisible());
                QCOMPARE(edits[field]->text(), text);
                quota.reject();
            })
            .AnswerMessage(MessageResult::Ok);
        CDlgSchemeIIWaterUseAdd dialog;
        QCOMPARE(dialog.DoModal(), int(QDialog::Rejected));
        QCOMPARE(prompts.texts(), QStringList{message});
    }

    // A lower bound above the upper one raises the upper bound to it.
    void lowerBoundAboveUpperRaisesIt()
    {
        Context()->BuildUse = u"住宅"_s;
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog([&](QDialog& dialog) {
            auto& quota = static_cast<CDlgSchemeIIWaterUseAdd&>(dialog);
            AppTest::TypeInto(quota.GetQuotaLowEdit(), u"150"_s);
            AppTest::TypeInto(quota.GetQuotaHighEdit(), u"90"_s);
            QTest::mouseClick(quota.GetOkButton(), Qt::LeftButton);
        });
        CDlgSchemeIIWaterUseAdd dialog;
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetQuotaLow(), 150.0);
        QCOMPARE(dialog.GetQuotaHigh(), 150.0);
    }

    // "增加户型" of the water demand dialog: the selected stage gains a
    // household type of one household and three people with the chosen
    // quota and temperature.
    void addsAHouseholdTypeToTheWaterDemand()
    {
        Context()->BuildUse = u"住宅"_s;
        const CSolarUsingWaterEquitmentInfo group = GroupsOf(u"住宅"_s).back();
        AppTest::ScriptedPrompts prompts;
        CDialogSetUsingWaterParam demand;
        QVERIFY(demand.GetAddHouseholdButton()->isEnabled());
        QVERIFY(AppTest::ShowActive(&demand));
        const QStandardItemModel* model = demand.GetModel();
        const QModelIndex stage = model->index(0, 0);
        QCOMPARE(stage.data().toString(), u"01月01日至12月31日 日均用水总量：120.0L"_s);
        demand.GetGrid()->selectionModel()->select(stage, QItemSelectionModel::ClearAndSelect);

        prompts.AnswerDialog([&](QDialog& dialog) {
            auto& quota = static_cast<CDlgSchemeIIWaterUseAdd&>(dialog);
            QVERIFY(AppTest::ChooseComboText(quota.GetNameCombo(), group.Name));
            AppTest::TypeInto(quota.GetQuotaLowEdit(), u"45"_s);
            QTest::mouseClick(quota.GetOkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(demand.GetAddHouseholdButton(), Qt::LeftButton);
        QCOMPARE(prompts.pending(), 0);

        const QModelIndex caption = model->index(0, 0);
        QCOMPARE(caption.data().toString(), u"01月01日至12月31日 日均用水总量：255.0L"_s);
        QCOMPARE(model->rowCount(caption), 2);
        QStringList cells;
        for (int column = 1; column <= 5; ++column)
            cells << model->index(1, column, caption).data().toString();
        QCOMPARE(cells, (QStringList{group.Name, u"1.0"_s, u"3.0"_s, u"45.0"_s,
                                     QString::number(group.TempUse, 'f', 1)}));
        demand.reject();
    }
};

TESMORA_APP_TEST(QuotaDialogTest);

#include "QuotaDialogTest.moc"
