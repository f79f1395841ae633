#pragma once

#include "platform/MessageHook.h"

#include <QString>
#include <QUrl>

class QDialog;
class QWidget;

// Every modal question the program asks goes through one object: message
// boxes, file and folder choosers, opening a web address or a document, and
// running a dialog modally. The default shows real Qt dialogs; tests install
// a scripted one that answers without a person.
//
// Message boxes are not asked here directly: the program calls the kernel's
// ShowMessage like the kernel does, the message bridge carries the message
// to the GUI thread, and the bridge presents it with ShowMessageBox of the
// installed prompts. So there is one path for every message.
//
// All functions run on the GUI thread.
struct FileDialogRequest
{
    QString caption;       // window title; empty gives the toolkit's
    QString directory;     // initial folder
    QString fileName;      // proposed file name
    QString filter;        // "text (*.ext)" entries separated by ";;"
    QString defaultSuffix; // appended to a typed name without suffix
};

class CShellPrompts
{
public:
    virtual ~CShellPrompts();

    // A message box: caption "Tesmora" when the message has none, Chinese
    // button texts, the active window as parent.
    virtual MessageResult ShowMessageBox(const KernelMessage& message);

    // The chosen file's full path, or empty when cancelled.
    virtual QString GetOpenFileName(QWidget* parent, const FileDialogRequest& request);
    virtual QString GetSaveFileName(QWidget* parent, const FileDialogRequest& request);
    // The chosen folder, or empty when cancelled.
    virtual QString GetExistingDirectory(QWidget* parent, const QString& caption,
                                         const QString& directory);

    // Opens a web address or a local file (file: URL) in the desktop's
    // program for it; false when that fails.
    virtual bool OpenUrl(const QUrl& url);

    // Runs dialog modally and returns its result (QDialog::Accepted or
    // Rejected, or what done() was given).
    virtual int RunModal(QDialog& dialog);
};

// The installed prompts (the default ones unless replaced).
CShellPrompts& ShellPrompts();
// Installs prompts (null restores the default) and returns the previous
// ones, or null when the default was installed. The caller keeps ownership.
CShellPrompts* SetShellPrompts(CShellPrompts* prompts);

// What every dialog's DoModal calls.
int DoModal(QDialog& dialog);
