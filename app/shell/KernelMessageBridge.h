#pragma once

#include "platform/MessageHook.h"
#include "platform/OpenDocumentHook.h"

#include <QObject>

#include <functional>

// Carries the kernel's message boxes and its requests to open a document
// (the design report) to the GUI thread. Installed as the kernel's message
// hook and open-document hook; a call made on a worker thread waits until
// the GUI thread has answered it. Documents are opened with the installed
// prompts' OpenUrl.
//
// The GUI thread must not be blocked waiting for a worker while that worker
// may raise a message or open a document.
class CKernelMessageBridge : public QObject
{
    Q_OBJECT
public:
    using Presenter = std::function<MessageResult(const KernelMessage&)>;

    // Lives on the thread that creates it, which must be the GUI thread.
    CKernelMessageBridge();
    ~CKernelMessageBridge() override;

    // Installs the bridge as the kernel's message and open-document hooks;
    // Uninstall restores the hooks that were there before.
    void Install();
    void Uninstall();
    bool IsInstalled() const { return m_installed; }

    // Shows message on the GUI thread and returns the user's answer.
    MessageResult Deliver(const KernelMessage& message);
    // Opens the file at path on the GUI thread; true when the opener took it.
    bool Open(const QString& path);

    // What shows a message on the GUI thread; returns the one before. An
    // empty presenter restores the installed prompts' message box
    // (ShellPrompts().ShowMessageBox). Tests replace it to answer without a
    // window.
    static Presenter SetPresenter(Presenter presenter);

private:
    // Runs call on the GUI thread, waiting for it when called from another.
    template <class Call>
    auto _OnGuiThread(Call call);

    MessageHook m_previous;
    OpenDocumentHook m_previousOpen;
    bool m_installed = false;
};
