#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The profile (the program's settings of the user): company key and
// application name.
QString ProfileCompanyKey();
QString ProfileApplicationName();
std::unique_ptr<QSettings> OpenProfile();
