#include "settings/DialogModelDynamicWatch.h"

#include "model/SolarCalendar.h"
#include "views/SolarViewBuilding.h"
#include "widgets/MonthDayPicker.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CDialogModelDynamicWatch::CDialogModelDynamicWatch(QWidget* parent,
                                                   std::function<CSolarViewBuilding*()> view)
    : QDialog(parent), m_findView(std::move(view))
{
    setWindowTitle(u"模型动态查看"_s);
    setModal(false);

    const SolarTime start = DefaultSunViewTime();
    m_date = new QDateEdit(this);
    m_date->setDisplayFormat(u"M月-d日"_s);
    HookMonthDayPicker(m_date);
    m_date->setDate(QDate(start.GetYear(), start.GetMonth(), start.GetDay()));
    m_time = new QTimeEdit(this);
    m_time->setDisplayFormat(u"HH:mm:ss"_s);
    m_time->setTime(QTime(start.GetHour(), start.GetMinute(), start.GetSecond()));

    auto* dateLabel = new QLabel(u"选择要查看的日期"_s, this);
    auto* timeLabel = new QLabel(u"选择要查看的时间"_s, this);
    dateLabel->setBuddy(m_date);
    timeLabel->setBuddy(m_time);
    auto* fields = new QGridLayout;
    fields->addWidget(dateLabel, 0, 0);
    fields->addWidget(m_date, 0, 1);
    fields->addWidget(timeLabel, 1, 0);
    fields->addWidget(m_time, 1, 1);

    m_view = new QPushButton(u"查看"_s, this);
    m_animate = new QPushButton(u"动态"_s, this);
    m_exit = new QPushButton(u"退出"_s, this);
    m_view->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_view);
    buttons->addWidget(m_animate);
    buttons->addWidget(m_exit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(m_view, &QPushButton::clicked, this, &CDialogModelDynamicWatch::OnView);
    connect(m_animate, &QPushButton::clicked, this, &CDialogModelDynamicWatch::OnAnimate);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
}

SolarTime CDialogModelDynamicWatch::GetChosenTime() const
{
    const QDate day = m_date->date();
    const QTime clock = m_time->time();
    return SolarTime(day.year(), day.month(), day.day(), clock.hour(), clock.minute(),
                     clock.second());
}

void CDialogModelDynamicWatch::OnView()
{
    if (CSolarViewBuilding* view = m_findView ? m_findView() : nullptr)
        view->SetSunTime(GetChosenTime());
}

void CDialogModelDynamicWatch::OnAnimate()
{
    if (CSolarViewBuilding* view = m_findView ? m_findView() : nullptr)
        view->StartSunAnimation(m_date->date());
}
