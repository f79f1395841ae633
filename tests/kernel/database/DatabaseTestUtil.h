#pragma once

#include "database/SolarDataAdoCity.h"
#include "support/FixtureDatabase.h"
#include "support/TestSupport.h"

#include <QString>

#include <list>
#include <string>
#include <vector>

// The recorded message texts as UTF-8, so that failures print readably.
inline std::vector<std::string> MessageTexts(const MessageRecorder& recorder)
{
    std::vector<std::string> texts;
    for (const QString& text : recorder.texts())
        texts.push_back(text.toStdString());
    return texts;
}

inline std::vector<std::string> Utf8(const std::list<QString>& list)
{
    std::vector<std::string> texts;
    for (const QString& text : list)
        texts.push_back(text.toStdString());
    return texts;
}

// Opens a design database made of the schema and rows; fails the test when
// it cannot.
inline bool LinkFixture(CSolarDataAdoCity& db, const QString& rowsSql)
{
    const QString path = MakeDesignFixtureDatabase(rowsSql);
    return !path.isEmpty() && db.LinkDB(path);
}
