#include "wizard/DialogCollectorParaCalSpaceTimeAdd.h"

#include "model/SolarCalendar.h"
#include "platform/Format.h"
#include "widgets/MonthDayPicker.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFirstHour = 9;
constexpr int kLastHour = 15;

} // namespace

CDialogCollectorParaCalSpaceTimeAdd::CDialogCollectorParaCalSpaceTimeAdd(QWidget* parent)
    : CSettingsDialog(u"添加遮挡考虑时刻"_s, parent)
{
    setObjectName(u"DialogCollectorParaCalSpaceTimeAdd"_s);
    m_day.Name = u"1/1"_s;
    m_day.Time = SolarTime(GetStandardTime().GetYear(), 1, 1, kFirstHour);

    m_comboTerm = new QComboBox(this);
    m_comboTerm->setObjectName(u"TermCombo"_s);
    m_comboTerm->addItems({u"普通日子"_s, u"春分"_s, u"夏至"_s, u"秋分"_s, u"冬至"_s});
    m_date = new QDateEdit(this);
    m_date->setObjectName(u"DatePicker"_s);
    m_date->setDisplayFormat(u"M-dd"_s);
    HookMonthDayPicker(m_date);
    m_date->setDate(ReferenceYearFirstDay());
    m_comboHour = new QComboBox(this);
    m_comboHour->setObjectName(u"HourCombo"_s);
    for (int hour = kFirstHour; hour <= kLastHour; ++hour)
        m_comboHour->addItem(Format("%d", hour));

    auto* content = new QWidget(this);
    auto* form = new QFormLayout(content);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(u"节气:"_s, m_comboTerm);
    form->addRow(u"时间:"_s, m_date);
    form->addRow(u"时刻:"_s, m_comboHour);
    LayOutWithButtons(content);
    SetTabChain({m_comboTerm, m_date, m_comboHour, GetOkButton(), GetCancelButton()});
    setMinimumWidth(280);

    connect(m_comboTerm, &QComboBox::currentIndexChanged, this, [this](int index) { _OnTermChanged(index); });
    connect(m_comboHour, &QComboBox::currentIndexChanged, this, [this](int index) { _OnHourChanged(index); });
    m_comboTerm->setFocus();
}

int CDialogCollectorParaCalSpaceTimeAdd::_Hour() const
{
    return kFirstHour + std::max(m_comboHour->currentIndex(), 0);
}

void CDialogCollectorParaCalSpaceTimeAdd::_OnTermChanged(int index)
{
    m_day.Name = m_comboTerm->itemText(index);
    const bool ordinary = index <= 0;
    m_date->setEnabled(ordinary);
    if (ordinary)
        return;
    // The term's day at the hour the list shows.
    const SolarTime day = ShelterConsiderDay::GetSunTypeDayTime(static_cast<SpecialDay>(index - 1));
    m_day.Time = SolarTime(day.GetYear(), day.GetMonth(), day.GetDay(), _Hour());
}

void CDialogCollectorParaCalSpaceTimeAdd::_OnHourChanged(int /*index*/)
{
    const SolarTime& time = m_day.Time;
    m_day.Time = SolarTime(GetStandardTime().GetYear(), time.GetMonth(), time.GetDay(), _Hour());
}

void CDialogCollectorParaCalSpaceTimeAdd::OnOK()
{
    if (m_comboTerm->currentIndex() <= 0) {
        const QDate date = m_date->date();
        m_day.Time = SolarTime(GetStandardTime().GetYear(), date.month(), date.day(), _Hour());
        m_day.Name = Format("%d/%d", date.month(), date.day());
    }
    accept();
}
