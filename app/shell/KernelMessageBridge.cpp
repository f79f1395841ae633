#include "shell/KernelMessageBridge.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include <mutex>

using namespace Qt::StringLiterals;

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
    return presenter ? presenter(message) : CKernelMessageBridge::ShowMessageBox(message);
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

MessageResult CKernelMessageBridge::ShowMessageBox(const KernelMessage& message)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(message.caption.isEmpty() ? u"Tesmora"_s : message.caption);
    box.setText(message.text);
    switch (message.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }

    struct Choice
    {
        QMessageBox::StandardButton button;
        const char16_t* text;
        MessageResult result;
    };
    std::vector<Choice> choices;
    switch (message.buttons) {
    case MessageButtons::Ok:
        choices = {{QMessageBox::Ok, u"确定", MessageResult::Ok}};
        break;
    case MessageButtons::OkCancel:
        choices = {{QMessageBox::Ok, u"确定", MessageResult::Ok},
                   {QMessageBox::Cancel, u"取消", MessageResult::Cancel}};
        break;
    case MessageButtons::YesNo:
        choices = {{QMessageBox::Yes, u"是", MessageResult::Yes},
                   {QMessageBox::No, u"否", MessageResult::No}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& choice : choices)
        buttons |= choice.button;
    box.setStandardButtons(buttons);
    for (const Choice& choice : choices)
        box.button(choice.button)->setText(QString::fromUtf16(choice.text));
    box.setDefaultButton(choices.front().button);

    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Choice& choice : choices) {
        if (choice.button == answer)
            return choice.result;
    }
    // Closed with Escape or the window's close button.
    switch (message.buttons) {
    case MessageButtons::Ok:
        return MessageResult::Ok;
    case MessageButtons::OkCancel:
        return MessageResult::Cancel;
    case MessageButtons::YesNo:
        return MessageResult::No;
    }
    return MessageResult::Ok;
}
