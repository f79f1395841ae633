#include "shell/AppResources.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

QIcon IconFromSizes(const QString& stem, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes) {
        const QString path = u":/icons/%1-%2.png"_s.arg(stem).arg(size);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

} // namespace

QIcon ApplicationIcon()
{
    return IconFromSizes(u"tesmora"_s, {16, 32, 48, 64});
}

QIcon CommandIcon(const QString& name)
{
    if (name.isEmpty())
        return QIcon();
    return IconFromSizes(name, {16, 32});
}
