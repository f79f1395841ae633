#include "shell/KernelMessageBridge.h"

#include "shell/ShellPrompts.h"

#include <QThread>

#include <mutex>

namespace {

std::mutex& PresenterMutex()
{
    static std::mutex mutex;
    return mutex;
}

CKernelMessageBridge::Presenter& CurrentPresenter()
{
    static CKernelMessageBridge::Presenter presenter;
    return presenter;
}

MessageResult Present(const KernelMessage& message)
{
    CKernelMessageBridge::Presenter presenter;
    {
        std::lock_guard lock(PresenterMutex());
        presenter = CurrentPresenter();
    }
    return presenter ? presenter(message) : ShellPrompts().ShowMessageBox(message);
}

} // namespace

CKernelMessageBridge::CKernelMessageBridge() = default;

CKernelMessageBridge::~CKernelMessageBridge()
{
    Uninstall();
}

void CKernelMessageBridge::Install()
{
    if (m_installed)
        return;
    m_previous = SetMessageHook([this](const KernelMessage& message) { return Deliver(message); });
    m_installed = true;
}

void CKernelMessageBridge::Uninstall()
{
    if (!m_installed)
        return;
    SetMessageHook(m_previous);
    m_previous = nullptr;
    m_installed = false;
}

MessageResult CKernelMessageBridge::Deliver(const KernelMessage& message)
{
    if (QThread::currentThread() == thread())
        return Present(message);

    MessageResult result = MessageResult::Ok;
    QMetaObject::invokeMethod(
        this, [&result, &message] { result = Present(message); }, Qt::BlockingQueuedConnection);
    return result;
}

CKernelMessageBridge::Presenter CKernelMessageBridge::SetPresenter(Presenter presenter)
{
    std::lock_guard lock(PresenterMutex());
    Presenter previous = std::move(CurrentPresenter());
    CurrentPresenter() = std::move(presenter);
    return previous;
}
