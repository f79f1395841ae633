#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "database/SolarDataAdoCity.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "settings/CollectorArrays.h"
#include "settings/DialogChildCollectorInput.h"
#include "settings/DialogCollectorSetting.h"
#include "platform/Format.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

using Position = CDialogChildCollectorPositionSetting;

namespace {

CSolarBuilding* Building()
{
    return GetSolarApplication()->GetModel()->GetDesignBuild();
}

std::list<CSolarConstructCollect*> Collectors()
{
    return GetSolarApplication()->GetSolarSystem()->FindContructCollect();
}

QStringList GridRows(CDialogCollectorSetting& dialog)
{
    QStringList rows;
    const QAbstractItemModel* model = dialog.GetList()->GetGrid()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// Answers the position dialog with rows, columns and a centre.
AppTest::ScriptedPrompts::DialogAction LayOut(int rows, int columns, double x, double y)
{
    return [=](QDialog& dialog) {
        auto& position = static_cast<Position&>(dialog);
        position.GetEdit(Position::Rows)->setText(QString::number(rows));
        position.GetEdit(Position::Columns)->setText(QString::number(columns));
        position.GetEdit(Position::CenterX)->setText(QString::number(x));
        position.GetEdit(Position::CenterY)->setText(QString::number(y));
        position.GetOkButton()->click();
    };
}

void SelectRow(CDialogCollectorSetting& dialog, int row)
{
    QTableView* grid = dialog.GetList()->GetGrid();
    grid->setCurrentIndex(grid->model()->index(row, 0));
    grid->selectRow(row);
}

// Two arrays written into the building: 2 x 3 and 1 x 4 default collectors.
void TwoArrays()
{
    std::list<CollectorArrayRow> rows;
    for (const auto& [r, c, x] : {std::tuple{2, 3, 5000.0}, std::tuple{1, 4, 12000.0}}) {
        CollectorArrayRow& row = rows.emplace_back();
        row.array = NewCollectArray();
        row.array.ArrayRow = r;
        row.array.ArrayColumn = c;
        GenerateCollectorGrid(Building(), r, c, x, 5000, 0, 0, row.array.CollectSPoints, row.array.ArrayCenter);
    }
    WriteArraysToBuilding(rows);
    UpdateCollectorAreaFromArrays();
}

} // namespace

// The collector setting dialog, its array list and the two dialogs it opens.
class DialogCollectorSettingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppTest::UseDefaultProject(true); }

    void listShowsTheArrays()
    {
        TwoArrays();
        CDialogCollectorSetting dialog;
        QCOMPARE(dialog.windowTitle(), u"集热器设置"_s);
        const QAbstractItemModel* model = dialog.GetList()->GetGrid()->model();
        QStringList headers;
        for (int column = 0; column < model->columnCount(); ++column)
            headers << model->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{u"类型"_s, u"个数"_s, u"阵列"_s, u"位置"_s, u"面积"_s}));
        QCOMPARE(GridRows(dialog),
                 (QStringList{u"平板式|6|2 * 3|正南|12平方米"_s, u"平板式|4|1 * 4|正南|8平方米"_s}));
        for (const QString& text : {u"阵列增加"_s, u"阵列修改"_s, u"阵列删除"_s, u"确定"_s, u"取消"_s}) {
            bool found = false;
            for (const QPushButton* button : dialog.findChildren<QPushButton*>())
                found = found || button->text() == text;
            QVERIFY2(found, qPrintable(text));
        }
    }

    // Adding, changing and deleting rows touches nothing of the project
    // until "确定"; Cancel then leaves model, components and type table.
    void cancelWritesNothing()
    {
        TwoArrays();
        CSolarConstructCollect* collector = Collectors().front();
        collector->SetIsParamUserDefined(true);
        const QByteArray before = AppTest::SaveProjectBytes();
        const size_t types = GetSolarApplication()->GetSolarSystem()->GetCollectTypes()->size();

        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog(LayOut(3, 3, 8000, 4000)).AnswerDialog(LayOut(1, 1, 0, 0)).AnswerDialog([](QDialog& d) {
            auto& input = static_cast<CDialogChildCollectorInput&>(d);
            input.GetKindCombo()->setCurrentIndex(input.GetKindCombo()->count() - 1);
            input.GetOkButton()->click();
        });
        CDialogCollectorSetting dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
        SelectRow(dialog, 0);
        QTest::mouseClick(dialog.GetModifyButton(), Qt::LeftButton);
        const QTableView* grid = dialog.GetList()->GetGrid();
        const QPoint second = grid->visualRect(grid->model()->index(1, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second);
        SelectRow(dialog, 0);
        QTest::mouseClick(dialog.GetDeleteButton(), Qt::LeftButton);
        QCOMPARE(GridRows(dialog).size(), 2);
        QCOMPARE(prompts.pending(), 0);
        QVERIFY(GridRows(dialog).at(1).startsWith(u"平板式|9|3 * 3|"_s));
        QVERIFY(!GridRows(dialog).at(0).startsWith(u"平板式"_s));

        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(GetSolarApplication()->GetSolarSystem()->GetCollectTypes()->size(), types);
        QVERIFY(collector->IsParamUserDefined());
        QCOMPARE(AppTest::SaveProjectBytes(), before);
    }

    // "确定" writes the rows; Enter outside the list acts as "确定".
    void okWritesTheRows()
    {
        TwoArrays();
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog(LayOut(2, 5, 9000, 4000));
        CDialogCollectorSetting dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
        QCOMPARE(GridRows(dialog).at(2), u"平板式|10|2 * 5|正南|20平方米"_s);
        dialog.GetOkButton()->setFocus();
        QTest::keyClick(dialog.GetOkButton(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Building()->GetCollectArrayInfos().size(), size_t(3));
        QCOMPARE(Building()->GetCollectors().size(), size_t(6 + 4 + 10));
        for (const CSolarConstructCollect* collector : Collectors()) {
            QCOMPARE(collector->GetParam_Area_UserDefined(), 40.0);
            QVERIFY(!collector->IsParamUserDefined());
        }
    }

    // Deleting every row and "确定": no collectors and an area of 0.
    void deletingEveryArray()
    {
        TwoArrays();
        CDialogCollectorSetting dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        for (int i = 0; i < 2; ++i) {
            SelectRow(dialog, 0);
            QTest::mouseClick(dialog.GetDeleteButton(), Qt::LeftButton);
        }
        dialog.GetList()->GetGrid()->clearSelection();
        QTest::mouseClick(dialog.GetDeleteButton(), Qt::LeftButton);
        QVERIFY(GridRows(dialog).isEmpty());
        dialog.GetOkButton()->click();
        QVERIFY(Building()->GetCollectors().empty());
        QVERIFY(Building()->GetCollectArrayInfos().empty());
        QCOMPARE(Collectors().front()->GetParam_Area_UserDefined(), 0.0);
    }

    // Without arrays the list shows the components, and "确定" keeps their
    // area and writes no empty arrays.
    void componentRowsAreNotWritten()
    {
        CSolarConstructCollect* collector = Collectors().front();
        collector->SetParam_Area_UserDefined(33.0);
        CDialogCollectorSetting dialog;
        QCOMPARE(GridRows(dialog).size(), int(Collectors().size()));
        QVERIFY(GridRows(dialog).front().endsWith(u"|33平方米"_s));
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(Building()->GetCollectArrayInfos().empty());
        QCOMPARE(collector->GetParam_Area_UserDefined(), 33.0);
    }

    // The position dialog: the roof's extents, its fields and their checks;
    // on OK an existing record is laid out anew.
    void positionDialog()
    {
        SPoint low, high;
        GetRoofExtents(Building(), low, high);
        CollectArrayInfo array = NewCollectArray();
        array.ArrayRow = 2;
        array.ArrayColumn = 2;
        array.ArrayLeft = 1;
        AppTest::MessageCapture messages;
        Position dialog(Building(), &array);
        QCOMPARE(dialog.windowTitle(), u"集热器阵列设置"_s);
        QCOMPARE(dialog.GetMinimumNote()->text(), Format("该屋顶的最小坐标为：(%g，%g)", low.x, low.y));
        QCOMPARE(dialog.GetMaximumNote()->text(), Format("该屋顶的最大坐标为：(%g，%g)", high.x, high.y));
        QCOMPARE(dialog.GetEdit(Position::Rows)->text(), u"2"_s);
        QVERIFY(AppTest::ShowActive(&dialog));

        dialog.GetEdit(Position::Rows)->setText(u"2.5"_s);
        dialog.GetOkButton()->click();
        QCOMPARE(messages.texts(), QStringList{u"【行】请输入 0 到 1000 之间的整数。"_s});
        QCOMPARE(QApplication::focusWidget(), dialog.GetEdit(Position::Rows));
        dialog.GetEdit(Position::Rows)->setText(u"3"_s);
        dialog.GetEdit(Position::RowSpacing)->setText(u"-1"_s);
        dialog.GetOkButton()->click();
        QCOMPARE(messages.texts().back(), u"【前后排间距】请输入不小于 0 的数。"_s);
        QCOMPARE(array.ArrayRow, 2);

        dialog.GetEdit(Position::RowSpacing)->setText(u"500"_s);
        dialog.GetEdit(Position::CenterX)->setText(u"-2500,5"_s);
        QTest::keyClick(dialog.GetEdit(Position::CenterX), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(array.ArrayRow, 3);
        QCOMPARE(array.ArrayFrontBack, 500.0);
        QCOMPARE(array.ArrayLeft, 1);
        QCOMPARE(array.CollectSPoints.size(), size_t(6));
        QCOMPARE(array.ArrayCenter.x, -2500.5);
        QCOMPARE(array.ArrayCenter.z, low.z);
    }

    // The type dialog lists each kind once, the makers of the chosen kind,
    // the picture of the kind; it opens with the edited type's figures and
    // its OK hands back kind, maker and figures.
    void typeDialog()
    {
        std::list<ConstructTypeCollect> catalogue;
        QVERIFY(GetSolarApplication()->GetAdoCity()->GetAllTypeCollector(catalogue));
        QStringList kinds;
        for (const ConstructTypeCollect& entry : catalogue) {
            if (!kinds.contains(entry.Type))
                kinds << entry.Type;
        }
        ConstructTypeCollect edited = catalogue.front();
        edited.Cost = 1234;
        edited.C0 = 0.8;
        CDialogChildCollectorInput dialog(edited);
        QCOMPARE(dialog.windowTitle(), u"集热器类型设置"_s);
        QCOMPARE(AppTest::ComboEntries(dialog.GetKindCombo()), kinds);
        QCOMPARE(dialog.GetKindCombo()->currentText(), edited.Type);
        QCOMPARE(dialog.GetMakerCombo()->currentText(), edited.Manufacturer);
        QCOMPARE(dialog.GetForm().EditOf(&ConstructTypeCollect::Cost)->text(), u"1234"_s);
        QCOMPARE(dialog.GetForm().EditOf(&ConstructTypeCollect::C0)->text(), u"0.8"_s);
        QCOMPARE(CDialogChildCollectorInput::PictureOf(u"平板型"_s), u"\\images\\集热器_平板.bmp"_s);
        QCOMPARE(CDialogChildCollectorInput::PictureOf(u"全玻璃真空管型"_s), u"\\images\\集热器_真空管.bmp"_s);
        QVERIFY(!dialog.GetPicture()->pixmap().isNull());

        QVERIFY(AppTest::ShowActive(&dialog));
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.GetChosenKind(), edited.Type);
        QCOMPARE(dialog.GetChosenMaker(), edited.Manufacturer);
        QCOMPARE(dialog.GetNumbers().Cost, 1234.0);

        // Another kind shows only its makers, and the figures of its first.
        CDialogChildCollectorInput other(edited);
        other.GetKindCombo()->setCurrentIndex(kinds.size() - 1);
        int makers = 0;
        for (const ConstructTypeCollect& entry : catalogue)
            makers += entry.Type == kinds.back() ? 1 : 0;
        QCOMPARE(other.GetMakerCombo()->count(), makers);
        QCOMPARE(other.GetForm().EditOf(&ConstructTypeCollect::dWidth)->text(),
                 NumberToText(std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& e) {
                                  return e.Type == kinds.back();
                              })->dWidth));

        AppTest::MessageCapture messages;
        QVERIFY(AppTest::ShowActive(&other));
        other.GetForm().EditOf(&ConstructTypeCollect::C0)->setText(u"1.2"_s);
        other.GetOkButton()->click();
        QCOMPARE(messages.texts(), QStringList{u"【μ0】请输入 0 到 1 之间的数。"_s});
        QVERIFY(other.isVisible());
    }

    // The shipped collectors pass the type dialog's fields.
    void shippedCollectorsPass()
    {
        std::list<ConstructTypeCollect> catalogue;
        GetSolarApplication()->GetAdoCity()->GetAllTypeCollector(catalogue);
        catalogue.push_back(ConstructTypeCollect());
        for (const ConstructTypeCollect& entry : catalogue) {
            for (const TypeField<ConstructTypeCollect>& field : CDialogChildCollectorInput::Fields())
                QVERIFY2(field.spec.range.Contains(entry.*(field.number)), qPrintable(entry.Manufacturer + field.spec.name));
        }
    }
};

TESMORA_APP_TEST(DialogCollectorSettingTest);

#include "DialogCollectorSettingTest.moc"
