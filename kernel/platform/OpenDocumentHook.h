#pragma once

#include <QString>

#include <functional>

#include "KelvarnGlobal.h"

// The kernel opens no document itself. When the user asks to see a file it
// wrote (the design report), the request goes through this hook: the program
// installs one that hands the file to the desktop's opener on the GUI thread
// (also when called from a worker) and tells whether that worked; tests
// install a recorder. The default hook opens nothing and reports failure.

// Opens the file at path; true when the opener took it.
using OpenDocumentHook = std::function<bool(const QString& path)>;

// Installs hook (an empty one restores the default) and returns the
// previous hook. Not synchronised: install hooks before worker threads run.
KELVARN_API OpenDocumentHook SetOpenDocumentHook(OpenDocumentHook hook);

// Asks the installed hook to open the file at path.
KELVARN_API bool OpenDocument(const QString& path);
