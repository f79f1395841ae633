#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "model/SolarApplication.h"
#include "settings/DialogSetWaterStage.h"
#include "settings/DialogTimeSet.h"
#include "settings/WaterUseTable.h"
#include "widgets/MonthDayPicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

CSolarParamUsingWater& ProjectTable()
{
    return GetSolarApplication()->GetParam()->UsingWater;
}

// Every span row: start, end, volume, pattern and the 24 shares.
QStringList Rows(const CDialogTimeSet& dialog)
{
    QStringList rows;
    const QStandardItemModel* model = dialog.GetModel();
    for (int group = 0; group < model->rowCount(); ++group) {
        const QModelIndex groupIndex = model->index(group, 0);
        for (int row = 0; row < model->rowCount(groupIndex); ++row) {
            QStringList cells;
            for (int column = 1; column < model->columnCount(); ++column)
                cells << model->index(row, column, groupIndex).data().toString();
            rows << cells.join(u'|');
        }
    }
    return rows;
}

const HourValues& WorkingSpan(const CDialogTimeSet& dialog, int stage, int span)
{
    const auto& stages = dialog.GetWorkingCopy().Spans;
    const auto& spans = std::next(stages.begin(), stage)->Value.UseWater.Spans;
    return std::next(spans.begin(), span)->Value;
}

QString StandardShares()
{
    QStringList shares;
    for (int h = 0; h < 24; ++h)
        shares << (h >= 3 && h <= 22 ? u"5.00"_s : u"0.00"_s);
    return shares.join(u'|');
}

// Clicks the drop-down button at the right edge of a date cell.
void ClickDropButton(CDialogTimeSet& dialog, const QModelIndex& cell)
{
    const QRect rect = dialog.GetGrid()->visualRect(cell);
    QTest::mouseClick(dialog.GetGrid()->viewport(), Qt::LeftButton, {},
                      QPoint(rect.right() - 6, rect.center().y()));
}

} // namespace

