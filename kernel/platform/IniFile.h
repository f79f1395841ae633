#pragma once

#include <QString>

#include "KelvarnGlobal.h"

// Reader and writer of one key of an ini file ("[section]" lines and
// "key=value" lines), as the private profile functions of the original
// platform did. Files are UTF-8. A missing or unreadable file, section or
// key gives defaultValue; a garbled line is skipped.
KELVARN_API QString ReadIniString(const QString& filePath, const QString& section,
                                  const QString& key, const QString& defaultValue);

// Writes key=value into section, creating the file, the section or the key
// as needed and keeping every other line. The file is replaced atomically.
// Returns whether the write succeeded.
KELVARN_API bool WriteIniString(const QString& filePath, const QString& section,
                                const QString& key, const QString& value);
