#pragma once

#include "support/DefaultProject.h"

#include "model/SolarApplication.h"
#include "model/SolarModel.h"
#include "simulation/SolarSimulationCal.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Writes a fixture file into the folder; its path, or empty when it could
// not be written.
inline QString WriteFixture(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

inline bool ResultsCurrent()
{
    return GetSolarApplication()->GetSimulationCal()->IsResultValid();
}
