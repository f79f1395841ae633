#include "wizard/DialogWaterTankJiReAreaDesign.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "wizard/WizardCalc.h"
#include "wizard/WizardPageForms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One labelled field of a method's group: label, edit, unit.
QGroupBox* MethodGroup(QWidget* parent, const QString& title, const QString& note, const QString& label,
                       QLineEdit* edit, const QString& unit)
{
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    AddFieldRow(grid, 0, label, edit, unit);
    auto* hint = new QLabel(note, group);
    hint->setWordWrap(true);
    grid->addWidget(hint, 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return group;
}

} // namespace

const FieldSpec& CDialogWaterTankJiReAreaDesign::RatioField()
{
    static const FieldSpec field{u"配比选用值"_s, FieldRange::Above(0)};
    return field;
}

CDialogWaterTankJiReAreaDesign::CDialogWaterTankJiReAreaDesign(QWidget* parent)
    : CSettingsDialog(u"水箱容积估算"_s, parent)
{
    setObjectName(u"DialogWaterTankJiReAreaDesign"_s);
    m_editDemand = MakePageEdit(this, u"DemandEdit"_s, true);
    m_editArea = MakePageEdit(this, u"AreaEdit"_s, true);
    m_editRatio = MakePageEdit(this, u"RatioEdit"_s, false);
    m_editEstimate = MakePageEdit(this, u"EstimateEdit"_s, true);

    auto* method1 = MethodGroup(this, u"方法1 - 根据用水需求"_s, u"储水箱容积考虑不低于日用水需求量量"_s,
                                u"日用水需求："_s, m_editDemand, u"L"_s);
    auto* method2 = new QGroupBox(u"方法2 - 根据集热面积推算"_s, this);
    auto* grid = new QGridLayout(method2);
    AddFieldRow(grid, 0, u"集热器设计面积："_s, m_editArea, u"㎡"_s);
    AddFieldRow(grid, 1, u"配比选用值："_s, m_editRatio, u"L/㎡"_s);
    AddFieldRow(grid, 2, u"水箱容积估算值："_s, m_editEstimate, u"L"_s);
    auto* note = new QLabel(u"每平方米太阳能集热器贮水箱容积40-100L/m2"_s, method2);
    note->setWordWrap(true);
    grid->addWidget(note, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(method1);
    layout->addWidget(method2);
    LayOutWithButtons(content);
    SetTabChain({m_editRatio, GetOkButton(), GetCancelButton()});
    setMinimumWidth(360);

    const CSolarSchemeControl* control = GetSolarApplication()->GetSchemeControl();
    m_dDesignArea = control->GetCollectorUseInfo().CollectArea;
    m_dRatio = control->GetRatioValue();
    m_editArea->setText(WizardCalc::GText(m_dDesignArea));
    m_editDemand->setText(WizardCalc::GText(control->CalcQrdFromEquitmentInfos()));
    m_editRatio->setText(WizardCalc::GText(m_dRatio));
    m_editEstimate->setText(WizardCalc::GText(m_dRatio * m_dDesignArea));
    connect(m_editRatio, &QLineEdit::textChanged, this, [this] { _OnRatioChanged(); });
    m_editRatio->setFocus();
    m_editRatio->selectAll();
}

void CDialogWaterTankJiReAreaDesign::_OnRatioChanged()
{
    // While the text is no valid ratio the estimate keeps its value.
    if (const std::optional<double> ratio = RatioField().Check(m_editRatio->text()))
        m_editEstimate->setText(WizardCalc::GText(*ratio * m_dDesignArea));
}

void CDialogWaterTankJiReAreaDesign::OnOK()
{
    double ratio = 0.0;
    if (!ReadCheckedField(m_editRatio, RatioField(), ratio))
        return;
    m_dRatio = ratio;
    GetSolarApplication()->GetSchemeControl()->SetRatioValue(ratio);
    accept();
}
