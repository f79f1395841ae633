#include "shell/TesmoraApp.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarModel.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "platform/PathUtil.h"
#include "shell/AboutDlg.h"
#include "shell/AppResources.h"
#include "shell/CommandIds.h"
#include "shell/DocTemplate.h"
#include "shell/KernelMessageBridge.h"
#include "shell/MainFrame.h"
#include "views/TesmoraView.h"
#include "wizard/FormViewScheme.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

using namespace Qt::StringLiterals;

namespace {

CTesmoraApp* g_pApp = nullptr;

const QString kChineseFamily = u"WenQuanYi Micro Hei"_s;

bool FamilyWritesChinese(const QString& family)
{
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
}

} // namespace

void SetupApplicationDefaults()
{
    // Numbers never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(ProfileApplicationName());
    QApplication::setWindowIcon(ApplicationIcon());

    // Qt's own screens (file chooser, colour dialog, editing menus) speak
    // Chinese too; without the translation file they stay in English.
    static QTranslator qtTexts;
    if (qtTexts.isEmpty()
        && qtTexts.load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // The texts are Chinese: keep the default family for Latin text and put
    // a Chinese family right behind it when the default has no Chinese.
    QFont font = QApplication::font();
    const QString family = QFontInfo(font).family();
    if (!FamilyWritesChinese(family) && FamilyWritesChinese(kChineseFamily)) {
        font.setFamilies({family, kChineseFamily});
        QApplication::setFont(font);
    }
}

CRecentFileList::CRecentFileList(int size)
    : m_size(size)
{
}

QString CRecentFileList::Section()
{
    return u"Recent File List"_s;
}

void CRecentFileList::Load(QSettings& profile)
{
    m_files.clear();
    profile.beginGroup(Section());
    for (int i = 1; i <= m_size; ++i) {
        const QString file = profile.value(u"File%1"_s.arg(i)).toString();
        if (!file.isEmpty())
            m_files << file;
    }
    profile.endGroup();
}

void CRecentFileList::Save(QSettings& profile) const
{
    profile.beginGroup(Section());
    for (int i = 1; i <= m_size; ++i) {
        const QString key = u"File%1"_s.arg(i);
        if (i <= m_files.size())
            profile.setValue(key, m_files[i - 1]);
        else
            profile.remove(key);
    }
    profile.endGroup();
}

void CRecentFileList::Add(const QString& path)
{
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > m_size)
        m_files.removeLast();
}

CTesmoraApp::CTesmoraApp()
    : CTesmoraApp(QCoreApplication::arguments().mid(1))
{
}

CTesmoraApp::CTesmoraApp(QStringList arguments)
    : m_arguments(std::move(arguments))
{
    if (!g_pApp)
        g_pApp = this;
}

CTesmoraApp::~CTesmoraApp()
{
    ExitInstance();
    if (g_pApp == this)
        g_pApp = nullptr;
}

CMainFrame* CTesmoraApp::GetMainWnd() const
{
    return m_pMainWnd;
}

CTesmoraApp* GetTesmoraApp()
{
    return g_pApp;
}

QString CTesmoraApp::DesignDatabasePath()
{
    return JoinPath(GetPathProgram(), u"\\DataBase\\solarData.db"_s);
}

QString CTesmoraApp::DefaultSystemTemplatePath()
{
    return JoinPath(GetPathProgram(),
                    GetSolarApplication()->GetSchemeControl()->GetSchemeContext()->SystemXMLFile);
}

bool CTesmoraApp::InitInstance()
{
    // Kernel messages reach the user from the first kernel call on.
    m_pMessageBridge = std::make_unique<CKernelMessageBridge>();
    m_pMessageBridge->Install();

    // The first kernel call builds the kernel's application object. A
    // database that cannot be opened is reported by the kernel; the program
    // goes on with empty reference lists.
    CSolarApplication* kernel = GetSolarApplication();
    kernel->GetAdoCity()->LinkDB(DesignDatabasePath());
    LoadDefaultSolarModel();
    // A missing template leaves the system without components.
    LoadSystemFormXMLFile(DefaultSystemTemplatePath());

    {
        std::unique_ptr<QSettings> profile = OpenProfile();
        m_recentFiles.Load(*profile);
        m_bProfileLoaded = true;
    }

    m_pDocTemplate = std::make_unique<CMultiDocTemplate>(RuntimeView<CTesmoraView>());

    auto* frame = new CMainFrame;
    if (!frame->LoadFrame()) {
        delete frame;
        return false;
    }
    m_pMainWnd = frame;
    frame->SetCommandHandler(CommandId::AppAbout, [this] { OnAppAbout(); });
    frame->SetCommandHandler(CommandId::FileNew, [this] { OnFileNew(); },
                             [frame] { return frame->GetActiveDocument() == nullptr; });

    CCommandLineInfo cmdInfo;
    ParseCommandLine(m_arguments, cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return false;

    frame->SetCurrentView(frame->GetMainView());
    if (!frame->GetStartView())
        frame->SetStartView(frame->CreateFrameView(RuntimeView<CFormViewScheme>()));
    frame->ActivateFrameView(frame->GetStartView(), true);

    // The project as started counts as saved. A file named on the command
    // line is opened as "读取工程" opens one and shows the main view; one that
    // cannot be read is reported and the default project stays.
    frame->MarkProjectUnmodified();
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen)
        frame->OpenProjectFile(cmdInfo.m_strFileName);

    frame->show();
    frame->update();
    return true;
}

int CTesmoraApp::ExitInstance()
{
    delete m_pMainWnd.data();
    m_pMainWnd = nullptr;
    if (m_bProfileLoaded) {
        std::unique_ptr<QSettings> profile = OpenProfile();
        m_recentFiles.Save(*profile);
        m_bProfileLoaded = false;
    }
    m_pDocTemplate.reset();
    if (m_pMessageBridge) {
        m_pMessageBridge->Uninstall();
        m_pMessageBridge.reset();
    }
    return 0;
}

void CTesmoraApp::OnAppAbout()
{
    CAboutDlg aboutDlg(m_pMainWnd);
    aboutDlg.DoModal();
}

void CTesmoraApp::OnFileNew()
{
    if (!m_pMainWnd || m_pMainWnd->GetActiveDocument() || !m_pDocTemplate)
        return;
    m_pDocTemplate->OpenDocumentFile(m_pMainWnd);
}

void CTesmoraApp::ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(u'-'))
            continue;
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        info.m_strFileName = argument;
        return;
    }
}

bool CTesmoraApp::ProcessShellCommand(const CCommandLineInfo& /*info*/)
{
    // Either way the one document is made; a named file is a project file,
    // which the frame opens into the kernel once the views exist.
    if (!m_pDocTemplate || !m_pMainWnd)
        return false;
    return m_pDocTemplate->OpenDocumentFile(m_pMainWnd) != nullptr;
}
