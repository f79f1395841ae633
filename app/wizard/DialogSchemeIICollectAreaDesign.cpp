#include "wizard/DialogSchemeIICollectAreaDesign.h"

#include "design/SolarSchemeControl.h"
#include "design/SolarWizardSizing.h"
#include "model/SolarApplication.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"
#include "widgets/CheckedCellDelegate.h"
#include "widgets/OwnerDefineReportRecordItemCheck.h"
#include "widgets/ProportionalColumns.h"
#include "wizard/WizardCalc.h"
#include "wizard/WizardGrid.h"
#include "wizard/WizardPageForms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

CSolarSchemeControl* Control()
{
    return GetSolarApplication()->GetSchemeControl();
}


} // namespace

const FieldSpec& CDialogSchemeIICollectAreaDesign::SolarFractionField()
{
    static const FieldSpec field{u"设计太阳能保证率f"_s, FieldRange::AboveTo(0, 100)};
    return field;
}

const FieldSpec& CDialogSchemeIICollectAreaDesign::LossFractionField()
{
    static const FieldSpec field{u"设计用管路损失率μL"_s, [] {
                                     FieldRange range = FieldRange::Closed(0, 100);
                                     range.highOpen = true;
                                     return range;
                                 }()};
    return field;
}

const FieldSpec& CDialogSchemeIICollectAreaDesign::AreaField()
{
    static const FieldSpec field{u"建议设计集热面积"_s, FieldRange::AtLeast(0)};
    return field;
}

const FieldSpec& CDialogSchemeIICollectAreaDesign::EfficiencyField()
{
    static const FieldSpec field{u"平均集热效率μcd"_s, FieldRange::Closed(0, 1)};
    return field;
}

