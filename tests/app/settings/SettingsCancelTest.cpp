#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "settings/CollectorArrays.h"
#include "settings/ComponentTypeDialogs.h"
#include "settings/DialogChildCollectorInput.h"
#include "settings/DialogCollectorSetting.h"
#include "settings/DialogSelConstructSetting.h"
#include "settings/DialogSetUsingWaterParam.h"
#include "settings/DialogSystemChoice.h"
#include "settings/DialogSystemControlSetting.h"
#include "settings/DialogTemperatureTapWater.h"
#include "settings/DialogTimeSet.h"
#include "settings/WaterUseTable.h"
#include "simulation/SolarSimulationCal.h"
#include "widgets/MonthDayPicker.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

// Every cell of a view, group rows' children included.
QList<QModelIndex> Cells(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QList<QModelIndex> cells;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column)
            cells << model->index(row, column, parent);
        cells << Cells(model, model->index(row, 0, parent));
    }
    return cells;
}

// Changes whatever a user can change in dialog: types into every field
// and grid cell, picks the last entry of every list and presses every
// button but OK and Cancel (the nested dialogs answer themselves).
void EditEverything(QDialog& dialog)
{
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        const QWidget* holder = edit->parentWidget();
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()
            && !qobject_cast<const QAbstractSpinBox*>(holder)
            && !qobject_cast<const QAbstractItemView*>(holder->parentWidget()))
            AppTest::TypeInto(edit, u"7"_s);
    }
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        if (combo->isVisible() && combo->count() > 1)
            combo->setCurrentIndex(combo->count() - 1);
    }
    for (QDateEdit* date : dialog.findChildren<QDateEdit*>())
        date->setDate(QDate(1999, 6, 15));
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || qobject_cast<QComboBox*>(view->parentWidget()))
            continue;
        for (const QModelIndex& cell : Cells(view->model())) {
            if (!(cell.flags() & Qt::ItemIsEditable) || !cell.isValid())
                continue;
            QPointer<QLineEdit> editor = AppTest::EditCell(view, cell, u"7"_s, 0);
            if (editor)
                QTest::keyClick(editor, Qt::Key_Return);
            else if (auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget())) {
                list->setCurrentIndex(list->count() - 1);
                QTest::keyClick(list, Qt::Key_Return);
            }
            // A refused text stays in its editor until Escape.
            if (auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                open && open->parentWidget() == view->viewport())
                QTest::keyClick(open, Qt::Key_Escape);
        }
        // A double click on the first row; Alt+Down on the cells of the
        // first span row opens the time table's calendars.
        const QModelIndex first = view->model()->index(0, 0);
        view->setCurrentIndex(first);
        emit view->doubleClicked(first);
        const QModelIndex span = view->model()->index(0, 0, first);
        for (int column = 1; span.isValid() && column < 3; ++column) {
            view->setCurrentIndex(span.siblingAtColumn(column));
            QTest::keyClick(view, Qt::Key_Down, Qt::AltModifier);
        }
    }
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        auto* settings = qobject_cast<CSettingsDialog*>(&dialog);
        if (settings && (button == settings->GetOkButton() || button == settings->GetCancelButton()))
            continue;
        if (button->isVisible() && button->isEnabled())
            button->click();
    }
}

// Nested dialogs: each is edited throughout and confirmed when it takes
// the edit, cancelled when not; calendars pick a day.
class ConfirmingPrompts : public CShellPrompts
{
public:
    int RunModal(QDialog& dialog) override
    {
        ++m_dialogs;
        if (auto* popup = qobject_cast<CMonthDayPickerPopup*>(&dialog)) {
            popup->GetCalendar()->setSelectedDate(QDate(1999, 3, 31));
            return QDialog::Accepted;
        }
        dialog.show();
        EditEverything(dialog);
        if (auto* settings = qobject_cast<CSettingsDialog*>(&dialog); settings && dialog.isVisible())
            settings->GetOkButton()->click();
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result();
    }

    int dialogs() const { return m_dialogs; }

private:
    int m_dialogs = 0;
};

using Factory = std::function<QDialog*()>;

} // namespace

Q_DECLARE_METATYPE(Factory)

