#include "shell/CommandBarsState.h"

#include "shell/MenuTable.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kVersion = 1;
const QString kMenuPrefix = u"menu:"_s;
const QString kSeparator = u"-"_s;

bool IsDocumentPopup(const QString& title)
{
    const auto& menu = DocumentMenu();
    return std::any_of(menu.begin(), menu.end(), [&](const MenuEntry& entry) {
        return entry.kind == MenuEntry::Popup && entry.text == title;
    });
}

} // namespace

CCommandBarsState CCommandBarsState::Defaults()
{
    CCommandBarsState state;
    state.ResetToolbar();
    state.ResetKeys();
    return state;
}

QList<QKeySequence> CCommandBarsState::Keys(int id) const
{
    const auto it = m_keys.find(id);
    return it == m_keys.end() ? QList<QKeySequence>() : it->second;
}

int CCommandBarsState::FindKeyOwner(const QKeySequence& key) const
{
    if (key.isEmpty())
        return 0;
    for (const auto& [id, keys] : m_keys) {
        if (keys.contains(key))
            return id;
    }
    return 0;
}

int CCommandBarsState::AssignKey(int id, const QKeySequence& key)
{
    if (key.isEmpty() || !FindCommandInfo(id))
        return 0;
    const int previous = FindKeyOwner(key);
    if (previous == id)
        return 0;
    if (previous)
        RemoveKey(previous, key);
    m_keys[id].push_back(key);
    return previous;
}

bool CCommandBarsState::RemoveKey(int id, const QKeySequence& key)
{
    auto it = m_keys.find(id);
    if (it == m_keys.end() || !it->second.removeOne(key))
        return false;
    if (it->second.isEmpty())
        m_keys.erase(it);
    return true;
}

void CCommandBarsState::ResetKeys()
{
    m_keys.clear();
    for (const CommandKey& key : DefaultShortcuts())
        m_keys[key.id].push_back(key.key);
}

bool CCommandBarsState::AddToolbarCommand(int id)
{
    if (!FindCommandInfo(id))
        return false;
    m_toolbar.push_back(ToolbarItem{ToolbarItem::Command, id, {}});
    return true;
}

bool CCommandBarsState::AddToolbarMenu(const QString& title)
{
    if (!IsDocumentPopup(title))
        return false;
    m_toolbar.push_back(ToolbarItem{ToolbarItem::Menu, 0, title});
    return true;
}

bool CCommandBarsState::RemoveToolbarItem(int index)
{
    if (index < 0 || index >= static_cast<int>(m_toolbar.size()))
        return false;
    m_toolbar.erase(m_toolbar.begin() + index);
    return true;
}

void CCommandBarsState::ResetToolbar()
{
    m_toolbar.clear();
    for (int id : StandardToolbarButtons()) {
        if (id == 0)
            m_toolbar.push_back(ToolbarItem{ToolbarItem::Separator, 0, {}});
        else
            m_toolbar.push_back(ToolbarItem{ToolbarItem::Command, id, {}});
    }
}

void CCommandBarsState::Save(QSettings& settings, const QString& group) const
{
    settings.beginGroup(group);
    settings.remove(QString());
    settings.setValue(u"Version"_s, kVersion);
    settings.setValue(u"Layout"_s, layout);

    QStringList toolbar;
    for (const ToolbarItem& item : m_toolbar) {
        switch (item.kind) {
        case ToolbarItem::Command:
            toolbar << QString::number(item.id);
            break;
        case ToolbarItem::Separator:
            toolbar << kSeparator;
            break;
        case ToolbarItem::Menu:
            toolbar << kMenuPrefix + item.menu;
            break;
        }
    }
    settings.setValue(u"Toolbar"_s, toolbar);

    // One entry per command that has keys: "id<TAB>key<TAB>key".
    QStringList keys;
    for (const auto& [id, sequences] : m_keys) {
        QStringList texts;
        for (const QKeySequence& key : sequences)
            texts << key.toString(QKeySequence::PortableText);
        keys << QString::number(id) + u'\t' + texts.join(u'\t');
    }
    settings.setValue(u"Shortcuts"_s, keys);

    settings.setValue(u"LargeIcons"_s, largeIcons);
    settings.setValue(u"ShowScreenTips"_s, showScreenTips);
    settings.setValue(u"ShowShortcutsInTips"_s, showShortcutsInTips);
    settings.endGroup();
}

bool CCommandBarsState::Load(QSettings& settings, const QString& group)
{
    settings.beginGroup(group);
    const bool stored = settings.value(u"Version"_s).toInt() == kVersion;
    if (!stored) {
        settings.endGroup();
        return false;
    }

    CCommandBarsState loaded;
    loaded.layout = settings.value(u"Layout"_s).toByteArray();

    for (const QString& text : settings.value(u"Toolbar"_s).toStringList()) {
        if (text == kSeparator) {
            loaded.m_toolbar.push_back(ToolbarItem{ToolbarItem::Separator, 0, {}});
        } else if (text.startsWith(kMenuPrefix)) {
            loaded.AddToolbarMenu(text.mid(kMenuPrefix.size()));
        } else {
            bool ok = false;
            const int id = text.toInt(&ok);
            if (ok)
                loaded.AddToolbarCommand(id);
        }
    }

    for (const QString& entry : settings.value(u"Shortcuts"_s).toStringList()) {
        const QStringList parts = entry.split(u'\t', Qt::SkipEmptyParts);
        bool ok = false;
        const int id = parts.isEmpty() ? 0 : parts.front().toInt(&ok);
        if (!ok)
            continue;
        for (const QString& text : parts.mid(1))
            loaded.AssignKey(id, QKeySequence::fromString(text, QKeySequence::PortableText));
    }

    loaded.largeIcons = settings.value(u"LargeIcons"_s, false).toBool();
    loaded.showScreenTips = settings.value(u"ShowScreenTips"_s, true).toBool();
    loaded.showShortcutsInTips = settings.value(u"ShowShortcutsInTips"_s, true).toBool();
    settings.endGroup();

    *this = std::move(loaded);
    return true;
}
