#include "shell/ShellPrompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

CShellPrompts& DefaultPrompts()
{
    static CShellPrompts prompts;
    return prompts;
}

CShellPrompts*& InstalledPrompts()
{
    static CShellPrompts* prompts = nullptr;
    return prompts;
}

QString RunFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.caption, request.directory, request.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    dialog.setLabelText(QFileDialog::Accept, mode == QFileDialog::AcceptOpen ? u"打开"_s : u"保存"_s);
    dialog.setLabelText(QFileDialog::Reject, u"取消"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

CShellPrompts::~CShellPrompts() = default;

MessageResult CShellPrompts::ShowMessageBox(const KernelMessage& message)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(message.caption.isEmpty() ? u"Tesmora"_s : message.caption);
    box.setText(message.text);
    switch (message.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }

    struct Choice
    {
        QMessageBox::StandardButton button;
        const char16_t* text;
        MessageResult result;
    };
    std::vector<Choice> choices;
    MessageResult onEscape = MessageResult::Ok;
    switch (message.buttons) {
    case MessageButtons::Ok:
        choices = {{QMessageBox::Ok, u"确定", MessageResult::Ok}};
        onEscape = MessageResult::Ok;
        break;
    case MessageButtons::OkCancel:
        choices = {{QMessageBox::Ok, u"确定", MessageResult::Ok},
                   {QMessageBox::Cancel, u"取消", MessageResult::Cancel}};
        onEscape = MessageResult::Cancel;
        break;
    case MessageButtons::YesNo:
        choices = {{QMessageBox::Yes, u"是", MessageResult::Yes},
                   {QMessageBox::No, u"否", MessageResult::No}};
        onEscape = MessageResult::No;
        break;
    case MessageButtons::YesNoCancel:
        choices = {{QMessageBox::Yes, u"是", MessageResult::Yes},
                   {QMessageBox::No, u"否", MessageResult::No},
                   {QMessageBox::Cancel, u"取消", MessageResult::Cancel}};
        onEscape = MessageResult::Cancel;
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& choice : choices)
        buttons |= choice.button;
    box.setStandardButtons(buttons);
    for (const Choice& choice : choices)
        box.button(choice.button)->setText(QString::fromUtf16(choice.text));
    box.setDefaultButton(choices.front().button);

    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Choice& choice : choices) {
        if (choice.button == answer)
            return choice.result;
    }
    // Closed with Escape or the window's close button.
    return onEscape;
}

QString CShellPrompts::GetOpenFileName(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString CShellPrompts::GetSaveFileName(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

QString CShellPrompts::GetExistingDirectory(QWidget* parent, const QString& caption,
                                            const QString& directory)
{
    return QFileDialog::getExistingDirectory(parent, caption, directory);
}

bool CShellPrompts::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

int CShellPrompts::RunModal(QDialog& dialog)
{
    return dialog.exec();
}

CShellPrompts& ShellPrompts()
{
    CShellPrompts* installed = InstalledPrompts();
    return installed ? *installed : DefaultPrompts();
}

CShellPrompts* SetShellPrompts(CShellPrompts* prompts)
{
    CShellPrompts* previous = InstalledPrompts();
    InstalledPrompts() = prompts;
    return previous;
}

int DoModal(QDialog& dialog)
{
    return ShellPrompts().RunModal(dialog);
}
