#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"

#include "model/SolarApplication.h"
#include "platform/IniFile.h"
#include "settings/DialogWorkPath.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The work folder as solar.ini holds it.
QString StoredFolder()
{
    return ReadIniString(GetSettingsFilePath(), u"section1"_s, u"key1"_s, u"<none>"_s);
}

} // namespace

// "工作目录": the edit, "浏览..." through the prompts, and what "确定" stores.
class DialogWorkPathTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_program = AppTest::PrepareStart();
        QFile::remove(GetSettingsFilePath());
    }

    void freshInstallationShowsTheDefaultFolder()
    {
        CDialogWorkPath dialog;
        QCOMPARE(dialog.windowTitle(), u"工作目录"_s);
        QCOMPARE(dialog.GetPathEdit()->text(), m_program + u"work"_s);
        QCOMPARE(StoredFolder(), m_program + u"work"_s);
        QCOMPARE(dialog.GetBrowseButton()->text(), u"浏览..."_s);
        QCOMPARE(dialog.GetOkButton()->text(), u"确定"_s);
        QCOMPARE(dialog.GetCancelButton()->text(), u"取消"_s);
    }

    // The first browse starts in the program folder, the next in the folder
    // the first chose; a cancelled browse keeps the edit's text.
    void browseStartsInTheProgramFolderThenInTheChosenOne()
    {
        QTemporaryDir chosen;
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerFolder(chosen.path()).AnswerFolder(QString());
        CDialogWorkPath dialog;
        QTest::mouseClick(dialog.GetBrowseButton(), Qt::LeftButton);
        QCOMPARE(dialog.GetPathEdit()->text(), chosen.path());
        QTest::mouseClick(dialog.GetBrowseButton(), Qt::LeftButton);
        QCOMPARE(dialog.GetPathEdit()->text(), chosen.path());

        QCOMPARE(prompts.questions().size(), size_t(2));
        QCOMPARE(prompts.questions()[0].text, u"选择Vantrelo软件工作路径"_s);
        QCOMPARE(prompts.questions()[0].request.directory, GetPathProgram());
        QCOMPARE(prompts.questions()[1].request.directory, chosen.path());
    }

    // "确定" stores exactly the typed text, creating a missing folder.
    void okStoresTheTypedFolder()
    {
        QTemporaryDir base;
        const QString folder = base.path() + u"/工程 目录/新"_s;
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog([&](QDialog& shown) {
            auto& dialog = static_cast<CDialogWorkPath&>(shown);
            AppTest::TypeInto(dialog.GetPathEdit(), folder);
            QTest::keyClick(dialog.GetPathEdit(), Qt::Key_Return);
        });
        CDialogWorkPath dialog;
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
        QCOMPARE(StoredFolder(), folder);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(GetWorkDirectory(), folder);
    }

    void refusedFolders_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << u"请输入工作目录！"_s;
        QTest::newRow("spaces") << u"   "_s << u"请输入工作目录！"_s;
        QTest::newRow("under a file") << u"<file>/work"_s << u"无法写入该文件夹，请选择其他工作目录：<file>/work"_s;
        QTest::newRow("a file") << u"<file>"_s << u"无法写入该文件夹，请选择其他工作目录：<file>"_s;
    }

    // A refused folder: the message, the focus back on the edit, nothing
    // stored, and the dialog stays open.
    void refusedFolders()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QTemporaryDir base;
        const QString file = base.filePath(u"文件"_s);
        {
            QFile plain(file);
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        typed.replace(u"<file>"_s, file);
        message.replace(u"<file>"_s, file);
        SetWorkDirectory(base.path());

        AppTest::ScriptedPrompts prompts;
        prompts.AnswerMessage(MessageResult::Ok);
        CDialogWorkPath dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::TypeInto(dialog.GetPathEdit(), typed);
        QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
        QCOMPARE(prompts.texts(), QStringList{message});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.GetPathEdit()->hasFocus());
        QCOMPARE(StoredFolder(), base.path());
        dialog.reject();
    }

    void cancelStoresNothing()
    {
        QTemporaryDir base;
        SetWorkDirectory(base.path());
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog([](QDialog& shown) {
            auto& dialog = static_cast<CDialogWorkPath&>(shown);
            AppTest::TypeInto(dialog.GetPathEdit(), u"/tmp/别处"_s);
            QTest::keyClick(dialog.GetPathEdit(), Qt::Key_Escape);
        });
        CDialogWorkPath dialog;
        QCOMPARE(dialog.DoModal(), int(QDialog::Rejected));
        QCOMPARE(StoredFolder(), base.path());
    }

    // The menu command opens it; the project choosers then start there.
    void menuCommandOpensTheDialog()
    {
        QTemporaryDir base;
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        prompts.AnswerDialog([&](QDialog& shown) {
            auto& dialog = static_cast<CDialogWorkPath&>(shown);
            AppTest::TypeInto(dialog.GetPathEdit(), base.path());
            QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
        });
        QVERIFY(program.frame()->ExecuteCommand(CommandId::WorkPath));
        QCOMPARE(prompts.questions().front().dialogClass, u"CDialogWorkPath"_s);
        prompts.AnswerSaveFile(QString());
        QVERIFY(program.frame()->ExecuteCommand(CommandId::SaveProject));
        QCOMPARE(prompts.questions().back().request.directory, base.path());
    }

    // Shown as a user sees it: nothing clipped; the picture is left for
    // people to look at.
    void dialogShowsItsControlsWhole()
    {
        CDialogWorkPath dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        for (QWidget* widget : QList<QWidget*>{dialog.GetPathEdit(), dialog.GetBrowseButton(),
                                               dialog.GetOkButton(), dialog.GetCancelButton()}) {
            QVERIFY(widget->isVisible());
            QVERIFY(widget->width() >= widget->minimumSizeHint().width());
        }
        QVERIFY(dialog.GetPathEdit()->hasFocus());
        dialog.grab().save(AppTest::OutputFolder() + u"work-path.png"_s);
        dialog.reject();
    }

private:
    QString m_program;
};

TESMORA_APP_TEST(DialogWorkPathTest);

#include "DialogWorkPathTest.moc"
