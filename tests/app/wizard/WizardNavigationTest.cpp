/*
 * Drives the start view and wizard pages 1 to 3 by mouse, keyboard and typed cells, and checks
 * both what the pages show and what reaches the kernel and the scheme control. Each test begins
 * with Start, which clears the state left in those two objects and brings up a new program, with
 * the design database edited first if the test needs a city or building use the data does not
 * offer. Pages are fetched by type as the current view, and a pointer compared later shows that
 * the wizard uses a page again and does not build another. Prompts are scripted before the action
 * that raises them. cleanup ends the program and then checks that each answer was used and nothing
 * unexpected came up.
 */
#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/WizardDriver.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/TesmoraApp.h"
#include "simulation/SolarSimulationCal.h"
#include "views/TesmoraView.h"
#include "widgets/XTPCaption.h"
#include "wizard/DialogWelcome.h"
#include "wizard/DlgSchemeIIWaterUseAdd.h"
#include "wizard/FormViewScheme.h"
#include "wizard/FormViewSchemeIIParamSetBase.h"
#include "wizard/FormViewSchemeIISelect.h"
#include "wizard/FormViewSchemeIIWaterUsingState.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <array>

using namespace Qt::StringLiterals;

using AppTest::Control;
using AppTest::Kernel;

namespace {

// Presses the button by a mouse event, as a user would. QVERIFY2 leaves only this function, so
// after a missing button the test is marked as failed but the caller goes on with its next line.
void Click(QWidget* page, const QString& text)
{
    QPushButton* button = AppTest::FindButton(page, text);
    QVERIFY2(button, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The texts of one column from top to bottom, so a single comparison checks number, order and
// content of the rows. No rows give an empty list.
QStringList GridColumn(const QAbstractItemModel* model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Answers the quota dialog with its first group and these bounds.
AppTest::ScriptedPrompts::DialogAction AddGroup(const QString& quota)
{
    // The quota is captured by value because the action runs later, when the dialog opens. The
    // cast relies on the action being queued for the quota dialog only. As the first group is left
    // chosen, two calls add groups of the same name.
    return [quota](QDialog& dialog) {
        auto& add = static_cast<CDlgSchemeIIWaterUseAdd&>(dialog);
        AppTest::TypeInto(add.GetQuotaLowEdit(), quota);
        QTest::mouseClick(add.GetOkButton(), Qt::LeftButton);
    };
}

} // namespace

// Entering, leaving and going back and forth in the wizard, and every
// refusal of its first pages.
class WizardNavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The program goes before the prompts are checked, so that a question raised on exit is
        // still caught and counted. A test that ended its program itself leaves m_app empty.
        if (m_app) {
            m_app->ExitInstance();
            m_app.reset();
        }
        QCOMPARE(m_prompts->failures(), QStringList());
        QCOMPARE(m_prompts->pending(), 0);
        m_prompts.reset();
    }

    void enteringTwiceShowsTheSamePageFromTheProject()
    {
        Start();
        QVERIFY(m_frame->ExecuteCommand(CommandId::WizardDesign));
        // Kept to be compared later: the second way into the wizard has to lead to this very
        // object.
        auto* page1 = Current<CFormViewSchemeIIParamSetBase>();
        QVERIFY(page1);
        QVERIFY(!m_frame->GetMenuBar()->isEnabled());
        QCOMPARE(page1->GetCaptionBar()->accessibleName(), u"向导设计—参数设置"_s);

        // Exit, No: nothing changes.
        m_prompts->AnswerMessage(MessageResult::No);
        // The exit question is answered both ways, once from the button and once from Escape,
        // since both have to lead to the same question.
        Click(page1, u"退出"_s);
        QCOMPARE(m_frame->GetCurrentView(), page1);
        QCOMPARE(m_prompts->texts().last(), u"向导设计尚未完成，是否返回首页？"_s);
        // Exit by Escape, Yes: the start view with the menu bar back.
        m_prompts->AnswerMessage(MessageResult::Yes);
        QTest::keyClick(page1, Qt::Key_Escape);
        QCOMPARE(m_frame->GetCurrentView(), m_frame->GetStartView());
        QVERIFY(m_frame->GetMenuBar()->isEnabled());
        QVERIFY(!m_frame->GetDockingPane(PaneId::Views)->isVisible());

        // Meanwhile the project moved; the welcome page's button shows the
        // same page with the project's place.
        const auto [province, city] = AppTest::ProvinceWithSecondCity();
        // The project is changed directly, while the wizard is closed. A page that relied on what
        // it showed before would still have the old place when it opens again.
        Kernel()->GetParam()->Weather.Province = province;
        Kernel()->GetParam()->Weather.City = city;
        auto* start = qobject_cast<CFormViewScheme*>(m_frame->GetStartView());
        // The other entrance, through the welcome page and not the command, has to lock the menu
        // bar just the same.
        QTest::mouseClick(start->GetWelcome()->GetDesignGuideButton(), Qt::LeftButton);
        QCOMPARE(Current<CFormViewSchemeIIParamSetBase>(), page1);
        QCOMPARE(page1->GetProvinceCombo()->currentText(), province);
        QCOMPARE(page1->GetCityCombo()->currentText(), city);
        QVERIFY(!m_frame->GetMenuBar()->isEnabled());
    }

    // The first showing starts from an opened project's place, so a plain
    // Next keeps it.
    void firstShowingKeepsTheProjectsPlace()
    {
        Start();
        const auto [province, city] = AppTest::ProvinceWithSecondCity();
        TableWeather record;
        // The city's record is read from the database to give the expected radiation and latitude.
        // The project gets only the radiation here.
        QVERIFY(Kernel()->GetAdoCity()->GetCityParams(city, record));
        Kernel()->GetParam()->Weather.Province = province;
        Kernel()->GetParam()->Weather.City = city;
        Kernel()->GetParam()->Weather.Hht = record.Hht;
        // Written into the scheme context because page 1 takes the building use from there, while
        // the place comes from the project.
        Control()->GetSchemeContext()->BuildUse = u"宿舍"_s;

        auto* page1 = EnterWizard();
        QCOMPARE(page1->GetProvinceCombo()->currentText(), province);
        QCOMPARE(page1->GetCityCombo()->currentText(), city);
        QCOMPARE(page1->GetBuildUseCombo()->currentText(), u"宿舍"_s);
        QCOMPARE(page1->findChild<QLineEdit*>(u"RadiationEdit"_s)->text(), QString::number(record.Hht));
        Click(page1, u"下一步"_s);
        QCOMPARE(Kernel()->GetParam()->Weather.City, city);
        // The latitude was left alone above, so this checks that Next fills the project from the
        // city's record and does not just keep what was there.
        QCOMPARE(Kernel()->GetParam()->Weather.Latitude, record.Latitude);
    }

    // Another province keeps the building use the user chose.
    void provinceChangeKeepsTheBuildingUse()
    {
        Start();
        auto* page1 = EnterWizard();
        QVERIFY(AppTest::ChooseComboText(page1->GetBuildUseCombo(), u"医院"_s));
        // The building use is stored as soon as it is chosen, without waiting for Next. That is
        // why it can outlast the reload that a new province brings.
        QCOMPARE(Control()->GetSchemeContext()->BuildUse, u"医院"_s);
        // The last entry, taken by position so that the test does not depend on a province's name.
        // The city list then has to start again from its first entry.
        const QString other = page1->GetProvinceCombo()->itemText(page1->GetProvinceCombo()->count() - 1);
        QVERIFY(AppTest::ChooseComboText(page1->GetProvinceCombo(), other));
        QCOMPARE(page1->GetBuildUseCombo()->currentText(), u"医院"_s);
        QCOMPARE(page1->GetCityCombo()->currentIndex(), 0);
    }

    // Prev and Next keep what the pages hold.
    void backAndNextKeepEntries()
    {
        Start();
        const auto [province, city] = AppTest::ProvinceWithSecondCity();
        auto* page1 = EnterWizard();
        QVERIFY(AppTest::ChooseComboText(page1->GetProvinceCombo(), province));
        QVERIFY(AppTest::ChooseComboText(page1->GetCityCombo(), city));
        QVERIFY(AppTest::ChooseComboText(page1->GetBuildUseCombo(), u"宾馆"_s));
        Click(page1, u"下一步"_s);
        auto* page2 = Current<CFormViewSchemeIISelect>();
        QVERIFY(page2);
        // Column 3 of the scheme grid holds the building use. The comparison also says that
        // exactly one scheme is shown for it.
        QCOMPARE(GridColumn(page2->GetSchemeModel(), 3), QStringList{u"宾馆"_s});

        // Page 2 back to page 1: the stored city and building use.
        Click(page2, u"上一步"_s);
        QCOMPARE(Current<CFormViewSchemeIIParamSetBase>(), page1);
        QCOMPARE(page1->GetCityCombo()->currentText(), city);
        QCOMPARE(page1->GetBuildUseCombo()->currentText(), u"宾馆"_s);

        // Next without another building use: page 2 as it was left.
        Click(page1, u"下一步"_s);
        // Both the filter and the tick are moved away from where they start; otherwise a page that
        // was reset on return would look the same as one that was kept.
        QVERIFY(AppTest::ChooseComboText(page2->GetFilterCombo(), u"显示所有方案"_s));
        page2->CheckOnlyRow(2);
        Click(page2, u"上一步"_s);
        Click(page1, u"下一步"_s);
        QCOMPARE(page2->GetFilterCombo()->currentIndex(), 1);
        QCOMPARE(page2->GetCheckedRow(), 2);
        // Rows are counted from 0, so row 2 is the third scheme shown. The size is checked first
        // because stepping past the end of the list would be undefined.
        const QString scheme = page2->GetShownSchemes().size() > 2
                                   ? std::next(page2->GetShownSchemes().begin(), 2)->Name
                                   : QString();

        // Page 3 typed, back to page 2 and on again: the rows as typed.
        Click(page2, u"下一步"_s);
        auto* page3 = Current<CFormViewSchemeIIWaterUsingState>();
        QVERIFY(page3);
        QCOMPARE(Control()->GetSchemeContext()->Name, scheme);
        // Column 3 is the number of units and column 4 the people in each. Neither has been sent
        // on with Next when the test goes back, so the page itself has to hold them.
        AppTest::TypeIntoCell(page3->GetGrid(), 0, 3, u"17"_s);
        AppTest::TypeIntoCell(page3->GetGrid(), 0, 4, u"4"_s);
        Click(page3, u"上一步"_s);
        QCOMPARE(Current<CFormViewSchemeIISelect>(), page2);
        // The same scheme is still ticked, so no question is scripted; one that came up here would
        // be reported by cleanup.
        Click(page2, u"下一步"_s);
        QCOMPARE(Current<CFormViewSchemeIIWaterUsingState>(), page3);
        QCOMPARE(page3->GetGrid()->item(0, 3)->text(), u"17"_s);
        QCOMPARE(page3->GetGrid()->item(0, 4)->text(), u"4"_s);

        // Another building use on page 1 filters page 2 anew from its first
        // entry.
        Click(page3, u"上一步"_s);
        Click(page2, u"上一步"_s);
        // The counterpart of the step above: only a changed building use may throw away the filter
        // and the tick.
        QVERIFY(AppTest::ChooseComboText(page1->GetBuildUseCombo(), u"医院"_s));
        Click(page1, u"下一步"_s);
        QCOMPARE(page2->GetFilterCombo()->currentIndex(), 0);
        QCOMPARE(GridColumn(page2->GetSchemeModel(), 3), QStringList{u"医院"_s});
    }

    // Ticking: one row stays ticked; double click and Space tick a row.
    void oneRowStaysTicked()
    {
        Start();
        Click(EnterWizard(), u"下一步"_s);
        auto* page2 = Current<CFormViewSchemeIISelect>();
        QVERIFY(AppTest::ChooseComboText(page2->GetFilterCombo(), u"显示所有方案"_s));
        QTableView* grid = page2->GetSchemeGrid();
        const QStandardItemModel* model = page2->GetSchemeModel();
        // The clicks below reach rows 0, 1 and 2, so the grid needs at least three.
        QVERIFY(model->rowCount() >= 3);
        QCOMPARE(page2->GetCheckedRow(), 0);

        // Asks the style where it draws the check box in a row, since the place differs between
        // styles. Without HasCheckIndicator in the features there would be no box to find. The
        // rectangle is worked out for each click and is in viewport coordinates.
        const auto box = [&](int row) {
            QStyleOptionViewItem option;
            option.initFrom(grid);
            option.rect = grid->visualRect(model->index(row, 0));
            option.features = QStyleOptionViewItem::HasCheckIndicator;
            return grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid).center();
        };
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box(1));
        QCOMPARE(page2->GetCheckedRow(), 1);
        QCOMPARE(model->item(0, 0)->checkState(), Qt::Unchecked);
        // A second click on the ticked box changes nothing: the tick can move to another row but
        // cannot be taken away.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box(1));
        QCOMPARE(page2->GetCheckedRow(), 1);
        // Scrolled into view first, because the rectangle is taken relative to the viewport and a
        // click outside it would hit nothing.
        grid->scrollTo(model->index(2, 3));
        const QPoint cell = grid->visualRect(model->index(2, 3)).center();
        // A single click beside the box only selects. The double click that follows on the same
        // point is what moves the tick.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(page2->GetCheckedRow(), 1);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(page2->GetCheckedRow(), 2);
        // Any column will do for Space: the current cell is in column 4, and row 0 gets the tick.
        grid->setCurrentIndex(model->index(0, 4));
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(page2->GetCheckedRow(), 0);

