#pragma once

#include <QDate>
#include <QDialog>

#include <functional>

class QCalendarWidget;
class QDateEdit;
class QLabel;
class QToolButton;

// Date pickers of the reference year. Every day the program asks for is a
// day of 1999, so a picker shows month and day only and drops down a
// calendar of that year's twelve months, without year, "Today" or "None".
//
// In a dialog:
//
//     m_date = new QDateEdit(this);
//     m_date->setDisplayFormat(u"M月-d日"_s);
//     HookMonthDayPicker(m_date);                  // range, arrow, calendar
//     HookMonthDayPicker(m_day, [this] { OnDateChanged(); }); // after every calendar
//
// A click on the picker's arrow (or F4, Alt+Down) then opens the calendar
// through ShowMonthDayPicker; the picker's own calendar never opens. The
// calendar runs through the shell's prompts (DoModal), so tests answer it
// as a dialog of class CMonthDayPickerPopup.

// First and last day a picker of the reference year takes.
QDate ReferenceYearFirstDay();
QDate ReferenceYearLastDay();

// True when the point (global coordinates, as a mouse event's) lies on the
// picker's own drop-down arrow, the rectangle its style draws. False for a
// picker without calendar pop-up.
bool HitTestDateDropButton(const QDateEdit* picker, int x, int y);

// Opens the month calendar below the picker, modally, and sets the picker
// to the chosen day. A calendar closed without a choice (Escape, a click
// outside) leaves the picker's date as it was.
void ShowMonthDayPicker(QDateEdit* picker);

// Limits the picker to the reference year, gives it its drop-down arrow and
// routes the arrow and the keys to ShowMonthDayPicker. afterCalendar, when
// given, runs after every calendar, chosen or not.
void HookMonthDayPicker(QDateEdit* picker, std::function<void()> afterCalendar = {});

// The drop-down calendar: the month's name as title, previous and next
// month buttons that stop at January and December, the days of the month.
// Clicking a day or pressing Enter on it chooses it.
class CMonthDayPickerPopup : public QDialog
{
    Q_OBJECT

public:
    // Shows the month of date (a day of another year counts as the same
    // day of the reference year) with that day selected.
    CMonthDayPickerPopup(QWidget* parent, const QDate& date);

    QCalendarWidget* GetCalendar() const { return m_calendar; }
    // The selected day.
    QDate GetChosenDay() const;
    // "1月" .. "12月", the month shown.
    QString GetMonthTitle() const;
    QToolButton* GetPreviousButton() const { return m_previous; }
    QToolButton* GetNextButton() const { return m_next; }

private:
    void _ShowPage(int year, int month);

    QCalendarWidget* m_calendar = nullptr;
    QLabel* m_title = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
};
