#include "analysis/SimulateRunner.h"

#include "model/SolarApplication.h"
#include "shell/MainFrame.h"
#include "simulation/SolarSimulationCal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDaysOfYear = 365;

// The runner, once made; the listeners' destructors look here without
// making one.
CSimulationRunner* g_runner = nullptr;

// The kernel's day handle: a plain function, called on the worker.
void OnSimulateDayDone()
{
    if (CSimulationRunner* runner = g_runner)
        QMetaObject::invokeMethod(runner, "_OnStep", Qt::QueuedConnection);
}

} // namespace

// ---------------------------------------------------------------------------

void CExcuteSimulateListenner::OnSimulateEnd(bool /*resultValid*/)
{
}

CExcuteSimulateListenner::~CExcuteSimulateListenner()
{
    if (g_runner)
        g_runner->Forget(this);
}

// ---------------------------------------------------------------------------

CSimulationRunner::CSimulationRunner(QObject* parent)
    : QObject(parent)
{
    if (!g_runner)
        g_runner = this;
}

CSimulationRunner::~CSimulationRunner()
{
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    if (g_runner == this)
        g_runner = nullptr;
}

bool CSimulationRunner::Start(const std::vector<CExcuteSimulateListenner*>& listeners,
                              CExcuteSimulateListenner* progress)
{
    if (m_running)
        return false;
    m_running = true;
    m_daysDone = 0;

    if (!progress) {
        QWidget* owner = GetMainFrame();
        if (!owner)
            owner = QApplication::activeWindow();
        progress = new CDialogPoressBar(owner);
    }
    m_listeners.clear();
    m_listeners.push_back(progress);
    for (CExcuteSimulateListenner* listener : listeners) {
        if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
            m_listeners.push_back(listener);
    }

    // The starters disable themselves before anything reads or writes the
    // results on the worker.
    for (std::size_t i = 0; i < m_listeners.size(); ++i) {
        if (CExcuteSimulateListenner* listener = m_listeners[i])
            listener->OnSimulateStart();
    }
    emit RunStarted();

    m_worker = QThread::create([] {
        SolarSimulationCal* simulation = GetSolarApplication()->GetSimulationCal();
        simulation->SetHandle(&OnSimulateDayDone);
        simulation->RunSimulationCalculation();
        simulation->SetHandle(nullptr);
    });
    // finished is queued behind the worker's last day step.
    connect(m_worker, &QThread::finished, this, &CSimulationRunner::_OnFinished, Qt::QueuedConnection);
    m_worker->start();
    return true;
}

void CSimulationRunner::_OnStep()
{
    if (!m_running)
        return;
    ++m_daysDone;
    for (std::size_t i = 0; i < m_listeners.size(); ++i) {
        if (CExcuteSimulateListenner* listener = m_listeners[i])
            listener->OnSimulateStep();
    }
}

void CSimulationRunner::_OnFinished()
{
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    const bool valid = GetSolarApplication()->GetSimulationCal()->IsResultValid();
    // A listener may start the next run from its end.
    std::vector<CExcuteSimulateListenner*> ending;
    ending.swap(m_listeners);
    m_running = false;
    m_ending = &ending;
    for (std::size_t i = 0; i < ending.size(); ++i) {
        if (CExcuteSimulateListenner* listener = ending[i])
            listener->OnSimulateEnd(valid);
    }
    m_ending = nullptr;
    emit RunEnded(valid);
}

void CSimulationRunner::WaitForIdle()
{
    if (!m_running)
        return;
    QEventLoop loop;
    connect(this, &CSimulationRunner::RunEnded, &loop, &QEventLoop::quit);
    // A run may end (on another listener's start) before the loop runs.
    while (m_running)
        loop.exec();
}

void CSimulationRunner::Forget(const CExcuteSimulateListenner* listener)
{
    std::replace(m_listeners.begin(), m_listeners.end(), const_cast<CExcuteSimulateListenner*>(listener),
                 static_cast<CExcuteSimulateListenner*>(nullptr));
    if (m_ending)
        std::replace(m_ending->begin(), m_ending->end(), const_cast<CExcuteSimulateListenner*>(listener),
                     static_cast<CExcuteSimulateListenner*>(nullptr));
}

CSimulationRunner& GetSimulationRunner()
{
    if (!g_runner)
        new CSimulationRunner(QCoreApplication::instance());
    return *g_runner;
}

// ---------------------------------------------------------------------------

CDialogPoressBar::CDialogPoressBar(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_owner(owner)
{
    setWindowTitle(u"模拟运算进度条"_s);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_text = new QLabel(u"模拟计算中……"_s, this);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, kDaysOfYear);
    m_progress->setValue(0);
    m_progress->setTextVisible(true);
    // Orange bar on white, dark text.
    m_progress->setStyleSheet(
        u"QProgressBar { background: white; color: rgb(10, 0, 0); border: 1px solid rgb(160, 160, 160);"
        " text-align: center; min-height: 20px; }"
        " QProgressBar::chunk { background: rgb(255, 128, 0); }"_s);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_progress);
    setMinimumWidth(360);
}

void CDialogPoressBar::OnSimulateStart()
{
    m_day = 0;
    m_progress->setValue(0);
    adjustSize();
    // Centred over the owner.
    if (m_owner && m_owner->isVisible()) {
        const QRect area = m_owner->frameGeometry();
        move(area.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void CDialogPoressBar::OnSimulateStep()
{
    ++m_day;
    m_progress->setValue(std::min(m_day, kDaysOfYear));
}

void CDialogPoressBar::OnSimulateEnd(bool /*resultValid*/)
{
    hide();
    // Raised, not restored: a maximised main window stays maximised; a
    // modal dialog that started the run stays in front of it.
    if (QWidget* main = GetMainFrame())
        main->raise();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
    deleteLater();
}

void CDialogPoressBar::reject()
{
    // No cancel: the kernel cannot stop a year under way.
}

void CDialogPoressBar::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