        // Back to the building use's schemes: again the first row ticked.
        QVERIFY(AppTest::ChooseComboText(page2->GetFilterCombo(), u"当前建筑用途方案"_s));
        QCOMPARE(page2->GetCheckedRow(), 0);
        QCOMPARE(GridColumn(model, 3), QStringList{Control()->GetSchemeContext()->BuildUse});
    }

    // Another scheme than the one applied asks before it replaces the
    // wizard's settings.
    void changingTheSchemeAsksFirst()
    {
        Start();
        Click(EnterWizard(), u"下一步"_s);
        auto* page2 = Current<CFormViewSchemeIISelect>();
        QVERIFY(AppTest::ChooseComboText(page2->GetFilterCombo(), u"显示所有方案"_s));
        // The first Next applies the ticked scheme without a question, so nothing is scripted for
        // it.
        Click(page2, u"下一步"_s);
        auto* page3 = Current<CFormViewSchemeIIWaterUsingState>();
        const QString first = Control()->GetSchemeContext()->Name;
        // An entry that would be lost with a change of scheme; the same cell is read at the end to
        // see that the new scheme's figure has taken its place.
        AppTest::TypeIntoCell(page3->GetGrid(), 0, 3, u"9"_s);
        Click(page3, u"上一步"_s);

        page2->CheckOnlyRow(1);
        m_prompts->AnswerMessage(MessageResult::No);
        Click(page2, u"下一步"_s);
        // No has to stop the whole step: page 2 stays and the scheme control keeps the first
        // scheme's name.
        QCOMPARE(m_prompts->texts().last(),
                 u"更换方案将放弃原方案的用水、集热器、水箱、管道和水泵设置，是否继续？"_s);
        QCOMPARE(Current<CFormViewSchemeIISelect>(), page2);
        QCOMPARE(Control()->GetSchemeContext()->Name, first);

        m_prompts->AnswerMessage(MessageResult::Yes);
        Click(page2, u"下一步"_s);
        QCOMPARE(Current<CFormViewSchemeIIWaterUsingState>(), page3);
        // Row 1 is the second scheme shown. Its own group has to fill the grid: the name in column
        // 0 and the number of units, in place of the 9 typed, in column 3.
        const CSolarSchemeContext second = *std::next(page2->GetShownSchemes().begin());
        QCOMPARE(Control()->GetSchemeContext()->Name, second.Name);
        QCOMPARE(page3->GetGrid()->item(0, 0)->text(), second.UsingWaterInfo.Name);
        QCOMPARE(page3->GetGrid()->item(0, 3)->text(), QString::number(second.UsingWaterInfo.DoorCount));
    }

    // A building use without schemes offers all; No leaves the grid empty
    // and Next changes nothing.
    void buildingUseWithoutSchemes()
    {
        // Adds a building use that no scheme refers to, since the case needs one. The edit goes
        // into a copy of the database.
        Start(u"INSERT INTO 建筑用途 (ID, 名字) VALUES (99, '仓库');"_s);
        auto* page1 = EnterWizard();
        QVERIFY(AppTest::ChooseComboText(page1->GetBuildUseCombo(), u"仓库"_s));
        const QString before = Control()->GetSchemeContext()->Name;
        m_prompts->AnswerMessage(MessageResult::No);
        Click(page1, u"下一步"_s);
        QCOMPARE(m_prompts->texts().last(), u"方案库内没有与此建筑用途相匹配的\n方案，是否显示所有方案?"_s);
        auto* page2 = Current<CFormViewSchemeIISelect>();
        QCOMPARE(page2->GetSchemeModel()->rowCount(), 0);
        // With an empty grid no row can be ticked. Next still goes on, and the scheme in the
        // control has to remain the one it was.
        Click(page2, u"下一步"_s);
        QVERIFY(Current<CFormViewSchemeIIWaterUsingState>());
        QCOMPARE(Control()->GetSchemeContext()->Name, before);

        Click(Current<CFormViewSchemeIIWaterUsingState>(), u"上一步"_s);
        // One answer for two changes of the filter: showing all schemes asks nothing, and only the
        // return to the building use without schemes uses up the Yes.
        m_prompts->AnswerMessage(MessageResult::Yes);
        QVERIFY(AppTest::ChooseComboText(page2->GetFilterCombo(), u"显示所有方案"_s));
        // The building use has no schemes again: Yes shows all of them.
        AppTest::ChooseComboText(page2->GetFilterCombo(), u"当前建筑用途方案"_s);
        // The list does not stay on the entry just chosen. Yes moves it to "显示所有方案", which is
        // index 1, so that the filter and the rows agree.
        QCOMPARE(page2->GetFilterCombo()->currentIndex(), 1);
        QVERIFY(page2->GetSchemeModel()->rowCount() > 0);
    }

    // A city without a climate record is refused and nothing is written.
    void cityWithoutClimateIsRefused()
    {
        Start();
        // The city is looked up with the first program, as its name is needed to write the edit.
        // That program then has to end before the second starts on the changed copy.
        const auto [province, city] = AppTest::ProvinceWithSecondCity();
        m_app->ExitInstance();
        m_app.reset();
        Start(u"UPDATE Citys SET 气候分区 = 99 WHERE 名称 = '%1';"_s.arg(city));
        auto* page1 = EnterWizard();
        QVERIFY(AppTest::ChooseComboText(page1->GetProvinceCombo(), province));
        // Makes the results valid beforehand, so that the check after the refusal can tell whether
        // Next marked them as out of date.
        Kernel()->GetSimulationCal()->RunSimulationCalculation();
        // A copy, not the pointer, because the same object is compared with it after each refusal.
        const CSolarParam before = *Kernel()->GetParam();
        m_prompts->AnswerMessage(MessageResult::Ok); // the kernel's "no such city"
        QVERIFY(AppTest::ChooseComboText(page1->GetCityCombo(), city));
        QCOMPARE(page1->findChild<QLineEdit*>(u"RadiationEdit"_s)->text(), QString());

        // Two messages for one click: the kernel's, as the city is read again, and then the page's
        // own refusal, which is the last one.
        m_prompts->AnswerMessage(MessageResult::Ok).AnswerMessage(MessageResult::Ok);
        Click(page1, u"下一步"_s);
        QCOMPARE(m_prompts->texts().last(), u"城市“%1”没有气象数据，请选择其他城市"_s.arg(city));
        QCOMPARE(m_frame->GetCurrentView(), page1);
        QVERIFY(*Kernel()->GetParam() == before);
        QVERIFY(Kernel()->GetSimulationCal()->IsResultValid());

        // The basic parameter dialog refuses the city the same way.
        m_prompts
            ->AnswerMessage(MessageResult::Ok) // the city, read as the dialog opens
            .AnswerDialog([&](QDialog& dialog) {
                // Queued from inside the action, so this answer is there for the refusal that "确定"
                // raises. The dialog has to stay open after it, and the test then closes it by
                // reject; otherwise the click that opened it would not come back.
                m_prompts->AnswerMessage(MessageResult::Ok);
                QTest::mouseClick(AppTest::FindButton(&dialog, u"确定"_s), Qt::LeftButton);
                QVERIFY(dialog.isVisible());
                dialog.reject();
            });
        Click(page1, u"详细参数"_s);
        QCOMPARE(m_prompts->texts().last(), u"城市“%1”没有气象数据，请选择其他城市"_s.arg(city));
        QVERIFY(*Kernel()->GetParam() == before);
        // Cancelled, the dialog still leaves the page showing the project's place.
        QCOMPARE(page1->GetCityCombo()->currentText(), before.Weather.City);
    }

    // A city without transparencies is still taken, with a message.
    void cityWithoutTransparencies()
    {
        // The same two starts as for the missing climate record: first find the city, then run on
        // a copy in which its transparencies are deleted.
        Start();
        const auto [province, city] = AppTest::ProvinceWithSecondCity();
        m_app->ExitInstance();
        m_app.reset();
        Start(u"DELETE FROM 大气透明系数 WHERE 站名 = '%1';"_s.arg(city));
        auto* page1 = EnterWizard();
        QVERIFY(AppTest::ChooseComboText(page1->GetProvinceCombo(), province));
        QVERIFY(AppTest::ChooseComboText(page1->GetCityCombo(), city));
        std::array<double, 12> before{};
        // The twelve monthly coefficients before Next. The city is changed but these have to stay,
        // as there is nothing to replace them with.
        for (int month = 1; month <= 12; ++month)
            before[month - 1] = Kernel()->GetParam()->Environment.GetCN(month);
        m_prompts->AnswerMessage(MessageResult::Ok);
        Click(page1, u"下一步"_s);
        QCOMPARE(m_prompts->texts().last(), u"对应城市大气透明度没有读到数据!"_s);
        // In contrast to a missing climate record, the message does not stop the step: page 2
        // opens and the project has the new city.
        QVERIFY(Current<CFormViewSchemeIISelect>());
        QCOMPARE(Kernel()->GetParam()->Weather.City, city);
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(Kernel()->GetParam()->Environment.GetCN(month), before[month - 1]);
    }

    // Page 3: refused cells keep the group's value; deleting takes the
    // focused row; a total of 0 stops Next and opens the missing count.
    void hotWaterUseRefusals()
    {
        Start();
        Click(EnterWizard(), u"下一步"_s);
        Click(Current<CFormViewSchemeIISelect>(), u"下一步"_s);
        auto* page3 = Current<CFormViewSchemeIIWaterUsingState>();
        QTableWidget* grid = page3->GetGrid();
        // A copy of the groups the scheme brought. It serves as the expected value for refused
        // cells and again for the refused Next further down.
        const std::list<CSolarUsingWaterEquitmentInfo> applied = Control()->GetUsingWaterEquitmentInfos();
        const QString doors = grid->item(0, 3)->text();

        // Three answers for three cells, each refused for another reason: a negative number, no
        // number, and "inf", which Qt does read as a number and which therefore needs a check of
        // its own.
        m_prompts->AnswerMessage(MessageResult::Ok).AnswerMessage(MessageResult::Ok).AnswerMessage(MessageResult::Ok);
        AppTest::TypeIntoCell(grid, 0, 3, u"-1"_s);
        AppTest::TypeIntoCell(grid, 0, 1, u"abc"_s);
        AppTest::TypeIntoCell(grid, 0, 4, u"inf"_s);
        QCOMPARE(m_prompts->texts().mid(m_prompts->texts().size() - 3),
                 (QStringList{u"【功能区数】请输入不小于 0 的数。"_s, u"【用水定额（L/人/次）】请输入不小于 0 的数。"_s,
                              u"【功能区平均人数】请输入不小于 0 的数。"_s}));
        // After a refusal both the text in the cell and the group behind it have to be as before,
        // since the total is made from the groups.
        QCOMPARE(grid->item(0, 3)->text(), doors);
        QCOMPARE(page3->GetGroups().front().DoorCount, applied.front().DoorCount);

        // A quota above the upper bound raises it.
        const double high = applied.front().QuotaHigh;
        // The lower bound is typed 10 above the upper one, for instance 70 over 60. The value is
        // accepted and the upper bound follows, so low never exceeds high.
        AppTest::TypeIntoCell(grid, 0, 1, QString::number(high + 10));
        QCOMPARE(page3->GetGroups().front().QuotaHigh, high + 10);

        // Two groups of one name: the focused one goes.
        m_prompts->AnswerDialog(AddGroup(u"30"_s)).AnswerDialog(AddGroup(u"31"_s));
        Click(page3, u"添加"_s);
        Click(page3, u"添加"_s);
        // The names are equal, so only the quotas 30 and 31 tell the two rows apart.
        QCOMPARE(grid->item(1, 0)->text(), grid->item(2, 0)->text());
        // The later of the twins is focused. A deletion that went by name could take row 1
        // instead, and 30 would then be missing, not 31.
        grid->setCurrentCell(2, 0);
        Click(page3, u"删除"_s);
        QCOMPARE(GridColumn(grid->model(), 1).mid(1), QStringList{u"30"_s});
        QCOMPARE(page3->GetGroups().back().QuotaLow, 30.0);

        // The scheme's group goes too: the remaining group has no people.
        grid->setCurrentCell(0, 0);
        // The group that remains was added with a quota but without people, so the total falls to
        // 0 and Next has something to refuse.
        Click(page3, u"删除"_s);
        QCOMPARE(page3->GetFooter()->text(), u"总计用水量：0.0 (L/天)"_s);
        m_prompts->AnswerMessage(MessageResult::Ok);
        Click(page3, u"下一步"_s);
        QCOMPARE(m_prompts->texts().last(),
                 u"用水需求为0，请确定存在用户，并且在【户数】,\n【户均人数】一栏直接输入数据"_s);
        QCOMPARE(m_frame->GetCurrentView(), page3);
        QCOMPARE(grid->currentColumn(), 3);
        // The refusal also opens the cell: the line edit inside the grid's viewport is the cell's
        // editor, and column 3 is where the number of units is missing.
        QVERIFY(grid->viewport()->findChild<QLineEdit*>());
        // A refused Next writes nothing: the control still has the groups from before the changes
        // on this page.
        QCOMPARE(Control()->GetUsingWaterEquitmentInfos().size(), applied.size());
        QCOMPARE(Control()->GetUsingWaterEquitmentInfos().front().Name, applied.front().Name);

        // No rows at all: nothing to delete.
        QTest::keyClick(grid->viewport()->findChild<QLineEdit*>(), Qt::Key_Escape);
        grid->setCurrentCell(0, 0);
        Click(page3, u"删除"_s);
        // Queued only now, because the deletion of the last row above asks nothing. The message
        // belongs to the second click, on an empty grid.
        m_prompts->AnswerMessage(MessageResult::Ok);
        Click(page3, u"删除"_s);
        QCOMPARE(m_prompts->texts().last(), u"报表中已经没有记录了"_s);
    }

    // A law chosen in one hours cell shows in every row and is the scheme
    // control's profile at once.
    void waterLawGoesToEveryRow()
    {
        Start();
        Click(EnterWizard(), u"下一步"_s);
        Click(Current<CFormViewSchemeIISelect>(), u"下一步"_s);
        auto* page3 = Current<CFormViewSchemeIIWaterUsingState>();
        m_prompts->AnswerDialog(AddGroup(u"20"_s));
        // A second row is needed to see that the law spreads. The cell edited is in this new row,
        // and row 0 has to follow.
        Click(page3, u"添加"_s);
        QTableWidget* grid = page3->GetGrid();
        // One click on a cell of column 5 opens its editor, which is then found as a combo box in
        // the viewport.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 5)).center());
        auto* editor = grid->viewport()->findChild<QComboBox*>();
        QVERIFY(editor);
        QVERIFY(AppTest::ChooseComboText(editor, u"上午高峰"_s));
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the event loop deliver what closing the editor has queued before the grid is read.
        QCoreApplication::processEvents();
        QCOMPARE(GridColumn(grid->model(), 5), (QStringList{u"上午高峰"_s, u"上午高峰"_s}));
        std::array<double, 24> law{};
        GetWaterLaw(u"上午高峰"_s, law.data());
        // All 24 hourly shares are compared. No Next was pressed, so the profile has to be stored
        // when the cell is left.
        QVERIFY(Control()->HourPercent == law);
    }

    // The keyboard alone: Enter on the welcome page, Alt+N and Alt+B between
    // the pages, Escape for the exit question.
    void keyboardDrivesThePages()
    {
        Start();
        // Keyboard focus and shortcuts need an active window, unlike the mouse clicks of the other
        // tests.
        QVERIFY(AppTest::ShowActive(m_frame));
        auto* start = qobject_cast<CFormViewScheme*>(m_frame->GetStartView());
        QPushButton* guide = start->GetWelcome()->GetDesignGuideButton();
        // The focus arrives through the event loop, hence the repeated check. Return would
        // otherwise go to a button that does not have the focus yet.
        QTRY_VERIFY(guide->hasFocus());
        QTest::keyClick(guide, Qt::Key_Return);
        auto* page1 = Current<CFormViewSchemeIIParamSetBase>();
        QVERIFY(page1);
        // A shortcut presses its button a moment later.
        QTest::keyClick(m_frame, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(Current<CFormViewSchemeIISelect>());
        QTest::keyClick(m_frame, Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(Current<CFormViewSchemeIIParamSetBase>(), page1);
        m_prompts->AnswerMessage(MessageResult::No);
        // Escape is sent to the page itself and has to raise the same question as "退出"; No leaves
        // page 1 in place.
        QTest::keyClick(page1, Qt::Key_Escape);
        QCOMPARE(m_frame->GetCurrentView(), page1);
    }

    // "直接设计" leaves for the main view with the menu bar and the panes.
    void directDesignShowsTheMainView()
    {
        Start();
        auto* start = qobject_cast<CFormViewScheme*>(m_frame->GetStartView());
        QTest::mouseClick(start->GetWelcome()->GetDirectDesignButton(), Qt::LeftButton);
        QCOMPARE(m_frame->GetCurrentView(), static_cast<CView*>(m_frame->GetMainView()));
        // The wizard locks the menu bar and hides the views pane. The main view needs both, so
        // each is checked.
        QVERIFY(m_frame->GetMenuBar()->isEnabled());
        QVERIFY(m_frame->GetDockingPane(PaneId::Views)->isVisible());
    }

    // "读取工程" cancelled keeps the welcome page but the results are out of
    // date.
    void readProjectCancelledStillMarksResults()
    {
        Start();
        // The results have to be valid at the start, or finding them invalid at the end would say
        // nothing.
        Kernel()->GetSimulationCal()->RunSimulationCalculation();
        QVERIFY(Kernel()->GetSimulationCal()->IsResultValid());
        // Nothing to save: the question before opening stays away.
        m_frame->MarkProjectUnmodified();
        // An empty file name stands for a cancelled file dialog. No project is read, yet the
        // button has marked the results out of date by then.
        m_prompts->AnswerOpenFile(QString());
        auto* start = qobject_cast<CFormViewScheme*>(m_frame->GetStartView());
        QTest::mouseClick(start->GetWelcome()->GetReadProjectButton(), Qt::LeftButton);
        QCOMPARE(m_frame->GetCurrentView(), m_frame->GetStartView());
        QVERIFY(!Kernel()->GetSimulationCal()->IsResultValid());
    }

private:
    // The program started on the shipped data, or on a copy of the design
    // database changed by sql, with a new project.
    void Start(const QString& sql = QString())
    {
        // The profile and the data folder have to be settled before the program is created,
        // because it reads them as it starts.
        AppTest::ClearProfile();
        if (sql.isEmpty())
            AppTest::UseProgramFolder();
        else
            QVERIFY(!AppTest::UseProgramFolderWithDatabaseEdits(sql).isEmpty());
        // Made once per test: a second Start in the same test keeps the object with the messages
        // collected so far.
        if (!m_prompts)
            m_prompts = std::make_unique<AppTest::ScriptedPrompts>();
        // The kernel and the scheme control outlive the program, so what an earlier test or Start
        // left in them is overwritten in place. Pointers to the objects remain good, but values
        // read from them before do not.
        static_cast<CSolarParam&>(*Kernel()->GetParam()) = CSolarParam();
        *Control() = CSolarSchemeControl();
        Kernel()->GetSimulationCal()->Dirty();
        m_app = std::make_unique<CTesmoraApp>(QStringList());
        // A failure leaves only Start, and m_frame is then not set anew.
        QVERIFY(m_app->InitInstance());
        m_frame = m_app->GetMainWnd();
        m_frame->resize(1000, 700);
    }

    // Enters by the command, without the welcome page. Callers get page 1 as the current view.
    CFormViewSchemeIIParamSetBase* EnterWizard()
    {
        m_frame->ExecuteCommand(CommandId::WizardDesign);
        return Current<CFormViewSchemeIIParamSetBase>();
    }

    // Looks at m_frame at each call, so it follows the frame of a second Start.
    template <class Page>
    Page* Current() const
    {
        return AppTest::CurrentWizardPage<Page>(m_frame);
    }

    // Declared before m_app and therefore destroyed after it, so that prompts during the program's
    // end still have someone to answer them.
    std::unique_ptr<AppTest::ScriptedPrompts> m_prompts;
    std::unique_ptr<CTesmoraApp> m_app;
    // Owned by m_app and good only while that program lives; Start sets it again.
    CMainFrame* m_frame = nullptr;
};

// The test class is declared in a .cpp file, so its moc output has to be included after the class,
// as the last line does.
TESMORA_APP_TEST(WizardNavigationTest);

#include "WizardNavigationTest.moc"