// Cancel, Escape and closing the window leave the project as it was: the
// project file is the same byte for byte and the results stay current.
class SettingsCancelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppTest::UseDefaultProject(true);
        // Two stages and arrays on the roof, so that every list has rows.
        AddWaterStage(GetSolarApplication()->GetParam()->UsingWater, 100, 200);
        std::list<CollectorArrayRow> rows(1);
        rows.front().array = NewCollectArray();
        rows.front().array.ArrayRow = 2;
        rows.front().array.ArrayColumn = 3;
        GenerateCollectorGrid(GetSolarApplication()->GetModel()->GetDesignBuild(), 2, 3, 6000, 5000, 0, 0,
                              rows.front().array.CollectSPoints, rows.front().array.ArrayCenter);
        WriteArraysToBuilding(rows);
        UpdateCollectorAreaFromArrays();
        GetSolarApplication()->GetSimulationCal()->RunSimulationCalculation();
        QVERIFY(GetSolarApplication()->GetSimulationCal()->IsResultValid());
        m_saved = AppTest::SaveProjectBytes();
        QVERIFY(!m_saved.isEmpty());
    }

    void leavingWritesNothing_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<int>("how"); // 0 Cancel, 1 Escape, 2 closing the window
        const auto pipe = [] { return System()->FindContructWaterPipe().front(); };
        const std::vector<std::pair<const char*, Factory>> dialogs{
            {"tap water", [] { return new CDialogTemperatureTapWater(0); }},
            {"transparency", [] { return new CDialogTemperatureTapWater(1); }},
            {"ambient", [] { return new CDialogTemperatureTapWater(2); }},
            {"demand", [] { return new CDialogSetUsingWaterParam; }},
            {"time table", [] { return new CDialogTimeSet; }},
            {"system choice", [] { return new CDialogSystemChoice; }},
            {"control", [] { return new CDialogSystemControlSetting; }},
            {"chooser", [] { return new CDialogSelConstructSetting(0); }},
            {"pipe length", [pipe] { return new CDialogPipeLengthSetting(pipe()); }},
            {"heater power",
             [] { return new CDialogAssistHeatPowerSetting(System()->FindContructAssistHeat().front()); }},
            {"pipe type", [pipe] { return new CDialogWaterPipeSetting(pipe()); }},
            {"pump type", [] { return new CDialogWaterPumpSetting(System()->FindContructWaterPump().front()); }},
            {"tank type", [] { return new CDialogWaterTankSetting(System()->FindContructWaterTank().front()); }},
            {"collectors", [] { return new CDialogCollectorSetting; }},
            {"collector type", [] { return new CDialogChildCollectorInput(ConstructTypeCollect()); }},
        };
        for (const auto& [name, make] : dialogs) {
            for (int how = 0; how < 3; ++how) {
                const char* ways[] = {"cancel", "escape", "close"};
                QTest::addRow("%s %s", name, ways[how]) << make << how;
            }
        }
    }

    void leavingWritesNothing()
    {
        QFETCH(Factory, make);
        QFETCH(int, how);
        AppTest::MessageCapture messages;
        ConfirmingPrompts nested;
        CShellPrompts* previous = SetShellPrompts(&nested);
        {
            std::unique_ptr<QDialog> dialog(make());
            QVERIFY(AppTest::ShowActive(dialog.get()));
            EditEverything(*dialog);
            QVERIFY(dialog->isVisible());
            if (how == 0) {
                static_cast<CSettingsDialog*>(dialog.get())->GetCancelButton()->click();
            } else if (how == 1) {
                // Escape closes an open cell editor first, then the dialog.
                for (int i = 0; i < 3 && dialog->isVisible(); ++i)
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(),
                                    Qt::Key_Escape);
            } else {
                dialog->close();
            }
            QVERIFY(!dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        }
        SetShellPrompts(previous);
        QCOMPARE(AppTest::SaveProjectBytes(), m_saved);
        QVERIFY(GetSolarApplication()->GetSimulationCal()->IsResultValid());
    }

    // OK without edits writes the project and marks the results out of
    // date; the system choice leaves both to the command that opened it.
    void confirmingMarksTheResultsOutOfDate_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<bool>("dirty");
        const auto pipe = [] { return System()->FindContructWaterPipe().front(); };
        QTest::newRow("ambient") << Factory([] { return new CDialogTemperatureTapWater(2); }) << true;
        QTest::newRow("demand") << Factory([] { return new CDialogSetUsingWaterParam; }) << true;
        QTest::newRow("time table") << Factory([] { return new CDialogTimeSet; }) << true;
        QTest::newRow("control") << Factory([] { return new CDialogSystemControlSetting; }) << true;
        QTest::newRow("chooser") << Factory([] { return new CDialogSelConstructSetting(2); }) << true;
        QTest::newRow("pipe length") << Factory([pipe] { return new CDialogPipeLengthSetting(pipe()); }) << true;
        QTest::newRow("pipe type") << Factory([pipe] { return new CDialogWaterPipeSetting(pipe()); }) << true;
        QTest::newRow("collectors") << Factory([] { return new CDialogCollectorSetting; }) << true;
        QTest::newRow("system choice") << Factory([] { return new CDialogSystemChoice; }) << false;
    }

    void confirmingMarksTheResultsOutOfDate()
    {
        QFETCH(Factory, make);
        QFETCH(bool, dirty);
        SolarSimulationCal* simulation = GetSolarApplication()->GetSimulationCal();
        simulation->RunSimulationCalculation();
        QVERIFY(simulation->IsResultValid());
        AppTest::MessageCapture messages;
        std::unique_ptr<QDialog> dialog(make());
        QVERIFY(AppTest::ShowActive(dialog.get()));
        static_cast<CSettingsDialog*>(dialog.get())->GetOkButton()->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(!simulation->IsResultValid(), dirty);
    }

private:
    QByteArray m_saved;
};

TESMORA_APP_TEST(SettingsCancelTest);

#include "SettingsCancelTest.moc"
