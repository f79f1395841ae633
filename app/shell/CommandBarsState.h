#pragma once

#include <QByteArray>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <map>
#include <vector>

class QSettings;

// What the user can customise of the command bars: the buttons of the
// standard toolbar, the shortcut of every command and the display options,
// plus the frame's toolbar layout. Saved in the profile as one group.
class CCommandBarsState
{
public:
    struct ToolbarItem
    {
        enum Kind { Command, Separator, Menu };
        Kind kind = Command;
        int id = 0;   // of a command
        QString menu; // title of a popup of the document menu
        bool operator==(const ToolbarItem&) const = default;
    };

    // The toolbar, shortcuts and options the frame starts with.
    static CCommandBarsState Defaults();

    // Shortcuts.
    QList<QKeySequence> Keys(int id) const;
    // The command that has key, or 0.
    int FindKeyOwner(const QKeySequence& key) const;
    // Gives key to command id, taking it from the command that had it;
    // returns that command, or 0. An empty key or an unknown id change nothing.
    int AssignKey(int id, const QKeySequence& key);
    bool RemoveKey(int id, const QKeySequence& key);
    void ResetKeys();
    const std::map<int, QList<QKeySequence>>& AllKeys() const { return m_keys; }

    // Standard toolbar.
    const std::vector<ToolbarItem>& Toolbar() const { return m_toolbar; }
    // False for an unknown command or popup title.
    bool AddToolbarCommand(int id);
    bool AddToolbarMenu(const QString& title);
    bool RemoveToolbarItem(int index);
    void ResetToolbar();

    // Options.
    bool largeIcons = false;
    bool showScreenTips = true;
    bool showShortcutsInTips = true;

    // The frame's toolbar layout (QMainWindow::saveState).
    QByteArray layout;

    void Save(QSettings& settings, const QString& group) const;
    // Reads the group; entries naming unknown commands are dropped. False,
    // with the state left as it was, when the group holds no saved state.
    bool Load(QSettings& settings, const QString& group);

    bool operator==(const CCommandBarsState&) const = default;

private:
    std::vector<ToolbarItem> m_toolbar;
    std::map<int, QList<QKeySequence>> m_keys;
};
