#include "settings/DialogSetWaterStage.h"

#include "platform/MessageHook.h"
#include "widgets/MonthDayPicker.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QDateEdit* MakePicker(QWidget* parent, const QDate& date)
{
    auto* picker = new QDateEdit(parent);
    picker->setDisplayFormat(u"M-dd"_s);
    HookMonthDayPicker(picker);
    picker->setDate(date);
    return picker;
}

} // namespace

CDialogSetWaterStage::CDialogSetWaterStage(QWidget* parent)
    : CSettingsDialog(u"用水阶段设置"_s, parent)
{
    m_start = MakePicker(this, QDate(1999, 1, 1));
    m_end = MakePicker(this, QDate(1999, 12, 31));
    auto* form = new QFormLayout;
    auto* startLabel = new QLabel(u"起始时间："_s, this);
    auto* endLabel = new QLabel(u"终止时间："_s, this);
    startLabel->setBuddy(m_start);
    endLabel->setBuddy(m_end);
    form->addRow(startLabel, m_start);
    form->addRow(endLabel, m_end);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancel());
    setTabOrder(m_start, m_end);
    setTabOrder(m_end, GetOkButton());
    setTabOrder(GetOkButton(), GetCancelButton());
}

void CDialogSetWaterStage::OnOK()
{
    const QDate start = m_start->date();
    const QDate end = m_end->date();
    if (!start.isValid() || !end.isValid() || end < start) {
        ShowMessage(u" 请输入正确的阶段时间)"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    m_firstMonth = start.month();
    m_firstDay = start.day();
    m_lastMonth = end.month();
    m_lastDay = end.day();
    accept();
}
