#pragma once

#include <QString>

#include <functional>

#include "KelvarnGlobal.h"

// The kernel never shows a window itself. Every message box it would show
// goes through this hook; the program installs one that shows a dialog on
// the GUI thread, tests install a recorder. The default hook prints the
// text to standard error and answers with the first button.

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageResult { Ok, Cancel, Yes, No };

struct KELVARN_API KernelMessage
{
    QString text;
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

using MessageHook = std::function<MessageResult(const KernelMessage&)>;

// Installs hook (an empty one restores the default) and returns the
// previous hook. Not synchronised: install hooks before worker threads run.
KELVARN_API MessageHook SetMessageHook(MessageHook hook);

// Shows a message through the installed hook and returns the user's answer.
KELVARN_API MessageResult ShowMessage(const QString& text,
                                      MessageButtons buttons = MessageButtons::Ok,
                                      MessageIcon icon = MessageIcon::None,
                                      const QString& caption = QString());
