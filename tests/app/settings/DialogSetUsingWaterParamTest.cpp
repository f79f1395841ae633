#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "model/SolarApplication.h"
#include "settings/DialogSetUsingWaterParam.h"
#include "settings/DialogSetWaterStage.h"
#include "settings/WaterQuotaChoice.h"
#include "settings/WaterUseTable.h"
#include "wizard/DlgSchemeIIWaterUseAdd.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

CSolarParamUsingWater& ProjectTable()
{
    return GetSolarApplication()->GetParam()->UsingWater;
}

// The grid as text: a group row as its caption, a household row as its
// five cells joined by "|".
QStringList GridText(const CDialogSetUsingWaterParam& dialog)
{
    QStringList lines;
    const QStandardItemModel* model = dialog.GetModel();
    for (int group = 0; group < model->rowCount(); ++group) {
        const QModelIndex groupIndex = model->index(group, 0);
        lines << groupIndex.data().toString();
        for (int row = 0; row < model->rowCount(groupIndex); ++row) {
            QStringList cells;
            for (int column = 1; column <= 5; ++column)
                cells << model->index(row, column, groupIndex).data().toString();
            lines << cells.join(u'|');
        }
    }
    return lines;
}

QModelIndex Cell(const CDialogSetUsingWaterParam& dialog, int stage, int unit, int column)
{
    const QStandardItemModel* model = dialog.GetModel();
    return model->index(unit, column, model->index(stage, 0));
}

// Answers the stage dialog with the dates a user picks.
AppTest::ScriptedPrompts::DialogAction PickStage(QDate first, QDate last)
{
    return [first, last](QDialog& dialog) {
        auto& stage = static_cast<CDialogSetWaterStage&>(dialog);
        stage.GetStartPicker()->setDate(first);
        stage.GetEndPicker()->setDate(last);
        QTest::mouseClick(stage.GetOkButton(), Qt::LeftButton);
    };
}

} // namespace

