#include "FuzzSupport.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "persist/SolarXmlSaveTesmroa.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace fuzz {

namespace {

int g_messages = 0;
QString g_lastMessage;
QByteArray g_baselineSave;

QTemporaryDir& Scratch()
{
    static QTemporaryDir folder(QDir::tempPath() + u"/tesmora-fuzz-XXXXXX"_s);
    return folder;
}

// Where two saves first differ, as "line n: <a> | <b>".
QString FirstDifference(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = i < la.size() ? la[i] : QByteArray("<end>");
        const QByteArray y = i < lb.size() ? lb[i] : QByteArray("<end>");
        if (x != y)
            return u"line %1: %2 | %3"_s.arg(i + 1).arg(QString::fromUtf8(x.trimmed()), QString::fromUtf8(y.trimmed()));
    }
    return QString();
}

void RestoreBaselineProject()
{
    const QString path = ScratchPath(u"baseline.tmprj"_s);
    Require(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(path), "restore", "the baseline could not be loaded", path);
}

} // namespace

void Initialise()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    SetMessageHook([](const KernelMessage& message) {
        ++g_messages;
        g_lastMessage = message.text;
        return message.buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
    });
    Require(Scratch().isValid(), "set-up", "no scratch folder");
    // Files the program keeps beside itself (solar.ini, BuildModel/) are
    // the scratch folder's.
    SetProgramFolderOverride(Scratch().path());
}

void ResetMessages()
{
    g_messages = 0;
    g_lastMessage.clear();
}

int MessageCount()
{
    return g_messages;
}

QString LastMessage()
{
    return g_lastMessage;
}

QString ScratchPath(const QString& name)
{
    return Scratch().path() + u'/' + name;
}

void WriteBytes(const QString& path, const uint8_t* data, std::size_t size)
{
    WriteBytes(path, QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    EnsureFolderForFile(path);
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "set-up", "cannot write", path);
    Require(file.write(bytes) == bytes.size(), "set-up", "cannot write", path);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray SaveProject(const QString& name)
{
    const QString path = ScratchPath(name);
    Require(SolarXmlSaveTesmroa().SaveTesmoraXMLFile(path), "save", "the project could not be saved", path);
    return ReadBytes(path);
}

void BuildBaselineProject()
{
    Initialise();
    CSolarApplication* app = GetSolarApplication();
    CSolarParam param = *app->GetParam();
    param.Weather.Province = u"北京"_s;
    param.Weather.City = u"北京"_s;
    param.Weather.Latitude = 39.93;
    param.Weather.Longitude = 116.28;
    app->SetParam(param);

    // The template and the building are seeds of their readers' corpora.
    const QString corpus = QStringLiteral(TESMORA_FUZZ_CORPUS);
    const QString system = corpus + u"/template/every-kind.xml"_s;
    Require(LoadSystemFormXMLFile(system), "set-up", "the baseline template could not be read", system);

    CSolarSchemeControl* control = app->GetSchemeControl();
    StructCollectorUseInfo use = control->GetCollectorUseInfo();
    use.CollectNum = 6;
    control->SetCollectorUseInfo(use);
    WriteBytes(ScratchPath(u"BuildModel/baseline.xml"_s), ReadBytes(corpus + u"/building/fixture-box.xml"_s));
    control->GetSchemeContext()->FileNameBuildModel = u"baseline.xml"_s;
    Require(control->ReadXmlBuildToProject(), "set-up", "the baseline building could not be read");

    SPolygon shelter;
    shelter.points = {SPoint(-8000, -6000, 0), SPoint(-2000, -6000, 0), SPoint(-2000, -1000, 0)};
    app->GetModel()->AddShelterBuild()->SetShelterInfo(shelter, 15000);

    // The baseline is what its own save loads as.
    const QByteArray first = SaveProject(u"baseline.tmprj"_s);
    RestoreBaselineProject();
    g_baselineSave = SaveProject();
    if (first != g_baselineSave)
        Require(false, "set-up", "the baseline does not load back", FirstDifference(first, g_baselineSave));
    Require(MessageCount() == 0, "set-up", "messages while building the baseline", LastMessage());
}


void ExpectRefusedOrRoundTrip(const char* reader, bool accepted, const QString& refusal)
{
    if (!accepted) {
        if (refusal.isEmpty())
            Require(MessageCount() > 0, reader, "a refused file gave no message");
        else
            Require(LastMessage() == refusal, reader, "a refused file did not end with the reader's message",
                    LastMessage());
        ExpectProjectUnchanged(reader);
        return;
    }
    Require(MessageCount() == 0, reader, "an accepted file showed a message", LastMessage());
    ExpectSaveLoadsBack(reader);
}

void ExpectProjectUnchanged(const char* reader)
{
    const QByteArray now = SaveProject();
    if (now != g_baselineSave)
        Require(false, reader, "a refused file changed the project", FirstDifference(g_baselineSave, now));
}

void ExpectSaveLoadsBack(const char* reader)
{
    const QByteArray first = SaveProject(u"first.tmprj"_s);
    ResetMessages();
    Require(SolarXmlSaveTesmroa().LoadTesmoraXMLFile(ScratchPath(u"first.tmprj"_s)), reader,
            "the save of an accepted file could not be loaded", LastMessage());
    Require(MessageCount() == 0, reader, "loading the save showed a message", LastMessage());
    const QByteArray second = SaveProject(u"second.tmprj"_s);
    if (first != second)
        Require(false, reader, "the save does not load back to the same save", FirstDifference(first, second));
    RestoreBaselineProject();
}

void Require(bool ok, const char* reader, const char* what)
{
    Require(ok, reader, what, QString());
}

void Require(bool ok, const char* reader, const char* what, const QString& detail)
{
    if (ok)
        return;
    std::fprintf(stderr, "\n==== %s: %s\n%s\n", reader, what, detail.toUtf8().constData());
    std::abort();
}

} // namespace fuzz
