#pragma once

#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

#include "shell/Profile.h"

class CKernelMessageBridge;
class CMainFrame;
class CMultiDocTemplate;

// What every run of the program sets once the QApplication exists: the C
// numeric locale, the application's name and icon, and a default font that
// shows Chinese.
void SetupApplicationDefaults();

// The recent file list of the profile.
class CRecentFileList
{
public:
    explicit CRecentFileList(int size = 4);

    void Load(QSettings& profile);
    void Save(QSettings& profile) const;
    // Puts path first; the oldest entry falls off.
    void Add(const QString& path);

    const QStringList& Files() const { return m_files; }
    int GetSize() const { return m_size; }

    static QString Section();

private:
    int m_size;
    QStringList m_files;
};

// What the command line asks for.
struct CCommandLineInfo
{
    enum ShellCommand { FileNew, FileOpen };
    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;
};

// The application: start-up, shut-down and the About box. It owns the main
// frame and the document template; the frame knows nothing of it and hears
// from it only through the command handlers it registers ("关于", "new").
class CTesmoraApp
{
public:
    // The command line of the QApplication (without the program name).
    CTesmoraApp();
    explicit CTesmoraApp(QStringList arguments);
    ~CTesmoraApp();
    CTesmoraApp(const CTesmoraApp&) = delete;
    CTesmoraApp& operator=(const CTesmoraApp&) = delete;

    // Builds the kernel state and shows the main frame; false when the
    // program cannot start. Needs the QApplication.
    bool InitInstance();
    // Closes what start-up opened; the process's exit code.
    int ExitInstance();

    // Command "关于".
    void OnAppAbout();
    // Command "new": makes the one document while there is none.
    void OnFileNew();

    CMainFrame* GetMainWnd() const;
    CKernelMessageBridge* GetMessageBridge() const { return m_pMessageBridge.get(); }
    const CRecentFileList& GetRecentFileList() const { return m_recentFiles; }

    // The first argument that is not an option names a document to open.
    static void ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info);
    bool ProcessShellCommand(const CCommandLineInfo& info);

    // The design database file of the program folder.
    static QString DesignDatabasePath();
    // The system template of the current scheme.
    static QString DefaultSystemTemplatePath();

private:
    QStringList m_arguments;
    std::unique_ptr<CKernelMessageBridge> m_pMessageBridge;
    std::unique_ptr<CMultiDocTemplate> m_pDocTemplate;
    QPointer<CMainFrame> m_pMainWnd;
    CRecentFileList m_recentFiles;
    bool m_bProfileLoaded = false;
};

// The application object, or null while there is none.
CTesmoraApp* GetTesmoraApp();
