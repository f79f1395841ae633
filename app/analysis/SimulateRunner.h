#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <vector>

class QLabel;
class QProgressBar;
class QThread;

// Hears one simulation run. The runner calls the three operations on the
// GUI thread, in this order: OnSimulateStart once, OnSimulateStep once per
// simulated day (365 for a year that is computed, none when the results
// were already current), OnSimulateEnd once. The bodies are empty, so a
// listener overrides only what it needs.
//
// A listener that goes away while a run is under way leaves that run and
// hears nothing more of it.
class CExcuteSimulateListenner
{
public:
    // The starter's controls go disabled here: the call comes before the
    // worker starts.
    virtual void OnSimulateStart() {}
    // One more day of the year is simulated.
    virtual void OnSimulateStep() {}
    // The run is over. resultValid: the kernel's results belong to the
    // project as it is now (SolarSimulationCal::IsResultValid); false after
    // a project the kernel refused to simulate or an edit during the run.
    virtual void OnSimulateEnd(bool resultValid);

protected:
    CExcuteSimulateListenner() = default;
    CExcuteSimulateListenner(const CExcuteSimulateListenner&) = default;
    CExcuteSimulateListenner& operator=(const CExcuteSimulateListenner&) = default;
    ~CExcuteSimulateListenner();
};

// Runs the kernel's year (SolarSimulationCal::RunSimulationCalculation) on a
// worker thread of its own and tells the run's listeners about it on the
// GUI thread. There is one runner (GetSimulationRunner) and at most one run
// at a time: a start while a run is under way is refused.
//
// Starting a run:
//
//     class CMyDialog : public QDialog, public CExcuteSimulateListenner
//     {
//         void OnSimulateStart() override { setEnabled(false); }
//         void OnSimulateEnd(bool valid) override { setEnabled(true); Redraw(valid); }
//     };
//     if (!GetSimulationRunner().Start(this))
//         ...; // another run is under way
//
// Start places the progress listener first: the progress dialog
// "模拟运算进度条" (CDialogPoressBar, made by the runner) unless the starter
// brings its own. The starter must stay alive until its OnSimulateEnd (or
// leave the run by being destroyed) and must not let the user edit the
// project meanwhile; the progress dialog is application modal for that.
//
// All functions are called on the GUI thread.
class CSimulationRunner : public QObject
{
    Q_OBJECT

public:
    explicit CSimulationRunner(QObject* parent = nullptr);
    // Waits for a run still under way; its listeners hear nothing more.
    ~CSimulationRunner() override;

    // Starts a run for the listeners, in their order, after the progress
    // listener: progress, or a new progress dialog when progress is null.
    // OnSimulateStart has been called on all of them when Start returns
    // true. False, and nothing called, while another run is under way.
    bool Start(const std::vector<CExcuteSimulateListenner*>& listeners,
               CExcuteSimulateListenner* progress = nullptr);
    bool Start(CExcuteSimulateListenner* listener, CExcuteSimulateListenner* progress = nullptr)
    {
        return Start(std::vector<CExcuteSimulateListenner*>{listener}, progress);
    }

    // From Start to the last OnSimulateEnd of the run.
    bool IsRunning() const { return m_running; }
    // Days reported so far by the run under way (or the last one).
    int GetDaysDone() const { return m_daysDone; }

    // Runs the GUI thread's events until no run is under way; returns at
    // once when none is. For callers that must have the results before
    // they go on (tests, shut-down).
    void WaitForIdle();

    // Takes listener out of the run under way (its destructor does it).
    void Forget(const CExcuteSimulateListenner* listener);

signals:
    // After every listener heard OnSimulateStart, before the worker starts.
    void RunStarted();
    // After every listener heard OnSimulateEnd.
    void RunEnded(bool resultValid);

private:
    // Queued from the worker after each day.
    Q_INVOKABLE void _OnStep();
    void _OnFinished();

    std::vector<CExcuteSimulateListenner*> m_listeners;
    // The listeners being told of the end, while they are.
    std::vector<CExcuteSimulateListenner*>* m_ending = nullptr;
    QThread* m_worker = nullptr;
    bool m_running = false;
    int m_daysDone = 0;
};

// The program's runner, made on first use as a child of the application
// object.
CSimulationRunner& GetSimulationRunner();

// "模拟运算进度条": the progress of one run, bar 0 to 365, one step a day.
// Made by the runner when a starter brings no progress listener of its own,
// shown at the start over the main window, application modal (the project
// must not change while it is simulated), deleted at the end. Escape and
// the close box do nothing while it is shown.
class CDialogPoressBar : public QDialog, public CExcuteSimulateListenner
{
    Q_OBJECT

public:
    explicit CDialogPoressBar(QWidget* owner);

    QProgressBar* GetProgressBar() const { return m_progress; }

    void OnSimulateStart() override;
    void OnSimulateStep() override;
    void OnSimulateEnd(bool resultValid) override;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QProgressBar* m_progress = nullptr;
    QLabel* m_text = nullptr;
    QPointer<QWidget> m_owner;
    int m_day = 0;
};
