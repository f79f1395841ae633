#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "database/SolarDataAdoCity.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "settings/CatalogueType.h"
#include "settings/ComponentTypeDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

using Pipe = ConstructTypeWaterPipe;
using Pump = ConstructTypeWaterPump;
using Tank = ConstructTypeWaterTank;

namespace {

CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

CSolarConstructWaterPipe* FirstPipe()
{
    return System()->FindContructWaterPipe().front();
}

CSolarConstructWaterPump* FirstPump()
{
    return System()->FindContructWaterPump().front();
}

CSolarConstructWaterTank* FirstTank()
{
    return System()->FindContructWaterTank().front();
}

template <class T>
QStringList CatalogueNames(const std::list<T>& catalogue, QString T::*name)
{
    QStringList names;
    for (const T& entry : catalogue)
        names << entry.*name;
    return names;
}

// Every number of type lies in its field's range.
template <class T>
QStringList OutOfRange(const std::vector<TypeField<T>>& fields, const T& type, const QString& what)
{
    QStringList problems;
    for (const TypeField<T>& field : fields) {
        if (field.number && !field.spec.range.Contains(type.*(field.number)))
            problems << what + u' ' + field.spec.name;
    }
    return problems;
}

} // namespace

// The pipe, pump and tank type dialogs and the shared catalogue entry rule.
class ComponentTypeDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppTest::UseDefaultProject(true); }

    void tankVolumeFromItsSize()
    {
        QCOMPARE(qRound(CalcTankVolumeFromSize(1000, 1000)), 785);
        QCOMPARE(CalcTankVolumeFromSize(2000, 500), 3.14 * 100 * 5);
        QCOMPARE(CalcTankVolumeFromSize(0, 1000), 0.0);
    }

    // Equal types share an entry; a type that differs only where SameType
    // does not look gets its own, so the edit stays.
    void catalogueEntriesAreFoundOrAdded()
    {
        ContructTypeTable<Pump> table(System());
        const int id = System()->NextTypeId();
        Pump pump;
        Pump* first = FindOrAddCatalogueType(table, pump);
        QCOMPARE(first->ID, id + 1);
        QCOMPARE(FindOrAddCatalogueType(table, pump), first);
        Pump renamed = pump;
        renamed.ModalNum = u"另一型号"_s;
        QVERIFY(renamed.SameType(pump));
        Pump* second = FindOrAddCatalogueType(table, renamed);
        QVERIFY(second != first);
        QCOMPARE(second->ModalNum, u"另一型号"_s);
        Pump flow = pump;
        flow.FlowParam = 0.8;
        QVERIFY(FindOrAddCatalogueType(table, flow) != first);
        QCOMPARE(table.size(), size_t(3));

        ContructTypeTable<Tank> tanks(System());
        Tank tank;
        Tank* plain = FindOrAddCatalogueType(tanks, tank);
        tank.RadiatingFactor = 11.63;
        QVERIFY(FindOrAddCatalogueType(tanks, tank) != plain);

        ContructTypeTable<ConstructTypeCollect> collectors(System());
        ConstructTypeCollect collector;
        ConstructTypeCollect* same = FindOrAddCatalogueType(collectors, collector);
        collector.AreaFigure = 2.5;
        QVERIFY(FindOrAddCatalogueType(collectors, collector) != same);
    }

    // What the design database ships and the kinds' defaults pass every
    // field's range.
    void shippedTypesPassTheirFields()
    {
        CSolarDataAdoCity* db = GetSolarApplication()->GetAdoCity();
        std::list<Pipe> pipes;
        std::list<Pump> pumps;
        std::list<Tank> tanks;
        QVERIFY(db->GetAllTypeWaterPipe(pipes) && !pipes.empty());
        QVERIFY(db->GetAllTypeWaterPump(pumps) && !pumps.empty());
        QVERIFY(db->GetAllTypeWaterTank(tanks) && !tanks.empty());
        QStringList problems;
        pipes.push_back(Pipe());
        pumps.push_back(Pump());
        tanks.push_back(Tank());
        for (const Pipe& pipe : pipes) {
            problems << OutOfRange(CDialogWaterPipeSetting::Fields(), pipe, pipe.ModalNum);
            if (!(pipe.PipeOutsideDiameter > pipe.PipeInsideDiameter))
                problems << pipe.ModalNum + u" 外径"_s;
        }
        for (const Pump& pump : pumps)
            problems << OutOfRange(CDialogWaterPumpSetting::Fields(), pump, pump.ModalNum);
        for (const Tank& tank : tanks)
            problems << OutOfRange(CDialogWaterTankSetting::Fields(), tank, tank.Name);
        QCOMPARE(problems, QStringList());

        // And every catalogue pipe chosen in the dialog is taken.
        AppTest::MessageCapture messages;
        for (int i = 0; i < int(pipes.size()) - 1; ++i) {
            CDialogWaterPipeSetting dialog(FirstPipe());
            dialog.GetCombo()->setCurrentIndex(i);
            dialog.GetOkButton()->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(FirstPipe()->GetContructType()->ModalNum, dialog.GetCombo()->itemText(i));
        }
        QCOMPARE(messages.texts(), QStringList());
    }

    // The catalogue in database order, then the component's own type name;
    // choosing that last entry brings the component's own values back.
    void comboListsCatalogueAndOwnType()
    {
        std::list<Pipe> catalogue;
        GetSolarApplication()->GetAdoCity()->GetAllTypeWaterPipe(catalogue);
        CSolarConstructWaterPipe* pipe = FirstPipe();
        const Pipe own = *pipe->GetContructType();
        CDialogWaterPipeSetting dialog(pipe);
        QCOMPARE(dialog.windowTitle(), u"水管设置"_s);
        QCOMPARE(AppTest::ComboEntries(dialog.GetCombo()), CatalogueNames(catalogue, &Pipe::ModalNum) << own.ModalNum);
        QCOMPARE(dialog.GetCombo()->currentIndex(), int(catalogue.size()));
        QLineEdit* inner = dialog.GetForm().EditOf(&Pipe::PipeInsideDiameter);
        QCOMPARE(inner->text(), NumberToText(own.PipeInsideDiameter));
        QVERIFY(!dialog.GetPicture()->pixmap().isNull());

        QVERIFY(AppTest::ShowActive(&dialog));
        dialog.GetCombo()->setCurrentIndex(1);
        QCOMPARE(inner->text(), NumberToText(std::next(catalogue.begin())->PipeInsideDiameter));
        QCOMPARE(dialog.GetForm().EditOf(&Pipe::StrPipeMaterial)->text(), std::next(catalogue.begin())->StrPipeMaterial);
        dialog.GetCombo()->setCurrentIndex(dialog.GetCombo()->count() - 1);
        QCOMPARE(inner->text(), NumberToText(own.PipeInsideDiameter));
    }

    // OK without changes reuses the component's entry: no entry, no id.
    void unchangedTypesKeepTheirEntry()
    {
        CSolarConstructWaterPipe* pipe = FirstPipe();
        CSolarConstructWaterPump* pump = FirstPump();
        const Pipe* pipeType = pipe->GetContructType();
        const Pump* pumpType = pump->GetContructType();
        const size_t pipes = System()->GetWaterPipeTypes()->size();
        const size_t pumps = System()->GetWaterPumpTypes()->size();
        const int nextId = System()->NextTypeId() + 1;
        {
            CDialogWaterPipeSetting dialog(pipe);
            dialog.GetOkButton()->click();
        }
        {
            CDialogWaterPumpSetting dialog(pump);
            dialog.GetOkButton()->click();
        }
        QCOMPARE(pipe->GetContructType(), pipeType);
        QCOMPARE(pump->GetContructType(), pumpType);
        QCOMPARE(System()->GetWaterPipeTypes()->size(), pipes);
        QCOMPARE(System()->GetWaterPumpTypes()->size(), pumps);
        QCOMPARE(System()->NextTypeId(), nextId);
    }

    // The same edit twice adds one entry; the pump's type carries the
    // model name shown in the combo.
    void editedTypesAreAddedOnce()
    {
        CSolarConstructWaterPump* pump = FirstPump();
        const size_t before = System()->GetWaterPumpTypes()->size();
        for (int run = 0; run < 2; ++run) {
            CDialogWaterPumpSetting dialog(pump);
            QVERIFY(AppTest::ShowActive(&dialog));
            dialog.GetCombo()->setCurrentIndex(2);
            AppTest::TypeInto(dialog.GetForm().EditOf(&Pump::Cost), u"1999,5"_s);
            QTest::keyClick(dialog.GetForm().EditOf(&Pump::Cost), Qt::Key_Return);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(pump->GetContructType()->ModalNum, dialog.GetCombo()->itemText(2));
            QCOMPARE(pump->GetContructType()->Cost, 1999.5);
        }
        QCOMPARE(System()->GetWaterPumpTypes()->size(), before + 1);
    }

    void pipeOuterDiameterAboveInner()
    {
        AppTest::MessageCapture messages;
        CSolarConstructWaterPipe* pipe = FirstPipe();
        const Pipe* type = pipe->GetContructType();
        CDialogWaterPipeSetting dialog(pipe);
        QVERIFY(AppTest::ShowActive(&dialog));
        QLineEdit* outer = dialog.GetForm().EditOf(&Pipe::PipeOutsideDiameter);
        outer->setText(dialog.GetForm().EditOf(&Pipe::PipeInsideDiameter)->text());
        dialog.GetOkButton()->click();
        QCOMPARE(messages.texts(), QStringList{u"所设管路外径必须大于内径"_s});
        QCOMPARE(QApplication::focusWidget(), outer);
        QVERIFY(dialog.isVisible());
        QCOMPARE(pipe->GetContructType(), type);
    }

    void refusedFields_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("insulation conductivity") << 0 << u"保温材料导热系数"_s << u"1.5"_s
                                                 << u"【保温材料导热系数】请输入 0 到 1 之间的数。"_s;
        QTest::newRow("pipe conductivity") << 0 << u"导热系数"_s << u"1001"_s
                                           << u"【导热系数】请输入 0 到 1000 之间的数。"_s;
        QTest::newRow("no inner diameter") << 0 << u"内径"_s << u"0"_s
                                           << u"【内径】请输入大于 0 且不大于 999999999 的数。"_s;
        QTest::newRow("flow parameter") << 1 << u"流量参数"_s << u"x"_s << u"【流量参数】请输入 0 到 1 之间的数。"_s;
        QTest::newRow("pressure drop") << 1 << u"压力降"_s << u"-1e8"_s
                                       << u"【压力降】请输入 -9999999 到 9999999 之间的数。"_s;
        QTest::newRow("tank height") << 2 << u"高度"_s << u"0"_s << u"【高度】请输入大于 0 的数。"_s;
        QTest::newRow("tank cost") << 2 << u"造价"_s << u"-1"_s << u"【造价】请输入 0 到 99999999999 之间的数。"_s;
        QTest::newRow("tank coefficient") << 2 << u"保温层材料散热系数"_s << u"-0.5"_s
                                          << u"【保温层材料散热系数】请输入不小于 0 的数。"_s;
    }

    void refusedFields()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        AppTest::MessageCapture messages;
        std::unique_ptr<CComponentTypeDialog> dialog;
        if (kind == 0)
            dialog = std::make_unique<CDialogWaterPipeSetting>(FirstPipe());
        else if (kind == 1)
            dialog = std::make_unique<CDialogWaterPumpSetting>(FirstPump());
        else
            dialog = std::make_unique<CDialogWaterTankSetting>(FirstTank());
        QVERIFY(AppTest::ShowActive(dialog.get()));
        QLineEdit* edit = nullptr;
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text() == field)
                edit = qobject_cast<QLineEdit*>(label->buddy());
        }
        QVERIFY(edit);
        const size_t types = System()->GetWaterPipeTypes()->size() + System()->GetWaterPumpTypes()->size()
                           + System()->GetWaterTankTypes()->size();
        edit->setText(text);
        dialog->GetOkButton()->click();
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), text);
        QVERIFY(dialog->isVisible());
        QCOMPARE(System()->GetWaterPipeTypes()->size() + System()->GetWaterPumpTypes()->size()
                     + System()->GetWaterTankTypes()->size(),
                 types);
    }

    // Inner diameter 1000 mm and height 1000 mm give 785 L; with 50 mm of
    // insulation the outer diameter shows 1050.
    void tankDerivedFields()
    {
        CDialogWaterTankSetting dialog(FirstTank());
        QCOMPARE(dialog.windowTitle(), u"水箱设置"_s);
        QVERIFY(dialog.GetCombo()->isEditable());
        const CTypeFieldForm<Tank>& form = dialog.GetForm();
        QCOMPARE(form.EditOf(&Tank::InsideDiameter)->text(), u"2394"_s);
        QCOMPARE(form.EditOf(&Tank::Capacity)->text(), u"4500"_s);
        QVERIFY(form.EditOf(&Tank::Capacity)->isReadOnly());
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::TypeInto(form.EditOf(&Tank::Thickness), u"50"_s);
        QCOMPARE(form.EditOf(&Tank::OutsideDiameter)->text(), u"2444"_s); // thickness alone changes nothing
        AppTest::TypeInto(form.EditOf(&Tank::InsideDiameter), u"1000"_s);
        AppTest::TypeInto(form.EditOf(&Tank::dHeight), u"1000"_s);
        QCOMPARE(form.EditOf(&Tank::OutsideDiameter)->text(), u"1050"_s);
        QCOMPARE(form.EditOf(&Tank::Capacity)->text(), u"785"_s);

        // The rounded volume shown is what the type takes.
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(FirstTank()->GetContructType()->Capacity, 785.0);
        QCOMPARE(FirstTank()->GetContructType()->OutsideDiameter, 1050.0);
    }

    // A typed name becomes a new type of that name and the tank's name.
    void tankTakesATypedName()
    {
        CSolarConstructWaterTank* tank = FirstTank();
        const size_t before = System()->GetWaterTankTypes()->size();
        CDialogWaterTankSetting dialog(tank);
        QVERIFY(AppTest::ShowActive(&dialog));
        dialog.GetCombo()->lineEdit()->setText(u"屋顶水箱2"_s);
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(System()->GetWaterTankTypes()->size(), before + 1);
        QCOMPARE(System()->GetWaterTankTypes()->back().Name, u"屋顶水箱2"_s);
        QCOMPARE(tank->GetContructType(), &System()->GetWaterTankTypes()->back());
        QCOMPARE(tank->GetContructName(), u"屋顶水箱2"_s);
    }

    // Editing only the surface coefficient keeps the edit.
    void tankSurfaceCoefficientIsKept()
    {
        CSolarConstructWaterTank* tank = FirstTank();
        CDialogWaterTankSetting dialog(tank);
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::TypeInto(dialog.GetForm().EditOf(&Tank::RadiatingFactor), u"11.63"_s);
        dialog.GetOkButton()->click();
        QCOMPARE(tank->GetContructType()->RadiatingFactor, 11.63);
    }

    // Without a database the combo holds the component's own type alone.
    void withoutDatabase()
    {
        AppTest::UseDefaultProject(false);
        CDialogWaterPumpSetting dialog(FirstPump());
        QCOMPARE(dialog.windowTitle(), u"集热循环泵设置"_s);
        QCOMPARE(dialog.GetCatalogueCount(), 0);
        QCOMPARE(AppTest::ComboEntries(dialog.GetCombo()), QStringList{FirstPump()->GetContructType()->ModalNum});
        QCOMPARE(dialog.GetCombo()->currentIndex(), 0);
        const Pump* type = FirstPump()->GetContructType();
        QVERIFY(AppTest::ShowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(FirstPump()->GetContructType(), type);
    }
};

TESMORA_APP_TEST(ComponentTypeDialogsTest);

#include "ComponentTypeDialogsTest.moc"
