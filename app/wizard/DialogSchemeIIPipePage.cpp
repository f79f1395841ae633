#include "wizard/DialogSchemeIIPipePage.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"
#include "settings/CityClimate.h"
#include "wizard/WizardCalc.h"
#include "wizard/WizardPageForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

CSolarSchemeControl* Control()
{
    return GetSolarApplication()->GetSchemeControl();
}

// The entry of combo whose text is text, else the first.
void SelectOrFirst(QComboBox* combo, const QString& text)
{
    if (!SelectComboItem(text, combo))
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

} // namespace

ConstructTypeWaterPipe StoredPipeType(PipeLoop loop)
{
    return loop == PipeLoop::Collector ? Control()->GetConstructTypeWaterPipeJiRe()
                                       : Control()->GetConstructTypeWaterPipeGongRe();
}

PersonDesignPipeDiameter StoredPipeRecord(PipeLoop loop)
{
    return loop == PipeLoop::Collector ? Control()->GetPipeDiameterTableJiRe()
                                       : Control()->GetPipeDiameterTableGongRe();
}

const FieldSpec& CDialogSchemeIIPipePage::FlowField()
{
    static const FieldSpec field{u"参考流量"_s, FieldRange::Above(0)};
    return field;
}

const FieldSpec& CDialogSchemeIIPipePage::LengthField()
{
    static const FieldSpec field{u"设计长度"_s, FieldRange::Above(0)};
    return field;
}

