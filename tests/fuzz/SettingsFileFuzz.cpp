// The settings file on arbitrary bytes: writing the work folder's key
// changes that key alone, and the work folder read back is the one stored.

#include "FuzzSupport.h"

#include "model/SolarApplication.h"
#include "platform/IniFile.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Name
{
    QString section;
    QString key;
};

// Names the program uses and near misses of them (case, blanks, empty).
const std::vector<Name>& Names()
{
    static const std::vector<Name> names = [] {
        std::vector<Name> all;
        for (const QString& section : {u"section1"_s, u"SECTION1"_s, u"section2"_s, u" section1 "_s, QString()}) {
            for (const QString& key : {u"key1"_s, u"Key1"_s, u"key2"_s, QString()})
                all.push_back({section, key});
        }
        return all;
    }();
    return names;
}

bool Same(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

const QString kMissing = u"\x01missing"_s;

std::vector<QString> Values(const QString& path)
{
    std::vector<QString> values;
    for (const Name& n : Names())
        values.push_back(ReadIniString(path, n.section, n.key, kMissing));
    return values;
}

// Every name keeps its value except the work folder's, which reads value.
void ExpectOnlyTheWorkFolderChanged(const QString& path, const std::vector<QString>& before, const QString& value)
{
    const std::vector<QString> after = Values(path);
    for (std::size_t i = 0; i < Names().size(); ++i) {
        const Name& n = Names()[i];
        const bool written = Same(n.section, u"section1"_s) && Same(n.key, u"key1"_s);
        fuzz::Require(after[i] == (written ? value : before[i]), "settings",
                      written ? "the written key does not read back" : "writing one key changed another",
                      u"[%1] %2: %3 -> %4"_s.arg(n.section, n.key, before[i], after[i]));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = GetSettingsFilePath();
    fuzz::WriteBytes(path, data, size);
    fuzz::ResetMessages();

    const std::vector<QString> before = Values(path);
    const QString folder = u"/nonexistent/工程 目录"_s;
    fuzz::Require(WriteIniString(path, u"section1"_s, u"key1"_s, folder), "settings",
                  "a readable settings file could not be written");
    ExpectOnlyTheWorkFolderChanged(path, before, folder);

    // The stored folder does not exist: the default takes its place.
    const QString work = GetWorkDirectory();
    fuzz::Require(!work.isEmpty() && work != folder, "settings", "a missing work folder was kept", work);
    ExpectOnlyTheWorkFolderChanged(path, before, work);
    fuzz::Require(fuzz::MessageCount() == 0, "settings", "the settings showed a message", fuzz::LastMessage());
    return 0;
}
