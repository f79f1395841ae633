#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

// The report progress window: a caption, a message over a bar and, while a
// command that can be stopped shows it, "取消". The bar moves as a marquee
// unless the caller counts steps on it. It is modal to its owner (the main
// window) while shown, centred over it and never kept on top of other
// programs. Escape and the close box do what "取消" does while it is shown,
// and nothing otherwise.
class CDialogReportProgressBar : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogReportProgressBar(QWidget* owner);

    // Store the texts; ApplyTexts shows them.
    void SetCaption(const QString& caption) { m_caption = caption; }
    void SetMessage(const QString& message) { m_message = message; }
    const QString& GetCaption() const { return m_caption; }
    const QString& GetMessage() const { return m_message; }
    void ApplyTexts();

    // The bar as a marquee.
    void ShowMarquee();
    // The bar counting steps from 0 to total.
    void ShowSteps(int total);
    void SetStep(int step);

    // "取消" shown (enabled) or hidden.
    void SetCancelVisible(bool visible);
    bool IsCancelVisible() const;

    QProgressBar* GetProgressBar() const { return m_progress; }
    QLabel* GetMessageLabel() const { return m_text; }
    QPushButton* GetCancelButton() const { return m_cancel; }

    void reject() override;

signals:
    // "取消" was pressed; the button is disabled until SetCancelVisible.
    void CancelRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void _OnCancel();

    QProgressBar* m_progress = nullptr;
    QLabel* m_text = nullptr;
    QPushButton* m_cancel = nullptr;
    QString m_caption;
    QString m_message;
};

// Holds the report progress window of the main frame. The window is made
// with it, hidden, and lives as long as it does; the frame shows it over
// itself for work that keeps the project busy (the report, the wizard's
// model import), and the callers hide it again when their work is done.
class CAssistWinThreadReport : public QObject
{
    Q_OBJECT

public:
    // owner: the main frame, which also owns this object.
    explicit CAssistWinThreadReport(QWidget* owner);
    ~CAssistWinThreadReport() override;

    // Null once the window is gone.
    CDialogReportProgressBar* GetProgressWindow() const { return m_window; }

private:
    QPointer<CDialogReportProgressBar> m_window;
};
