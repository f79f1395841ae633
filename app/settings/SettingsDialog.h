#pragma once

#include <QDialog>
#include <QPushButton>

class QDialogButtonBox;
class QLabel;
class QPushButton;

// Base of the parameter and component dialogs: runs modally through the
// program's prompts, and gives the "确定" / "取消" buttons. OK runs OnOK,
// which writes and accepts; Cancel, Escape and closing the window reject
// without writing.
class CSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CSettingsDialog(const QString& title, QWidget* parent = nullptr);

    int DoModal();

    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }

protected:
    // The buttons, OK the default one; the caller places the box.
    QDialogButtonBox* MakeOkCancel();
    // Lays the dialog out: content above a row of the extra buttons (left)
    // and OK / Cancel (right); the tab order runs the same way.
    void LayOutWithButtons(QWidget* content, const QList<QPushButton*>& extra = {});
    // Tab order through widgets in turn.
    static void SetTabChain(const QList<QWidget*>& widgets);
    // A frame of the size of the component pictures, which it stretches.
    QLabel* MakePictureFrame();
    // Shows a picture file of the program folder; a missing file leaves the
    // frame empty.
    static void ShowPicture(QLabel* frame, const QString& file);
    // The form on the left, the picture on the right, the buttons below;
    // the tab order runs through chain, OK and Cancel.
    void LayOutWithPicture(QWidget* form, QLabel* picture, QList<QWidget*> chain);
    virtual void OnOK() { accept(); }

private:
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

// Marks the simulation results out of date.
void MarkSimulationDirty();
