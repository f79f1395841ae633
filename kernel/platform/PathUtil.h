#pragma once

#include <QString>

#include "KelvarnGlobal.h"

// Paths as the database, templates and project files write them use
// backslashes and doubled separators. Every such path goes through these.

// Turns '\' into '/' and collapses repeated separators. Nothing else changes
// (case, spaces, '+' and Chinese characters stay as they are).
KELVARN_API QString NormalizePath(const QString& path);

// Joins base and relative with one separator, normalised as above.
KELVARN_API QString JoinPath(const QString& base, const QString& relative);

// The folder of the running executable (from /proc/self/exe), ending in '/'.
// A test can point it elsewhere with SetProgramFolderOverride.
KELVARN_API QString ProgramFolder();

// Makes ProgramFolder() return folder (with a trailing '/' added when
// missing). An empty folder removes the override.
KELVARN_API void SetProgramFolderOverride(const QString& folder);

// The per-user folder used when the program folder is not writable:
// $XDG_CONFIG_HOME/Tesmora/ (default ~/.config/Tesmora/), ending in '/'.
KELVARN_API QString UserConfigFolder();

// True when files can be created in folder.
KELVARN_API bool IsFolderWritable(const QString& folder);

// Creates folder and its parents when missing. Returns whether it exists.
KELVARN_API bool EnsureFolder(const QString& folder);

// Creates the folder that will hold filePath (for writers into the work
// folder: project save, report). Returns whether it exists.
KELVARN_API bool EnsureFolderForFile(const QString& filePath);

class QByteArray;

// Writes bytes to filePath through a temporary file that is renamed over the
// target, so a failed write leaves the previous file intact.
KELVARN_API bool WriteFileAtomically(const QString& filePath, const QByteArray& bytes);