// The water-use time table: patterns, hourly shares, split spans.
class DialogTimeSetTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppTest::UseDefaultProject(false); }

    void newProjectShowsOneSpan()
    {
        CDialogTimeSet dialog;
        QCOMPARE(dialog.windowTitle(), u"用水时间表"_s);
        QStringList headers{u"起始时间"_s, u"终止时间"_s, u"用水量/L"_s, u"用水规律"_s};
        for (int hour = 0; hour < 24; ++hour)
            headers << QString::number(hour);
        for (int column = 1; column < dialog.GetModel()->columnCount(); ++column)
            QCOMPARE(dialog.GetModel()->headerData(column, Qt::Horizontal).toString(), headers[column - 1]);
        QCOMPARE(dialog.GetModel()->columnCount(), 29);
        QVERIFY(dialog.GetGrid()->isColumnHidden(0));
        QCOMPARE(Rows(dialog), QStringList{u" 01-01| 12-31|120|正常情况|"_s + StandardShares()});
        QCOMPARE(dialog.GetModel()->index(0, 1).data().toString(), u"01月01日至12月31日"_s);
        QCOMPARE(dialog.GetAddStageButton()->text(), u"增加用水分布阶段"_s);
    }

    // 10 % in hour 5: hours 0 to 5 hold 20 %, hours 6 to 22 share the other
    // 80 %; a share that makes hours 0 to h pass 100 % is refused.
    void typedSharesRebalanceTheDay()
    {
        AppTest::MessageCapture messages;
        CDialogTimeSet dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::EditCell(dialog.GetGrid(), dialog.CellOf(0, 0, CDialogTimeSet::ColumnFirstHour + 5), u"10"_s);
        const HourValues& shares = WorkingSpan(dialog, 0, 0);
        QCOMPARE(shares[5], 0.10);
        for (int h = 6; h <= 22; ++h)
            QVERIFY(std::fabs(shares[h] - 0.8 / 17) < 1e-12);
        QCOMPARE(shares[23], 0.0);
        QCOMPARE(dialog.CellOf(0, 0, CDialogTimeSet::ColumnPattern).data().toString(), u"自定义"_s);
        QCOMPARE(dialog.CellOf(0, 0, CDialogTimeSet::ColumnFirstHour + 6).data().toString(), u"4.71"_s);
        QVERIFY(messages.texts().isEmpty());

        const HourValues before = shares;
        AppTest::EditCell(dialog.GetGrid(), dialog.CellOf(0, 0, CDialogTimeSet::ColumnFirstHour + 4), u"96"_s);
        QCOMPARE(messages.texts(), QStringList{u"输入的数使得所有百分比\n相加大于1。请重新输入！"_s});
        QVERIFY(WorkingSpan(dialog, 0, 0) == before);
        QCOMPARE(dialog.CellOf(0, 0, CDialogTimeSet::ColumnFirstHour + 4).data().toString(), u"5.00"_s);

        messages.clear();
        AppTest::EditCell(dialog.GetGrid(), dialog.CellOf(0, 0, CDialogTimeSet::ColumnFirstHour + 4), u"-1"_s);
        QCOMPARE(messages.texts(), QStringList{u"01-01至12-31 4时用水百分比：请输入 0 到 100 之间的数。"_s});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(WorkingSpan(dialog, 0, 0) == before);

        // OK writes the rebalanced day; the project had the standard one.
        QVERIFY(ProjectTable() == CSolarParamUsingWater());
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(ProjectTable().Spans.front().Value.UseWater.Spans.front().Value == before);
    }

    // Choosing a pattern sets its preset; "自定义" leaves the shares.
    void choosingAPattern()
    {
        CDialogTimeSet dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        const auto choose = [&](const QString& name) {
            const QModelIndex cell = dialog.CellOf(0, 0, CDialogTimeSet::ColumnPattern);
            dialog.GetGrid()->setCurrentIndex(cell);
            QTest::keyClick(dialog.GetGrid(), Qt::Key_F2);
            auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
            QVERIFY(combo);
            QCOMPARE(combo->count(), 6);
            combo->setCurrentIndex(combo->findText(name));
            QPointer<QComboBox> editor = combo;
            QTest::keyClick(combo, Qt::Key_Return);
            QTRY_VERIFY(!editor); // the grid commits the choice after the key
        };
        choose(u"日平均"_s);
        const std::array<double, 24> average = WaterLawPercent(4);
        for (std::size_t h = 0; h < 24; ++h)
            QCOMPARE(WorkingSpan(dialog, 0, 0)[h], average[h] / 100.0);
        QCOMPARE(dialog.CellOf(0, 0, CDialogTimeSet::ColumnPattern).data().toString(), u"日平均"_s);
        const HourValues before = WorkingSpan(dialog, 0, 0);
        choose(u"自定义"_s);
        QVERIFY(WorkingSpan(dialog, 0, 0) == before);
        QCOMPARE(dialog.CellOf(0, 0, CDialogTimeSet::ColumnPattern).data().toString(), u"日平均"_s);
    }

    // Picking 03-31 as the start date splits the year in two spans with the
    // same shares; a cancelled calendar changes nothing.
    void pickingADateSplitsTheSpan()
    {
        AppTest::ScriptedPrompts prompts;
        prompts.RejectDialog().AnswerDialog([](QDialog& dialog) {
            auto* popup = qobject_cast<CMonthDayPickerPopup*>(&dialog);
            QVERIFY(popup);
            QCOMPARE(popup->GetCalendar()->selectedDate(), QDate(1999, 1, 1));
            QCOMPARE(popup->GetCalendar()->maximumDate(), QDate(1999, 12, 31));
            popup->GetCalendar()->setSelectedDate(QDate(1999, 3, 31));
            dialog.accept();
        });
        CDialogTimeSet dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        ClickDropButton(dialog, dialog.CellOf(0, 0, CDialogTimeSet::ColumnStart));
        QTRY_COMPARE(prompts.questions().size(), size_t(1));
        QCOMPARE(Rows(dialog).size(), 1);

        ClickDropButton(dialog, dialog.CellOf(0, 0, CDialogTimeSet::ColumnStart));
        QTRY_COMPARE(prompts.questions().size(), size_t(2));
        QCOMPARE(Rows(dialog), (QStringList{u" 01-01| 03-31|120|正常情况|"_s + StandardShares(),
                                            u" 04-01| 12-31|120|正常情况|"_s + StandardShares()}));
        QCOMPARE(prompts.pending(), 0);
    }

    // The end date cell splits off the days from the picked one on; the
    // keyboard opens the calendar too.
    void pickingAnEndDateByKeyboard()
    {
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog([](QDialog& dialog) {
            static_cast<CMonthDayPickerPopup&>(dialog).GetCalendar()->setSelectedDate(QDate(1999, 12, 1));
            dialog.accept();
        });
        CDialogTimeSet dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        dialog.GetGrid()->setCurrentIndex(dialog.CellOf(0, 0, CDialogTimeSet::ColumnEnd));
        QTest::keyClick(dialog.GetGrid(), Qt::Key_Down, Qt::AltModifier);
        QTRY_COMPARE(prompts.questions().size(), size_t(1));
        QCOMPARE(Rows(dialog).size(), 2);
        QVERIFY(Rows(dialog).at(0).startsWith(u" 01-01| 11-30|"_s));
        QVERIFY(Rows(dialog).at(1).startsWith(u" 12-01| 12-31|"_s));
    }

    // A new stage resets every stage's hourly table to one standard span.
    void addingAStageResetsTheProfiles()
    {
        HourValues custom = StandardUseWaterProfile();
        SetHourShare(custom, 5, 10.0);
        ProjectTable().Spans.front().Value.UseWater.SetAll(1, 365, custom);
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog([](QDialog& dialog) {
            auto& stage = static_cast<CDialogSetWaterStage&>(dialog);
            stage.GetStartPicker()->setDate(QDate(1999, 6, 1));
            stage.GetEndPicker()->setDate(QDate(1999, 8, 31));
            stage.GetOkButton()->click();
        });
        CDialogTimeSet dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QTest::mouseClick(dialog.GetAddStageButton(), Qt::LeftButton);
        const QStringList rows = Rows(dialog);
        QCOMPARE(rows.size(), 3);
        for (const QString& row : rows)
            QVERIFY2(row.endsWith(u"|正常情况|"_s + StandardShares()), qPrintable(row));
        QVERIFY(rows[1].startsWith(u" 06-01| 08-31|120|"_s));
        dialog.GetCancelButton()->click();
        QVERIFY(ProjectTable().Spans.front().Value.UseWater.Spans.front().Value == custom);
        QCOMPARE(ProjectTable().Spans.size(), size_t(1));
    }
};

TESMORA_APP_TEST(DialogTimeSetTest);

#include "DialogTimeSetTest.moc"
