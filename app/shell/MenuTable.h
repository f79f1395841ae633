#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <vector>

// The menus, toolbar and shortcut table of the main frame, as data that the
// frame, the customise sheet and the tests read.
struct MenuEntry
{
    enum Kind { Command, Separator, Popup };

    Kind kind = Command;
    int id = 0;
    QString text;
    std::vector<MenuEntry> children; // of a popup
};

struct CommandInfo
{
    int id = 0;
    QString text;    // text without its menu's shortcut
    QString tip;     // toolbar tip
    QString icon;    // resource name of the toolbar picture, or empty
    // The class of the screen the command opens first when another part of
    // the program builds that screen (the frame reaches it through its frame
    // function of that name); empty when the frame or the application does
    // the whole command.
    QString screen;
};

// The frame menu, shown while no document is open.
const std::vector<MenuEntry>& FrameMenu();
// The document menu, shown while the child frame exists.
const std::vector<MenuEntry>& DocumentMenu();

// Every command of the frame, each id once, in the order the menus list them.
const std::vector<CommandInfo>& CommandTable();
// Commands of the frame that no menu or toolbar shows (reached by id only).
const std::vector<CommandInfo>& FrameOnlyCommands();
// Either table's entry of id, or null.
const CommandInfo* FindCommandInfo(int id);

// The buttons of the standard toolbar; 0 is a separator.
const std::vector<int>& StandardToolbarButtons();

// The default shortcuts of the frame.
struct CommandKey
{
    int id = 0;
    QKeySequence key;
};
const std::vector<CommandKey>& DefaultShortcuts();

// Commands hidden wherever they appear (cascade, print, print preview).
const std::vector<int>& HiddenCommands();

// The text with '&' mnemonics removed.
QString StripMnemonic(const QString& text);
