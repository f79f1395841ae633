#pragma once

#include <QDialog>

#include "shell/CommandBarsState.h"

class QCheckBox;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QPushButton;

// The customise sheet of the command bars: commands page (standard toolbar),
// keyboard page (shortcuts) and options page. It edits a copy of the state;
// the frame applies it when the sheet is accepted.
class CCustomizeSheet : public QDialog
{
    Q_OBJECT
public:
    explicit CCustomizeSheet(const CCommandBarsState& state, QWidget* parent = nullptr);

    const CCommandBarsState& GetState() const { return m_state; }

    // Category names of the commands page, in the order shown.
    static QStringList CommandCategories();
    // Category names of the keyboard page.
    static QStringList KeyboardCategories();

private:
    QWidget* _CreateCommandsPage();
    QWidget* _CreateKeyboardPage();
    QWidget* _CreateOptionsPage();

    void _FillCommands();
    void _FillToolbar();
    void _AddToToolbar();
    void _FillKeyCommands();
    void _FillKeys();
    void _AssignKey();
    void _RemoveKey();

    CCommandBarsState m_state;

    QListWidget* m_categories = nullptr;
    QListWidget* m_commands = nullptr;
    QListWidget* m_toolbar = nullptr;
    QPushButton* m_addButton = nullptr;

    QComboBox* m_keyCategory = nullptr;
    QListWidget* m_keyCommands = nullptr;
    QListWidget* m_keys = nullptr;
    QKeySequenceEdit* m_newKey = nullptr;
    QLabel* m_keyOwner = nullptr;

    QCheckBox* m_largeIcons = nullptr;
    QCheckBox* m_screenTips = nullptr;
    QCheckBox* m_shortcutsInTips = nullptr;
};
