#include "wizard/DialogSchemeIIPumpPage.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "design/SolarWizardSizing.h"
#include "model/SolarApplication.h"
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

using namespace Qt::StringLiterals;

namespace {

CSolarSchemeControl* Control()
{
    return GetSolarApplication()->GetSchemeControl();
}

struct FigureInfo
{
    FieldSpec field;
    QString unit;
};

const FigureInfo& Info(CDialogSchemeIIPumpPage::Figure figure)
{
    static const FigureInfo figures[] = {
        {{u"流量系数"_s, FieldRange::AtLeast(0)}, QString()},
        {{u"额定流量"_s, FieldRange::Above(0)}, u"L/s"_s},
        {{u"额定功率"_s, FieldRange::Above(0)}, u"W"_s},
        {{u"扬程"_s, FieldRange::Above(0)}, u"m"_s},
        {{u"压力降"_s, FieldRange::AtLeast(0)}, QString()},
        {{u"造价"_s, FieldRange::AtLeast(0)}, u"元"_s},
    };
    return figures[figure];
}

} // namespace

const FieldSpec& CDialogSchemeIIPumpPage::FigureField(Figure figure)
{
    return Info(figure).field;
}

CDialogSchemeIIPumpPage::CDialogSchemeIIPumpPage(PipeLoop loop, QWidget* parent)
    : QWidget(parent)
    , m_loop(loop)
{
    setObjectName(loop == PipeLoop::Collector ? u"DialogSchemeIIPumpPageJiRe"_s : u"DialogSchemeIIPumpPageGongRe"_s);

    m_comboModel = MakeListCombo(this, u"ModelCombo"_s);
    m_picture = MakePagePicture(this, u"PumpPicture"_s, QSize(360, 270), u"\\images\\Construct_Pump.bmp"_s);
    QGroupBox* choice = MakeChoiceGroup(this, {{u"选择型号"_s, m_comboModel}}, m_picture);

    auto* reference = new QGroupBox(u"设计参考参数"_s, this);
    m_editFlow = MakePageEdit(reference, u"DesignFlowEdit"_s, true);
    m_editHead = MakePageEdit(reference, u"ReferenceHeadEdit"_s, true);
    auto* referenceGrid = new QGridLayout(reference);
    AddFieldRow(referenceGrid, 0, u"流量"_s, m_editFlow, u"L/s"_s);
    AddFieldRow(referenceGrid, 1, u"扬程"_s, m_editHead, u"m"_s);
    referenceGrid->setColumnStretch(1, 1);
    referenceGrid->setRowStretch(2, 1);

    auto* pumpGroup = new QGroupBox(u"水泵参数"_s, this);
    auto* pumpGrid = new QGridLayout(pumpGroup);
    static const char16_t* names[] = {u"FlowParamEdit", u"RatedFlowEdit", u"RatedPowerEdit",
                                      u"HeadEdit",      u"PressureDropEdit", u"CostEdit"};
    for (int figure = 0; figure < FigureCount; ++figure) {
        m_figures[figure] = MakePageEdit(pumpGroup, QString::fromUtf16(names[figure]), false);
        const FigureInfo& info = Info(Figure(figure));
        AddFieldRow(pumpGrid, figure, info.field.name, m_figures[figure], info.unit);
    }
    pumpGrid->setColumnStretch(1, 1);
    pumpGrid->setRowStretch(FigureCount, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(reference);
    right->addWidget(pumpGroup, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(choice, 1);
    layout->addLayout(right, 1);
    QWidget* previous = m_comboModel;
    for (QLineEdit* edit : m_figures) {
        setTabOrder(previous, edit);
        previous = edit;
    }

    connect(m_comboModel, &QComboBox::activated, this, [this] { SelectPumpModel(); });

    // A catalogue that cannot be read leaves the list empty.
    GetSolarApplication()->GetAdoCity()->GetAllTypeWaterPump(m_catalogue);
    for (const ConstructTypeWaterPump& pump : m_catalogue)
        m_comboModel->addItem(pump.ModalNum);
    m_comboModel->setCurrentIndex(m_catalogue.empty() ? -1 : 0);
    if (Control()->IsUpdateEveryStep())
        SelectPumpModel();
    else
        LoadFromScheme();
}

void CDialogSchemeIIPumpPage::_TakeFigures(const ConstructTypeWaterPump& pump)
{
    m_values[FlowParam] = pump.FlowParam;
    m_values[RatedFlow] = pump.FlowRate;
    m_values[RatedPower] = pump.RatingPower;
    m_values[Head] = pump.PumpLift;
    m_values[PressureDrop] = pump.PressureDown;
    m_values[Cost] = pump.Cost;
}

void CDialogSchemeIIPumpPage::LoadFromScheme()
{
    m_chosen = m_loop == PipeLoop::Collector ? Control()->GetTypeWaterPumpJiRe() : Control()->GetTypeWaterPumpGongRe();
    _TakeFigures(m_chosen);
    SelectComboItem(m_chosen.ModalNum, m_comboModel);
    // The reference from the design as it stands.
    LoadDesignFlow();
    CalcPumpHead();
    _ShowMembers();
}

void CDialogSchemeIIPumpPage::SelectPumpModel()
{
    const QString model = m_comboModel->currentText();
    for (const ConstructTypeWaterPump& pump : m_catalogue) {
        if (pump.ModalNum == model) {
            _TakeFigures(pump);
            m_chosen = pump;
            break;
        }
    }
    LoadDesignFlow();
    CalcPumpHead();
    _ShowMembers();
}

void CDialogSchemeIIPumpPage::LoadDesignFlow()
{
    m_record = StoredPipeRecord(m_loop);
    m_dDesignFlow = m_record.FlowDesign;
}

void CDialogSchemeIIPumpPage::CalcPumpHead()
{
    const CSolarSchemeControl* control = Control();
    m_pipe = StoredPipeType(m_loop);
    const double ch = control->GetPipeMaterialCh(m_pipe.StrPipeMaterial);
    // The inner diameter of the size chosen for the loop.
    m_dReferenceHead = WizardSizing::CalcPumpReferenceHead(ch, m_record.InnerDiameter, m_record.FlowDesign,
                                                           m_record.PipeLength, GetHeadFactor(),
                                                           control->GetRoofInfo().Height);
}

void CDialogSchemeIIPumpPage::_ShowMembers()
{
    m_editFlow->setText(WizardCalc::GText(m_dDesignFlow));
    m_editHead->setText(WizardCalc::GText(m_dReferenceHead));
    for (int figure = 0; figure < FigureCount; ++figure)
        m_figures[figure]->setText(WizardCalc::GText(m_values[figure]));
}

bool CDialogSchemeIIPumpPage::CheckFigures()
{
    double values[FigureCount] = {};
    for (int figure = 0; figure < FigureCount; ++figure) {
        if (!ReadCheckedField(m_figures[figure], FigureField(Figure(figure)), values[figure]))
            return false;
    }
    for (int figure = 0; figure < FigureCount; ++figure)
        m_values[figure] = values[figure];
    return true;
}

void CDialogSchemeIIPumpPage::SaveToScheme()
{
    m_chosen.FlowParam = m_values[FlowParam];
    m_chosen.FlowRate = m_values[RatedFlow];
    m_chosen.PumpLift = m_values[Head];
    m_chosen.RatingPower = m_values[RatedPower];
    m_chosen.PressureDown = m_values[PressureDrop];
    m_chosen.Cost = m_values[Cost];
    if (m_loop == PipeLoop::Collector)
        Control()->SetTypeWaterPumpJiRe(m_chosen);
    else
        Control()->SetTypeWaterPumpGongRe(m_chosen);
}
