#include "wizard/DialogPipgDesignJiRe.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "platform/Format.h"
#include "shell/ShellPrompts.h"
#include "widgets/FieldCheck.h"
#include "wizard/WizardCalc.h"
#include "wizard/WizardPageForms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const FieldSpec kFlowField{u"集热器单位面积流量"_s, FieldRange::AtLeast(0)};

} // namespace

CDialogPipgDesignJiRe::CDialogPipgDesignJiRe(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"DialogPipgDesignJiRe"_s);
    setWindowTitle(u"集热循环流量计算参考"_s);
    m_editArea = MakePageEdit(this, u"AreaEdit"_s, true, 110);
    m_editFlow = MakePageEdit(this, u"FlowPerAreaEdit"_s, false, 110);
    m_editLoopFlow = MakePageEdit(this, u"LoopFlowEdit"_s, true, 110);
    auto* grid = new QGridLayout;
    const auto addRow = [&](int row, const QString& label, QLineEdit* field, const QString& unit) {
        auto* text = new QLabel(label, this);
        text->setBuddy(field);
        grid->addWidget(text, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(new QLabel(unit, this), row, 2);
    };
    addRow(0, u"集热器面积"_s, m_editArea, u"㎡"_s);
    addRow(1, u"集热器单位面积流量"_s, m_editFlow, u"kg/(㎡.s)"_s);
    addRow(2, u"集热器循环流量"_s, m_editLoopFlow, u"L/s"_s);
    grid->setColumnStretch(1, 1);
    m_exit = new QPushButton(u"退出"_s, this);
    m_exit->setObjectName(u"ExitButton"_s);
    m_exit->setDefault(true);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setTabOrder(m_editFlow, m_exit);

    const CSolarSchemeControl* control = GetSolarApplication()->GetSchemeControl();
    m_dArea = GetDataPointTwo(control->GetCollectorUseInfo().CollectArea);
    m_dFlow = GetDataPointTwo(control->GetConstructTypeCollect().ColFlow);
    m_dLoopFlow = WizardCalc::CollectorLoopFlow(m_dFlow, m_dArea);
    m_editArea->setText(WizardCalc::GText(m_dArea));
    m_editFlow->setText(WizardCalc::GText(m_dFlow));
    m_editLoopFlow->setText(WizardCalc::GText(m_dLoopFlow));
    connect(m_editFlow, &QLineEdit::textEdited, this, [this] { _OnFlowChanged(); });
    m_editFlow->setFocus();
}

int CDialogPipgDesignJiRe::DoModal()
{
    return ::DoModal(*this);
}

void CDialogPipgDesignJiRe::_OnFlowChanged()
{
    // A text that is no flow leaves the result as it was.
    const std::optional<double> flow = kFlowField.Check(m_editFlow->text());
    if (!flow)
        return;
    m_dFlow = *flow;
    m_dLoopFlow = m_dFlow * m_dArea;
    m_editLoopFlow->setText(Format("%.2f", m_dLoopFlow));
}
