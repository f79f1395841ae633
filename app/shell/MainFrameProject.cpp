// Project files: "读取工程", "保存工程", the command line's file and the
// question about unsaved work.

#include "shell/MainFrame.h"

#include "model/SolarApplication.h"
#include "simulation/SolarSimulationCal.h"
#include "persist/PropExchangeXML.h"
#include "persist/SolarXmlSaveTesmroa.h"
#include "platform/PathUtil.h"
#include "shell/ShellPrompts.h"
#include "shell/TesmoraDoc.h"
#include "views/SolarViewSystem.h"
#include "views/TesmoraView.h"
#include "analysis/SimulateRunner.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {
FileDialogRequest ProjectFileRequest(const QString& caption, const QString& filter);
} // namespace

QString CMainFrame::ProjectSuffix()
{
    return u"tmprj"_s;
}

QString CMainFrame::ProposedProjectName()
{
    return u"Tesmora.tmprj"_s;
}

QString CMainFrame::WithProjectSuffix(const QString& path)
{
    const QString suffix = u"."_s + ProjectSuffix();
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

namespace {

// A chooser of project files in the work folder, proposing the default name.
// The folder is made on first use, so that the chooser really starts there.
FileDialogRequest ProjectFileRequest(const QString& caption, const QString& filter)
{
    FileDialogRequest request;
    request.caption = caption;
    const QString folder = EnsureWorkDirectory();
    request.directory = folder.isEmpty() ? GetWorkDirectory() : folder;
    request.fileName = CMainFrame::ProposedProjectName();
    request.filter = filter;
    request.defaultSuffix = CMainFrame::ProjectSuffix();
    return request;
}

} // namespace

QByteArray CMainFrame::_ProjectSnapshot()
{
    CSolarApplication* kernel = GetSolarApplication();
    CPropExchangeXML xml(u"SaveTesmoraProject"_s);
    QByteArray bytes;
    if (xml.LoadFromFile(QString(), 0)) {
        SolarXmlSaveTesmroa project;
        project.doPropExchange(&xml, *kernel->GetParam(), *kernel->GetSolarSystem(),
                               *kernel->GetModel());
        bytes = xml.SaveToBytes();
    }
    xml.Release();
    return bytes;
}

bool CMainFrame::IsProjectModified() const
{
    const QByteArray now = _ProjectSnapshot();
    // A project that cannot be written out counts as changed: better one
    // question too many than work lost.
    return now.isEmpty() || now != m_savedSnapshot;
}

void CMainFrame::MarkProjectUnmodified()
{
    m_savedSnapshot = _ProjectSnapshot();
    if (CTesmoraDoc* document = GetActiveDocument())
        document->SetModifiedFlag(false);
}

void CMainFrame::WatchSimulationRuns()
{
    CSimulationRunner& runner = GetSimulationRunner();
    connect(&runner, &CSimulationRunner::RunStarted, this,
            [this] { m_bRunOnUnmodified = !IsProjectModified(); });
    connect(&runner, &CSimulationRunner::RunEnded, this, [this] {
        if (m_bRunOnUnmodified)
            MarkProjectUnmodified();
        m_bRunOnUnmodified = false;
    });
}

bool CMainFrame::SaveModifiedProject()
{
    if (!IsProjectModified())
        return true;
    if (CTesmoraDoc* document = GetActiveDocument())
        document->SetModifiedFlag(true);
    switch (ShowMessage(u"当前工程已修改，是否保存？"_s, MessageButtons::YesNoCancel,
                        MessageIcon::Question)) {
    case MessageResult::Yes:
        return SaveProject();
    case MessageResult::No:
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OpenProject()
{
    if (!SaveModifiedProject())
        return false;

    QString path = ShellPrompts().GetOpenFileName(
        this, ProjectFileRequest(u"读取工程"_s, u"tmprj Files (*.tmprj *.TMPRJ)"_s));
    if (path.isEmpty())
        return false;
    // A typed name without the suffix names the project file with it.
    if (!QFileInfo::exists(path))
        path = WithProjectSuffix(path);
    return OpenProjectFile(path);
}

bool CMainFrame::OpenProjectFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        ShowMessage(u"文件不存在: "_s + path, MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ShowMessage(u"无法读取文件: "_s + path, MessageButtons::Ok, MessageIcon::Warning);
            return false;
        }
    }
    return _LoadProjectFile(info.absoluteFilePath());
}

bool CMainFrame::_LoadProjectFile(const QString& path)
{
    // The kernel takes the file whole or not at all, and says why not.
    SolarXmlSaveTesmroa project;
    if (!project.LoadTesmoraXMLFile(path))
        return false;

    RebuildTaskPanel();
    ActivateFrameView(GetMainView(), false);
    if (CSolarViewSystem* view = GetSystemView())
        view->update();
    if (CTesmoraDoc* document = GetActiveDocument())
        document->SetPathName(path);
    MarkProjectUnmodified();
    return true;
}

void CMainFrame::OnOpenProject()
{
    if (OpenProject())
        GetSolarApplication()->GetSimulationCal()->Dirty();
}

bool CMainFrame::SaveProject()
{
    const QString chosen = ShellPrompts().GetSaveFileName(
        this, ProjectFileRequest(u"保存工程"_s, u"太阳能热水系统 (*.tmprj *.TMPRJ)"_s));
    if (chosen.isEmpty())
        return false;
    const QString path = WithProjectSuffix(chosen);
    // The chooser asked about the name it returned; a name the suffix was
    // added to is asked about here.
    if (path != chosen && QFileInfo::exists(path)
        && ShowMessage(path + u" 已存在。\n要替换它吗？"_s, MessageButtons::YesNo,
                       MessageIcon::Warning)
               != MessageResult::Yes)
        return false;

    // The kernel reports a failed save itself and keeps the previous file.
    SolarXmlSaveTesmroa project;
    if (!project.SaveTesmoraXMLFile(path))
        return false;
    if (CTesmoraDoc* document = GetActiveDocument())
        document->SetPathName(QFileInfo(path).absoluteFilePath());
    MarkProjectUnmodified();
    return true;
}
