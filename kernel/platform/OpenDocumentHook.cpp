#include "platform/OpenDocumentHook.h"

namespace {

bool DefaultHook(const QString&)
{
    return false;
}

OpenDocumentHook& CurrentHook()
{
    static OpenDocumentHook hook = DefaultHook;
    return hook;
}

} // namespace

OpenDocumentHook SetOpenDocumentHook(OpenDocumentHook hook)
{
    OpenDocumentHook previous = CurrentHook();
    CurrentHook() = hook ? std::move(hook) : OpenDocumentHook(DefaultHook);
    return previous;
}

bool OpenDocument(const QString& path)
{
    return CurrentHook()(path);
}
