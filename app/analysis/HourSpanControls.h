#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QDate;
class QDateEdit;
class QGroupBox;
class QWidget;

// The time controls of the hourly result pages: a month box, a week box
// and a day picker, each choosing a span of hours of the reference year.
// Spans are [first, end) in hours 1..8760.

// "1 月" .. "12 月", then "--" (selected).
void FillMonthBox(QComboBox* box);
// "1 (1月)" .. "52 (12月)": 4, 4, 5, 4, 4, 5, 4, 4, 5, 4, 4, 5 weeks a
// month, then "--" (selected).
void FillWeekBox(QComboBox* box);
// Selects the last entry ("--") without telling the box's listeners.
void SelectNoChoice(QComboBox* box);
// The leading number of an entry ("3 月" gives 3, "--" gives 0).
int LeadingNumber(const QString& text);
// Shown when "--" is chosen.
QString NoChoiceMessage();

// Hours of month 1..12 and of week 1..52: week n is hours 168n - 167 to
// 168n, so its end is 168n + 1.
void MonthHourSpan(int month, int& first, int& end);
void WeekHourSpan(int week, int& first, int& end);
// The day of the reference year (1..365) of the picker's month and day.
int DayOfReferenceYear(const QDate& date);

// The month, week or day the boxes hold: the span of the box's entry, or,
// for "--", the message NoChoiceMessage and false (first and end kept).
bool ReadMonthSpan(const QComboBox* box, int& first, int& end);
bool ReadWeekSpan(const QComboBox* box, int& first, int& end);

// The three time controls in a group box titled title, with their labels
// "月：", "周：", "天：": both boxes filled and at "--", the day picker at
// 1 January in the format "M-d" with the month calendar on its arrow
// (afterCalendar runs after every calendar).
struct HourSpanBoxes
{
    QComboBox* month = nullptr;
    QComboBox* week = nullptr;
    QDateEdit* day = nullptr;
};
QGroupBox* MakeHourSpanBox(const QString& title, QWidget* parent, HourSpanBoxes& boxes,
                           std::function<void()> afterCalendar);