CDialogSchemeIICollectAreaDesign::CDialogSchemeIICollectAreaDesign(QWidget* parent)
    : CSettingsDialog(u"集热器面积估算"_s, parent)
{
    setObjectName(u"DialogSchemeIICollectAreaDesign"_s);
    CSolarSchemeControl* control = Control();
    m_savedInfo = control->GetCollectAreaRecommendInfo();
    m_dSavedSolarFraction = control->GetSolarFractionDesign();
    m_dSavedLossFraction = control->GetLossFractionDesign();

    auto* explanation = new QLabel(u"根据每个月的气象数据分别推算集热面积。根据所考虑的月份选择最大的面积"_s, this);
    explanation->setWordWrap(true);

    // The months.
    auto* monthsGroup = new QGroupBox(u"不同月份太阳辐照度及集热器面积推算"_s, this);
    m_grid = new QTableView(monthsGroup);
    m_grid->setObjectName(u"AreaGrid"_s);
    m_model = new QStandardItemModel(12, 5, this);
    // The efficiency cells are edited with the field check; the paint
    // manager draws every cell.
    m_delegate = new CCheckedCellDelegate(m_grid, [](const QModelIndex& index) -> std::optional<CellCheck> {
        if (index.column() != ColumnEfficiency)
            return std::nullopt;
        return CellCheck{EfficiencyField(), u"%1月"_s.arg(index.row() + 1)};
    });
    SetupWizardReportGrid(m_grid, m_model,
                          {u" "_s, u"月份"_s, u"日平均辐照量JT"_s, u"平均集热效率μcd"_s, u"设计集热面积Ac"_s});
    m_grid->setItemDelegateForColumn(ColumnEfficiency, m_delegate);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setMinimumWidth(480);
    new CProportionalColumns(m_grid, {7, 13, 40, 45, 40});
    auto* gridCaption = new QLabel(u"不同月份计算结果"_s, monthsGroup);
    gridCaption->setBuddy(m_grid);
    auto* monthsLayout = new QVBoxLayout(monthsGroup);
    monthsLayout->addWidget(gridCaption);
    monthsLayout->addWidget(m_grid, 1);

    // The parameters.
    auto* paramGroup = new QGroupBox(u"计算参数"_s, this);
    m_editDemand = MakePageEdit(paramGroup, u"DemandEdit"_s, true, 90);
    m_editSolarFraction = MakePageEdit(paramGroup, u"SolarFractionEdit"_s, false, 90);
    m_editLossFraction = MakePageEdit(paramGroup, u"LossFractionEdit"_s, false, 90);
    m_editArea = MakePageEdit(paramGroup, u"AreaEdit"_s, false, 90);
    auto* params = new QGridLayout;
    const auto addRow = [&](int row, const QString& label, QLineEdit* field, const QString& unit) {
        auto* text = new QLabel(label, paramGroup);
        text->setBuddy(field);
        params->addWidget(text, row, 0);
        params->addWidget(field, row, 1);
        params->addWidget(new QLabel(unit, paramGroup), row, 2);
    };
    addRow(0, u"日平均热水用量Qw"_s, m_editDemand, u"L/day"_s);
    addRow(1, u"设计太阳能保证率f"_s, m_editSolarFraction, u"%"_s);
    addRow(2, u"设计用管路损失率μL"_s, m_editLossFraction, u"%  一般0.2~0.3"_s);
    params->setColumnStretch(1, 1);
    m_picture = new QLabel(paramGroup);
    m_picture->setObjectName(u"FormulaPicture"_s);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    const QPixmap formula(JoinPath(GetPathProgram(), u"//images//scheme//集热面积公式.bmp"_s));
    if (!formula.isNull())
        m_picture->setPixmap(formula);
    m_picture->setMinimumSize(formula.isNull() ? QSize(300, 120) : formula.size());
    auto* areaLabel = new QLabel(u"根据选择主要考虑的月份，建议设计集热面积"_s, paramGroup);
    areaLabel->setWordWrap(true);
    areaLabel->setBuddy(m_editArea);
    auto* areaRow = new QHBoxLayout;
    areaRow->addWidget(m_editArea, 1);
    areaRow->addWidget(new QLabel(u"㎡"_s, paramGroup));
    auto* paramLayout = new QVBoxLayout(paramGroup);
    paramLayout->addLayout(params);
    paramLayout->addWidget(m_picture);
    paramLayout->addStretch(1);
    paramLayout->addWidget(areaLabel);
    paramLayout->addLayout(areaRow);

    auto* content = new QWidget(this);
    auto* columns = new QHBoxLayout;
    columns->addWidget(monthsGroup, 3);
    columns->addWidget(paramGroup, 2);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(explanation);
    layout->addLayout(columns, 1);
    LayOutWithButtons(content);
    SetTabChain({m_grid, m_editSolarFraction, m_editLossFraction, m_editArea, GetOkButton(), GetCancelButton()});

    // The months for the first collector's surface, whatever surface was
    // used before.
    _Recalculate();
    m_editDemand->setText(WizardCalc::GText(control->CalcQrdFromEquitmentInfos()));
    m_editSolarFraction->setText(WizardCalc::GText(control->GetSolarFractionDesign() * 100.0));
    m_editLossFraction->setText(WizardCalc::GText(control->GetLossFractionDesign() * 100.0));
    m_dRecommendArea = WizardCalc::InitialRecommendedArea(control->GetCollectAreaRecommendInfo());
    _ShowArea();

    connect(m_model, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) { _OnItemChanged(item); });
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The box takes its own clicks; the efficiency cell opens its editor.
        if (index.column() == ColumnTick || index.column() == ColumnEfficiency)
            return;
        auto* tick = static_cast<CXTPReportRecordItem*>(m_model->item(index.row(), ColumnTick));
        tick->SetChecked(!tick->IsChecked());
    });
    connect(m_editSolarFraction, &QLineEdit::textEdited, this,
            [this] { _OnFractionEdited(m_editSolarFraction, SolarFractionField(), true); });
    connect(m_editLossFraction, &QLineEdit::textEdited, this,
            [this] { _OnFractionEdited(m_editLossFraction, LossFractionField(), false); });
    m_editSolarFraction->setFocus();
}

void CDialogSchemeIICollectAreaDesign::_Recalculate()
{
    CSolarApplication* app = GetSolarApplication();
    WizardSizing::CalcCollectAreaRecommendForSystem(*app->GetSchemeControl(), *app->GetSolarSystem(),
                                                    &m_computable);
    FillAreaTable();
    // All twelve months show without scrolling.
    m_grid->resizeRowsToContents();
    int height = m_grid->horizontalHeader()->sizeHint().height() + 2 * m_grid->frameWidth();
    for (int row = 0; row < m_model->rowCount(); ++row)
        height += m_grid->rowHeight(row);
    m_grid->setMinimumHeight(height);
}

