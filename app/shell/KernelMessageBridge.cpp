#include "shell/KernelMessageBridge.h"

#include "shell/ShellPrompts.h"

#include <QThread>
#include <QUrl>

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
    m_previousOpen = SetOpenDocumentHook([this](const QString& path) { return Open(path); });
    m_installed = true;
}

void CKernelMessageBridge::Uninstall()
{
    if (!m_installed)
        return;
    SetMessageHook(m_previous);
    SetOpenDocumentHook(m_previousOpen);
    m_previous = nullptr;
    m_previousOpen = nullptr;
    m_installed = false;
}

template <class Call>
auto CKernelMessageBridge::_OnGuiThread(Call call)
{
    if (QThread::currentThread() == thread())
        return call();
    decltype(call()) result{};
    QMetaObject::invokeMethod(
        this, [&result, &call] { result = call(); }, Qt::BlockingQueuedConnection);
    return result;
}

MessageResult CKernelMessageBridge::Deliver(const KernelMessage& message)
{
    return _OnGuiThread([&message] { return Present(message); });
}

bool CKernelMessageBridge::Open(const QString& path)
{
    return _OnGuiThread([&path] { return ShellPrompts().OpenUrl(QUrl::fromLocalFile(path)); });
}

CKernelMessageBridge::Presenter CKernelMessageBridge::SetPresenter(Presenter presenter)
{
    std::lock_guard lock(PresenterMutex());
    Presenter previous = std::move(CurrentPresenter());
    CurrentPresenter() = std::move(presenter);
    return previous;
}
