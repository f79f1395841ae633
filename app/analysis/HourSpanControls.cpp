#include "analysis/HourSpanControls.h"

#include "model/SolarCalendar.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "widgets/MonthDayPicker.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>

using namespace Qt::StringLiterals;

void FillMonthBox(QComboBox* box)
{
    const QSignalBlocker blocker(box);
    box->clear();
    for (int month = 1; month <= 12; ++month)
        box->addItem(Format("%d 月", month));
    box->addItem(u"--"_s);
    box->setCurrentIndex(12);
}

void FillWeekBox(QComboBox* box)
{
    const QSignalBlocker blocker(box);
    box->clear();
    int week = 1;
    for (int month = 1; month <= 12; ++month) {
        const int weeks = month % 3 == 0 ? 5 : 4;
        for (int i = 0; i < weeks; ++i)
            box->addItem(Format("%d (%d月)", week++, month));
    }
    box->addItem(u"--"_s);
    box->setCurrentIndex(box->count() - 1);
}

void SelectNoChoice(QComboBox* box)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(box->count() - 1);
}

int LeadingNumber(const QString& text)
{
    return static_cast<int>(std::trunc(ParseNumberPrefix(text)));
}

QString NoChoiceMessage()
{
    return u"在此情况不下，不能选这项\n请重新选择!"_s;
}

void MonthHourSpan(int month, int& first, int& end)
{
    GetHourRangOfMonth(month, first, end);
}

void WeekHourSpan(int week, int& first, int& end)
{
    int last = 0;
    GetHourRangOfWeek(week, first, last);
    end = last + 1;
}

int DayOfReferenceYear(const QDate& date)
{
    const QDate day(GetStandardTime().GetYear(), date.month(), date.day());
    return day.isValid() ? day.dayOfYear() : 1;
}

namespace {

bool ReadSpan(const QComboBox* box, void (*span)(int, int&, int&), int& first, int& end)
{
    const int number = LeadingNumber(box->currentText());
    if (number == 0) {
        ShowMessage(NoChoiceMessage());
        return false;
    }
    span(number, first, end);
    return true;
}

} // namespace

bool ReadMonthSpan(const QComboBox* box, int& first, int& end)
{
    return ReadSpan(box, &MonthHourSpan, first, end);
}

bool ReadWeekSpan(const QComboBox* box, int& first, int& end)
{
    return ReadSpan(box, &WeekHourSpan, first, end);
}

QGroupBox* MakeHourSpanBox(const QString& title, QWidget* parent, HourSpanBoxes& boxes,
                           std::function<void()> afterCalendar)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QGridLayout(group);
    boxes.month = new QComboBox(group);
    boxes.week = new QComboBox(group);
    boxes.day = new QDateEdit(group);
    const QString labels[3] = {u"月："_s, u"周："_s, u"天："_s};
    QWidget* fields[3] = {boxes.month, boxes.week, boxes.day};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(labels[row], group);
        label->setBuddy(fields[row]);
        layout->addWidget(label, row, 0);
        layout->addWidget(fields[row], row, 1);
    }
    layout->setRowStretch(3, 1);
    boxes.month->setMinimumWidth(110);
    boxes.week->setMinimumWidth(110);
    QWidget::setTabOrder(boxes.month, boxes.week);
    QWidget::setTabOrder(boxes.week, boxes.day);

    FillMonthBox(boxes.month);
    FillWeekBox(boxes.week);
    boxes.day->setDisplayFormat(u"M-d"_s);
    HookMonthDayPicker(boxes.day, std::move(afterCalendar));
    const QSignalBlocker blocker(boxes.day);
    boxes.day->setDate(ReferenceYearFirstDay());
    return group;
}
