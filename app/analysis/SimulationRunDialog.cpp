#include "analysis/SimulationRunDialog.h"

#include "shell/ShellPrompts.h"

#include <QCloseEvent>
#include <QTimer>

CSimulationRunDialog::CSimulationRunDialog(QWidget* parent)
    : QDialog(parent)
{
}

int CSimulationRunDialog::DoModal()
{
    return ::DoModal(*this);
}

void CSimulationRunDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        // What the dialog shows is drawn before the run rewrites it.
        QTimer::singleShot(0, this, &CSimulationRunDialog::_StartRun);
    }
}

void CSimulationRunDialog::_StartRun()
{
    if (!isVisible())
        return;
    m_runStarted = true;
    GetSimulationRunner().Start(this);
}

void CSimulationRunDialog::OnSimulateStart()
{
    m_running = true;
    setEnabled(false);
}

void CSimulationRunDialog::OnSimulateEnd(bool resultValid)
{
    m_running = false;
    m_runEnded = true;
    setEnabled(true);
    OnRunEnded(resultValid);
}

void CSimulationRunDialog::reject()
{
    if (!m_running)
        QDialog::reject();
}

void CSimulationRunDialog::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