CDialogSchemeIIPipePage::CDialogSchemeIIPipePage(PipeLoop loop, QWidget* parent)
    : QWidget(parent)
    , m_loop(loop)
    , m_dThickness(loop == PipeLoop::Collector ? 20.0 : 0.0)
{
    setObjectName(loop == PipeLoop::Collector ? u"DialogSchemeIIPipePageJiRe"_s : u"DialogSchemeIIPipePageGongRe"_s);

    m_comboModel = MakeListCombo(this, u"ModelCombo"_s);
    m_picture = MakePagePicture(this, u"PipePicture"_s, QSize(360, 270), u"//images//Construct_Pipe.bmp"_s);
    QGroupBox* choice = MakeChoiceGroup(this, {{u"选择型号"_s, m_comboModel}}, m_picture);

    auto* hydraulic = new QGroupBox(u"水利参数"_s, this);
    m_editFlow = MakePageEdit(hydraulic, u"FlowEdit"_s, false);
    m_editSpeed = MakePageEdit(hydraulic, u"SpeedEdit"_s, true);
    m_comboDiameter = MakeListCombo(hydraulic, u"DiameterCombo"_s);
    auto* hydraulicGrid = new QGridLayout(hydraulic);
    AddFieldRow(hydraulicGrid, 0, u"参考流量"_s, m_editFlow, u"L/s"_s);
    AddFieldRow(hydraulicGrid, 1, u"参考流速"_s, m_editSpeed, u"m/s"_s);
    AddFieldRow(hydraulicGrid, 2, u"选择管径"_s, m_comboDiameter, QString());
    hydraulicGrid->setColumnStretch(1, 1);
    hydraulicGrid->setRowStretch(3, 1);

    auto* other = new QGroupBox(u"其它参数"_s, this);
    m_comboInsulation = MakeListCombo(other, u"InsulationCombo"_s);
    m_editThickness = MakePageEdit(other, u"ThicknessEdit"_s, true);
    m_editLength = MakePageEdit(other, u"LengthEdit"_s, false);
    auto* otherGrid = new QGridLayout(other);
    AddFieldRow(otherGrid, 0, u"保温材料"_s, m_comboInsulation, QString());
    AddFieldRow(otherGrid, 1, u"保温厚度"_s, m_editThickness, u"mm"_s);
    AddFieldRow(otherGrid, 2, u"设计长度"_s, m_editLength, u"m"_s);
    otherGrid->setColumnStretch(1, 1);
    otherGrid->setRowStretch(3, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(hydraulic, 1);
    right->addWidget(other, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(choice, 1);
    layout->addLayout(right, 1);
    setTabOrder(m_comboModel, m_editFlow);
    setTabOrder(m_editFlow, m_comboDiameter);
    setTabOrder(m_comboDiameter, m_comboInsulation);
    setTabOrder(m_comboInsulation, m_editLength);

    connect(m_comboModel, &QComboBox::activated, this, [this] { UpdateInsulationThickness(); });
    connect(m_comboInsulation, &QComboBox::activated, this, [this] { UpdateInsulationThickness(); });
    connect(m_comboDiameter, &QComboBox::activated, this, [this] { _OnDiameterChanged(); });
    connect(m_editFlow, &QLineEdit::textEdited, this, [this] { _OnFlowEdited(); });
    connect(m_editLength, &QLineEdit::textEdited, this, [this] { _OnLengthEdited(); });

    // The catalogue, the size table and the materials; a list that cannot
    // be read stays empty.
    CSolarDataAdoCity* database = GetSolarApplication()->GetAdoCity();
    database->GetAllTypeWaterPipe(m_catalogue);
    database->GetPipeDiameterTable(m_table);
    database->GetWaterTankWarmType(m_materials);
    for (const ConstructTypeWaterPipe& type : m_catalogue)
        m_comboModel->addItem(type.ModalNum);
    m_comboModel->setCurrentIndex(m_catalogue.empty() ? -1 : 0);
    for (const WarmType& material : m_materials)
        m_comboInsulation->addItem(material.WarmMaterial);
    m_comboInsulation->setCurrentIndex(m_materials.empty() ? -1 : 0);
    for (const PipeDiameterTable::Rel& row : m_table.Rows)
        m_comboDiameter->addItem(row.NominalDiameter);
    m_comboDiameter->setCurrentIndex(m_table.Rows.empty() ? -1 : 0);

    if (Control()->IsUpdateEveryStep())
        UpdateFromScheme();
    else
        LoadFromScheme();
}

const PipeDiameterTable::Rel* CDialogSchemeIIPipePage::_Row(const QString& nominal) const
{
    for (const PipeDiameterTable::Rel& row : m_table.Rows) {
        if (row.NominalDiameter == nominal)
            return &row;
    }
    return nullptr;
}

void CDialogSchemeIIPipePage::LoadFromScheme()
{
    m_type = StoredPipeType(m_loop);
    m_record = StoredPipeRecord(m_loop);
    SelectOrFirst(m_comboModel, m_type.ModalNum);
    SelectOrFirst(m_comboDiameter, m_record.NominalDiameter);
    SelectOrFirst(m_comboInsulation, m_type.WarmMaterial);
    m_dThickness = m_type.Thickness;
    // What the loop has not been given yet is proposed: the length from the
    // tank, the flow (with its size) from the scheme.
    if (m_record.PipeLength > 0.0) {
        m_dLength = m_record.PipeLength;
        emit DesignLengthChanged();
    } else {
        SetDefaultDesignLength();
    }
    if (m_record.FlowDesign > 0.0) {
        m_dFlow = m_record.FlowDesign;
        m_editSpeed->setText(WizardCalc::GText(m_record.FlowSpeed));
    } else {
        m_dFlow = _ProposedFlow();
        SelectBestPipeDiameter();
    }
    _ShowMembers();
}

double CDialogSchemeIIPipePage::_ProposedFlow() const
{
    const CSolarSchemeControl* control = Control();
    if (m_loop == PipeLoop::Supply)
        return GetDataPointTwo(control->CalcQg());
    return WizardCalc::CollectorLoopFlow(control->GetConstructTypeCollect().ColFlow,
                                         control->GetCollectorUseInfo().CollectArea);
}

void CDialogSchemeIIPipePage::UpdateFromScheme()
{
    SetDefaultDesignLength();
    m_dFlow = _ProposedFlow();
    SelectBestPipeDiameter();
    _ShowMembers();
    UpdateInsulationThickness();
}

void CDialogSchemeIIPipePage::SetDefaultDesignLength()
{
    const double volume = Control()->GetWaterTank().Capacity; // L
    m_dLength = GetDataPointTwo(volume * (m_loop == PipeLoop::Supply ? 0.001 : 0.005));
    emit DesignLengthChanged();
}

void CDialogSchemeIIPipePage::RefreshReferenceFlow()
{
    m_dFlow = GetDataPointTwo(Control()->CalcQg());
    SelectBestPipeDiameter();
    UpdateInsulationThickness();
    _ShowMembers();
}

void CDialogSchemeIIPipePage::SelectBestPipeDiameter()
{
    if (m_table.Rows.empty())
        return;
    const PipeDiameterTable::Rel best = m_table.GetBestDiameter(m_dFlow);
    SelectComboItem(best.NominalDiameter, m_comboDiameter);
    _ShowSpeed(&best);
}

void CDialogSchemeIIPipePage::_ShowSpeed(const PipeDiameterTable::Rel* row)
{
    double speed = row ? row->GetSpeed(m_dFlow) : 0.0; // m/s
    if (!std::isfinite(speed))
        speed = 0.0;
    m_editSpeed->setText(WizardCalc::GText(GetDataPointTwo(speed)));
}

void CDialogSchemeIIPipePage::_OnDiameterChanged()
{
    _ShowSpeed(_Row(m_comboDiameter->currentText()));
}

void CDialogSchemeIIPipePage::UpdateInsulationThickness()
{
    const QString material = m_comboInsulation->currentText();
    for (const ConstructTypeWaterPipe& type : m_catalogue) {
        if (type.WarmMaterial == material) {
            m_dThickness = type.Thickness;
            break;
        }
    }
    m_editThickness->setText(WizardCalc::GText(m_dThickness));
}

void CDialogSchemeIIPipePage::_OnFlowEdited()
{
    // While the text is no flow, size and speed stay as they are.
    const std::optional<double> flow = FlowField().Check(m_editFlow->text());
    if (!flow)
        return;
    m_dFlow = *flow;
    SelectBestPipeDiameter();
}

void CDialogSchemeIIPipePage::_OnLengthEdited()
{
    if (const std::optional<double> length = ReadFieldNumber(m_editLength->text()))
        m_dLength = *length;
    emit DesignLengthChanged();
}

void CDialogSchemeIIPipePage::_ShowMembers()
{
    m_editFlow->setText(WizardCalc::GText(m_dFlow));
    m_editThickness->setText(WizardCalc::GText(m_dThickness));
    m_editLength->setText(WizardCalc::GText(m_dLength));
}

void CDialogSchemeIIPipePage::SaveToScheme()
{
    const QString nominal = m_comboDiameter->currentText();
    if (const PipeDiameterTable::Rel* row = _Row(nominal))
        m_record.InnerDiameter = row->InnerDiameter;
    m_record.FlowSpeed = WizardCalc::ReadShown(m_editSpeed->text());
    m_record.FlowDesign = m_dFlow;
    m_record.NominalDiameter = nominal;
    m_record.PipeLength = m_dLength;

    const QString model = m_comboModel->currentText();
    for (const ConstructTypeWaterPipe& type : m_catalogue) {
        if (type.ModalNum == model) {
            m_type = type;
            break;
        }
    }
    // The type keeps its catalogue price and takes the insulation shown.
    m_type.WarmMaterial = m_comboInsulation->currentText();
    m_type.Thickness = m_dThickness;

    CSolarSchemeControl* control = Control();
    if (m_loop == PipeLoop::Collector) {
        control->SetPipeDiameterTableJiRe(m_record);
        control->SetConstructTypeWaterPipeJiRe(m_type);
    } else {
        control->SetPipeDiameterTableGongRe(m_record);
        control->SetConstructTypeWaterPipeGongRe(m_type);
    }
}
