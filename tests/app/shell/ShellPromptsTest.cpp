#include "support/AppTestHarness.h"

#include "platform/OpenDocumentHook.h"
#include "shell/ShellPrompts.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// A dialog with one edit whose OK keeps the text.
class NameDialog : public QDialog
{
public:
    NameDialog()
    {
        setWindowTitle(u"名称"_s);
        edit = new QLineEdit(this);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            name = edit->text();
            accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edit);
        layout->addWidget(buttons);
    }
    QLineEdit* edit = nullptr;
    QString name;
};

} // namespace

// The one seam of modal questions and its scripted stand-in.
class ShellPromptsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each kind of question takes its queued answer, in order, and is recorded.
    void questionsTakeTheirAnswersInOrder()
    {
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerMessage(MessageResult::Cancel)
            .AnswerSaveFile(u"/tmp/a.tmprj"_s)
            .AnswerOpenFile(QString())
            .AnswerFolder(u"/tmp"_s)
            .AnswerUrl(false)
            .AnswerDialog([](QDialog& dialog) {
                auto* named = static_cast<NameDialog&>(dialog).edit;
                QTest::keyClicks(named, u"Tank 1"_s);
                QTest::keyClick(named, Qt::Key_Return);
            });

        QCOMPARE(ShowMessage(u"当前工程已修改，是否保存？"_s, MessageButtons::YesNoCancel),
                 MessageResult::Cancel);
        FileDialogRequest save;
        save.caption = u"保存"_s;
        save.fileName = u"Tesmora.tmprj"_s;
        QCOMPARE(ShellPrompts().GetSaveFileName(nullptr, save), u"/tmp/a.tmprj"_s);
        QCOMPARE(ShellPrompts().GetOpenFileName(nullptr, FileDialogRequest{}), QString());
        QCOMPARE(ShellPrompts().GetExistingDirectory(nullptr, u"选择"_s, u"/"_s), u"/tmp"_s);
        QVERIFY(!ShellPrompts().OpenUrl(QUrl(u"https://example.org"_s)));
        NameDialog dialog;
        QCOMPARE(DoModal(dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.name, u"Tank 1"_s);

        QCOMPARE(prompts.pending(), 0);
        QVERIFY(prompts.failures().isEmpty());
        const auto& asked = prompts.questions();
        QCOMPARE(asked.size(), size_t(6));
        QCOMPARE(asked[0].message.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(asked[1].request.fileName, u"Tesmora.tmprj"_s);
        QCOMPARE(asked[3].request.directory, u"/"_s);
        QCOMPARE(asked[4].url, QUrl(u"https://example.org"_s));
        QCOMPARE(asked[5].text, u"名称"_s);
        QCOMPARE(prompts.texts(), QStringList{u"当前工程已修改，是否保存？"_s});
    }

    // A question nobody expected gets the answer that does least and is a
    // failure; so is a dialog the answer leaves open.
    void unexpectedQuestionsAreFailures()
    {
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerFolder(u"/tmp"_s);
        QCOMPARE(ShowMessage(u"覆盖？"_s, MessageButtons::YesNo), MessageResult::No);
        QCOMPARE(prompts.failures().size(), 1);
        QVERIFY(prompts.failures().front().contains(u"覆盖？"_s));
        QCOMPARE(prompts.pending(), 1);

        prompts.discardPending();
        prompts.AnswerDialog([](QDialog&) {});
        NameDialog dialog;
        QCOMPARE(DoModal(dialog), int(QDialog::Rejected));
        QCOMPARE(prompts.failures().size(), 1);
        QVERIFY(!dialog.isVisible());
        prompts.discardPending();
    }

    // Nested questions inside a dialog's answer are answered in turn.
    void nestedQuestionsInsideADialog()
    {
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog([](QDialog& dialog) {
                   if (ShowMessage(u"继续？"_s, MessageButtons::YesNo) == MessageResult::Yes)
                       dialog.accept();
                   else
                       dialog.reject();
               })
            .AnswerMessage(MessageResult::Yes);
        NameDialog dialog;
        QCOMPARE(DoModal(dialog), int(QDialog::Accepted));
        QVERIFY(prompts.failures().isEmpty());
    }

    // A message raised on a worker reaches the scripted answer on the GUI thread.
    void workerMessageIsAnsweredByTheScript()
    {
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerMessage(MessageResult::Yes);
        std::atomic<bool> done{false};
        MessageResult answer = MessageResult::Ok;
        std::thread worker([&] {
            answer = ShowMessage(u"是否立刻打开？"_s, MessageButtons::YesNo);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
        worker.join();
        QCOMPARE(answer, MessageResult::Yes);
        QCOMPARE(prompts.entries().front().thread, QThread::currentThread());
    }

    // The kernel's request to open a document, made on a worker, reaches
    // the prompts' OpenUrl on the GUI thread with the file's address, and
    // the opener's answer goes back.
    void workerOpensADocumentThroughThePrompts_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("failed") << false;
    }

    void workerOpensADocumentThroughThePrompts()
    {
        QFETCH(bool, opens);
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerUrl(opens);
        const QString path = u"/tmp/工作 目录/报告书.doc"_s;
        std::atomic<bool> done{false};
        bool opened = !opens;
        std::thread worker([&] {
            opened = OpenDocument(path);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
        worker.join();
        QCOMPARE(opened, opens);
        QCOMPARE(prompts.questions().size(), size_t(1));
        QCOMPARE(prompts.questions().front().url, QUrl::fromLocalFile(path));
    }

    // The real message box of the default prompts: three buttons for
    // YesNoCancel, and Escape answers Cancel.
    void defaultMessageBoxEscapeCancels()
    {
        CShellPrompts prompts;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        KernelMessage message{u"当前工程已修改，是否保存？"_s, QString(), MessageButtons::YesNoCancel,
                              MessageIcon::Question};
        QCOMPARE(prompts.ShowMessageBox(message), MessageResult::Cancel);
        buttons.sort();
        QStringList expected{u"是"_s, u"否"_s, u"取消"_s};
        expected.sort();
        QCOMPARE(buttons, expected);
    }

    // The real file chooser of the default prompts speaks Chinese in all
    // its parts, not only in the two buttons the program names.
    void defaultFileChooserIsInChinese()
    {
        CShellPrompts prompts;
        QStringList labels;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (QFileDialog::DialogLabel label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType,
                                                   QFileDialog::Accept, QFileDialog::Reject})
                labels << dialog->labelText(label);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        FileDialogRequest request;
        request.caption = u"读取工程"_s;
        request.directory = QDir::tempPath();
        request.filter = u"tmprj Files (*.tmprj *.TMPRJ)"_s;
        QCOMPARE(prompts.GetOpenFileName(nullptr, request), QString());
        QCOMPARE(labels.size(), 5);
        for (const QString& label : labels) {
            QVERIFY2(std::any_of(label.begin(), label.end(), [](QChar c) { return c.unicode() >= 0x4e00; }),
                     qPrintable(label));
        }
    }
};

TESMORA_APP_TEST(ShellPromptsTest);

#include "ShellPromptsTest.moc"
