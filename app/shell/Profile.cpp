#include "shell/Profile.h"

using namespace Qt::StringLiterals;

QString ProfileCompanyKey()
{
    return u"Local AppWizard-Generated Applications"_s;
}

QString ProfileApplicationName()
{
    return u"Tesmora"_s;
}

std::unique_ptr<QSettings> OpenProfile()
{
    return std::make_unique<QSettings>(ProfileCompanyKey(), ProfileApplicationName());
}
