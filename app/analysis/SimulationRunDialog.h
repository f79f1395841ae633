#pragma once

#include "analysis/SimulateRunner.h"

#include <QDialog>

// A modal dialog that asks for a simulation run once it is shown (after it
// has drawn itself) and cannot be closed while the run lasts: it is
// disabled from the run's start to its end, and its cancel, Escape and
// close box do nothing meanwhile. A run refused because another one is
// under way leaves the dialog as it is.
class CSimulationRunDialog : public QDialog, public CExcuteSimulateListenner
{
    Q_OBJECT

public:
    explicit CSimulationRunDialog(QWidget* parent = nullptr);

    int DoModal();

    // Whether the run has been asked for, whether it is under way, and
    // whether it has ended (and the dialog shows its results).
    bool IsRunStarted() const { return m_runStarted; }
    bool IsRunning() const { return m_running; }
    bool HasRunEnded() const { return m_runEnded; }

    void OnSimulateStart() override;
    void OnSimulateEnd(bool resultValid) override;

    void reject() override;

protected:
    // The run is over and the dialog enabled again.
    virtual void OnRunEnded(bool resultValid) = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void _StartRun();

    bool m_shown = false;
    bool m_runStarted = false;
    bool m_running = false;
    bool m_runEnded = false;
};
