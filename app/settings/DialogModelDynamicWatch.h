#pragma once

class SolarTime;

#include <QDialog>

#include <functional>

class CSolarViewBuilding;
class QDateEdit;
class QPushButton;
class QTimeEdit;

// "模型动态查看": lights the 3-D view with the sun of a chosen day and hour at
// the project's site, or steps the sun through that day. Modeless; "退出"
// and Escape hide it for the next time.
class CDialogModelDynamicWatch : public QDialog
{
    Q_OBJECT

public:
    // view finds the building view when a button needs it (null: none).
    CDialogModelDynamicWatch(QWidget* parent, std::function<CSolarViewBuilding*()> view);

    // The chosen day and time of the reference year, as the clock shows it.
    SolarTime GetChosenTime() const;

    QDateEdit* GetDatePicker() const { return m_date; }
    QTimeEdit* GetTimePicker() const { return m_time; }
    QPushButton* GetViewButton() const { return m_view; }
    QPushButton* GetAnimateButton() const { return m_animate; }
    QPushButton* GetExitButton() const { return m_exit; }

private:
    void OnView();
    void OnAnimate();

    std::function<CSolarViewBuilding*()> m_findView;
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_time = nullptr;
    QPushButton* m_view = nullptr;
    QPushButton* m_animate = nullptr;
    QPushButton* m_exit = nullptr;
};