void CDialogSchemeIICollectAreaDesign::FillAreaTable()
{
    const CSolarCollectAreaRecommendInfo& info = Control()->GetCollectAreaRecommendInfo();
    m_bFilling = true;
    for (int row = 0; row < 12; ++row) {
        auto* tick = new COwnerDefineReportRecordItemCheck;
        tick->SetChecked(info.MonthSelected[row]);
        m_model->setItem(row, ColumnTick, tick);
        m_model->setItem(row, ColumnMonth, MakeReportCell(QString::number(row + 1)));
        // MJ per m2 and day.
        m_model->setItem(row, ColumnRadiation, MakeReportCell(Format("%.2f", info.RadiationDay[row] / 1000000.0)));
        m_model->setItem(row, ColumnEfficiency, MakeReportCell(Format("%.2g", info.Efficiency[row]), true));
        m_model->setItem(row, ColumnArea,
                         MakeReportCell(WizardCalc::AreaCellText(info.AreaRecommend[row], m_computable[row])));
    }
    m_bFilling = false;
    UpdateAreaChoice();
}

void CDialogSchemeIICollectAreaDesign::UpdateAreaChoice()
{
    CSolarCollectAreaRecommendInfo& info = Control()->GetCollectAreaRecommendInfo();
    QStringList areas;
    std::vector<bool> ticked;
    for (int row = 0; row < 12; ++row) {
        const bool on = m_model->item(row, ColumnTick)->checkState() == Qt::Checked;
        info.MonthSelected[row] = on;
        ticked.push_back(on);
        areas << m_model->item(row, ColumnArea)->text();
    }
    m_dRecommendArea = WizardCalc::RecommendedAreaFromCells(areas, ticked);
    _ShowArea();
}

void CDialogSchemeIICollectAreaDesign::_ShowArea()
{
    m_editArea->setText(WizardCalc::GText(m_dRecommendArea));
}

void CDialogSchemeIICollectAreaDesign::_OnItemChanged(QStandardItem* item)
{
    if (m_bFilling || item->column() != ColumnTick)
        return;
    UpdateAreaChoice();
}

void CDialogSchemeIICollectAreaDesign::_OnFractionEdited(QLineEdit* edit, const FieldSpec& field, bool solar)
{
    // A text that is no valid fraction leaves the months as they are.
    const std::optional<double> value = field.Check(edit->text());
    if (!value)
        return;
    if (solar)
        Control()->SetSolarFractionDesign(*value / 100.0);
    else
        Control()->SetLossFractionDesign(*value / 100.0);
    _Recalculate();
}

void CDialogSchemeIICollectAreaDesign::OnOK()
{
    if (!m_delegate->FinishEdit())
        return;
    double solar = 0.0;
    double loss = 0.0;
    double area = 0.0;
    if (!ReadCheckedField(m_editSolarFraction, SolarFractionField(), solar)
        || !ReadCheckedField(m_editLossFraction, LossFractionField(), loss)
        || !ReadCheckedField(m_editArea, AreaField(), area))
        return;
    if (ShowMessage(u"推荐集热面积将设置到向导设计中的\n集热设计面积中！"_s, MessageButtons::YesNo,
                    MessageIcon::Question)
        != MessageResult::Yes)
        return;
    CSolarCollectAreaRecommendInfo& info = Control()->GetCollectAreaRecommendInfo();
    for (int row = 0; row < 12; ++row)
        info.Efficiency[row] = WizardCalc::ReadShown(m_model->item(row, ColumnEfficiency)->text());
    // An area typed over the recommendation wins.
    m_dRecommendArea = area;
    accept();
}

void CDialogSchemeIICollectAreaDesign::reject()
{
    CSolarSchemeControl* control = Control();
    control->GetCollectAreaRecommendInfo() = m_savedInfo;
    control->SetSolarFractionDesign(m_dSavedSolarFraction);
    control->SetLossFractionDesign(m_dSavedLossFraction);
    CSettingsDialog::reject();
}
