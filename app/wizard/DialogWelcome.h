#pragma once

#include <QImage>
#include <QWidget>

class QPushButton;

// The welcome page inside the start view: the welcome picture over the
// whole page and three buttons in its centre.
class CDialogWelcome : public QWidget
{
    Q_OBJECT
public:
    explicit CDialogWelcome(QWidget* parent = nullptr);

    // "向导设计": the wizard's first page.
    void OnDesignGuide();
    // "直接设计": the main view with the menu bar and the docking panes.
    void OnDirectDesign();
    // "读取工程": the frame's open-project command, then the results are out
    // of date (also after a cancelled file choice).
    void OnReadProject();

    QPushButton* GetDesignGuideButton() const { return m_buttonGuide; }
    QPushButton* GetDirectDesignButton() const { return m_buttonDirect; }
    QPushButton* GetReadProjectButton() const { return m_buttonRead; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QImage m_background;
    QPushButton* m_buttonGuide = nullptr;
    QPushButton* m_buttonDirect = nullptr;
    QPushButton* m_buttonRead = nullptr;
};
