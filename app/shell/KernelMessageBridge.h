#pragma once

#include "platform/MessageHook.h"

#include <QObject>

#include <functional>

// Carries the kernel's message boxes to the GUI thread. Installed as the
// kernel's message hook; a message raised on a worker thread waits until the
// user has answered the box on the GUI thread.
//
// The GUI thread must not be blocked waiting for a worker while that worker
// may raise a message.
class CKernelMessageBridge : public QObject
{
    Q_OBJECT
public:
    using Presenter = std::function<MessageResult(const KernelMessage&)>;

    // Lives on the thread that creates it, which must be the GUI thread.
    CKernelMessageBridge();
    ~CKernelMessageBridge() override;

    // Installs the bridge as the kernel's message hook; Uninstall restores
    // the hook that was there before.
    void Install();
    void Uninstall();
    bool IsInstalled() const { return m_installed; }

    // Shows message on the GUI thread and returns the user's answer.
    MessageResult Deliver(const KernelMessage& message);

    // What shows a message on the GUI thread; returns the one before. An
    // empty presenter restores the installed prompts' message box
    // (ShellPrompts().ShowMessageBox). Tests replace it to answer without a
    // window.
    static Presenter SetPresenter(Presenter presenter);

private:
    MessageHook m_previous;
    bool m_installed = false;
};