// The water demand dialog and its stage dialog.
class DialogSetUsingWaterParamTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppTest::UseDefaultProject(false); }
    // The program's own quota dialog comes back after a stand-in.
    void cleanup() { InstallWaterQuotaDialog(); }

    void newProjectShowsOneStage()
    {
        CDialogSetUsingWaterParam dialog;
        QCOMPARE(dialog.windowTitle(), u"用水需求表"_s);
        const QStringList headers{u"户型名称"_s, u"户数"_s, u"户均人数"_s, u"人均用水量（L）"_s, u"用水温度(℃)"_s};
        for (int column = 1; column <= 5; ++column)
            QCOMPARE(dialog.GetModel()->headerData(column, Qt::Horizontal).toString(), headers[column - 1]);
        QVERIFY(dialog.GetGrid()->isColumnHidden(0));
        QCOMPARE(GridText(dialog), (QStringList{u"01月01日至12月31日 日均用水总量：120.0L"_s,
                                                u"户型1|1.0|3.0|40.0|50.0"_s}));
        QCOMPARE(dialog.GetAddStageButton()->text(), u"增加阶段"_s);
        QCOMPARE(dialog.GetDeleteButton()->text(), u"删除户型"_s);
        // The wizard's quota dialog gives the household types to add.
        QCOMPARE(dialog.GetAddHouseholdButton()->text(), u"增加户型"_s);
        QVERIFY(dialog.GetAddHouseholdButton()->isEnabled());
    }

    // An edit changes the stage's caption at once and the project on OK.
    void editsFollowAndAreWrittenOnOk()
    {
        AppTest::MessageCapture messages;
        CDialogSetUsingWaterParam dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::EditCell(dialog.GetGrid(), Cell(dialog, 0, 0, 3), u"4"_s);
        QCOMPARE(GridText(dialog).front(), u"01月01日至12月31日 日均用水总量：160.0L"_s);
        AppTest::EditCell(dialog.GetGrid(), Cell(dialog, 0, 0, 1), u"住宅楼"_s);
        AppTest::EditCell(dialog.GetGrid(), Cell(dialog, 0, 0, 4), u"42,5"_s);
        QCOMPARE(ProjectTable().Spans.front().Value.demandUnits.front().HumanCount, 3.0);

        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(messages.texts(), QStringList());
        const DemandUnit& unit = ProjectTable().Spans.front().Value.demandUnits.front();
        QVERIFY((unit == DemandUnit{u"住宅楼"_s, 1.0, 4.0, 42.5, 50.0}));
    }

    void refusedCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("households not a number") << 2 << u"abc"_s << u"户型1 户数：请输入 0 到 1000000 之间的数。"_s;
        QTest::newRow("negative persons") << 3 << u"-1"_s << u"户型1 户均人数：请输入 0 到 1000000 之间的数。"_s;
        QTest::newRow("litres with unit") << 4 << u"40L"_s
                                          << u"户型1 人均用水量（L）：请输入 0 到 1000000 之间的数。"_s;
        QTest::newRow("too hot") << 5 << u"101"_s << u"户型1 用水温度(℃)：请输入 0 到 100 之间的数。"_s;
        QTest::newRow("emptied") << 5 << QString() << u"户型1 用水温度(℃)：请输入 0 到 100 之间的数。"_s;
    }

    void refusedCells()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        AppTest::MessageCapture messages;
        CDialogSetUsingWaterParam dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QPointer<QLineEdit> editor = AppTest::EditCell(dialog.GetGrid(), Cell(dialog, 0, 0, column), text);
        QCOMPARE(messages.texts(), QStringList{message});
        QVERIFY(editor);
        QCOMPARE(editor->text(), text);
        dialog.GetOkButton()->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(ProjectTable() == CSolarParamUsingWater());
    }

    // 3-01 to 9-01 gives three stages with the first stage's household type.
    void addingAStage()
    {
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog(PickStage(QDate(1999, 3, 1), QDate(1999, 9, 1)));
        CDialogSetUsingWaterParam dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QTest::mouseClick(dialog.GetAddStageButton(), Qt::LeftButton);
        QCOMPARE(prompts.questions().back().text, u"用水阶段设置"_s);
        QCOMPARE(GridText(dialog), (QStringList{u"01月01日至02月28日 日均用水总量：120.0L"_s,
                                                u"户型1|1.0|3.0|40.0|50.0"_s,
                                                u"03月01日至09月01日 日均用水总量：120.0L"_s,
                                                u"户型1|1.0|3.0|40.0|50.0"_s,
                                                u"09月02日至12月31日 日均用水总量：120.0L"_s,
                                                u"户型1|1.0|3.0|40.0|50.0"_s}));
        QCOMPARE(ProjectTable().Spans.size(), size_t(1));
        dialog.GetCancelButton()->click();
        QVERIFY(ProjectTable() == CSolarParamUsingWater());
    }

    // The stage dialog refuses an end before the start and takes one day.
    void stageDates_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("reversed") << QDate(1999, 5, 10) << QDate(1999, 5, 9) << false;
        QTest::newRow("earlier month") << QDate(1999, 6, 1) << QDate(1999, 5, 30) << false;
        QTest::newRow("one day") << QDate(1999, 5, 10) << QDate(1999, 5, 10) << true;
        QTest::newRow("whole year") << QDate(1999, 1, 1) << QDate(1999, 12, 31) << true;
    }

    void stageDates()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(bool, accepted);
        AppTest::MessageCapture messages;
        CDialogSetWaterStage stage;
        QCOMPARE(stage.GetStartPicker()->displayFormat(), u"M-dd"_s);
        QCOMPARE(stage.GetStartPicker()->minimumDate(), QDate(1999, 1, 1));
        QCOMPARE(stage.GetEndPicker()->maximumDate(), QDate(1999, 12, 31));
        QVERIFY(AppTest::ShowActive(&stage));
        stage.GetStartPicker()->setDate(first);
        stage.GetEndPicker()->setDate(last);
        QTest::keyClick(stage.GetEndPicker(), Qt::Key_Return);
        QCOMPARE(stage.isVisible(), !accepted);
        QCOMPARE(messages.texts(), accepted ? QStringList() : QStringList{u" 请输入正确的阶段时间)"_s});
        if (accepted) {
            QCOMPARE(DayOfYear(stage.GetFirstMonth(), stage.GetFirstDay()), first.dayOfYear());
            QCOMPARE(DayOfYear(stage.GetLastMonth(), stage.GetLastDay()), last.dayOfYear());
        }
    }

    // Deleting the only household type of a later stage merges the stage
    // into the one before; the first stage keeps its only type; nothing
    // focused gives the message.
    void deletingHouseholdTypes()
    {
        AddWaterStage(ProjectTable(), 60, 244);
        AppTest::MessageCapture messages;
        CDialogSetUsingWaterParam dialog;
        QVERIFY(AppTest::ShowActive(&dialog));

        dialog.GetGrid()->setCurrentIndex(Cell(dialog, 0, 0, 2));
        QTest::mouseClick(dialog.GetDeleteButton(), Qt::LeftButton);
        QCOMPARE(GridText(dialog).size(), 6);

        dialog.GetGrid()->setCurrentIndex(Cell(dialog, 1, 0, 2));
        QTest::mouseClick(dialog.GetDeleteButton(), Qt::LeftButton);
        QCOMPARE(GridText(dialog), (QStringList{u"01月01日至09月01日 日均用水总量：120.0L"_s,
                                                u"户型1|1.0|3.0|40.0|50.0"_s,
                                                u"09月02日至12月31日 日均用水总量：120.0L"_s,
                                                u"户型1|1.0|3.0|40.0|50.0"_s}));
        QVERIFY(messages.texts().isEmpty());

        dialog.GetGrid()->setCurrentIndex(QModelIndex());
        QTest::mouseClick(dialog.GetDeleteButton(), Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList{u"报表中已经没有记录了"_s});

        dialog.GetOkButton()->click();
        QCOMPARE(ProjectTable().Spans.size(), size_t(2));
        QCOMPARE(ProjectTable().Spans.front().EndDay, 244);
        QVERIFY(ProjectTable().Spans.front().Value.UseWater.Find(200) != nullptr);
    }

    // With a quota dialog installed, "增加户型" adds the chosen quota to the
    // stage of each selected row, a group row standing for its stage.
    void addingHouseholdTypesThroughTheQuotaDialog()
    {
        AddWaterStage(ProjectTable(), 60, 244);
        int asked = 0;
        SetWaterQuotaDialogRunner([&asked](QWidget*) {
            ++asked;
            return std::optional<CWaterQuotaChoice>(CWaterQuotaChoice{u"住宅"_s, 60.0, 55.0});
        });
        CDialogSetUsingWaterParam dialog;
        QVERIFY(dialog.GetAddHouseholdButton()->isEnabled());
        QVERIFY(AppTest::ShowActive(&dialog));

        dialog.GetGrid()->clearSelection();
        QTest::mouseClick(dialog.GetAddHouseholdButton(), Qt::LeftButton);
        QCOMPARE(asked, 0);

        const QModelIndex group = dialog.GetModel()->index(1, 1);
        dialog.GetGrid()->selectionModel()->select(group, QItemSelectionModel::ClearAndSelect);
        QTest::mouseClick(dialog.GetAddHouseholdButton(), Qt::LeftButton);
        QCOMPARE(asked, 1);
        const QStringList lines = GridText(dialog);
        QCOMPARE(lines[2], u"03月01日至09月01日 日均用水总量：300.0L"_s);
        QCOMPARE(lines[4], u"住宅|1.0|3.0|60.0|55.0"_s);
        QCOMPARE(lines.size(), 7);
    }
};

TESMORA_APP_TEST(DialogSetUsingWaterParamTest);

#include "DialogSetUsingWaterParamTest.moc"
