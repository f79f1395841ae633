#include "platform/MessageHook.h"

#include <cstdio>

namespace {

MessageResult DefaultHook(const KernelMessage& message)
{
    std::fprintf(stderr, "%s\n", message.text.toUtf8().constData());
    switch (message.buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageResult::Yes;
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        break;
    }
    return MessageResult::Ok;
}

MessageHook& CurrentHook()
{
    static MessageHook hook = DefaultHook;
    return hook;
}

} // namespace

MessageHook SetMessageHook(MessageHook hook)
{
    MessageHook previous = CurrentHook();
    CurrentHook() = hook ? std::move(hook) : MessageHook(DefaultHook);
    return previous;
}

MessageResult ShowMessage(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& caption)
{
    return CurrentHook()(KernelMessage{text, caption, buttons, icon});
}
